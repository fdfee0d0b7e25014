"""Ready-made pieces for layouts, in the game's style.

    @recipe
    def settings(out):
        write_layout(out, "PopUI_Setting.ExportJson", screen([
            popup("setting_bg", "SETTINGS", (320, 480), (520, 400), close="btn_close"),
            label("", "Music", (120, 520), 28, align="left"),
            check_box("music_check_box", (460, 520)),
            button("btn_ok", "DONE", (320, 350), gold=True),
        ]))

`at` is a piece's centre, from its parent's bottom left corner, and `size` is what is seen. Each piece takes any field
of kit/layout.py as a keyword (`tag=43, visible=False, children=[...]`). Some are lists of siblings, so that the game
finds each part by name among the parent's own children; a list may stand wherever a child may.

The frames are listed in interface/controls.py, icons.py and portraits.py; interface/style.py paints new ones.
"""
from interface.style import BROWN
from kit.layout import bitmap_text, image, loading_bar, panel, picture_button, picture_check_box, pinned, text
from kit.palette import CYAN, GOLD, INK, WHITE

WIDTH, HEIGHT = 640, 960
ANCHORS = {"left": (0, .5), "centre": (.5, .5), "right": (1, .5)}
PANEL_INSETS = {"window": 62, "glass": 28, "row": 24, "row_gold": 24, "well": 14, "pill": 18}


def middle(size, dx=0, dy=0):
    """The centre of a parent of this size, or a point near it."""
    return size[0] / 2 + dx, size[1] / 2 + dy


def screen(children, name="root", pin="centre", touch=True, **fields):
    """A root that covers the screen at any height and takes the touches that miss its controls.

    Its children keep to the centre of a tall screen unless they have a `pin` of their own. `fill=(0, 0, 0, 180)` dims.
    """
    return panel(name, (0, 0), (WIDTH, HEIGHT), pinned(pin, children), stretch=True, touch=touch, **fields)


def glass(name, at, size, children=(), look="glass", **fields):
    """A nine-slice panel: window (a popup's body), glass, pill (a slim strip), row, row_gold or well (a recess)."""
    return image(name, f"panel_{look}.png", at, size, children, insets=[PANEL_INSETS[look]] * 4, **fields)


def row(name, at, size, children=(), gold=False, **fields):
    """A list's entry or a cell, lying on a window; gold marks the chosen one. It is read as a whole."""
    return glass(name, at, size, children, "row_gold" if gold else "row", **{"use": "read", **fields})


def label(name, words, at, font_size=24, colour=WHITE, align="centre", **fields):
    """`at` is the text's left end, centre or right end, by `align`. With a `size` it wraps."""
    return text(name, words, at, font_size, **{"color": colour, "align": align, "anchor": ANCHORS[align], **fields})


def heading(words, at, font_size=34, colour=WHITE, name="", **fields):
    """Outlined lettering, which reads over any backdrop."""
    return label(name, words, at, font_size, colour, outline=INK, **fields)


def number(name, value, at, gold=False, align="centre", **fields):
    """A BitmapText of size 28, for figures and `%/+-:xX.` only. Its digits have one width, so a counter keeps still."""
    font = "fonts/num_gold.fnt" if gold else "fonts/num_white.fnt"
    return bitmap_text(name, str(value), at, font, anchor=ANCHORS[align], **fields)


def divider(at, width, **fields):
    return image("", "divider.png", at, (width, 4), **fields)


def ribbon(words, at, width=400, colour="cyan", name="title", **fields):
    """A title on its plate: cyan, gold or red. The words have `width` less 130."""
    size = width, 68
    return image(name, f"ribbon_{colour}.png", at, size, [heading(words, middle(size), name="title_text")],
                 insets=(76, 0, 76, 0), **{"use": "read", **fields})


def button(name, words, at, size=(220, 76), gold=False, look="blue", font_size=None, children=(), **fields):
    """Looks: blue, red, green, quiet; gold is for the one next thing to do. Without words, give it children."""
    look = "gold" if gold else look
    face, inset = ("key", 14) if min(size) < 56 else ("button", 22)
    title = dict(title=words, font_size=font_size or min(32, round(size[1] * .2 + 12)),
                 title_color=BROWN if look == "gold" else WHITE) if words else {}
    return picture_button(name, f"{face}_{look}.png", at, size, children, pressed=f"{face}_{look}_down.png",
                          insets=[inset] * 4, **title, **fields)


def icon_button(name, glyph, at, size=(64, 64), look="blue", children=(), **fields):
    """A button with a sign: close, plus, check, left, right, back, up, play, home, star, gear, missions, lock, retry,
    music or sound."""
    side = min(56, round(min(size) * .66))
    sign = image("glyph", f"glyph_{glyph}.png", middle(size, dy=2), (side, side),
                 color=BROWN if look == "gold" else None)
    return button(name, "", at, size, look=look, children=[sign, children], **fields)


def close_button(name, at, **fields):
    return icon_button(name, "close", at, (60, 60), "red", **fields)


def icon(name, picture, at, side, **fields):
    """A square picture, such as a good's icon, shown `side` across."""
    return image(name, picture, at, (side, side), **fields)


def notice_dot(name, at, **fields):
    return image(name, "notice_dot.png", at, **fields)


def bar(name, at, size=(250, 22), colour="cyan", percent=100, **fields):
    """Siblings: a track, and the LoadingBar `name` in it. Colours: cyan, gold, green, red, violet, amber."""
    return [image(f"{name}_track", "bar_track.png", at, size, insets=[8] * 4, **fields),
            loading_bar(name, f"bar_{colour}.png", at, (size[0] - 6, size[1] - 6), percent=percent, **fields)]


def check_box(name, at, **fields):
    """An on and off switch, 128 x 54."""
    return picture_check_box(name, "check_off.png", "check_on.png", at, **fields)


def gold_price(name, amount, at, font_size=26, colour=GOLD, icon_name="icon", **fields):
    """Siblings: a coin centred on `at`, and the text `name` to its right. On a gold button the colour is BROWN."""
    side = round(font_size * 1.3)
    return [icon(icon_name, "main_icon_gold.png", at, side, **fields),
            label(name, str(amount), (at[0] + side * .62, at[1]), font_size, colour, "left", **fields)]


def counter(name, at, count=0, **fields):
    """Siblings: a small disc, and on it the text `name`, which says how many of a good are held."""
    return [image("", "count_disc.png", at, **fields), label(name, str(count), at, 22, **fields)]


def count_down(at):
    """Siblings: the ring "num_bg" (200 across) and the number "num_count", which starts at 3."""
    return [image("num_bg", "count_ring.png", at), image("num_count", "text_num_3.png", at)]


def popup(name, title, at, size, close=None, colour="cyan", title_width=380):
    """Siblings: the window `name`, a ribbon across its top edge, and a close button named `close` on its corner.

    Content has room from 50 below the top edge, and to 24 from the others.
    """
    right, top = at[0] + size[0] / 2, at[1] + size[1] / 2
    return [glass(name, at, size, look="window"), ribbon(title, (at[0], top - 4), title_width, colour),
            [close_button(close, (right - 24, top - 14))] if close else []]


def reward_cell(name, x):
    """The game sets the icon's picture and scale, so it is the cell that enlarges it; the count undoes that."""
    size, zoom = (84, 84), 1.5
    return panel(name, (x, 496), size, [
        image("", "sunburst.png", middle(size, dy=12), (116, 116), color=GOLD, opacity=170),
        image("reward_icon_day", "update_icon_gold.png", middle(size, dy=12)),
        heading("+0", middle(size, dy=-30), 32, GOLD, "label_reward_count", scale=(1 / zoom, 1 / zoom)),
    ], anchor=(.5, .5), scale=(zoom, zoom))


def reward_panel():
    """The hidden "pop_info_root" that shows a claimed reward: one cell, or two side by side. A child of `screen`."""
    return screen([
        popup("pop_bg", "REWARD", (320, 480), (460, 380), colour="gold", title_width=340),
        label("", "Added to your supplies", (320, 606), 22, CYAN),
        reward_cell("item_1", 320), reward_cell("item_2", 230), reward_cell("item_3", 410),
        button("pop_btn_ok", "OK", (320, 360), gold=True),
    ], "pop_info_root", visible=False, z=50)

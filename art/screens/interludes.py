"""The popups that hold a battle up: the opening count-down, the revive and the pause.

The game centres each root on the screen, so these layouts are 960 tall at every height.
"""
from interface import over_battle
from interface.icons import icon_frame
from interface.style import BROWN
from interface.widgets import (HEIGHT, PANEL_INSETS, WIDTH, button, count_down, counter, divider, heading, icon,
                               label, popup)
from kit.layout import image, panel, picture_button, write_layout
from kit.package import recipe
from kit.palette import CYAN, GOLD, QUIET

SIDES = {"left": 186, "right": 454}


def root(children):
    return panel("root", (0, 0), (WIDTH, HEIGHT), children)


def choice(side, good, words):
    """A good to spend: its badge with the balance, and what it does. The badge and its card both take touches."""
    x = SIDES[side]
    return [picture_button(f"card_{side}", "panel_row.png", (x, 492), (256, 272), insets=[PANEL_INSETS["row"]] * 4),
            image("", "soft_glow.png", (x, 544), (250, 190), color=CYAN, opacity=150),
            picture_button(f"btn_{side}", icon_frame(good), (x, 544)),
            counter(f"{side}_num", (x + 62, 496)),
            image(f"{side}_label", words, (x, 416))]


def two_choices(title, colour, hint, left, right):
    return root([
        popup("mian_bg", title, (320, 488), (580, 408), colour=colour, title_width=440),
        choice("left", *left), choice("right", *right),
        label("", hint, (320, 327), 21, QUIET),
        count_down((320, 824)),
    ])


@recipe
def start(out):
    write_layout(out, "PopUI_Game_Start.ExportJson", shared=over_battle.SHEETS, root=two_choices(
        "PICK A BOOST", "cyan", "Pick one to launch with it. None left? It's on us.",
        ("full_fire", "text_hlqk.png"), ("double", "text_sbjy.png")))


@recipe
def revive(out):
    write_layout(out, "PopUI_Reborn.ExportJson", shared=over_battle.SHEETS, root=two_choices(
        "SHOT DOWN", "red", "Pick one to fight on. None left? It's on us.",
        ("revive", "text_fh.png"), ("super_revive", "text_cjfh.png")))


def supply(name, good, words, x):
    return button(name, "", (x, 330), (216, 104), look="quiet", children=[
        icon("", icon_frame(good), (54, 55), 88),
        label("", words, (104, 72), 22, align="left"), heading("+10", (104, 40), 34, GOLD, align="left")])


def way_out(name, words, sign, y, look):
    colour = BROWN if look == "gold" else None
    return button(name, words, (320, y), (444, 84), look=look,
                  children=image("", f"glyph_{sign}.png", (52, 44), (42, 42), color=colour))


@recipe
def pause(out):
    write_layout(out, "PopUI_Pause.ExportJson", root([
        popup("mian_bg", "PAUSED", (320, 486), (520, 490)),
        way_out("pause_btn_go", "RESUME", "play", 630, "gold"),
        way_out("pause_btn_exit", "LEAVE BATTLE", "back", 530, "blue"),
        divider((320, 464), 444),
        label("", "SUPREME PACK", (320, 436), 24, GOLD),
        label("", "Pick either to stock up on both", (320, 406), 20, QUIET),
        supply("btn_boom", "strike", "STRIKES", 206), supply("btn_protect", "shield", "SHIELDS", 434),
    ]), shared=over_battle.SHEETS)

"""The lucky draw: its ring of prizes, the cards shown within the ring, and the hub's button."""
from collections import namedtuple

from interface.icons import icon_picture
from interface.style import (BROWN, GOLD_LEAF, ICE, PURE, caption, clipped, darker, draw_caption, draw_glass, facet,
                             inner_glow, lighter, painted, rays, sparkle)
from interface.widgets import button, glass, heading, label, middle, popup, screen
from kit.layout import image, pose, timeline, write_layout
from kit.package import recipe
from kit.paint import Canvas, cut_box, halo, regular
from kit.palette import AMBER, BLUE, CYAN, GOLD, GREEN, HOT, INK, QUIET, VIOLET, mix
from models.portrait import plane_picture
from words.names import PLANE_NAMES

SHEET = "luckydraw.plist"
CELL, PITCH, RING_MIDDLE = 120, (130, 126), (320, 518)
CARD = 240, 340
COMMON, GOOD, RARE = mix(BLUE, QUIET, .3), GOLD, mix(VIOLET, HOT, .35)

# `subject` is an icon's name or a plane's id; `card` is the frame shown while the highlight is on the cell.
Prize = namedtuple("Prize", "subject amount name colour card")


def gold(subject, amount, card, colour=COMMON):
    return Prize(subject, str(amount), "GOLD", colour, card)


def plane(plane_id, card):
    return Prize(plane_id, PLANE_NAMES[plane_id].upper(), "PLANE", RARE, card)


def good(subject, name, card, colour=COMMON):
    return Prize(subject, "x1", name, colour, f"luckydraw_item_{card}.png")


PRIZES = (
    gold("gold_large", 3366, "shop_golds.png", GOOD), plane(1, "luckydraw_plane_2.png"),
    good("full_fire", "FULL FIRE", "max"), gold("coin", 488, "gold_500.png"),
    good("super_revive", "SUPER REVIVE", "rebornsuper", GOOD), good("shield", "SHIELD", "protect"),
    gold("gold_small", 699, "gold_1000.png"), good("revive", "REVIVE", "reborn"),
    gold("gold_medium", 1999, "gold_2000.png", GOOD), good("double", "DOUBLE", "double"),
    gold("gold_small", 978, "gold_1500.png"), plane(3, None), good("strike", "STRIKE", "nirvana"),
    plane(2, "luckydraw_plane_3.png"),
)
TEN_DRAW_ONLY = 11, 13
# (column, row) of each cell, clockwise from the top left
RING = [(x, 0) for x in range(4)] + [(3, y) for y in (1, 2, 3)] + [(x, 4) for x in (3, 2, 1, 0)] + [
    (0, y) for y in (3, 2, 1)]


def is_plane(prize):
    return isinstance(prize.subject, int)


def subject_picture(prize, size):
    return plane_picture(prize.subject, round(size * 1.22)) if is_plane(prize) else icon_picture(prize.subject, size)


def cell(c, prize):
    draw_glass(c, 0, 0, CELL, CELL, prize.colour, 14, darker(prize.colour, .55), darker(prize.colour, .86), 1)
    with clipped(c, cut_box(3, 3, CELL - 6, CELL - 6, 13)):
        rays(c, 60, 46, 84, prize.colour, 10, .45)
        c.shape(cut_box(0, 88, CELL, 32, 0), INK, alpha=.6)
    c.stamp(subject_picture(prize, 82), 60, 47)


def card(c, subject, colour, above, below):
    x = c.width / 2
    rays(c, x, 136, 120, colour, 14, .8), c.glow(x, 136, 118, colour, .7)
    c.stamp(subject, x, 136)
    draw_caption(c, above, x, 264, 46 if len(above) < 6 else 38)
    draw_caption(c, below, x, 308, 24, ICE)


def prize_card(prize):
    return painted(*CARD, card, subject_picture(prize, 176), prize.colour, prize.amount, prize.name)


def highlight(c):
    outline = cut_box(14, 14, CELL + 2, CELL + 2, 15)
    inner_glow(c, outline, GOLD, 8, .6)
    c.shape(outline, None, GOLD, 7), c.shape(outline, None, PURE, 2.5)


def wheel_button(c, phase):
    """A prize wheel whose lamps change places between the two frames."""
    x, y = c.width / 2, 36
    c.glow(x, y, 36, HOT, .9)
    c.disc(x, y, 29, GOLD_LEAF, INK, 2), c.disc(x, y, 26.5, darker(HOT, .6))
    rim = regular(x, y, 22, 32, -22.5)
    for k, colour in enumerate((HOT, GOLD, CYAN, VIOLET, AMBER, GREEN, BLUE, lighter(GOLD))):
        c.shape([(x, y), *(rim * 2)[4 * k:4 * k + 5]], colour, INK, .8)
    for k, (u, v) in enumerate(regular(x, y, 25, 12)):
        lit = k % 2 == phase
        c.glow(u, v, 7, GOLD, lit), c.disc(u, v, 1.9, PURE if lit else darker(GOLD, .4))
    c.disc(x, y, 6.5, GOLD_LEAF, INK, 1.2)
    facet(c, [(x - 6, 3), (x + 6, 3), (x, 19)], PURE, 1.5, rim=1)
    sparkle(c, *((x + 26, 14), (x - 27, 54))[phase], 7)
    draw_caption(c, "LUCKY DRAW", x, 76, 15.5, ICE)


@recipe
def pictures(out):
    out.sheet(SHEET, {
        **{f"luckydraw_in_{phase + 1}.png": painted(104, 88, wheel_button, phase) for phase in (0, 1)},
        **{f"luckydraw_cell_{k + 1}.png": painted(CELL, CELL, cell, prize) for k, prize in enumerate(PRIZES)},
        **{prize.card: prize_card(prize) for prize in PRIZES if prize.card},
        "luckydraw_waiting.png": painted(*CARD, card, icon_picture("supreme_pack", 176), RARE, "SPIN", "AND WIN"),
        "luckydraw_selecton.png": halo(painted(CELL + 30, CELL + 30, highlight), AMBER, 4, 1.1),
        # Its middle lies 40 above the top of the ten prizes' first row, so the lettering keeps clear of them.
        "text_gxnhd.png": caption("YOU WON!", 58),
    })


def place_of(k):
    column, row = RING[k]
    return RING_MIDDLE[0] + (column - 1.5) * PITCH[0], RING_MIDDLE[1] + (2 - row) * PITCH[1]


def prize_cell(k, prize):
    """Gold shows its amount and a plane its name; a good, of which there is always one, says what it is."""
    words, size = (prize.name, 15 if len(prize.name) > 9 else 18) if prize.amount == "x1" else (prize.amount, 21)
    colour = GOLD if prize.name == "GOLD" else None
    tag = [heading("x10 ONLY", (76, 106), 15, GOLD)] if k in TEN_DRAW_ONLY else []
    count = [heading(prize.amount, (100, 44), 19)] if prize.amount == "x1" else []
    return image(f"item_{k + 1}", f"luckydraw_cell_{k + 1}.png", place_of(k),
                 children=[heading(words, (60, 18), size, colour, "text_prize"), tag, count])


def draw_buttons():
    size, y = (250, 92), 118
    x = 190
    return [
        button("btn_draw_one", "", (x, y), size, gold=True,
               children=[label("", "DRAW", middle(size, dy=19), 32, BROWN)]),
        label("text_free", "FREE TODAY", (x, y - 16), 22, BROWN),
        image("test_gold", "main_icon_gold.png", (x - 38, y - 16), (30, 30),
              [label("", "1000", (36, 15), 26, BROWN, "left")]),
        button("btn_draw_ten", "", (450, y), size, children=[
            heading("DRAW x10", middle(size, dy=19), 32),
            label("", "Always wins a plane", middle(size, dy=-16), 20, GOLD)]),
    ]


@recipe
def layouts(out):
    write_layout(out, "PopUI_LuckyDraw.ExportJson", screen([
        popup("main_bg", "LUCKY DRAW", (320, 470), (596, 860), "btn_back", "gold"),
        glass("item_bg", RING_MIDDLE, (250, 368), look="well"),
        image("display_item", "luckydraw_waiting.png", RING_MIDDLE),
        [prize_cell(k, prize) for k, prize in enumerate(PRIZES)],
        draw_buttons(),
    ]), [SHEET])

    # What lies behind the prizes that were won. The rays repeat every 14th of a turn.
    look = dict(color=GOLD, opacity=200)
    turning = timeline(2, {"rays": [pose(0, **look), pose(2, rotation=360 / 14, **look)]}, loop=True)
    write_layout(out, "PopUI_LuckyResult.ExportJson", screen([
        image("", "soft_glow.png", (320, 500), (1500, 1500), color=INK),
        image("rays", "sunburst.png", (320, 480), (700, 700), **look),
        heading("Tap or click to continue", (320, 226), 26, CYAN),
    ], touch=False, fill=(6, 10, 24, 130), use="hides"), timelines={"shine": turning})

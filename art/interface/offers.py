"""The free gift's popup and the VIP popup, which the game puts together from these pictures at fixed offsets.

From the middle of the screen, y up: the title at 180 (VIP: 190), the gift at 70 (VIP: 40), a line at -55, the button
at -150 and the close button at (-265, 185). A picture is padded to bring its art to where it belongs. The VIP popup's
pictures, and the frame that the free gift shares with it, lie in PopUI5 (see interface/over_battle.py).
"""
from interface.glyphs import glyph
from interface.icons import emblem_picture, icon_picture
from interface.over_battle import elsewhere
from interface.style import (GOLD_LEAF, ICE, button_picture, darker, draw_badge, draw_caption, draw_glass,
                             facet, mirrored, painted, rays, ribbon_picture, sparkle, window_picture)
from kit.package import recipe
from kit.paint import Canvas, halo
from kit.palette import AMBER, BLUE, CYAN, GOLD, INK, PANEL, QUIET, RED, VIOLET, WHITE, mix

# frame: icon, name, what it does. The game adds a count at the right end of the last two.
GIFTS = {
    "free_double.png": ("double", "DOUBLE UP", "Twice the score and hull"),
    "free_bulletmax.png": ("full_fire", "FULL FIRE", "Start at top fire power"),
    "free_protect.png": ("shield", "SHIELD", "Wards off enemy fire"),
    "free_nirvana.png": ("strike", "STRIKE", "Hits every enemy in sight"),
}
# frame: icon, name. The game puts the count just right of the middle.
AMOUNTS = {"free_tili.png": ("stamina", "STAMINA"), "free_gold.png": ("gold_medium", "GOLD")}


def background(c):
    c.stamp(window_picture(572, 412), 300, 246)
    draw_glass(c, 42, 94, 516, 164, mix(BLUE, QUIET, .4), 16, PANEL * 1.5, PANEL * .7)


def title(c, words, drop):
    c.stamp(ribbon_picture(430, 68, GOLD), c.width / 2, c.height / 2 + drop)
    draw_caption(c, words, c.width / 2, c.height / 2 + drop - 1, 36)


def shining(c, icon, x, y, size):
    rays(c, x, y, size * .55, GOLD, 14, .9), c.stamp(icon_picture(icon, size), x, y)


def gift(c, icon, name, note):
    shining(c, icon, 100, 114, 148)
    draw_caption(c, name, 188, 100, 42, ICE, 0), c.text(note, 188, 144, 22, CYAN, 0)


def amount(c, icon, name):
    shining(c, icon, 174, 114, 148), draw_caption(c, name, 276, 150, 34, ICE, 0)


def supreme_pack(c):
    for x, icon, name in ((96, "shield", "SHIELD"), (344, "strike", "STRIKE")):
        shining(c, icon, x, 86, 136)
        c.text(name, x + 74, 58, 24, WHITE, 0), draw_caption(c, "x10", x + 72, 100, 52, GOLD_LEAF, 0)


def vip_badge(c, colour, frame):
    draw_badge(c, 56, 50, 48, colour, frame), c.stamp(emblem_picture("vip", 76), 56, 44)
    with c.at(56, 86):
        facet(c, mirrored([(44, -15), (37, 0), (44, 15)]), GOLD, 2.2, [darker(colour, .2), darker(colour, .7)], 1.6)
    draw_caption(c, "VIP", 56, 85, 27), sparkle(c, 82, 14, 9)


def close_key(c):
    c.stamp(button_picture(60, 60, "red"), 36, 36), c.stamp(glyph("close", 40), 36, 34)


def claim_button(c):
    c.stamp(button_picture(280, 80, "gold", words="CLAIM", size=34), c.width / 2, c.height / 2)


def vip_button():
    return painted(112, 108, vip_badge, VIOLET, None)


def pictures():
    return {
        **{frame: painted(520, 200, gift, *row) for frame, row in GIFTS.items()},
        **{frame: painted(520, 200, amount, *row) for frame, row in AMOUNTS.items()},
        "free_bg.png": halo(painted(600, 464, background), INK, 5),
        "free_title.png": painted(440, 92, title, "FREE GIFT", -8),
        "free_phone.png": painted(420, 44, Canvas.text, "Supplies from the fleet", 210, 30, 24, CYAN),
        "free_ok.png": halo(painted(308, 108, claim_button), AMBER, 5, .7),
        "text_x.png": painted(44, 64, draw_caption, "x", 20, 30, 48),
        "vip_title.png": painted(440, 92, title, "SUPREME PACK", 2),
        "vip_context.png": painted(540, 200, supreme_pack),
        "vip_cancle.png": painted(72, 72, close_key),
        "vip_btn.png": vip_button(),
        "vip_icon.png": painted(112, 108, vip_badge, RED, GOLD),
    }


@recipe
def offers(out):
    out.sheet("ui/free_item.plist", elsewhere(pictures()))

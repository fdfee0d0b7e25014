"""PopUI5: the pictures of the popups over a battle, with those of the shared sheets that show over a battle too (see
interface/over_battle.py); and the result screen's own sheet and figures, which the battle reads only as its end nears."""
import numpy as np

from interface import controls, icons, offers
from interface.over_battle import over_battle
from interface.style import (GOLD_LEAF, ICE, PURE, darker, draw_badge, draw_caption, draw_glass, facet, lighter,
                             mirrored, painted, rays, sparkle, star)
from kit.font import Style, bitmap_font
from kit.package import recipe
from kit.paint import halo, regular, tinted
from kit.palette import AMBER, BLUE, CYAN, GOLD, HOT, HULL, INK, PANEL, RED, STEEL, WHITE, mix
from words.names import PLANE_NAMES

# frame: the name of a boost or a revive, and two lines on what it does
CHOICES = {
    "text_hlqk.png": ("FULL FIRE", "Top-level guns and", "six wing planes"),
    "text_wdcc.png": ("SPRINT", "Open with a 6-second", "invincible dash"),
    "text_sbjy.png": ("DOUBLE UP", "Twice the score and", "twice the hull"),
    "text_fh.png": ("REVIVE", "Back in the fight", "with a full hull"),
    "text_cjfh.png": ("SUPER REVIVE", f"Return as the {PLANE_NAMES[3]}", "at top fire power"),
}


def choice_words(c, name, *lines):
    draw_caption(c, name, c.width / 2, 22, 30, GOLD_LEAF)
    for k, line in enumerate(lines):
        c.text(line, c.width / 2, 57 + 25 * k, 20, mix(WHITE, CYAN, .2))


SHADE_INSETS = [0, 4, 0, 955]  # all but one row keep their size, so the banner's band stays where the banner is


def shade():
    """It quiets the battlefield: most behind the banner, so that ships left on the field do not show through it,
    and a little at the foot. One row for each design unit from the foot; the row above them stretches on a tall
    screen, over the crest."""
    height = np.arange(959, -1, -1)
    rows = np.interp(height, (0, 120, 700, 790, 959), (.62, .4, .4, .86, .86))
    rows[:SHADE_INSETS[1] + 1] = .72
    return tinted(np.tile(rows[:, None], (1, 8)), mix(INK, PANEL, .12))


def plinth(c):
    with c.at(c.width / 2, c.height / 2, 0, 1, .3):
        c.glow(0, 0, 86, CYAN, .9)
        c.shape(regular(0, 22, 72, 6), darker(BLUE, .8), INK, 4)
        c.shape(regular(0, 0, 72, 6), [darker(BLUE, .7), darker(BLUE, .35)], CYAN, 4)
        c.shape(regular(0, 0, 58, 6), None, CYAN, 2, .5)


def medal(c):
    draw_badge(c, 48, 48, 45, BLUE)
    facet(c, star(48, 49, 27), lighter(CYAN, .5), 5, rim=1.5)


def crest_wings(c, colours, droop):
    """Five blades to a side, the longest on top; `droop` turns them down."""
    for way in (1, -1):
        for k in reversed(range(5)):
            length = 268 - 34 * k
            with c.at(0, 14, 0, way, 1), c.at(0, 0, droop - 27 + 12.5 * k):
                blade = [(50, -12), (length - 46, -21), (length, -15), (length - 34, 13), (50, 12)]
                facet(c, blade, darker(colours[k % 2], .07 * k), 4.5)
                c.line([(96, 0), (length - 58, -4)], darker(colours[k % 2], .55), 2.5)


def crest_shield(c, frame, field):
    outline = mirrored([(0, -104), (30, -86), (86, -78), (82, 26), (0, 112)])
    facet(c, outline, frame, 7)
    with c.at(0, 0, 0, .8):
        facet(c, outline, darker(frame, .5), 3, [darker(field, .25), darker(field, .85)], 2)
    c.glow(0, 0, 84, field, .9)


def victory_crest(c):
    with c.at(c.width / 2, 190):
        c.glow(0, 0, 290, AMBER, .55, stretch=.6), rays(c, 0, -10, 180, GOLD, 16, .7)
        crest_wings(c, (GOLD, HULL), 0), crest_shield(c, GOLD, BLUE)
        facet(c, star(0, -2, 58), GOLD, 11)
        for x, y, r in ((0, -140, 23), (-58, -122, 16), (58, -122, 16)):
            facet(c, star(x, y, r), GOLD, r * .19, rim=1.6)
        sparkle(c, 30, -34, 18), sparkle(c, -232, -110, 15)


def defeat_crest(c):
    with c.at(c.width / 2, 190):
        c.glow(0, 0, 290, RED, .5, stretch=.6)
        crest_wings(c, (STEEL, lighter(STEEL, .25)), 12), crest_shield(c, lighter(STEEL, .2), RED)
        facet(c, star(0, -2, 58), STEEL, 11)
        crack = [(26, -88), (4, -46), (20, -22), (-12, 12), (4, 40), (-16, 92)]
        c.line(crack, INK, 11), c.line(crack, AMBER, 4), c.line(crack, PURE, 1.2), c.glow(4, -6, 60, AMBER, .5)


def new_best(c):
    """The game stands it on a line 78 below the middle of the distance's digits."""
    with c.at(62, c.height - 78, -8):
        facet(c, star(0, 0, 50, 12, .82), HOT, 3, [HOT, darker(HOT, .45)])
        draw_caption(c, "NEW", 0, -13, 23, ICE), draw_caption(c, "BEST", 0, 12, 25, GOLD_LEAF)


def tip_button(c, light):
    draw_glass(c, 0, 0, c.width, c.height, mix(BLUE, CYAN, .5), 12, PANEL * light, INK * light * 1.4)


@recipe
def pictures(out):
    out.sheet("PopUI5.plist", {
        **over_battle({**controls.pictures(), **icons.pictures(), **offers.pictures()}),
        **{frame: painted(244, 104, choice_words, *row) for frame, row in CHOICES.items()},
    })
    out.sheet("result.plist", {
        "button_tip.png": painted(96, 70, tip_button, .8),
        "button_tip_down.png": painted(96, 70, tip_button, 1.7),
        "result_shade.png": shade(),
        "result_plinth.png": painted(176, 64, plinth),
        "result_medal.png": painted(96, 96, medal),
        "result_crest.png": painted(600, 370, victory_crest),
        "result_crest_lost.png": painted(600, 370, defeat_crest),
    })
    out.picture("ui/new_distance.png", halo(painted(128, 142, new_best), HOT, 4, .7))


@recipe
def figures(out):
    bitmap_font(out, "fonts/result_score.fnt", Style(56, ICE))
    bitmap_font(out, "fonts/result_gold.fnt", Style(56, GOLD_LEAF))

"""What each good and skill looks like. An emblem is drawn within about 58 of the origin of a canvas, y down."""
from interface.style import (GOLD_LEAF, ICE, PURE, box, clipped, darker, draw_caption, facet, inset, lighter, mirrored,
                             sparkle, star, wash)
from interface.treasure import crown
from kit.paint import regular
from kit.palette import AMBER, BLUE, CYAN, DARK, GOLD, GREEN, HOT, HULL, INK, RED, STEEL, VIOLET, rgb

SILVER = rgb("b4c4dc")
BOLT = [(7, -30), (-17, 5), (-3, 5), (-8, 30), (17, -7), (3, -7)]


def pair(c, half, colour, bevel=2, rim=1.6):
    for outline in mirrored(half, apart=True):
        facet(c, outline, colour, bevel, rim=rim)


def trail(c, x, y, width, length, colour):
    """A flame that tapers downward from (x, y)."""
    for share, shade in ((1, colour), (.55, lighter(colour, .85))):
        w = width * share / 2
        with c.at(x, y), clipped(c, mirrored([(w * .8, 0), (w, length * .15), (0, length * (.4 + share * .6))])):
            wash(c, (0, 0), (0, length), shade, [1, .9, .2])
    c.glow(x, y + length * .2, width * 1.4, colour, .7, stretch=2)


def jet(c, x=0, y=0, scale=1, paint=RED, flame=CYAN, burn=24):
    with c.at(x, y, 0, scale):
        for side in (-12, 12):
            trail(c, side, 34, 12, burn, flame)
        pair(c, [(4, -28), (18, -15), (18, -10), (4, -13)], paint, 1.2)
        pair(c, [(7, -10), (43, 17), (43, 29), (7, 21)], HULL)
        pair(c, [(21, 4), (38, 17), (38, 23), (21, 13)], paint, .6, 0)
        pair(c, [(44, 0), (47.5, 18), (45, 35), (41, 18)], paint, 1.2, 1.4)
        pair(c, [(9, -2), (15, -2), (18, 5), (17, 35), (7, 35), (6, 5)], SILVER)
        facet(c, mirrored([(0, -52), (6, -28), (9, 4), (6, 26), (0, 32)]), HULL, 3, rim=1.8)
        c.shape(mirrored([(0, -52), (3.8, -37)]), paint), c.shape(mirrored([(3, 2), (2.5, 22), (0, 26)]), paint)
        c.shape(mirrored([(0, -30), (4.4, -18), (4, -6), (0, -2)]), [lighter(CYAN), BLUE, darker(BLUE)], INK, 1.2)


def shell(c, x, y, scale=1, angle=0, tip=RED):
    with c.at(x, y, angle, scale):
        facet(c, mirrored([(0, -42), (7, -32), (10, -16)]), tip, 3, rim=2)
        facet(c, box(-11, -16, 22, 44), GOLD, 3, rim=2), c.shape(box(-6, -12, 3.5, 36), PURE, alpha=.65)
        facet(c, box(-13, 26, 26, 7), AMBER, 1.5, rim=1.8)


def heart(c, x, y, scale, colour):
    with c.at(x, y, 0, scale):
        outline = mirrored([(0, -20), (11, -33), (28, -33), (41, -19), (40, 2), (0, 41)])
        facet(c, outline, colour, 8, rim=3)
        c.shape([(-25, -24), (-15, -24), (-32, -6), (-32, -16)], PURE, alpha=.55)


def cross(c, x, y, r):
    w = r * .36
    with c.at(x, y):
        facet(c, mirrored([(w, -r), (w, -w), (r, -w), (r, w), (w, w), (w, r)]), HULL, 1.2, PURE, 1)


def wings(c, colour, feathers):
    for k in reversed(range(feathers)):
        reach, top = 66 - k * 6, -38 + k * 18
        feather = [(16, -8 + k * 5), (reach, top), (reach - 5, top + 16), (16, 10 + k * 6)]
        pair(c, feather, darker(colour, k * .08), 2.2, 2)


def double_score(c):
    facet(c, star(-19, -16, 37), GOLD, 7), heart(c, 20, -8, .78, RED)
    draw_caption(c, "x2", 0, 30, 54, GOLD_LEAF), sparkle(c, -34, -30, 9)


def sprint(c):
    with c.at(0, 0, 42):
        for x, y, length in ((-44, 4, 36), (44, 4, 36), (-28, 24, 40), (28, 24, 40)):
            trail(c, x, y, 4, length, CYAN)
        for r, width, alpha in ((46, 13, .25), (49, 5, 1)):
            c.arc(0, -12, r, 195, 345, lighter(CYAN, .5), width, alpha)
        jet(c, 0, -8, .86, RED, AMBER, 58)
        sparkle(c, 0, -60, 13, CYAN)


def full_fire(c):
    for angle, scale in ((-50, .68), (50, .68), (-25, .8), (25, .8), (0, .92)):
        with c.at(0, 42, angle):
            trail(c, 0, -36, 14, 34, AMBER), shell(c, 0, -58, scale * .9)
    draw_caption(c, "MAX", 0, 33, 38, [PURE, lighter(GOLD, .6), GOLD])


def revive(c):
    wings(c, HULL, 3), heart(c, 0, 6, .88, GREEN), cross(c, 0, 5, 15), sparkle(c, 22, -22, 9, GREEN)


def super_revive(c):
    wings(c, GOLD, 4), heart(c, 0, 14, .88, HOT), cross(c, 0, 13, 15)
    with c.at(0, -34, 0, .56):
        crown(c)
    sparkle(c, 46, -26, 10), sparkle(c, -30, 36, 8)


def stamina(c):
    with c.at(0, 2, 14):
        facet(c, box(-11, -55, 22, 12), SILVER, 2.5)
        cell = box(-28, -36, 56, 76)
        facet(c, cell, darker(GREEN, .3), 2, darker(GREEN, .7))
        for k in range(4):
            c.shape(box(-23, -30 + k * 16.4, 46, 14), [lighter(GREEN, .45), GREEN * .85])
        c.shape(box(-21, -34, 6, 72), PURE, alpha=.35)
        facet(c, mirrored([(26, -47), (32, -41), (32, -33)]), SILVER, 2.5)
        facet(c, mirrored([(32, 36), (32, 44), (26, 50)]), SILVER, 2.5)
        with c.at(0, 1, 0, 1.12):
            facet(c, BOLT, GOLD, 2, [PURE, GOLD], 2)


def shield(c):
    outline = mirrored([(0, -52), (18, -42), (42, -38), (42, 4), (30, 32), (0, 55)])
    facet(c, outline, SILVER, 4.5, rim=3)
    field = inset(outline, 9)
    c.shape(field, [CYAN, BLUE, darker(BLUE, .4)], INK, 1.8)
    with clipped(c, field):
        for row in range(-4, 5):
            for column in range(-3, 4):
                c.shape(regular(column * 15.6 + row % 2 * 7.8, row * 13.5, 9, 6, 30), None, PURE, .8, .25)
        c.shape(box(0, -60, 60, 120), INK, alpha=.24)
    facet(c, star(0, -2, 27, 4, .36), HULL, 4, PURE, 1.4), sparkle(c, -38, -36, 11, CYAN)


def strike(c):
    for r, turn, fill in ((60, 0, [AMBER, RED]), (45, 18, [GOLD, AMBER]), (30, 0, lighter(GOLD, .75))):
        with c.at(-3, 5, turn):
            c.shape(star(0, 0, r, 10, .62), fill, darker(RED, .7) if r == 60 else None, 2.5)
    with c.at(0, 0, 225):
        pair(c, [(10, 14), (27, 34), (27, 50), (9, 40)], RED, 2, 2.2)
        facet(c, mirrored([(15, -24), (15, 22), (10, 44)]), STEEL, 4.5, [rgb("55648a"), DARK])
        facet(c, mirrored([(0, -54), (10, -42), (15, -24)]), RED, 4.5)
        facet(c, box(-15, -18, 30, 8), GOLD, 1.5, rim=1), facet(c, box(-2.5, 22, 5, 28), RED, 1.2, rim=1.4)
    sparkle(c, -37, 37, 13)


def main_gun(c):
    for x, y, scale in ((-30, 6, .86), (30, 6, .86), (0, -6, 1.12)):
        trail(c, x, y + 30 * scale, 17, 28, CYAN), shell(c, x, y, scale, tip=CYAN)


def wing_planes(c):
    jet(c, 0, -20, .62, STEEL)
    for x in (-30, 30):
        c.glow(x, 18, 38, GREEN, .6), jet(c, x, 20, .6, GREEN, GREEN)


def frenzy(c):
    tongues = [(4, -60), (20, -32), (20, -16), (34, -34), (46, 0), (43, 26), (26, 47), (0, 54), (-26, 47), (-43, 26),
               (-45, 2), (-33, -24), (-25, -8), (-19, -36)]
    facet(c, tongues, HOT, 4, [AMBER, HOT, darker(HOT, .2)])
    with c.at(0, 16, 0, .66):
        c.shape(tongues, [lighter(GOLD), AMBER])
    with c.at(0, 14, 0, 1.05):
        facet(c, BOLT, HULL, 2, PURE, 1.8)


def attack_range(c):
    c.disc(0, 0, 41, darker(GREEN, .85), INK, 14), c.disc(0, 0, 41, None, ICE, 8)
    for k in range(12):
        c.shape([(0, 0), *regular(0, 0, 37, 60, -40 - 6 * k)[:2]], GREEN, alpha=.8 * (1 - k / 12))
    c.disc(0, 0, 23, None, GREEN, 2)
    for angle in range(0, 360, 90):
        with c.at(0, 0, angle):
            facet(c, mirrored([(8, -56), (0, -27)]), GOLD, 2, rim=2)
    for x, y, r in ((0, 0, 6), (-17, 18, 3.5), (14, -22, 3.5)):
        c.glow(x, y, r * 3, RED), c.disc(x, y, r, lighter(RED, .3), PURE, 1.2)


def level_up(c):
    for y, colour in ((30, AMBER), (4, GOLD), (-22, lighter(GOLD, .35))):
        facet(c, mirrored([(0, y - 28), (38, y), (38, y + 18), (0, y - 8)]), colour, 3.5)
    sparkle(c, 0, -48, 12)


def plane(c):
    with c.at(0, 2, 30):
        jet(c, scale=1.08)


def squadron(c):
    for x, angle, paint in ((-26, -18, VIOLET), (22, 14, GOLD)):
        with c.at(x, -x / 4, angle):
            jet(c, scale=.84, paint=paint)


def expedition(c):
    def ring(start):
        with c.at(0, 0, -22, 1, .3):
            c.arc(0, 0, 54, start, start + 180, INK, 19), c.arc(0, 0, 54, start, start + 180, GOLD, 12)
    ring(180)
    c.disc(0, 0, 36, [lighter(CYAN, .4), BLUE, darker(VIOLET, .4)], INK, 3)
    with clipped(c, regular(0, 0, 34.5, 40)), c.at(0, 0, -22):
        for y, height in ((-24, 5), (-12, 8), (4, 4)):
            c.shape(box(-40, y, 80, height), PURE, alpha=.2)
        c.disc(-6, -12, 52, None, INK, 26, .35)
    ring(0), sparkle(c, -40, -32, 10, CYAN), sparkle(c, 38, 36, 7, CYAN)

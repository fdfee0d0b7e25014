"""Coins, chests and gift boxes. Each is drawn about the origin of a canvas, y down."""
import numpy as np

from interface.style import GOLD_LEAF, PURE, box, clipped, darker, facet, lighter, mirrored, sparkle, star
from kit.paint import regular
from kit.palette import AMBER, BLUE, CYAN, GOLD, HOT, INK, VIOLET, rgb

BRASS, BRONZE, COIN_RIM = rgb("e08e14"), rgb("9c5206"), rgb("3a1a02")


def coin(c, x=0, y=0, r=46, angle=0, squash=1):
    with c.at(x, y, angle, r / 46 * squash, r / 46):
        c.disc(0, 3, 45, BRONZE, COIN_RIM, 6), c.disc(0, -1, 45, COIN_RIM, COIN_RIM, 6), c.disc(0, 3, 45, BRONZE)
        c.disc(0, -1, 44, GOLD_LEAF)
        c.disc(0, -1, 34, [rgb("c8700a"), rgb("ffb828")], [BRONZE, lighter(GOLD, .7)], 2.5)
        c.shape(star(1, 3, 28), BRONZE, alpha=.7)
        facet(c, star(0, 0, 28), lighter(GOLD, .25), 5, rim=0)
        c.arc(0, -1, 39.5, 195, 255, PURE, 3.5, .9)


def lying_coin(c, x, y, r=20, angle=0):
    with c.at(x, y, angle, r / 20, r / 20 * .46):
        for depth in (13, 6, 0):
            c.disc(0, depth, 21.6, COIN_RIM)
        c.disc(0, 12, 20, BRONZE), c.disc(0, 7, 20, BRASS), c.disc(0, 0, 20, GOLD_LEAF)
        c.disc(0, 0, 14, [BRASS, GOLD]), c.shape(star(0, 0, 11), lighter(GOLD, .7))


def stack(c, x, y, count):
    for k in range(count):
        lying_coin(c, x + 1.4 * np.sin(k * 2.3 + x), y - 7 * k)


def ingot(c, x, y):
    with c.at(x, y):
        facet(c, [(-17, -15), (17, -15), (21, -7), (26, 12), (-26, 12), (-21, -7)], GOLD, 2, [GOLD, BRASS], 1.6)
        c.shape([(-17, -15), (17, -15), (21, -6), (-21, -6)], [PURE, lighter(GOLD, .4)])


def few_coins(c):
    stack(c, -18, 22, 5), lying_coin(c, -26, 36, angle=8), coin(c, 18, 14, 29, 10), sparkle(c, 36, -8, 11)


def coin_stacks(c):
    stack(c, -2, 10, 8), stack(c, -35, 26, 5), stack(c, 33, 22, 6), lying_coin(c, -22, 41)
    coin(c, 12, 26, 24, 10), sparkle(c, -18, -40, 12), sparkle(c, 48, -14, 8)


def hoard(c):
    stack(c, 4, 0, 8), stack(c, -30, 6, 6), stack(c, 38, 14, 7)
    ingot(c, -34, 36), ingot(c, 14, 38), ingot(c, -12, 14), coin(c, 42, 33, 19, 12)
    gem(c, -48, 12, 11, HOT), sparkle(c, -12, -50, 13), sparkle(c, 8, 2, 9), sparkle(c, 54, -28, 8)


def gem(c, x, y, r, colour):
    facet(c, regular(x, y, r, 6, 30), colour, r * .36, [lighter(colour, .75), colour], r * .14)


def chest_body(c, paint=BLUE):
    """The chest is 100 across; its lid meets its body along y = 0."""
    facet(c, [(-47, 0), (47, 0), (43, 41), (-43, 41)], darker(paint, .3), 2, [darker(paint, .6), darker(paint, .2)])
    for way in (1, -1):
        with c.at(0, 0, 0, way, 1):
            c.line([(15, 29), (21, 23), (32, 23)], CYAN, 2.2), c.glow(24, 24, 14, CYAN, .5)
    facet(c, box(-42, 35, 84, 7), BRASS, 1.5, rim=1.2)
    for post in mirrored([(35, 4), (48, 4), (46, 30), (49, 34), (48, 45), (29, 45), (29, 38), (35, 32)], apart=True):
        facet(c, post, GOLD, 2.2, rim=1.4)
    facet(c, box(-50, -1, 100, 9), GOLD, 2, rim=1.5)
    facet(c, mirrored([(13, 0), (13, 16), (0, 27)]), GOLD, 2.5, rim=1.5)


def chest_lid(c, paint=BLUE):
    dome = mirrored([(36, -40), (45, -30), (48, -16), (48, -2)])
    facet(c, dome, paint, 2, [lighter(paint, .3), paint * .85, darker(paint, .5)])
    with clipped(c, dome):
        c.shape(box(-48, -40, 96, 11), PURE, alpha=.22), c.line([(-48, -17), (48, -17)], INK, 1.2, .45)
    for band in mirrored([(22, -43), (34, -43), (41, -31), (43, -4), (30, -4), (28, -30)], apart=True):
        facet(c, band, GOLD, 2.2, rim=1.4)
    facet(c, box(-51, -9, 102, 9), GOLD, 2, rim=1.5)
    facet(c, regular(0, 0, 17, 6, 30), GOLD, 2.5, rim=1.5), gem(c, 0, 0, 10.5, CYAN), c.glow(0, 0, 22, CYAN, .6)


def chest_lid_open(c, paint=BLUE):
    """The lid thrown back, showing its lining."""
    facet(c, mirrored([(40, -55), (50, -46), (43, -10)]), GOLD, 3, rim=2)
    c.shape(mirrored([(37, -48), (43, -43), (38, -14)]), [darker(paint, .65), darker(paint, .1)], COIN_RIM, 1.2)
    facet(c, regular(0, -54, 9, 6, 30), GOLD, 2, rim=1.4)
    facet(c, mirrored([(43, -13), (50, 0)]), BRASS, 2, COIN_RIM, 1.5)


def chest_gold(c):
    """What lies in the open chest."""
    places = ((0, -25, 4), (-15, -19, -14), (16, -19, 16), (-28, -10, -18), (29, -10, 14), (-2, -14, -5),
              (-14, -5, 8), (15, -5, -9), (-33, -3, 0), (34, -3, 0))
    for x, y, angle in places:
        lying_coin(c, x, y, 13, angle)
    gem(c, -20, -13, 7, HOT), gem(c, 21, -12, 6, CYAN), coin(c, 2, -10, 11, 12)


def closed_chest(c):
    chest_body(c), chest_lid(c)


def full_chest(c):
    with c.at(0, 7):
        chest_lid_open(c), c.glow(0, -16, 60, AMBER, .9), chest_gold(c), chest_body(c), sparkle(c, -24, -30, 11)


def gift_box(c, paint=VIOLET):
    facet(c, mirrored([(38, -6), (36, 46)]), paint, 2.5, [darker(paint, .5), paint * .9, darker(paint, .2)])
    facet(c, box(-9, -4, 18, 51), GOLD, 2, rim=1.2)
    for loop, hollow in zip(mirrored([(3, -24), (15, -46), (29, -50), (36, -39), (29, -25)], apart=True),
                            mirrored([(10, -27), (20, -39), (27, -38), (24, -28)], apart=True)):
        facet(c, loop, GOLD, 2.5, rim=2), c.shape(hollow, BRONZE)
    facet(c, mirrored([(40, -25), (45, -19), (45, -2)]), lighter(paint, .12), 2.5)
    facet(c, box(-11, -26, 22, 25), GOLD, 2, rim=1.2), gem(c, 0, -28, 10, HOT)


def crown(c):
    spikes = mirrored([(0, -38), (17, -2), (44, -24), (35, 24)])
    facet(c, spikes, GOLD, 4.5)
    for x, y, r in ((0, -38, 7), (-44, -25, 6), (44, -25, 6)):
        c.disc(x, y, r, GOLD_LEAF, COIN_RIM, 2)
    facet(c, box(-38, 22, 76, 13), GOLD, 2.5, rim=2)
    gem(c, 0, 6, 10, HOT), gem(c, -22, 10, 6, CYAN), gem(c, 22, 10, 6, CYAN)

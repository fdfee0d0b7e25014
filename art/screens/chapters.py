"""The look of the twelve chapters on the stage map: each one's scenery, its worlds and its boss.

Scenery is painted with its landmark on the left, where the route of an odd chapter leaves room; an even one's is
mirrored.
"""
from collections import namedtuple

import numpy as np

from battle.backdrops import colours, disc_plane, dying_star, galaxy, ringed
from battle.light import shine
from battle.rocks import Lighting, draw_belt, draw_station
from interface.style import PURE, darker, draw_badge, lighter, sparkle
from kit.mesh_render import render
from kit.noise import noise
from kit.package import recipe
from kit.paint import Canvas, halo, tinted
from kit.palette import AMBER, CYAN, GOLD, HOT, INK, RED, VIOLET, mix, rgb
from kit.sky import clouds, planet, polar, smoothstep
from models.bosses import boss_model
from models.enemies import enemy_model

SHAPE = 860, 640  # a page is 620 high, so neighbours blend
X, Y = 168, 372  # the landmark
HOME = colours("04122e 0a3c78 1668a8 2f9a70 e8f4f0")
HULLS = Lighting(rgb("0c1226"), rgb("a8b8d8"), CYAN * .4)


def lit_by(colour):
    return Lighting(darker(colour, .86), lighter(colour, .25), colour * .5)


def ships(c, name, places, size, heading=180):
    picture = halo(render(enemy_model(name), size, (-20, 0, heading)), INK, 2, .8)
    for x, y in places:
        c.stamp(picture, x, y)


def boss_badge(c, name, dx=0):
    x, y = c.width / 2 + dx, c.height / 2
    draw_badge(c, x, y, 70, RED)
    c.stamp(halo(render(boss_model(name), 142, (-18, 0, 180)), INK, 3, 1), x, y - 2)


def thread(c, start, bend, end, colour, alpha):
    """A curved line of light that fades at both ends."""
    t = np.linspace(0, 1, 41)[:, None]
    points = (1 - t) ** 2 * start + 2 * t * (1 - t) * bend + t * t * end
    for k in range(40):
        strength = alpha * np.sin(np.pi * (k + .5) / 40) ** .7
        c.line(points[k:k + 2], colour, 7, strength * .16), c.line(points[k:k + 2], lighter(colour, .45), 1.4, strength)


def tear(size, seed, colour):
    """The Rend: a jagged upright wound of light."""
    x, y, d = polar(size, size / 2)
    across = abs(x + .022 * noise(seed, 1.7, d.shape))
    width = np.exp(-(y / .55) ** 2)
    core = 1.8 * np.exp(-across / (.003 + .03 * width)) * width ** .5
    aura = .75 * np.exp(-across / (.04 + .2 * width)) * width
    return shine((core + aura) * smoothstep(1, .7, d), colour, 1)


def first_light(c, colour):
    c.glow(X - 84, Y - 92, 170, GOLD, .9)
    c.stamp(planet(122, HOME, CYAN, 7), X, Y)
    c.stamp(planet(20, colours("303848 8890a0 d8dce4"), CYAN * .3, 3), X + 136, Y - 118)
    c.glow(X - 88, Y - 86, 110, GOLD, 1, -44, .16), sparkle(c, X - 88, Y - 86, 34)


def cinder_belt(c, colour):
    c.stamp(dying_star(84, 4), X, Y - 10)
    draw_belt(c, 4, (-20, Y + 96), (420, Y - 110), 52, 260, 25, lit_by(rgb("b86438")))


def blockade(c, colour):
    c.stamp(planet(104, colours("180c14 482430 90606c c8a8a8"), RED * .7, 9, bands=7), X, Y - 24)
    for rank, (name, size, y) in enumerate((("hong_xiao", 46, -76), ("hong_zhong", 66, -6), ("hong_da", 96, 76))):
        places = [(X + (k - (3 - rank / 2) / 2) * (74 + 22 * rank), Y + y - 9 * k) for k in range(4 - rank // 2)]
        thread(c, (-10, places[0][1] + 6), places[1], (places[-1][0] + 40, places[-1][1] - 4), RED, .9)
        ships(c, name, places, size)


def ghost_signal(c, colour):
    c.stamp(planet(78, colours("04181c 0c4448 58b0a0 d0fff0"), colour, 15, sunward=(.7, -.5, .1)), X - 14, Y + 24)
    x, y = X + 44, Y - 52
    for k in range(1, 8):
        c.disc(x, y, 22 * k, None, colour, 3 - .28 * k, .9 - .115 * k)
    c.glow(x, y, 90, colour, 1), c.glow(x, y, 190, colour, 1, 60, .05), sparkle(c, x, y, 26, colour)


def wreck_reef(c, colour):
    rust = Lighting(rgb("1c1410"), rgb("fff0d8"), AMBER * .5)
    draw_belt(c, 8, (-10, Y - 110), (380, Y + 80), 96, 210, 17, rust, corners=7, length=2.1)
    draw_station(c, X, Y, 132, (-50, 28), rust, AMBER, broken={*range(2, 9), 14, 15, *range(20, 24)})


def glass_storm(c, colour):
    c.stamp(galaxy(230, colour, -18, 9), X, Y)
    for k in range(9):
        turn, reach = k * .78, 60 + 12 * k
        start, end = ((X + reach * np.cos(a), Y + .72 * reach * np.sin(a)) for a in (turn, turn + .7))
        draw_belt(c, k, start, end, 18, 14, 8 + k, Lighting(rgb("144070"), PURE, colour), corners=6, length=2.3)
    for dx, dy in ((-96, -62), (104, 40), (30, -104)):
        sparkle(c, X + dx, Y + dy, 13, colour)


def zero_station(c, colour):
    c.stamp(planet(62, colours("0c1430 283c70 7890c8"), colour * .7, 21, bands=10), X - 74, Y - 92)
    draw_station(c, X, Y + 6, 142, (-58, -18), HULLS, GOLD)
    c.glow(X, Y + 6, 60, CYAN, .9)


def home_fires(c, colour):
    c.stamp(planet(122, HOME, AMBER, 7, sunward=(-.75, -.5, .1)), X, Y)
    rng = np.random.default_rng(8)
    for dx, dy in rng.normal((22, 22), 34, (34, 2)).clip(-70, 76):
        c.glow(X + dx, Y + dy, rng.uniform(8, 30), mix(AMBER, RED, .3), 1), c.glow(X + dx, Y + dy, 4, GOLD, 1)
    ships(c, "zi_xiao", [(X + dx, Y + dy) for dx, dy in ((96, -120), (146, -84), (40, -150), (150, -146))], 44, 140)


def threshold(c, colour):
    u, v = disc_plane(440, 78, -16, .26)
    d, far = np.hypot(u, v), polar(440, 78)[2]
    swirl = 1 + .14 * noise(5, 1.4, d.shape)
    disc = 1.5 * np.exp(-(d - 1.2).clip(0) * 1.5) * smoothstep(1.05, 1.3, d) * smoothstep(2.7, 2, d) * swirl
    c.stamp(shine(1.5 * np.exp(-abs(far - 1.03) * 7) * swirl + disc, colour, 1), X, Y)
    c.disc(X, Y, 76, INK * .3)
    c.stamp(shine(disc * smoothstep(-.2, .3, v), colour, 1), X, Y)


def hollow_sky(c, colour):
    rng = np.random.default_rng(10)
    for k in range(26):
        bend = X + rng.normal(0, 150), Y + rng.normal(0, 30)
        start, end = ((X + rng.normal(0, 80), Y + way * rng.uniform(170, 330)) for way in (-1, 1))
        thread(c, start, bend, end, mix(colour, HOT if k % 3 == 0 else CYAN, rng.random()), rng.uniform(.25, .8))
    c.stamp(ringed(planet(64, colours("04040c 101830 304870"), colour, 12, bands=8), colour * .8, -22, 3), X, Y)


def loom(c, colour):
    for k in range(40):
        turn = k * np.pi / 20
        tip = X + 210 * np.cos(turn), Y + 210 * np.sin(turn)
        bend = X + 130 * np.cos(turn + .8), Y + 130 * np.sin(turn + .8)
        thread(c, (X, Y), bend, tip, mix(colour, HOT, k % 4 / 5), .4)
    for radius, turn in ((128, (66, 24)), (92, (-60, -42)), (54, (30, 0))):
        draw_station(c, X, Y, radius, turn, lit_by(VIOLET), GOLD)
    c.glow(X, Y, 70, colour, 1), sparkle(c, X, Y, 24)


def skyrend(c, colour):
    draw_belt(c, 12, (X - 90, Y + 170), (X + 90, Y - 190), 110, 120, 18, lit_by(VIOLET))
    c.stamp(tear(560, 3, colour), X, Y - 40, angle=18)


# `ground` colours the chapter's worlds; `boss` is the model that waits at its fourth stage.
Look = namedtuple("Look", "scenery colour ground boss")
LOOKS = [Look(scenery, rgb(colour), colours(ground), boss) for scenery, colour, ground, boss in (
    (first_light, "38b0ff", "0a3070 1878c0 48b890 f0f8f0", "hong"),
    (cinder_belt, "ff7a28", "300c08 883010 e07028 ffd080", "lv"),
    (blockade, "ff4050", "301420 783040 c87880 f0d0d0", "zi"),
    (ghost_signal, "40f0c0", "063030 107868 58c8a8 e0fff4", "zi"),
    (wreck_reef, "78b848", "242810 606828 a8a858 f0e8b0", "hong"),
    (glass_storm, "70dcff", "104880 40a0d8 a8e8ff ffffff", "lv"),
    (zero_station, "6888ff", "141c50 3850a8 8098e0 e8f0ff", "zi"),
    (home_fires, "ffa030", "102858 305c90 d87828 ffe090", "zi"),
    (threshold, "b060ff", "200c48 5828a0 a068e0 f0d8ff", "hong"),
    (hollow_sky, "30c0d8", "081828 184860 4898b0 c8b8f0", "lv"),
    (loom, "ffc83c", "382008 906018 e0b040 fff4c8", "zi"),
    (skyrend, "ff3d9b", "380830 901860 f058a0 ffe0f0", "zi"),
)]


def haze(seed, colour):
    y, x = np.indices(SHAPE)
    within = smoothstep(0, 330, y) * smoothstep(SHAPE[0], SHAPE[0] - 330, y)
    near = np.exp(-np.hypot(x - X, y - Y) / 330)
    gas = smoothstep(-1.8, 2.4, clouds(SHAPE, seed))
    picture = tinted(within * .72, darker(colour, .9))
    picture[..., :3] += (within * gas * (.12 + .5 * near))[..., None] * colour
    return picture


@recipe(each=range(1, len(LOOKS) + 1))
def scenery(out, chapter):
    look = LOOKS[chapter - 1]
    c = Canvas(SHAPE[1], SHAPE[0])
    c.stamp(haze(chapter, look.colour), c.width / 2, c.height / 2)
    look.scenery(c, look.colour)
    out.picture(f"ui/select_chapter_{chapter}.png", c.picture()[:, ::1 if chapter % 2 else -1])

"""The hub's pictures: its sky and landing pad, the halo, the dock, the planes' names (PopUI3) and the buy shine."""
import numpy as np

from interface.glyphs import glyph
from interface.icons import emblem_picture
from interface.style import (BROWN, GOLD_LEAF, PURE, box, clipped, draw_badge, draw_caption, facet,
                             lighter, painted, wash)
from kit.package import recipe
from kit.paint import Canvas, cut_box, halo, regular, tinted
from kit.palette import BLUE, CYAN, GOLD, INK, PANEL, QUIET, RED, STEEL, VIOLET, mix, rgb
from kit.skeleton import Rig, flipbook
from kit.sky import nebula, planet, smoothstep
from words.names import PLANE_NAMES

SKY = 1400, 640  # centred on the screen, so that it covers the tallest
PLANE_COLOURS = (RED, BLUE, GOLD, VIOLET)
BUY_SIZE = 156, 112
NAME_SIZE = 196, 48



def on_pad(radius, degrees, depth=0):
    """Where the camera shows a point of the pad, which lies in the halo's plane, 60 below the screen's middle."""
    x, forward = radius * np.cos(np.radians(degrees)), radius * np.sin(np.radians(degrees))
    nearness = 960 / (960 - forward * .966)
    return SKY[1] / 2 + x * nearness, SKY[0] / 2 + (66 + forward * .259 + depth) * nearness


def pad_ring(radius, depth=0):
    return [on_pad(radius, degrees, depth) for degrees in range(15, 375, 30)]


def pad_band(c, upper, lower, colour, sides=range(-1, 6)):
    """The facets between two rings, each (radius, depth), lit from the left."""
    for side in sides:
        a, b = 15 + side * 30 - 30, 15 + side * 30
        shade = colour * (.75 - .4 * np.cos(np.radians(a + 15)))
        corners = [on_pad(radius, angle, depth) for (radius, depth), angle in ((upper, a), (upper, b), (lower, b),
                                                                               (lower, a))]
        c.shape(corners, [shade, shade * .6], INK, 1)


def landing_pad(c):
    front = range(0, 7)
    c.glow(*on_pad(0, 0, 150), 130, BLUE, .9)
    pad_band(c, (130, 60), (40, 130), STEEL * .3, front)
    pad_band(c, (180, 20), (130, 60), STEEL * .45, front)
    pad_band(c, (186, 4), (180, 20), STEEL * .8, front)
    for side in range(1, 6):
        c.line([on_pad(184, side * 30 + turn, 12) for turn in (-7, 7)], lighter(CYAN, .4), 3)
    pad_band(c, (172, 0), (186, 4), STEEL, range(12))
    c.shape(pad_ring(172), [PANEL * .9, INK], CYAN * .8, 1.5)
    for inner, outer in zip(pad_ring(60), pad_ring(172)):
        c.line([inner, outer], CYAN, 1, .16)
    c.glow(*on_pad(20, 90), 190, mix(CYAN, BLUE, .4), .7, stretch=.36)


@recipe
def sky(out):
    y, x = np.indices(SKY)
    gas = 1.5 * np.exp(-np.hypot(x - 360, (y - 600) * .8) / 380) - .7
    c = Canvas(SKY[1], SKY[0])
    c.stamp(nebula(SKY, 23, mix(CYAN, BLUE, .6), mix(VIOLET, BLUE, .4), .85, gas), 320, 700)
    sands = [rgb(code) for code in ("240c18", "5c281a", "9a5c34", "c09870")]
    c.stamp(planet(150, sands, rgb("c87444"), 5, bands=5, sunward=(.6, -.65, .3)), -10, 560)
    c.stamp(planet(26, [PANEL, QUIET, PURE], CYAN * .6, 9, sunward=(.6, -.65, .3)), 164, 470)
    landing_pad(c)
    out.picture("mainLayerBg.jpg", c.picture())


def dashes(c, radius, count, share, width, alpha=1):
    m = c.width / 2
    for k in range(count):
        c.arc(m, m, radius, k * 360 / count, (k + share) * 360 / count, lighter(CYAN, .25), width, alpha)


def ring(*bands):
    """Each band is (radius, dashes, their share of the circle, width)."""
    side = 2 * int(max(band[0] for band in bands)) + 24
    c = Canvas(side, side)
    for band in bands:
        dashes(c, *band)
    return halo(c.picture(), CYAN, 3, .7)


def beam():
    """The left half of the light that rises from the pad. Its foot fades, to leave no edge on the halo."""
    y, x = np.indices((200, 170), np.float32)
    height, out = 1 - y / 200, (170 - x) / (120 + 50 * (1 - y / 200))
    shafts = .7 + .3 * np.cos(out * 21) * np.cos(out * 8)
    return tinted(.4 * shafts * smoothstep(1, .55, out) * (1 - height) ** 2 * smoothstep(0, .16, height), CYAN)


@recipe
def halo_rings(out):
    rings = (ring((126, 9, .7, 8)), ring((134, 1, 1, 2), (110, 60, .25, 5)), ring((94, 3, .8, 4), (82, 24, .5, 2)),
             ring((58, 4, .7, 9), (36, 1, 1, 2)))
    for number, picture in enumerate(rings, 1):
        out.picture(f"ui/halo_{number}.png", picture)
    out.picture("ui/halo_light.png", beam())


def plane_name(c, name, colour):
    draw_caption(c, name.upper(), 4, c.height / 2, 38, [PURE, lighter(colour, .75), lighter(colour, .1)], 0)


def dock(c):
    """The deck under the mode buttons. It is opaque, for the plane's panel slides away behind it."""
    w, h = c.width, c.height
    deck = [(-8, 10), (206, 10), (218, 2), (w - 218, 2), (w - 206, 10), (w + 8, 10), (w + 8, h + 8), (-8, h + 8)]
    facet(c, deck, rgb("2c4a80"), 3, [rgb("14295a"), rgb("0a1430"), INK], 1.5)
    c.line([(222, 6), (w - 222, 6)], CYAN, 2)


def side_rail(c):
    """It holds a button at the left edge of the screen."""
    rail = [(-6, 10), (c.width - 26, 10), (c.width - 3, c.height - 10), (-6, c.height - 10)]
    facet(c, rail, rgb("2c4a80"), 2, [PANEL, INK], 1.2)
    for k in range(2):
        x = c.width - 40 + k * 9
        c.line([(x, 17), (x + 13, c.height - 17)], CYAN, 3, .8 - k * .35)


def edge_light(c):
    with clipped(c, box(0, 0, 3, c.height)):
        wash(c, (0, 0), (0, c.height), CYAN, [0, .9, .9, 0])
    for y in range(20, c.height - 20, 14):
        c.line([(7, y), (12 + 6 * (y % 70 == 20), y)], CYAN, 1.5, .6 * np.sin(np.pi * y / c.height))


def chevron(c):
    c.shape([(2, 2), (10, 2), (22, 20), (10, 38), (2, 38), (14, 20)], GOLD_LEAF)


def bright_notice(c):
    """The game draws it in grey, so it stands out by its brightness."""
    c.glow(20, 20, 20, PURE, 1.4)
    c.shape(regular(20, 20, 14, 6, 30), PURE, INK, 2)
    c.text("!", 20, 20, 21, INK)


def padlock(c):
    """The game puts its corner on the expedition button's; the badge lies over that button's emblem."""
    draw_badge(c, 62, 28, 21, RED, GOLD)
    c.stamp(glyph("lock", 25, GOLD_LEAF), 62, 27)


def claim_words(c):
    """The game centres it at (145, 40) of the buy button; the words lie on that button's middle."""
    x, y = c.width / 2 - 145 + BUY_SIZE[0] / 2, c.height / 2 + 40 - BUY_SIZE[1] / 2
    c.text("CLAIM", x, y - 18, 34, BROWN), c.text("PLANE PACK", x, y + 18, 20, BROWN)


@recipe
def sheet(out):
    out.sheet("PopUI3.plist", {
        **{f"text_plane{number}_name.png": painted(*NAME_SIZE, plane_name, name, colour)
           for number, (name, colour) in enumerate(zip(PLANE_NAMES, PLANE_COLOURS), 1)},
        **{f"hub_{name}.png": emblem_picture(name, 76) for name in ("expedition", "stamina", "level_up")},
        "hub_dock.png": painted(640, 128, dock),
        "hub_rail.png": painted(240, 52, side_rail),
        "hub_edge_light.png": painted(20, 300, edge_light),
        "hub_chevron.png": painted(24, 40, chevron),
        "hub_notice.png": painted(40, 40, bright_notice),
    })
    out.picture("ui/lock.png", painted(88, 60, padlock))
    out.picture("ui/text_ljlq.png", painted(280, 120, claim_words))


def gleam(c, share):
    x = -50 + share * (c.width + 100)
    with clipped(c, cut_box(3, 3, c.width - 6, c.height - 11, 13)):
        for offset, width, alpha in ((0, 26, .4), (33, 8, .3)):
            left, right = x + offset, x + offset + width
            c.shape([(left, 0), (right, 0), (right - 44, c.height), (left - 44, c.height)], PURE, alpha=alpha)


@recipe
def buy_shine(out):
    """Played at half speed, from a corner at (-26, -2) of the buy button."""
    frames, (w, h) = 16, BUY_SIZE
    rig = Rig("anniu", (0, 0, w + 52, h + 4))
    rig.bone("gleam", *(painted(w, h, gleam, k / (frames - 1)) for k in range(frames)), additive=True)
    for name, seconds in (("slow", 3), ("quick", 1.5)):
        rig.movement(name, seconds, loop=True, gleam=flipbook(frames, .3, .57, position=(26 + w / 2, 2 + h / 2)))
    rig.write(out, "animations/anniu.xml")

"""The title: its sky, the logo and its animation, and the line that asks for a touch."""
import numpy as np

from battle.light import orb, shockwave, sparkle, streak
from interface.style import (GOLD_LEAF, ICE, PURE, darker, draw_caption, facet, inner_glow, inset, mirrored, painted)
from kit.noise import noise
from kit.package import recipe
from kit.paint import Canvas, blur, halo, over, regular, shrink, tinted
from kit.palette import AMBER, BLUE, CYAN, GOLD, HOT, HULL, INK, RED, STEEL, VIOLET, mix, rgb
from kit.skeleton import NOTHING, Rig, flipbook, key, still, track
from kit.sky import nebula, opaque, planet, smoothstep

SKY = 1400, 640  # centred on the screen, so that it covers the tallest
RIFT = 550, 650  # where the planes come from

# Outlines in a box 100 high, y down.
LETTERS = {
    "S": [(16, 0), (76, 0), (76, 22), (24, 22), (24, 39), (62, 39), (76, 53), (76, 84), (60, 100), (0, 100), (0, 78),
          (52, 78), (52, 61), (14, 61), (0, 47), (0, 16)],
    "K": [(0, 0), (24, 0), (24, 37), (49, 0), (78, 0), (44, 49), (80, 100), (50, 100), (24, 62), (24, 100), (0, 100)],
    "Y": [(0, 0), (27, 0), (40, 34), (53, 0), (80, 0), (52, 62), (52, 100), (28, 100), (28, 62)],
    "R": [(0, 0), (60, 0), (76, 16), (76, 48), (61, 63), (78, 100), (51, 100), (30, 54), (30, 42), (52, 42), (52, 22),
          (24, 22), (24, 100), (0, 100)],
    "E": [(16, 0), (70, 0), (70, 22), (24, 22), (24, 39), (63, 39), (63, 61), (24, 61), (24, 78), (70, 78), (70, 100),
          (0, 100), (0, 16)],
    "N": [(0, 0), (24, 0), (52, 54), (52, 0), (76, 0), (76, 100), (52, 100), (24, 46), (24, 100), (0, 100)],
    "D": [(0, 0), (56, 0), (76, 20), (76, 80), (56, 100), (30, 100), (30, 78), (46, 78), (52, 72), (52, 28), (46, 22),
          (24, 22), (24, 100), (0, 100)],
}
SLANT, LETTER_GAP, LETTER_SCALE = .2, 5, (.97, 1.12)
CHROME = [PURE, rgb("e6f8ff"), rgb("a8e2ff"), rgb("2f8fe8"), rgb("7fdcff"), rgb("e6fbff")]
EMBER = [rgb("fffbe0"), rgb("ffe98a"), rgb("ffc83c"), rgb("f0600e"), rgb("ff9a1e"), rgb("ffe07a")]

LEFT_AT, RIGHT_AT, BADGE_AT = (-156, 0), (124, 0), (0, -104)
CRASH, STAMP, OPENED = .16, 1.33, 2.2  # the first two fall on the sounds that the game plays
LIGHT_LOOP, GLEAM_FRAMES = 4, 16


def rift():
    """The light of a jagged tear across the sky."""
    y, x = np.indices(SKY, np.float32)
    along = (x - RIFT[0]) * .42 - (y - RIFT[1]) * .91
    across = (x - RIFT[0]) * .91 + (y - RIFT[1]) * .42 + 7 * noise(3, 1.7, SKY) * smoothstep(0, 160, abs(along))
    width = np.exp(-(along / 210) ** 2)
    core = np.exp(-abs(across) / (.6 + 5 * width)) * smoothstep(0, .25, width)
    aura = np.exp(-abs(across) / (14 + 60 * width)) * width ** .5
    flare = np.exp(-np.hypot(x - RIFT[0], y - RIFT[1]) / 46)
    return core[..., None] * 1.5 + aura[..., None] * mix(HOT, VIOLET, .55) * .8 + flare[..., None] * mix(CYAN, PURE, .4)


@recipe
def sky(out):
    y, x = np.indices(SKY)
    gas = 1.7 * np.exp(-np.hypot(x - RIFT[0], y - RIFT[1]) / 420) - .75
    c = Canvas(SKY[1], SKY[0])
    c.stamp(opaque(nebula(SKY, 41, mix(BLUE, VIOLET, .3), CYAN * .8, .95, gas)[..., :3] + rift()), 320, 700)
    seas = [rgb(code) for code in ("020818", "041434", "08295a", "124878", "5c94b4")]
    c.stamp(planet(640, seas, mix(CYAN, BLUE, .5) * .7, 7, sunward=(.45, -.85, -.25)), 190, 1560)
    out.picture("ui/main_menu_bg.jpg", c.picture())


def outlines(word):
    x, shapes = 0, []
    for letter in word:
        shapes.append([(x + u + (50 - v) * SLANT, v - 50) for u, v in LETTERS[letter]])
        x += max(u for u, _ in LETTERS[letter]) + LETTER_GAP
    return [(np.array(shape) - ((x - LETTER_GAP) / 2, 0)) * LETTER_SCALE for shape in shapes]


def word_picture(word, width, colour, face):
    """Bevelled letters that stand out from a dark plinth."""
    c = Canvas(width * 2, 360)
    with c.at(width, 180, 0, 2):
        for depth in range(9, 0, -1):
            for shape in outlines(word):
                c.shape(shape + (depth * .3, depth), INK, INK if depth > 7 else darker(colour, .55 + depth * .04), 6)
        for shape in outlines(word):
            facet(c, shape, colour, 3.6, face, 2)
    return shrink(c.picture(), 2)


def wing(c):
    """The right one; its root is at the middle of the left edge."""
    for reach, rise, drop, colour in ((214, 30, 96, BLUE * .8), (300, 70, 14, BLUE), (262, 128, -6, HULL)):
        y = c.height / 2 + drop
        blade = [(6, y - 62), (reach * .55, y - 62 - rise * .28), (reach, y - 52 - rise * .62),
                 (reach * .8, y - 14 - rise * .42), (reach * .45, y - 14), (6, y)]
        facet(c, blade, colour, 3, [colour, mix(colour, BLUE, .5) * .5, INK], 2)
        c.shape([blade[2], blade[3], blade[4]], INK, alpha=.3)
        c.line(inset(blade, 10)[:3], RED if colour is HULL else CYAN, 4)


def crest(c):
    m = c.width / 2
    with c.at(m, m):
        shield = mirrored([(0, -158), (34, -104), (104, -70), (104, 66), (0, 152)])
        facet(c, shield, STEEL * 1.2, 6, [rgb("17336e"), INK], 3)
        inner_glow(c, inset(shield, 7), CYAN, 24, .8)
        facet(c, mirrored([(0, -136), (13, -100), (46, -66), (12, -74), (0, -62)]), RED, 3, rim=1.5)


def plate(c):
    """What the letters stand on, so that nothing shows between them."""
    with c.at(c.width / 2, c.height / 2):
        band = [(x - y * SLANT, y) for x, y in ((-294, -48), (290, -48), (300, -38), (300, 52), (-284, 52), (-294, 42))]
        facet(c, band, rgb("2c4a80"), 3, [rgb("0d1a38"), INK], 2)


def badge(c):
    with c.at(c.width / 2, c.height / 2):
        for way in (-1, 1):
            for k in range(3):
                blade = [(56 + k * 22, -11), (72 + k * 22, -11), (82 + k * 22, 0), (72 + k * 22, 11), (56 + k * 22, 11),
                         (66 + k * 22, 0)]
                facet(c, [(u * way, v) for u, v in blade], darker(GOLD, k * .18), 1.5, rim=1.5)
        plate = [(u * 1.35, v * .85) for u, v in regular(0, 0, 44, 6)]
        facet(c, plate, GOLD, 4, [RED, darker(RED, .6)], 2.5)
        draw_caption(c, "3D", 0, -2, 52, GOLD_LEAF)


def gleams(left, right):
    """A band of light that crosses the letters' faces, at half size."""
    c = Canvas(640, 180)
    for picture, (x, _) in ((left, LEFT_AT), (right, RIGHT_AT)):
        c.stamp(picture, 320 + x, 90)
    faces = smoothstep(.55, .8, shrink(c.picture(), 2)[..., :3].max(-1))
    y, x = np.indices(faces.shape)
    bands = (np.exp(-((x + y * .55 - middle) / 15) ** 2) for middle in np.linspace(20, 350, GLEAM_FRAMES))
    return [tinted(faces * band * .85, PURE) for band in bands]


def flash(start, seconds, small, large, **pose):
    return track(key(0, display=NOTHING, ease="hold", **pose), key(start, display=0, scale=small, ease="out"),
                 key(start + seconds, scale=large, opacity=0, display=NOTHING))


def slam(place, way):
    x, y = place
    return track(key(0, position=(x + way * 460, y), scale=(1.7, .7), ease="in"),
                 key(CRASH, position=(x - way * 8, y), scale=(.92, 1.1), ease="back"),
                 key(CRASH + .35, position=place, scale=1))


def spreading(way):
    return track(key(.45, scale=(0, .3), rotation=way * 35, ease="back"), key(1, scale=(way, 1), rotation=0))


def shaking():
    jolts = [key(start + k * .04, position=(0, reach * (-.62) ** k * (0 < k < 6)))
             for start, reach in ((CRASH, 12), (STAMP, 18)) for k in range(7)]
    return track(key(0), *jolts)


def opening():
    return {
        "root": shaking(),
        "glow": track(key(CRASH, scale=(5, 2.6), opacity=0), key(.8, opacity=170)),
        "wing_left": spreading(-1), "wing_right": spreading(1),
        "crest": track(key(.3, scale=0, ease="back"), key(.75, scale=1)),
        "plate": track(key(CRASH, scale=(0, 1), ease="out"), key(.5, scale=1)),
        "title_left": slam(LEFT_AT, -1), "title_right": slam(RIGHT_AT, 1),
        "title_3d": track(key(STAMP - .22, position=BADGE_AT, scale=5, opacity=0, ease="in"),
                          key(STAMP, scale=.9, opacity=255, ease="back"), key(STAMP + .25, scale=1)),
        "slash": flash(CRASH, .7, (3.4, 1), (.4, 3.4), position=(-42, 0), rotation=24),
        "burst": flash(CRASH, .45, 1.5, 5, position=(-42, 0)),
        "ring": flash(STAMP, .6, (.3, .16), (2.8, 1.3), position=BADGE_AT),
    }


def twinkle(start, place):
    return track(key(start, position=place, scale=0, ease="out"), key(start + .25, scale=1, rotation=40, ease="in"),
                 key(start + .7, scale=0, rotation=90))


def lit():
    def swell(rest, peak):
        return track(key(0, ease="inOut", **rest), key(LIGHT_LOOP / 2, ease="inOut", **peak), key(LIGHT_LOOP, **rest))
    return {
        "root": still(), "crest": still(), "plate": still(),
        "glow": swell(dict(scale=(5, 2.6), opacity=170), dict(opacity=255)),
        "wing_left": swell(dict(scale=(-1, 1), rotation=0), dict(rotation=2.5)),
        "wing_right": swell(dict(rotation=0), dict(rotation=-2.5)),
        "title_left": still(position=LEFT_AT), "title_right": still(position=RIGHT_AT),
        "title_3d": still(position=BADGE_AT), "gleam": flipbook(GLEAM_FRAMES, .1, .75, scale=2),
        "star_0": twinkle(.65, (272, 46)), "star_1": twinkle(2.3, (-256, 52)),
    }


@recipe
def logo(out):
    left, right = word_picture("SKY", 310, rgb("58b8ff"), CHROME), word_picture("REND", 380, AMBER, EMBER)
    rig = Rig("OpenTitleAnimation", (-320, -170, 640, 340))
    rig.pictures["ani_3d.png"] = halo(painted(280, 110, badge), AMBER, 5, .7)
    rig.bone("root")
    rig.bone("glow", painted(128, 128, Canvas.glow, 64, 64, 64, mix(CYAN, BLUE, .5)), parent="root", additive=True)
    feathers = halo(painted(316, 300, wing), CYAN, 5, .5)
    for name in ("wing_left", "wing_right"):
        rig.bone(name, feathers, parent="root", anchor=(0, .5))
    rig.bone("crest", halo(painted(340, 340, crest), CYAN, 5, .6), parent="root")
    rig.bone("plate", painted(632, 116, plate), parent="root")
    for name in ("title_left", "title_right", "title_3d"):  # the game gives these their pictures
        rig.bone(name, parent="root")
    lights = {"gleam": gleams(left, right), "slash": [streak(32, 256, CYAN)], "burst": [orb(96, CYAN)],
              "ring": [shockwave(256, GOLD)], **dict.fromkeys(("star_0", "star_1"), [sparkle(96)])}
    for name, displays in lights.items():
        rig.bone(name, *displays, parent="root", additive=True)
    rig.movement("title_open", OPENED, opening())
    rig.movement("title_light", LIGHT_LOOP, lit(), loop=True)
    rig.write(out, "animations/OpenTitleAnimation.ExportJson")
    out.picture("ui/ani_title_left.png", halo(left, CYAN, 6, .6))
    out.picture("ui/ani_title_name.png", halo(right, AMBER, 6, .6))


def invitation(c):
    with c.at(c.width / 2, c.height / 2):
        draw_caption(c, "CLICK TO START", 0, 0, 36, ICE)
        for way in (-1, 1):
            for k in range(3):
                x = 176 + k * 16
                c.line([(way * (x + 9), -10), (way * x, 0), (way * (x + 9), 10)], CYAN, 4, 1 - k * .3)


@recipe
def touch_to_start(out):
    words = painted(480, 80, invitation)
    out.picture("fonts/text_startlayer_touchstart.png", over(words, blur(tinted(words[..., 3], CYAN), 6)))

"""The signs on small buttons: `glyph(name, size)` for any name in GLYPHS. Each is drawn within 20 of the origin."""
import cairo

from interface.style import ICE, box, star
from kit.paint import Canvas, halo, regular
from kit.palette import INK


def stroke(c, fill, width, *lines):
    for points in lines:
        c.trace(points, close=False)
    c.finish(None, fill, width)


def pierced(c, fill, *outlines):
    """Fills the first outline, less the others."""
    c.c.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    for points in outlines:
        c.trace(points)
    c.finish(fill)


def gear(c, fill):
    tooth = ((14, -16), (19.5, -10), (19.5, 10), (14, 16))
    rim = [regular(0, 0, r, 1, 45 * k + turn)[0] for k in range(8) for r, turn in tooth]
    pierced(c, fill, rim, regular(0, 0, 6.5, 24))


def missions(c, fill):
    lines = [box(x, y, w, 3.6) for y in (-6, 1.5, 9) for x, w in ((-10, 4), (-3, 13))]
    board = [(-15, -16), (-9, -16), (-9, -11), (9, -11), (9, -16), (15, -16), (15, 19), (-15, 19)]
    pierced(c, fill, board, box(-6.5, -20, 13, 6.5), *lines)


def lock(c, fill):
    stroke(c, fill, 5, [(-9, -2), *regular(0, -8, 9, 24, 180)[:13], (9, -2)])
    keyhole = [*regular(0, 5, 3.8, 12, 120)[:11], (2.4, 14), (-2.4, 14)]
    pierced(c, fill, [(-15, -3), (15, -3), (15, 14), (10, 19), (-10, 19), (-15, 14)], keyhole)


def retry(c, fill):
    stroke(c, fill, 6, regular(0, 1, 13.5, 36, 10)[:31])
    c.shape([(17, -18), (18, -1), (2, -4)], fill)


def music(c, fill):
    c.shape([(-9, -13), (16, -19), (16, 9), (12, 9), (12, -10), (-5, -6), (-5, 13), (-9, 13)], fill)
    c.disc(-11.5, 13, 6.5, fill), c.disc(9.5, 9, 6.5, fill)


def sound(c, fill):
    c.shape([(-19, -7), (-11, -7), (1, -17), (1, 17), (-11, 7), (-19, 7)], fill)
    stroke(c, fill, 3.6, *(regular(0, 0, r, 36, -50)[:11] for r in (10, 18)))


def strokes(width, *lines):
    return lambda c, fill: stroke(c, fill, width, *lines)


def shapes(*outlines):
    return lambda c, fill: pierced(c, fill, *outlines)


GLYPHS = {
    "close": strokes(7, [(-13, -13), (13, 13)], [(-13, 13), (13, -13)]),
    "plus": strokes(8, [(-16, 0), (16, 0)], [(0, -16), (0, 16)]),
    "check": strokes(7.5, [(-16, 0), (-5, 11), (16, -12)]),
    "left": strokes(7.5, [(7, -16), (-8, 0), (7, 16)]),
    "right": strokes(7.5, [(-7, -16), (8, 0), (-7, 16)]),
    "back": shapes([(-19, -3), (-2, -18), (-2, -9), (8, -9), (18, 1), (18, 17), (8, 4), (-2, 4), (-2, 12)]),
    "up": shapes([(0, -19), (17, 1), (7, 1), (7, 17), (-7, 17), (-7, 1), (-17, 1)]),
    "play": shapes([(-11, -17), (17, 0), (-11, 17)]),
    "home": shapes([(0, -18), (20, 1), (14, 1), (14, 17), (4, 17), (4, 5), (-4, 5), (-4, 17), (-14, 17), (-14, 1),
                    (-20, 1)]),
    "star": shapes(star(0, 1, 20)),
    "gear": gear, "missions": missions, "lock": lock, "retry": retry, "music": music, "sound": sound,
}


def glyph(name, size=48, fill=ICE):
    c = Canvas(size, size)
    with c.at(size / 2, size / 2, 0, size / 48):
        GLYPHS[name](c, fill)
    return halo(c.picture(), INK, size / 36, 1.3)

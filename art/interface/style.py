"""The interface's look, as functions for whatever paints its own pictures.

Those that take a canvas `c` draw on it (y down); the others return a picture, which `Canvas.stamp` places.
"""
from contextlib import contextmanager
from math import ceil

import cairo
import numpy as np

from kit.paint import Canvas, cut_box, halo, regular
from kit.palette import AMBER, CYAN, GOLD, INK, PANEL, QUIET, WHITE, mix, rgb

PURE = np.ones(3)
BROWN = rgb("3a1c00")  # lettering on gold
GOLD_LEAF = [rgb("fffbe0"), rgb("ffdc60"), rgb("f59a16")]
ICE = [PURE, rgb("d8f4ff"), rgb("62c8f5")]
LIGHT_FROM = np.array([-.5, -.866])

# look: the face's top and bottom, its edge, and the light that rises from its foot
BUTTON_LOOKS = {
    "blue": ("2a7fdc", "0c2c68", "5fe6ff", "00b4ff"),
    "gold": ("ffe47a", "f0850e", "fff6d2", "ffd84a"),
    "red": ("e0505c", "701428", "ffa8a8", "ff5a48"),
    "green": ("3fcf84", "0c5a3c", "a8ffd2", "3dff9c"),
    "quiet": ("3c4f74", "182238", "8ba3c7", "4a6a9c"),
}


def lighter(colour, share=.5):
    return mix(colour, PURE, share)


def darker(colour, share=.5):
    """Shadows deepen the hue, so that gold turns to bronze and not to olive."""
    return mix(colour ** (1 + 1.6 * share), INK, share)


def painted(width, height, draw, *args, **options):
    """The picture of `draw(c, ...)` on a new canvas."""
    c = Canvas(ceil(width), ceil(height))
    draw(c, *args, **options)
    return c.picture()


def box(x, y, w, h):
    return [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]


def mirrored(half, apart=False):
    """A symmetrical outline from its right half, top to bottom; or, `apart`, that half and its twin."""
    if apart:
        return half, [(-x, y) for x, y in half]
    return half + [(-x, y) for x, y in reversed(half) if x]


def star(x, y, r, points=5, waist=.46):
    tips, dips = regular(x, y, r, points, -90), regular(x, y, r * waist, points, 180 / points - 90)
    return [corner for pair in zip(tips, dips) for corner in pair]


@contextmanager
def clipped(c, points):
    """Keeps what is drawn inside a polygon."""
    c.c.save(), c.trace(points), c.c.clip()
    yield
    c.c.restore()


def wash(c, start, end, colour, alphas):
    """Covers the clip with a colour whose alpha runs through `alphas` between two points."""
    ramp = cairo.LinearGradient(*start, *end)
    for k, alpha in enumerate(alphas):
        ramp.add_color_stop_rgba(k / (len(alphas) - 1), *colour, alpha)
    c.c.set_source(ramp), c.c.paint()


def inner_glow(c, points, colour, reach, strength):
    with clipped(c, points):
        for step in range(1, 9):
            c.shape(points, None, colour, 2 * reach * (step / 8) ** 1.6, strength / 8)


def outward_normals(points):
    """One for each edge of a polygon, from a corner to the next."""
    points = np.array(points, float)
    edges = np.roll(points, -1, 0) - points
    winding = np.sign((points[:, 0] * edges[:, 1] - points[:, 1] * edges[:, 0]).sum())
    return edges[:, ::-1] * (winding, -winding) / np.linalg.norm(edges, axis=1, keepdims=True)


def inset(points, by):
    after = outward_normals(points)
    before = np.roll(after, 1, 0)
    mitre = (before + after) / np.maximum(1 + (before * after).sum(1, keepdims=True), .12)
    return [tuple(point) for point in np.array(points) - mitre * by]


def facet(c, points, colour, bevel=3, face=None, rim=2.5):
    """A bevelled plate, lit from the top left like the ships, in a dark rim."""
    if rim:
        c.shape(points, INK, darker(colour, .88), rim * 2)
    inner = inset(points, bevel)
    for k, normal in enumerate(outward_normals(points)):
        light, n = normal @ LIGHT_FROM, (k + 1) % len(points)
        shade = lighter(colour, .7 * light) if light > 0 else colour * (1 + light * np.array([.46, .58, .5]))
        c.shape([points[k], points[n], inner[n], inner[k]], shade, shade, .4)
    c.shape(inner, [lighter(colour, .38), colour, colour * .86] if face is None else face)


def sparkle(c, x, y, r, colour=GOLD):
    c.glow(x, y, r * 1.3, colour, .8)
    c.shape(star(x, y, r, 4, .17), PURE)


def rays(c, x, y, r, colour, count=14, strength=.5):
    """A sunburst that fades outward."""
    fade = cairo.RadialGradient(x, y, 0, x, y, r)
    fade.add_color_stop_rgba(0, *colour, strength), fade.add_color_stop_rgba(1, *colour, 0)
    tips = regular(x, y, r, count * 2, 90 / count)
    for a, b in zip(tips[::2], tips[1::2]):
        c.trace([(x, y), a, b])
    c.c.set_source(fade), c.c.fill()


def draw_glass(c, x, y, w, h, edge=CYAN, cut=14, top=PANEL, bottom=darker(PANEL, .72), alpha=.93):
    """A pane of cut-corner glass that lies wholly inside its box."""
    outline = cut_box(x + 1, y + 1, w - 2, h - 2, cut)
    c.shape(outline, [top, bottom], alpha=alpha)
    inner_glow(c, outline, edge, min(12, h / 5), .36)
    c.shape(outline, None, [edge * .9, edge * .5], 1.6)
    arm = min(cut * .7, 14)
    for (px, py), way in (((x + 1.5, y + 1.5), 1), ((x + w - 1.5, y + h - 1.5), -1)):
        bracket = [(0, cut + arm), (0, cut), (cut, 0), (cut + arm, 0)]
        c.line([(px + u * way, py + v * way) for u, v in bracket], lighter(edge, .45), 2.6)


def glass_picture(w, h, **look):
    """Takes the options of `draw_glass`."""
    return painted(w, h, draw_glass, 0, 0, w, h, **look)


def draw_window(c, w, h, edge=CYAN):
    """A popup's body: deep glass in a machined frame. All its ornament is within 60 of a corner."""
    frame = cut_box(1.5, 1.5, w - 3, h - 3, 30)
    facet(c, frame, rgb("2c4a80"), 3, [rgb("1b3260"), rgb("0d1a38")], 1.5)
    pane = inset(frame, 8)
    c.shape(pane, [rgb("14295a"), rgb("0b1838"), rgb("070e24")])
    inner_glow(c, pane, edge, 26, .3)
    c.shape(pane, None, [edge, edge * .6], 1.6)
    for x, y, angle in ((0, 0, 0), (w, h, 180)):
        with c.at(x, y, angle):
            facet(c, [(1, 58), (1, 30), (30, 1), (58, 1), (50, 10), (34, 10), (10, 34), (10, 50)], edge, 2, rim=.8)
    for x, y, angle in ((w, 0, 0), (0, h, 180)):
        with c.at(x, y, angle):
            c.line([(-36, 4.5), (-4.5, 4.5), (-4.5, 36)], lighter(edge, .3), 3)
            for k in range(3):
                c.shape([(u - k * 10, v) for u, v in ((-24, 17), (-19, 17), (-23, 23), (-28, 23))], edge, alpha=.5)


def window_picture(w, h, edge=CYAN):
    return painted(w, h, draw_window, w, h, edge)


def draw_button(c, x, y, w, h, look="blue", pressed=False, cut=14):
    top, bottom, edge, foot = map(rgb, BUTTON_LOOKS[look])
    body = cut_box(x + 1, y + 1, w - 2, h - 2, cut)
    c.shape(body, bottom * .45, INK, 2)
    sunk, lip = (4, 1) if pressed else (0, 5)
    face = cut_box(x + 2, y + 2 + sunk, w - 4, h - 3 - sunk - lip, cut - .5)
    c.shape(face, [bottom * .8, mix(bottom, top, .55)] if pressed else [top, mix(top, bottom, .55), bottom])
    with clipped(c, face):
        wash(c, (0, y + h * .55), (0, y + h), foot, [0, .08, .6])
        if not pressed:
            with clipped(c, inset(face, 3)), clipped(c, box(x, y, w, h * .46)):
                wash(c, (0, y), (0, y + h * .46), PURE, [.34, .07])
    inner_glow(c, face, edge, 5, .4)
    c.shape(face, None, [edge, mix(edge, bottom, .35)], 1.7)


def button_picture(w, h, look="blue", pressed=False, words="", size=28, cut=14):
    """A whole button, for those that the game makes from one picture. `look` is a key of BUTTON_LOOKS."""
    c = Canvas(w, h)
    draw_button(c, 0, 0, w, h, look, pressed, cut)
    ink, relief = (BROWN, lighter(GOLD, .6)) if look == "gold" else (WHITE, INK)
    y = h / 2 + (2 if pressed else -2)
    c.text(words, w / 2, y + 1.5, size, relief, alpha=.7), c.text(words, w / 2, y, size, ink)
    return c.picture()


def draw_ribbon(c, w, h, colour=CYAN):
    """A title's plate, with swept wings. All its ornament is within 72 of an end."""
    for x, way in ((0, 1), (w, -1)):
        with c.at(x, h / 2, 0, way, 1):
            for k, (tip, y) in enumerate(((3, -19), (13, -5), (23, 9))):
                blade = [(tip, y), (66, y), (66, y + 11), (tip + 9, y + 11)]
                facet(c, blade, darker(colour, k * .2), 1.5, rim=1.2)
    plate = [(58, 2), (w - 58, 2), (w - 40, h / 2), (w - 58, h - 2), (58, h - 2), (40, h / 2)]
    facet(c, plate, colour, 3, [darker(colour, .5), darker(colour, .8), darker(colour, .86)], 1.5)
    inner_glow(c, inset(plate, 3), colour, 10, .4)
    with clipped(c, inset(plate, 5)):
        c.shape(box(0, 0, w, h * .46), PURE, alpha=.07)


def ribbon_picture(w, h=68, colour=CYAN):
    return painted(w, h, draw_ribbon, w, h, colour)


def draw_badge(c, x, y, r, colour, frame=None):
    """A lit hexagon in a bevelled frame, to stand an emblem on; its corners point left and right."""
    outline = regular(x, y, r, 6)
    facet(c, outline, mix(colour, QUIET, .15) if frame is None else frame, r * .085, INK, r * .03)
    well = inset(outline, r * .115)
    c.shape(well, [darker(colour, .62), darker(colour, .9)])
    with clipped(c, well):
        rays(c, x, y, r * 1.1, colour, 12, .4)
        c.glow(x, y + r * .1, r, colour, .65)
    inner_glow(c, well, colour, r * .16, .5)


def badge_picture(size, colour):
    return painted(size, size, draw_badge, size / 2, size / 2, size * .47, colour)


def draw_caption(c, words, x, y, size, fill=GOLD_LEAF, align=.5):
    """Raised lettering in a dark outline."""
    width, drop = 2.4 + size * .09, max(1, size * .055)
    foot = (fill[-1] if isinstance(fill, list) else fill) * .45
    c.text(words, x, y + drop, size, foot, align, INK, width)
    c.text(words, x, y, size, INK, align, INK, width)
    c.text(words, x, y + drop, size, foot, align), c.text(words, x, y, size, fill, align)


def caption(words, size, fill=GOLD_LEAF, glow=AMBER):
    """A picture of raised lettering, as large as it needs. GOLD_LEAF goes with AMBER, ICE with CYAN; or no glow."""
    radius = 2 + size * .09
    margin = radius * (1.2 if glow is None else 3)
    w, h = (2 * ceil(length / 2 + margin) for length in (Canvas(1, 1).text_width(words, size), size))
    picture = painted(w, h, draw_caption, words, w / 2, h / 2, size, fill)
    return picture if glow is None else halo(picture, glow, radius, .85)

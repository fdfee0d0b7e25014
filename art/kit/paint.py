"""Painting: a vector canvas (y down), and operations on finished pictures."""
from contextlib import contextmanager
from math import cos, pi, radians, sin

import cairo
import numpy as np
from scipy.ndimage import gaussian_filter

from kit.package import to_bytes
from kit.palette import WHITE


def regular(x, y, r, sides, turn=0):
    """The corners of a regular polygon; the first points right, turned clockwise by `turn` degrees."""
    angles = (radians(turn) + 2 * pi * k / sides for k in range(sides))
    return [(x + r * cos(a), y + r * sin(a)) for a in angles]


def cut_box(x, y, w, h, cut):
    """The interface's outline: a box without its top left and bottom right corners."""
    return [(x + cut, y), (x + w, y), (x + w, y + h - cut), (x + w - cut, y + h), (x, y + h), (x, y + cut)]


class Canvas:
    """A fill is a colour, or a list of colours that runs from the shape's top to its bottom."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
        self.c = cairo.Context(self.surface)
        self.c.set_line_join(cairo.LINE_JOIN_ROUND)
        options = cairo.FontOptions()  # fixed here, so that the machine's font settings change nothing
        options.set_hint_style(cairo.HINT_STYLE_NONE), options.set_hint_metrics(cairo.HINT_METRICS_OFF)
        self.c.set_font_options(options)

    def picture(self):
        self.surface.flush()
        pixels = np.frombuffer(self.surface.get_data(), np.uint8).reshape(self.height, self.width, 4)
        return pixels[..., [2, 1, 0, 3]].astype(np.float32) / 255

    @contextmanager
    def at(self, x, y, angle=0, sx=1, sy=None):
        self.c.save()
        self.c.translate(x, y), self.c.rotate(radians(angle)), self.c.scale(sx, sx if sy is None else sy)
        yield
        self.c.restore()

    def source(self, fill, alpha=1):
        if isinstance(fill, list):
            _, top, _, bottom = self.c.path_extents()
            ramp = cairo.LinearGradient(0, top, 0, bottom)
            for k, colour in enumerate(fill):
                ramp.add_color_stop_rgba(k / (len(fill) - 1), *colour, alpha)
            self.c.set_source(ramp)
        else:
            self.c.set_source_rgba(*fill, alpha)

    def finish(self, fill=None, edge=None, width=1.6, alpha=1):
        """Fills and strokes the current path, and clears it."""
        if fill is not None:
            self.source(fill, alpha), self.c.fill_preserve()
        if edge is not None:
            self.source(edge, alpha), self.c.set_line_width(width), self.c.stroke_preserve()
        self.c.new_path()

    def trace(self, points, close=True):
        self.c.move_to(*points[0])
        for point in points[1:]:
            self.c.line_to(*point)
        if close:
            self.c.close_path()

    def shape(self, points, fill=None, edge=None, width=1.6, alpha=1):
        self.trace(points)
        self.finish(fill, edge, width, alpha)

    def line(self, points, colour, width=1.6, alpha=1):
        self.trace(points, close=False)
        self.finish(None, colour, width, alpha)

    def disc(self, x, y, r, fill=None, edge=None, width=1.6, alpha=1):
        self.c.new_path(), self.c.arc(x, y, r, 0, 2 * pi)
        self.finish(fill, edge, width, alpha)

    def arc(self, x, y, r, start, end, colour, width=1.6, alpha=1):
        self.c.new_path(), self.c.arc(x, y, r, radians(start), radians(end))
        self.finish(None, colour, width, alpha)

    def glow(self, x, y, r, colour, strength=1, angle=0, stretch=1):
        with self.at(x, y, angle, r, r * stretch):
            fade = cairo.RadialGradient(0, 0, 0, 0, 0, 1)
            for t in np.linspace(0, 1, 12):
                fade.add_color_stop_rgba(t, *colour, strength * (1 - t) ** 2)
            self.c.set_operator(cairo.OPERATOR_ADD), self.c.set_source(fade)
            self.c.new_path(), self.c.arc(0, 0, 1, 0, 2 * pi), self.c.fill()

    def text_width(self, words, size):
        self.c.select_font_face("Play", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
        self.c.set_font_size(size)
        return self.c.text_extents(words).x_advance

    def text(self, words, x, y, size, fill=WHITE, align=.5, outline=None, width=4, alpha=1):
        """Capitals are centred on y; `align` 0 starts the text at x and 1 ends it there."""
        self.c.new_path(), self.c.move_to(x - self.text_width(words, size) * align, y + size * .33)
        self.c.text_path(words)
        if outline is not None:
            self.source(outline, alpha), self.c.set_line_width(width), self.c.stroke_preserve()
        self.finish(fill, alpha=alpha)

    def stamp(self, picture, x, y, scale=1, angle=0, alpha=1):
        """Draws a picture centred on (x, y)."""
        h, w, _ = picture.shape
        data = np.ascontiguousarray(to_bytes(picture)[..., [2, 1, 0, 3]])
        with self.at(x, y, angle, scale):
            self.c.set_source_surface(cairo.ImageSurface.create_for_data(data, cairo.FORMAT_ARGB32, w, h), -w / 2, -h / 2)
            self.c.paint_with_alpha(alpha)


def blur(picture, radius):
    return gaussian_filter(picture, (radius, radius, 0), mode="constant")


def over(top, bottom):
    return top + bottom * (1 - top[..., 3:])


def tinted(mask, colour):
    """A picture of one colour whose alpha is the mask."""
    return (mask[..., None] * np.append(colour, 1)).astype(np.float32)


def halo(picture, colour, radius, strength=1):
    """Lays a picture over its own blurred shape: a glow in a light colour, a shadow in a dark one."""
    shape = gaussian_filter(picture[..., 3], radius, mode="constant")
    return over(picture, tinted((shape * strength).clip(0, 1), colour))


def shrink(picture, by):
    h, w = picture.shape[0] // by, picture.shape[1] // by
    return picture[:h * by, :w * by].reshape(h, by, w, by, 4).mean((1, 3))

"""Shapes made of light, which the effects share."""
import numpy as np

from kit.paint import Canvas
from kit.palette import WHITE, mix
from kit.sky import polar, smoothstep


def grid(width, height):
    """x and y (up) in pixels from the centre of a picture."""
    y, x = np.indices((height, width), np.float32)
    return x - (width - 1) / 2, (height - 1) / 2 - y


def shine(heat, colour=WHITE, opacity=1):
    """A glow that has its colour up to a heat of 1 and burns white by 2. The white is always solid."""
    white = smoothstep(.8, 2, heat)[..., None]
    alpha = np.clip(heat, 0, 1)[..., None] * mix(opacity, 1, white)
    return np.dstack([(colour + (1 - colour) * white) * alpha, alpha]).astype(np.float32)


def orb(size, colour=WHITE):
    _, _, d = polar(size, size / 2)
    return shine((1.6 * np.exp(-(d * 4) ** 2) + .8 * np.exp(-(d * 2) ** 2)) * smoothstep(1, .6, d), colour)


def sparkle(size, colour=WHITE):
    x, y, d = polar(size, size / 2)
    spikes = np.exp(-abs(x) * 26 - abs(y) * 2.4) + np.exp(-abs(y) * 26 - abs(x) * 2.4)
    return shine((2 * spikes + 1.6 * np.exp(-d * 5)) * smoothstep(1, .6, d), colour)


def streak(width, height, colour=WHITE):
    """A level line of light that tapers to both ends."""
    x, y = grid(width, height)
    along, across = (1 - (2 * x / width) ** 2) ** 2, abs(2 * y / height)
    return shine(along * (1.7 * np.exp(-across * 14) + .5 * (1 - across) ** 3), colour)


def shockwave(size, colour=WHITE):
    _, _, d = polar(size, size * .46)
    wake = .45 * smoothstep(.62, 1, d) ** 3 * smoothstep(1.02, .99, d)
    return shine(.8 * np.exp(-((d - 1) * 60) ** 2) + wake, colour)


def spray(size, seed, colour, count=22):
    """Sparks flying out from the centre."""
    rng = np.random.default_rng(seed)
    canvas = Canvas(size, size)
    for k in range(count):
        head, length = rng.uniform(.26, .47) * size, rng.uniform(.05, .15) * size
        with canvas.at(size / 2, size / 2, (k + rng.random()) * 360 / count):
            outline = [(0, -head - 2), (1.6, -head + 2), (0, length - head), (-1.6, -head + 2)]
            canvas.shape(outline, [WHITE, colour, colour])
    return canvas.picture()

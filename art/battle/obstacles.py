"""The planet and the meteor. Both glow hot, which sets them apart from the scenery."""
import numpy as np
from scipy.ndimage import gaussian_filter

from battle.light import grid
from battle.rocks import Lighting, boulder, draw_solid
from kit.noise import noise
from kit.package import recipe
from kit.paint import Canvas, halo, over
from kit.palette import AMBER, INK, rgb
from kit.sky import clouds, polar, ramp, smoothstep

STONE = Lighting(rgb("2a2230"), rgb("d0b49c"), rgb("a04010"))


def flame(heat):
    light = ramp(heat, *map(rgb, "000000 a01808 f86810 ffc040 fff8e0".split()))
    return np.dstack([light, light.max(-1)])


def molten_rock(radius, seed, corners, veins):
    """A faceted ball, split by veins of lava."""
    size = radius * 2 + 28
    canvas, rng = Canvas(size, size), np.random.default_rng(seed)
    draw_solid(canvas, boulder(rng, radius * 1.04, corners, 1) + (size / 2, size / 2, 0), STONE)
    for x, y, r in (-.36, -.3, .2), (.3, -.5, .11), (-.12, .46, .15), (.42, .12, .17), (-.66, .2, .09):
        with canvas.at(size / 2 + x * radius, size / 2 + y * radius, 45, r * radius):
            canvas.disc(.14, 0, 1.06, STONE.lit, alpha=.35)
            canvas.disc(0, 0, 1, STONE.shadow, alpha=.85)
            canvas.disc(.24, 0, .72, STONE.lit * .55, alpha=.6)
    rock = canvas.picture()
    rock[..., :3] *= 1 + .07 * noise(seed, .9, (size, size))[..., None]
    x, y, _ = polar(size, radius)
    cracks = abs(clouds((size, size), seed, 2, 2))
    heat = (np.exp(-cracks * 13) * .75 + .22 * np.exp(-cracks * 3)) * smoothstep(-1.1, .5, x * .4 + y) * veins
    return halo(over(flame(heat) * rock[..., 3:], rock), INK, 1.2, 2.5)


def meteor():
    """The rock is at the picture's centre, with its tail above."""
    x, y = grid(140, 400)
    licks = gaussian_filter(noise(4, 1.3, x.shape), (12, 1))
    along = (y / 195).clip(0, 1)
    across = np.hypot(x, y.clip(None, 0)) / (60 * (1 - .62 * along))
    heat = smoothstep(1.12, .45, across) * (1 - along) ** .8 * (.95 + .45 * licks * (.3 + along))
    canvas = Canvas(140, 400)
    canvas.stamp(flame(heat), 70, 200)
    canvas.stamp(molten_rock(44, 8, 40, 1.25), 70, 200)
    canvas.glow(70, 236, 18, AMBER, .9, 90, 2.6)
    return canvas.picture()


@recipe
def obstacles(out):
    out.picture("plane/planet.png", halo(molten_rock(60, 3, 260, 1), rgb("ff5020"), 4.5, 1.4))
    out.picture("plane/meteor.png", meteor())

"""Deep space: nebulae, stars and planets. Skies wrap in both directions; a shape is (height, width)."""
import numpy as np
from scipy.ndimage import gaussian_filter, map_coordinates

from kit.noise import noise, warp
from kit.palette import INK, WHITE, mix, rgb

SUNWARD = (-.62, -.6, .45)  # x right, y down, z towards the viewer


def smoothstep(low, high, value):
    t = np.clip((value - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


def ramp(value, *colours):
    """Colours a field that runs from 0 to 1."""
    stops = np.linspace(0, 1, len(colours))
    return np.stack([np.interp(value, stops, channel) for channel in np.transpose(colours)], -1).astype(np.float32)


def opaque(light):
    return np.dstack([light, np.ones(light.shape[:2])]).astype(np.float32)


def polar(size, radius):
    """x, y (down) and distance from the centre of a square picture, in units of `radius`."""
    y, x = (np.indices((size, size), np.float32) - (size - 1) / 2) / radius
    return x, y, np.hypot(x, y)


def add_wrapped(field, patch, x, y):
    """Adds a patch centred on (x, y), wrapping round the field's edges."""
    h, w = patch.shape[:2]
    rows, columns = (np.arange(h) + y - h // 2) % field.shape[0], (np.arange(w) + x - w // 2) % field.shape[1]
    field[np.ix_(rows, columns)] += patch


def glint(size):
    """The brightness of a star with four spikes."""
    x, y, d = polar(size, size / 2)
    spikes = np.exp(-abs(x) * size * .55 - abs(y) * 3) + np.exp(-abs(y) * size * .55 - abs(x) * 3)
    return (np.exp(-(d * 11) ** 2) + .3 * np.exp(-d * 6) + .7 * spikes) * smoothstep(1, .6, d)


def stars(shape, seed, density=1):
    """The light of a star field, to be added to a sky. The density may be a field."""
    rng = np.random.default_rng(seed)
    light = np.zeros((*shape, 3), np.float32)
    for share, softness, gain in ((5e-3, .4, .38), (3e-4, .6, 2)):
        points = (rng.random(shape) < share * density) * rng.random(shape) ** 2
        tints = ramp(rng.random(shape), rgb("8fb8ff"), WHITE, rgb("ffdcb0"))
        light += gaussian_filter(tints * points[..., None], (softness, softness, 0), mode="wrap") * gain
    for _ in range(shape[0] * shape[1] // 50000):
        star = glint(2 * rng.integers(7, 22) + 1)[..., None] * mix(rgb("8fc4ff"), WHITE, rng.random()) * .8
        add_wrapped(light, star, rng.integers(shape[1]), rng.integers(shape[0]))
    return light


def clouds(shape, seed, power=1.9, stir=18):
    return warp(noise(seed, power, shape), seed + 100, stir)


def nebula(shape, seed, near, far, brightness=1, bias=0):
    """An opaque starry sky with gas of two colours behind lanes of dust. `bias` (a field) says where gas gathers."""
    gas, veil, dust = clouds(shape, seed) + bias, clouds(shape, seed + 1) + bias * .5, clouds(shape, seed + 2, 1.75, 12)
    threads = np.exp(-abs(clouds(shape, seed + 3, 2.1, 26)) * 5)
    thick, thin = smoothstep(-1.2, 2.8, gas), smoothstep(-.8, 2.8, veil)
    light = near * (thick * (.55 + .25 * threads))[..., None] + far * (thin * (.45 + .15 * threads))[..., None]
    light += mix(near, WHITE, .35) * (.4 * thick ** 4)[..., None]
    shade = smoothstep(.1, 1.5, dust)
    lit_edge = (shade - np.roll(shade, (3, 2), (0, 1))).clip(0)
    light *= (1 - .85 * shade + 1.3 * lit_edge)[..., None]
    light = 1 - np.exp(-light * brightness)
    return opaque(INK * .75 + light + stars(shape, seed + 4, .6 + 1.6 * thick) * (1 - .7 * shade)[..., None])


def planet(radius, ground, air, seed, bands=1, sunward=SUNWARD, tilt=20):
    """A lit globe in its air, 2.4 radii across. `ground` lists colours from low to high; `bands` above 1 is gas."""
    x, y, d = polar(int(radius * 2.4), radius)
    z = np.sqrt((1 - d * d).clip(0))
    c, s = np.cos(np.radians(tilt)), np.sin(np.radians(tilt))
    u, v = x * c + y * s, y * c - x * s
    place = [np.arcsin((v * .96 - z * .25).clip(-1, 1)) * 110 * bands ** .5, np.arctan2(u, z) * 110 / bands ** .5]
    land = map_coordinates(clouds((512, 512), seed, 1.75, 7), place, order=1, mode="grid-wrap")
    facing = x * sunward[0] + y * sunward[1] + z * sunward[2]
    day = smoothstep(-.12, .95, facing)[..., None]
    surface = INK * .6 + ramp(.5 + land * .2, *ground) * day + air * ((1 - z) ** 3)[..., None] * (day + .06)
    solid = ((1 - d) * radius + .5).clip(0, 1)[..., None]
    rim = np.exp(-abs(d - 1) * 30) * smoothstep(1.19, 1.04, d) * (smoothstep(-.5, .9, facing) + .06)
    light = surface * solid + air * rim[..., None] * (1 - .5 * solid)
    return np.dstack([light, np.maximum(solid[..., 0], light.max(-1))]).clip(0, 1).astype(np.float32)

"""Faceted solids for the scenery and the obstacles. Points have x right, y down and z towards the viewer."""
from collections import namedtuple

import numpy as np
from scipy.spatial import ConvexHull
from scipy.spatial.transform import Rotation

from kit.palette import mix
from kit.sky import SUNWARD

Lighting = namedtuple("Lighting", "shadow lit rim sunward", defaults=(SUNWARD,))


def shade(normal, lighting):
    facing = normal @ lighting.sunward
    return mix(lighting.shadow, lighting.lit, max(facing, 0) ** 1.3) + lighting.rim * (1 - normal[2]) ** 2 * abs(facing)


def draw_solid(canvas, points, lighting):
    """Draws the convex hull of the points."""
    hull = ConvexHull(points)
    for corners, plane in zip(hull.simplices, hull.equations):
        if plane[2] > 0:
            colour = shade(plane[:3], lighting)
            canvas.shape(points[corners, :2], colour, colour, .6)


def boulder(rng, radius, corners=26, length=1.25):
    points = rng.standard_normal((corners, 3))
    points *= radius * rng.uniform(.85, 1, (corners, 1)) / np.linalg.norm(points, axis=1, keepdims=True)
    return Rotation.random(random_state=rng).apply(points * (length, 1, 1 / length ** .5))


def draw_belt(canvas, seed, start, end, spread, count, largest, lighting, **form):
    """Boulders strewn along a line; the smaller they are, the further off and the dimmer."""
    rng = np.random.default_rng(seed)
    for nearness in np.linspace(0, 1, count) ** 7:
        x, y = mix(np.array(start), np.array(end), rng.random()) + rng.uniform(-1, 1, (3, 2)).sum(0) * spread / 2
        haze = .5 + .5 * nearness ** .4
        dimmed = lighting._replace(lit=mix(lighting.shadow, lighting.lit, haze), rim=lighting.rim * haze)
        radius = mix(rng.uniform(1.2, 3.2), largest, nearness)
        draw_solid(canvas, boulder(rng, radius, **form) + (x, y, 0), dimmed)


def ring_block(start, end, inner, outer, depth):
    """The corners of a piece of a ring, between two angles in degrees."""
    return np.array([(r * np.cos(a), r * np.sin(a), z)
                     for a in np.radians([start, end]) for r in (inner, outer) for z in (-depth, depth)])


def draw_station(canvas, x, y, radius, turn, lighting, lamp, broken=()):
    """A wheel-shaped station, without the rim's sections whose numbers are in `broken`."""
    blocks = [ring_block(a, a + 45, .02, .17, .1) for a in range(0, 360, 45)]
    blocks += [ring_block(a, a + 90, .01, .05, .42) for a in range(0, 360, 90)]
    lamps = []
    for k in sorted(set(range(30)) - set(broken)):
        a, docked = k * 12, k % 5 == 0
        inner, outer, depth = (.84, 1.06, .09) if docked else (.88, 1, .05)
        blocks.append(ring_block(a + .4, a + 11.6, inner, outer, depth))
        blocks += [ring_block(a + 4.5, a + 7.5, .17, .86, .015)] * docked
        lamps.append(ring_block(a + 6, a + 6, .94, .94, depth)[1])
    attitude = Rotation.from_euler("xz", turn, degrees=True)
    for block in sorted((attitude.apply(block) * radius for block in blocks), key=lambda block: block[:, 2].mean()):
        draw_solid(canvas, block + (x, y, 0), lighting)
    for u, v, _ in attitude.apply(lamps) * radius:
        canvas.glow(x + u, y + v, 3.2, lamp, .9)

"""Faceted solids: lofts, bevelled plates and rings, with markings. Nose along +y, top along +z.

A face winds anticlockwise seen from outside. Copies of a face, mirrored or turned, share one patch of texture.
"""
from collections import namedtuple
from dataclasses import dataclass, replace

import numpy as np
from scipy.spatial.transform import Rotation

Paint = namedtuple("Paint", "colour glows", defaults=[False])
Mark = namedtuple("Mark", "points paint width alpha", defaults=[0, 1])  # seen from above; a width of 0 fills it
Face = namedtuple("Face", "points patch order")  # order: which corner of the patch each point is

MIRROR = np.array([-1, 1, 1])


@dataclass(frozen=True, eq=False)
class Patch:
    """A face where it was first built, which is where its marks are measured."""
    points: np.ndarray
    paint: Paint
    marks: tuple = ()


def rotation(turn):
    """About x, then y, then z, anticlockwise, in degrees."""
    return Rotation.from_euler("xyz", turn, degrees=True)


def area_vector(points):
    """Along a polygon's normal, and as long as its area."""
    a, b = points.T, np.concatenate([points[1:], points[:1]]).T
    return np.array([a[1] @ b[2] - a[2] @ b[1], a[2] @ b[0] - a[0] @ b[2], a[0] @ b[1] - a[1] @ b[0]]) / 2


def unit(vectors):
    return vectors / np.linalg.norm(vectors, axis=-1, keepdims=True)


class Mesh(tuple):
    """Faces. Meshes add up, and every method returns a new one."""

    def __add__(self, other):
        return Mesh((*self, *other))

    def mapped(self, change):
        return Mesh(face._replace(points=change(face.points)) for face in self)

    def moved(self, x=0, y=0, z=0):
        return self.mapped(lambda points: points + (x, y, z))

    def scaled(self, factor):
        return self.mapped(lambda points: points * factor)

    def turned(self, x=0, y=0, z=0, about=(0, 0, 0)):
        matrix = rotation((x, y, z)).as_matrix()
        return self.mapped(lambda points: (points - about) @ matrix.T + about)

    def mirrored(self):
        return Mesh(Face(face.points[::-1] * MIRROR, face.patch, face.order[::-1]) for face in self)

    def paired(self):
        return self + self.mirrored()

    def around(self, count, axis="z"):
        return join(self.turned(**{axis: 360 * k / count}) for k in range(count))

    def painted(self, paints):
        """Gives each face a paint of its own."""
        return Mesh(face._replace(patch=replace(face.patch, paint=paint))
                    for face, paint in zip(self, paints, strict=True))

    def marked(self, *groups):
        """Paints lists of marks on a fresh solid, above and below, and on both sides of x = 0."""
        marks = tuple(mark for group in groups for mark in group)
        return Mesh(face._replace(patch=replace(face.patch, marks=face.patch.marks + marks)) for face in self)


def join(meshes):
    return Mesh(face for mesh in meshes for face in mesh)


def polygon(points, paint):
    """One face, less its repeated corners; or none, if it has no area."""
    points = np.array(points, float)
    points = points[abs(points - np.roll(points, 1, 0)).max(1) > 1e-6]
    if len(points) < 3 or abs(area_vector(points)).max() < 1e-6:
        return Mesh()
    return Mesh([Face(points, Patch(points, paint), np.arange(len(points)))])


def skin(rings, paints):
    """Walls between rings, each anticlockwise seen from the next; `paints` is one paint, or a list of one a wall."""
    paints = paints if isinstance(paints, list) else [paints] * (len(rings) - 1)
    return join(polygon([a[k - 1], a[k], b[k], b[k - 1]], paint)
                for a, b, paint in zip(rings[:-1], rings[1:], paints, strict=True) for k in range(len(a)))


def capped(rings, paints):
    first, last = (paints[0], paints[-1]) if isinstance(paints, list) else (paints, paints)
    return skin(rings, paints) + polygon(rings[0][::-1], first) + polygon(rings[-1], last)


def circle(sides, radius=1, x=0, y=0, start=0):
    angles = np.radians(start + 360 * np.arange(sides) / sides)
    return np.c_[x + radius * np.cos(angles), y + radius * np.sin(angles)]


def symmetric(half):
    """A whole outline from its right half."""
    return [*half, *((-x, y) for x, y in reversed(half) if x)]


def at_height(outline, z):
    return np.c_[outline, np.full(len(outline), z)]


def loft(sections, paints, x=0, z=0, sides=6):
    """A body along y, from the tail. A section is (y, half width[, half height[, rise]])."""
    def ring(y, width, height=None, rise=0):
        height = width if height is None else height
        return [(x + width * c, y, z + rise - height * s) for c, s in circle(sides)]
    return capped([ring(*section) for section in sections], paints)


def lathe(steps, paints, x=0, y=0, sides=8):
    """A body about an upright axis, open below. A step is (radius, z), from the outside upward and inward."""
    return skin([at_height(circle(sides, r, x, y, 180 / sides - 90), z) for r, z in steps], paints)


def hoop(radius, width, height, paints, x=0, y=0, z=0, sides=12):
    """A flat ring; its three paints are for the outer slope, the inner slope and the underside."""
    outer, inner = (radius + width / 2, z), (radius - width / 2, z)
    return lathe([outer, (radius, z + height), inner, outer], paints, x, y, sides)


def anticlockwise(outline):
    outline = np.array(outline, float)
    return outline if area_vector(at_height(outline, 0))[2] > 0 else outline[::-1]


def inset(outline, distance):
    """Moves an outline's edges inward. A sharp corner is held back, so that thin shapes do not cross themselves."""
    outline = anticlockwise(outline)
    after = unit(np.roll(outline, -1, 0) - outline) @ [[0, 1], [-1, 0]]
    before = np.roll(after, 1, 0)
    reach = distance / np.sqrt((1 + (after * before).sum(1, keepdims=True)) / 2)
    return outline + unit(after + before) * np.minimum(reach, distance * 4)


def plate(outline, paint, z=0, thick=.3, bevel=.35, rim=None):
    """A slab with a sharp edge all round, `thick` to either side of z."""
    flat = inset(outline, bevel)
    return armour(outline, paint, z, thick, bevel, rim) + polygon(at_height(flat, z - thick)[::-1], paint) + skin(
        [at_height(flat, z - thick), at_height(anticlockwise(outline), z)], rim or paint)


def armour(outline, paint, z=0, thick=.3, bevel=.25, rim=None):
    """The upper half of a plate, to lie on something else."""
    top = at_height(inset(outline, bevel), z + thick)
    return skin([at_height(anticlockwise(outline), z), top], rim or paint) + polygon(top, paint)

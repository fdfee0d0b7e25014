"""A finished model: its parts as triangles, and its texture with the shadows of its crevices baked in."""
from collections import namedtuple

import numpy as np
from scipy.ndimage import gaussian_filter, map_coordinates

from kit.mesh import area_vector, circle, join, unit
from kit.mesh_atlas import lay_out, paint_atlas, texel_surface
from kit.mesh_raster import rasterise
from kit.mesh_rig import placement

Geometry = namedtuple("Geometry", "positions normals uvs triangles")  # uvs run from the texture's top left
SHADOW_GRID = 8  # cells a unit
SHADOW_DEPTH = np.array([.8, .76, .62])  # shadows lean to blue


def triangulate(flat):
    """Clips the ears of an anticlockwise polygon."""
    def turn(a, b, c):
        (ax, ay), (bx, by), (cx, cy) = flat[a], flat[b], flat[c]
        return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax)

    def is_ear(a, b, c):
        return turn(a, b, c) > 0 and not any(min(turn(a, b, p), turn(b, c, p), turn(c, a, p)) > 0
                                             for p in left if p not in (a, b, c))

    left, triangles = list(range(len(flat))), []
    while len(left) > 2:
        corners = [(left[k - 2], left[k - 1], left[k]) for k in range(len(left))]
        triangles.append(next((ear for ear in corners if is_ear(*ear)), corners[0]))
        left.remove(triangles[-1][1])
    return np.array(triangles)


def geometry(mesh, cells, side):
    positions, normals, uvs, triangles = [], [], [], []
    for points, patch, order in mesh:
        corners = cells[patch].corners[order]
        mirrored = order[0] != 0
        triangles.extend(triangulate((corners * (-1 if mirrored else 1, 1)).tolist()) + len(positions))
        positions.extend(points), uvs.extend(corners / side)
        normals.extend([unit(area_vector(points))] * len(points))
    return Geometry(*map(np.array, (positions, normals, uvs, triangles)))


class Model:
    """`density` is in texels a unit; `duration` is its clip's length, or 0 for a rigid model."""

    def __init__(self, parts, density, duration=0):
        self.parts, self.duration = parts, duration
        faces = join(part.mesh for part in parts)
        side, cells = lay_out(dict.fromkeys(face.patch for face in faces), density)
        self.geometries = [geometry(part.mesh, cells, side) for part in parts]
        self.texture = paint_atlas(side, cells)
        self.bake_shadows(side, cells)

    def posed(self, time=0):
        """All the parts as one geometry, at a time of the clip."""
        pieces, first = [], 0
        for part, (positions, normals, uvs, triangles) in zip(self.parts, self.geometries):
            translation, turn, scale = placement(part, time)
            pieces.append((turn.apply((positions - part.pivot) * scale) + translation, turn.apply(normals), uvs,
                           triangles + first))
            first += len(positions)
        return Geometry(*map(np.concatenate, zip(*pieces)))

    def bake_shadows(self, side, cells):
        """Darkens paint that lies at the foot of something taller. Parts move, so each shades only itself."""
        done = set()
        for part, shape in zip(self.parts, self.geometries):
            faces = [face for face in part.mesh if face.patch not in done]
            done.update(face.patch for face in faces)
            positions, normals = texel_surface(side, cells, faces)
            upward = normals[..., 2] > .2
            if upward.any():
                shade = occlusion(shape, positions[upward], normals[upward]) * self.texture[upward, 3]
                self.texture[upward, :3] *= 1 - shade[:, None] * SHADOW_DEPTH


def occlusion(shape, points, normals):
    """How much of the sky the shape hides from each point, beyond what the point's own slope does."""
    low, high = shape.positions.min(0) - 2, shape.positions.max(0) + 2

    def to_grid(p):
        return np.stack([(p[..., 0] - low[0]) * SHADOW_GRID, (high[1] - p[..., 1]) * SHADOW_GRID, p[..., 2]], -1)

    def steepness(offset):
        x, y, z = to_grid(points + (*offset, 0)).T
        own_rise = (-normals[:, :2] @ offset / normals[:, 2]).clip(0)
        around = map_coordinates(heights, [y - .5, x - .5], order=1, mode="nearest")
        return ((around - z - own_rise - .05) / np.hypot(*offset)).clip(0, 1)

    width, height, _ = ((high - low) * SHADOW_GRID).astype(int)
    *_, heights = rasterise(to_grid(shape.positions[shape.triangles]), height, width)
    heights = gaussian_filter(np.maximum(heights, low[2] + 1.5), .8)
    return (np.mean([steepness(offset) for offset in (*circle(5, .35), *circle(5, .9, start=36))], 0) * 1.6).clip(0, .7)

"""A small depth-tested rasteriser, looking down the z axis."""
import numpy as np

FAR = -1e9


def rasterise(triangles, height, width):
    """For n x 3 x 3 corners in pixels (y down): each pixel's triangle (-1 for none), corner weights and depth."""
    owner, depth = np.full((height, width), -1), np.full((height, width), FAR, np.float32)
    basis = triangles.copy()
    basis[..., 2] = 1
    facing = np.linalg.det(basis) < -1e-4
    basis[~facing] = np.eye(3)
    inverse = np.linalg.inv(basis).astype(np.float32)
    low = np.floor(triangles[..., :2].min(1)).clip(0, (width, height)).astype(int)
    high = np.ceil(triangles[..., :2].max(1)).clip(0, (width, height)).astype(int)
    xs, ys = np.arange(width, dtype=np.float32) + .5, np.arange(height, dtype=np.float32)[:, None] + .5
    planes = np.concatenate([inverse, inverse @ triangles[..., 2:].astype(np.float32)], 2)[..., None, None]
    for index in np.flatnonzero(facing):
        rows, columns = map(slice, low[index, ::-1], high[index, ::-1])
        per_x, per_y, constant = planes[index]
        a, b, c, z = per_x * xs[columns] + (per_y * ys[rows] + constant)
        hit = (np.minimum(np.minimum(a, b), c) >= -1e-4) & (z > depth[rows, columns])
        depth[rows, columns][hit], owner[rows, columns][hit] = z[hit], index
    y, x = np.nonzero(owner >= 0)
    weights = np.zeros((height, width, 3), np.float32)
    weights[y, x] = np.einsum("ni,nij->nj", np.c_[x + .5, y + .5, np.ones(len(x))], inverse[owner[y, x]])
    return owner, weights, depth

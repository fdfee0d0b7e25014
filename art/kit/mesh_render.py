"""Pictures of models, lit as the engine lights them."""
import numpy as np
from scipy.ndimage import gaussian_filter, map_coordinates

from kit.mesh import rotation
from kit.mesh_raster import rasterise
from kit.palette import CYAN

KEY, HALFWAY = np.array([-.48, .56, .68]), np.array([-.26, .31, .915])
FILL_LIGHT, KEY_LIGHT = np.array([.2, .24, .36]), np.array([1, .95, .86])
MARGIN = .05  # of a fitted picture's side, left for the glow


def lit(colours, normals):
    """A warm key light from the top left, a cool fill, a rim and a highlight."""
    x, _, z = normals.T[..., None]
    return (colours * (FILL_LIGHT + KEY_LIGHT * (normals @ KEY).clip(0)[:, None])
            + CYAN * .3 * (1 - z) ** 2 * (x + .3).clip(0) + .4 * (normals @ HALFWAY).clip(0)[:, None] ** 40)


def sample(texture, uvs):
    where = (uvs * len(texture) - .5).T[::-1]
    return np.stack([map_coordinates(texture[..., k], where, order=1, mode="nearest") for k in range(4)], -1)


def render(model, size, turn=(0, 0, 0), time=0, scale=None, bloom=1, over=3):
    """A premultiplied picture, `size` square or (width, height), of the model at a time of its clip.

    It is rolled by turn[1], headed anticlockwise by turn[2], then tipped back by turn[0]. It fills the picture,
    unless a `scale` in pixels a unit is given: then its origin is the centre.
    """
    size = np.broadcast_to(size, 2)
    view = rotation((turn[0], 0, 0)) * rotation((0, turn[1], turn[2]))
    positions, normals, uvs, triangles = model.posed(time)
    points = view.apply(positions) * (1, -1, 1)
    if scale is None:
        points -= (points.min(0) + points.max(0)) / 2
        scale = (size * (1 - 2 * MARGIN) / np.ptp(points[:, :2], axis=0)).min()
    width, height = size * over
    owner, weights, _ = rasterise((points * scale * over + (width / 2, height / 2, 0))[triangles], height, width)
    solid = owner >= 0
    corners = triangles[owner[solid]]
    texels = sample(model.texture, np.einsum("ni,nij->nj", weights[solid], uvs[corners]))
    colours, share = texels[:, :3], texels[:, 3:]
    layers = np.zeros((height, width, 7), np.float32)
    shaded = lit(colours, view.apply(normals)[corners[:, 0]]).clip(0, 1) * share + colours * (1 - share)
    layers[solid] = np.c_[shaded, np.ones(len(shaded)), colours * (1 - share)]
    picture, glow = np.split(layers.reshape(size[1], over, size[0], over, 7).mean((1, 3)), [4], -1)
    picture[..., :3] += gaussian_filter(glow, (scale * .5, scale * .5, 0), mode="constant") * .8 * bloom
    return picture.clip(0, 1)

"""Recipes, and the writers for the package's plain file formats (see docs/formats.md).

A picture is a float32 array of height x width x 4, top row first, with premultiplied alpha.
"""
import io
import json
import plistlib
import struct
import zlib
from collections import namedtuple
from functools import partial
from pathlib import PurePosixPath

import numpy as np
from PIL import Image

Recipe = namedtuple("Recipe", "module make")
RECIPES = {}
SHEET_BORDER = 2


def recipe(make=None, *, each=None):
    """Registers make(out), or make(out, key) for each key, as one job of the bake."""
    if make is None:
        return partial(recipe, each=each)
    name = f"{make.__module__}.{make.__name__}"
    if each is None:
        RECIPES[name] = Recipe(make.__module__, make)
    for key in each or ():
        RECIPES[f"{name}.{str(key).replace('/', '_')}"] = Recipe(make.__module__, lambda out, key=key: make(out, key))
    return make


def to_bytes(channels):
    return (np.clip(channels, 0, 1) * 255 + .5).astype(np.uint8)


def straight(picture):
    """Undoes the premultiplication. Light brighter than its alpha, a glow, takes the alpha it needs."""
    picture = np.clip(picture, 0, 1)
    alpha = picture.max(-1, keepdims=True)
    return np.dstack([picture[..., :3] / np.maximum(alpha, 1e-6) * (alpha >= 1 / 510), alpha])


def pack(pictures):
    """Shelves named pictures into one, each in a border of its own edge pixels: (picture, {name: rect})."""
    border = SHEET_BORDER
    padded = {name: np.pad(p, ((border, border), (border, border), (0, 0)), "edge") for name, p in pictures.items()}
    area = sum(p.shape[0] * p.shape[1] for p in padded.values())
    width = max(int(area ** .5 * 1.1), *(p.shape[1] for p in padded.values()))
    corners, x, top, bottom = {}, 0, 0, 0
    for name in sorted(padded, key=lambda name: (-padded[name].shape[0], name)):
        h, w, _ = padded[name].shape
        if x + w > width:
            x, top = 0, bottom
        corners[name] = x, top
        x, bottom = x + w, max(bottom, top + h)
    sheet, rects = np.zeros((bottom, width, 4), np.float32), {}
    for name, (x, y) in corners.items():
        h, w, _ = padded[name].shape
        sheet[y:y + h, x:x + w] = padded[name]
        rects[name] = [x + border, y + border, w - 2 * border, h - 2 * border]
    return sheet, rects


class Package:
    """Where one recipe puts its files, by their names in the package."""

    def __init__(self, folder):
        self.folder = folder

    def write(self, name, data):
        file = self.folder / name
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_bytes(data.encode() if isinstance(data, str) else data)

    def plist(self, name, value):
        self.write(name, plistlib.dumps(value))

    def json(self, name, value):
        self.write(name, json.dumps(value, indent=1))

    def picture(self, name, picture):
        """Writes a .png, a .jpg or a .pvr.ccz, by the name."""
        if name.endswith(".pvr.ccz"):
            h, w, _ = picture.shape
            header = struct.pack("<4sI4s4B9I", b"PVR\3", 2, b"rgba", 8, 8, 8, 8, 0, 0, h, w, 1, 1, 1, 1, 0)
            return self.write(name, zlib.compress(header + to_bytes(picture).tobytes()))
        data = io.BytesIO()
        if name.endswith(".jpg"):
            Image.fromarray(to_bytes(picture[..., :3])).save(data, "JPEG", quality=93, subsampling=0)
        else:
            Image.fromarray(to_bytes(straight(picture))).save(data, "PNG", compress_level=3)
        self.write(name, data.getvalue())

    def sheet(self, name, pictures, suffix=".png"):
        """Writes the sheet `name` (a .plist) and its texture, from {frame name: picture}."""
        texture = PurePosixPath(name).with_suffix(suffix)
        sheet, rects = pack(pictures)
        self.picture(str(texture), sheet)
        self.plist(name, {"texture": texture.name, "frames": rects})

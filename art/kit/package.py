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


LARGEST_SHEET_SIDE = 2048


def skyline_pack(sizes, width):
    """Places (height, width) boxes no wider than `width`, tallest first, each where its top ends highest up and
    leftmost among equals, on the outline that those before it leave: ([(x, y)] in the order given, the height used)."""
    outline, corners = [(0, 0, width)], {}  # runs of (x, top, width) from the left
    for index in sorted(range(len(sizes)), key=lambda i: (-sizes[i][0], -sizes[i][1])):
        h, w = sizes[index]
        best = None
        for start, (x, _, _) in enumerate(outline):
            if x + w > width:
                break
            top, span, run = 0, 0, start
            while span < w:
                top, span, run = max(top, outline[run][1]), span + outline[run][2], run + 1
            if best is None or top + h < best[0]:
                best = top + h, x
        bottom, x = best
        corners[index] = x, bottom - h
        covered = [(x, bottom, w)]
        for rx, ry, rw in outline:
            if rx < x:
                covered.append((rx, ry, min(rw, x - rx)))
            if rx + rw > x + w:
                covered.append((max(rx, x + w), ry, rx + rw - max(rx, x + w)))
        outline = []
        for run in sorted(covered):
            if outline and outline[-1][1] == run[1]:
                outline[-1] = (outline[-1][0], run[1], outline[-1][2] + run[2])
            else:
                outline.append(run)
    return [corners[i] for i in range(len(sizes))], max(corners[i][1] + sizes[i][0] for i in range(len(sizes)))


def pack(pictures):
    """Lays named pictures into one, each in a border of its own edge pixels: (picture, {name: rect}). Of the widths
    that keep both sides within LARGEST_SHEET_SIDE, the one that leaves the fewest pixels empty is taken, since the
    driver holds every pixel of a sheet for as long as any of its frames may show."""
    border = SHEET_BORDER
    names = sorted(pictures)
    padded = [np.pad(pictures[name], ((border, border), (border, border), (0, 0)), "edge") for name in names]
    sizes = [p.shape[:2] for p in padded]
    widest = max(w for _, w in sizes)
    layouts = [(width, *skyline_pack(sizes, width)) for width in range(widest, max(widest, LARGEST_SHEET_SIDE) + 1, 4)]
    width, corners, height = min(layouts, key=lambda layout: (layout[2] > LARGEST_SHEET_SIDE, layout[0] * layout[2],
                                                                    layout[0]))
    sheet, rects = np.zeros((height, width, 4), np.float32), {}
    for name, picture, (x, y) in zip(names, padded, corners):
        h, w, _ = picture.shape
        sheet[y:y + h, x:x + w] = picture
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

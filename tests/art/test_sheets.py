"""Checks every baked sheet as filtering will sample it.

    test_sheets.py ASSETS
"""
import plistlib
import sys
import unittest
import zlib
from pathlib import Path

import numpy as np
from PIL import Image

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "art"))

from kit.package import SHEET_BORDER  # noqa: E402

ASSETS = Path(sys.argv.pop(1))


def texture(file):
    """Its pixels from the top left, as 0 to 255, and whether they are premultiplied already."""
    if file.name.endswith(".pvr.ccz"):
        data = zlib.decompress(file.read_bytes())
        height, width = np.frombuffer(data, "<u4", 2, 24)
        return np.frombuffer(data, np.uint8, height * width * 4, 52).reshape(height, width, 4).astype(int), True
    return np.asarray(Image.open(file).convert("RGBA")).astype(int), False


def sheets():
    """(name, texture, premultiplied, {frame: [x, y, width, height]}) of every sheet in the package."""
    for file in sorted(ASSETS.rglob("*.plist")):
        sheet = plistlib.loads(file.read_bytes())
        if "frames" in sheet:
            yield (str(file.relative_to(ASSETS)), *texture(file.parent / sheet["texture"]), sheet["frames"])


class Sheets(unittest.TestCase):
    def test_each_frame_is_framed_by_its_own_edge_so_that_nothing_bleeds_into_it(self):
        border = SHEET_BORDER
        for name, pixels, _, frames in sheets():
            height, width, _ = pixels.shape
            claimed = np.zeros((height, width), int)
            for frame, (x, y, w, h) in frames.items():
                with self.subTest(sheet=name, frame=frame):
                    self.assertTrue(border <= x and x + w + border <= width and border <= y
                                    and y + h + border <= height)
                    picture = pixels[y:y + h, x:x + w]
                    framed = np.pad(picture, ((border, border), (border, border), (0, 0)), "edge")
                    self.assertTrue((pixels[y - border:y + h + border, x - border:x + w + border] == framed).all())
                    claimed[y - border:y + h + border, x - border:x + w + border] += 1
            with self.subTest(sheet=name):
                self.assertLessEqual(claimed.max(), 1)

    def test_frames_fill_most_of_their_texture_since_the_driver_holds_all_of_it(self):
        for name, pixels, _, frames in sheets():
            framed = sum((w + 2 * SHEET_BORDER) * (h + 2 * SHEET_BORDER) for _, _, w, h in frames.values())
            with self.subTest(name):
                self.assertGreaterEqual(framed / (pixels.shape[0] * pixels.shape[1]), .75)

    def test_a_premultiplied_texture_holds_no_light_brighter_than_its_alpha(self):
        for name, pixels, premultiplied, _ in sheets():
            if premultiplied:
                with self.subTest(name):
                    self.assertTrue((pixels[..., :3] <= pixels[..., 3:]).all())


if __name__ == "__main__":
    unittest.main()

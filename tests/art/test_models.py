"""Checks the mesh kit's solids and markings, and the baked models' clips.

    test_models.py ASSETS
"""
import json
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

import numpy as np
from scipy.spatial.transform import Rotation

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "art"))

from kit.mesh import Paint, loft, plate  # noqa: E402
from kit.mesh_model import Model  # noqa: E402
from kit.mesh_render import render  # noqa: E402
from kit.mesh_rig import Part  # noqa: E402
from models.fittings import claw, decal  # noqa: E402

ASSETS = Path(sys.argv.pop(1))
RED, GREEN = Paint(np.array([1, 0, 0]), glows=True), Paint(np.array([0, 1, 0]), glows=True)


def volume(corners):
    """Negative for a solid that is wound inside out."""
    return np.linalg.det(corners).sum() / 6


def chunks(file):
    """The JSON document and the binary buffer of a binary glTF."""
    data = file.read_bytes()
    length, = struct.unpack_from("<I", data, 12)
    return json.loads(data[20:20 + length]), data[28 + length:]


def tracks(file):
    """Every animated channel of a binary glTF, as (times, values)."""
    document, buffer = chunks(file)

    def read(index):
        accessor = document["accessors"][index]
        view = document["bufferViews"][accessor["bufferView"]]
        return np.frombuffer(buffer, "<f4", view["byteLength"] // 4, view["byteOffset"]).reshape(accessor["count"], -1)

    return [(read(s["input"])[:, 0], read(s["output"])) for s in document["animations"][0]["samplers"]]


class Kit(unittest.TestCase):
    def test_solids_and_their_mirror_images_enclose_their_volume(self):
        notched = [(0, 0), (0, 3), (1, 3), (1, 1), (3, 1), (3, 0)]
        solids = {"loft": (loft([(0, 1), (3, 1), (6, 0)], RED, x=2, sides=4), 8),
                  "clockwise concave plate": (plate(notched, RED, thick=1, bevel=1e-4), 10),
                  "claw": (claw([(1, 0), (1, 3), (1, 6)], 1, RED), 4.736)}
        for name, (mesh, expected) in solids.items():
            with self.subTest(name):
                shape = Model([Part(name, mesh.paired())], 4).posed()
                self.assertAlmostEqual(volume(shape.positions[shape.triangles]), 2 * expected, 1)

    def test_a_mark_shows_where_it_was_put_on_both_wings(self):
        wing = plate([(0, -4), (4, -4), (4, 4), (0, 4)], RED).marked(decal([(2, 1), (4, 1), (4, 4), (2, 4)], GREEN))
        picture = render(Model([Part("wings", wing.paired())], 8), 8, scale=1, bloom=0)
        green = picture[..., 1] > picture[..., 0]
        self.assertTrue(green[:3, [0, 1, 6, 7]].all())
        self.assertEqual(green.sum(), 12)


class Clips(unittest.TestCase):
    def test_planes_hold_their_unfolded_pose_and_fold_back_to_rest(self):
        files = list(ASSETS.glob("plane/User_Plane_*.c3b"))
        self.assertEqual(len(files), 4)
        for file in files:
            for times, values in tracks(file):
                with self.subTest(file.name):
                    self.assertEqual(times[-1], 6)
                    np.testing.assert_allclose(values[-1], values[0], atol=1e-5)
                    self.assertLess(np.ptp(values[(times >= 2) & (times <= 3)], axis=0).max(), 1e-5)

    def test_power_ups_loop_without_a_jump(self):
        files = list(ASSETS.glob("item/*.c3b"))
        self.assertEqual(len(files), 3)
        for file in files:
            for times, values in tracks(file):
                with self.subTest(file.name):
                    self.assertEqual(times[-1], 10)
                    np.testing.assert_allclose(values[-1], values[0], atol=1e-5)


def rest_box(file):
    """The lowest and the highest corner of the box round a baked model at rest."""
    if file.suffix == ".obj":
        points = np.array([line.split()[1:4] for line in file.read_text().splitlines() if line.startswith("v ")], float)
        return points.min(0), points.max(0)
    document, _ = chunks(file)
    corners = []
    for node in document["nodes"]:
        for primitive in document["meshes"][node["mesh"]]["primitives"] if "mesh" in node else ():
            position = document["accessors"][primitive["attributes"]["POSITION"]]
            box = np.array([position["min"], position["max"]]) * node.get("scale", 1)
            turn = Rotation.from_quat(node.get("rotation", [0, 0, 0, 1]))
            corners.extend(turn.apply(np.array(np.meshgrid(*box.T)).reshape(3, -1).T) + node.get("translation", 0))
    return np.min(corners, 0), np.max(corners, 0)


class Sizes(unittest.TestCase):
    def test_every_model_keeps_to_the_size_that_its_scale_and_radius_in_the_game_expect(self):
        def across(low, high):
            return high[0] - low[0]

        # pattern, measure, least, most
        table = [("plane/User_Plane_*.c3b", across, 19, 25), ("plane/User_Plane_*.c3b", lambda low, _: low[1], -10, -7),
                 ("plane/*_LJ.obj", across, 6, 8), ("bullet/daodanv001.obj", lambda low, high: high[2] - low[2], 18, 22),
                 ("plane/diji_*_xiao.obj", across, 7, 9.5), ("plane/diji_*_zhong.obj", across, 10.5, 13.5),
                 ("plane/diji_*_da.obj", across, 14, 18), ("plane/diji_*_BOSS.c3b", across, 26, 30),
                 ("item/*shuijing.obj", lambda low, high: high[1] - low[1], 5.5, 6.5), ("item/*.c3b", across, 4.5, 6)]
        for pattern, measure, least, most in table:
            files = sorted(ASSETS.glob(pattern))
            self.assertTrue(files, pattern)
            for file in files:
                with self.subTest(file.name):
                    self.assertTrue(least <= measure(*rest_box(file)) <= most)


class AnotherReader(unittest.TestCase):
    def test_every_model_loads_whole_in_a_reader_that_is_not_ours(self):
        files = sorted(ASSETS.rglob("*.c3b"))
        self.assertEqual(len(files), 10)
        with tempfile.TemporaryDirectory() as folder:
            for file in files:
                with self.subTest(file.name):
                    # The other reader knows the format only by its usual extension.
                    copy = Path(shutil.copy(file, Path(folder) / (file.stem + ".glb")))
                    report = subprocess.run(["assimp", "info", str(copy)], capture_output=True, text=True)
                    self.assertEqual(report.returncode, 0, report.stdout + report.stderr)
                    counts = dict(re.findall(r"^(Meshes|Animations|Textures \(embed\.\)):\s+(\d+)$",
                                             report.stdout, re.MULTILINE))
                    document, _ = chunks(file)
                    primitives = sum(len(mesh["primitives"]) for mesh in document["meshes"])
                    self.assertEqual(int(counts["Meshes"]), primitives)
                    self.assertEqual(int(counts["Animations"]), len(document.get("animations", [])))
                    self.assertEqual(int(counts["Textures (embed.)"]), len(document.get("images", [])))


if __name__ == "__main__":
    unittest.main()

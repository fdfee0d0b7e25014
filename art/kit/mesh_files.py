"""Writers for models: Wavefront OBJ and binary glTF (see docs/formats.md)."""
import io
import json
import struct

import numpy as np
from PIL import Image

from kit.mesh_rig import placement, still
from kit.package import to_bytes

KEYS_A_SECOND = 15
FLOAT, UNSIGNED_SHORT, VERTEX_BUFFER, INDEX_BUFFER = 5126, 5123, 34962, 34963


def texture_png(model):
    """The alpha is not transparency, so the colours are written as they are."""
    data = io.BytesIO()
    Image.fromarray(to_bytes(model.texture)).save(data, "PNG", compress_level=3)
    return data.getvalue()


def obj(model):
    positions, normals, uvs, triangles = model.posed()
    lines = [f"v {x:.4f} {y:.4f} {z:.4f}" for x, y, z in positions]
    lines += [f"vt {u:.5f} {1 - v:.5f}" for u, v in uvs]
    lines += [f"vn {x:.4f} {y:.4f} {z:.4f}" for x, y, z in normals]
    lines += ["f " + " ".join(f"{k}/{k}/{k}" for k in corners) for corners in triangles + 1]
    return "\n".join(lines) + "\n"


def padded(data, filler):
    return data + filler * (-len(data) % 4)


class Gltf:
    """A glTF document and its one buffer."""

    def __init__(self):
        self.document, self.buffer = {"asset": {"version": "2.0"}}, b""

    def add(self, kind, **fields):
        self.document.setdefault(kind, []).append(fields)
        return len(self.document[kind]) - 1

    def view(self, data, **fields):
        offset, self.buffer = len(self.buffer), self.buffer + padded(data, b"\0")
        return self.add("bufferViews", buffer=0, byteOffset=offset, byteLength=len(data), **fields)

    def accessor(self, values, component=FLOAT, **view_fields):
        rows = np.array(values, "<f4" if component == FLOAT else "<u2").reshape(len(values), -1)
        return self.add("accessors", bufferView=self.view(rows.tobytes(), **view_fields), componentType=component,
                        count=len(rows), type="SCALAR" if rows.shape[1] == 1 else f"VEC{rows.shape[1]}",
                        min=rows.min(0).tolist(), max=rows.max(0).tolist())

    def material(self, png):
        image = self.add("images", bufferView=self.view(png), mimeType="image/png")
        texture = self.add("textures", source=image)
        return self.add("materials", pbrMetallicRoughness={"baseColorTexture": {"index": texture}, "metallicFactor": 0})

    def node(self, part, shape, material):
        columns = {"POSITION": shape.positions - part.pivot, "NORMAL": shape.normals, "TEXCOORD_0": shape.uvs}
        attributes = {name: self.accessor(values, target=VERTEX_BUFFER) for name, values in columns.items()}
        indices = self.accessor(shape.triangles.ravel(), UNSIGNED_SHORT, target=INDEX_BUFFER)
        mesh = self.add("meshes", primitives=[{"attributes": attributes, "indices": indices, "material": material}])
        rest = {path: values[0].tolist() for path, values in tracks(part, [0]).items()}
        return self.add("nodes", name=part.name, mesh=mesh, **rest)

    def animation(self, parts, duration):
        """`parts` are by node. A track that never changes is left out."""
        times = np.linspace(0, duration, duration * KEYS_A_SECOND + 1)
        clock, samplers, channels = self.accessor(times), [], []
        for node, part in parts.items():
            for path, values in tracks(part, times).items():
                if np.ptp(values, axis=0).any():
                    channels.append({"sampler": len(samplers), "target": {"node": node, "path": path}})
                    samplers.append({"input": clock, "output": self.accessor(values), "interpolation": "LINEAR"})
        self.add("animations", samplers=samplers, channels=channels)

    def binary(self):
        text = json.dumps({**self.document, "buffers": [{"byteLength": len(self.buffer)}]}, separators=(",", ":"))
        chunks = b"".join(struct.pack("<I4s", len(data), kind) + data
                          for kind, data in ((b"JSON", padded(text.encode(), b" ")), (b"BIN\0", self.buffer)))
        return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks


def tracks(part, times):
    translations, turns, scales = zip(*(placement(part, time) for time in times))
    return {"translation": np.array(translations), "rotation": np.array([turn.as_quat() for turn in turns]),
            "scale": np.array(scales)}


def glb(model):
    file = Gltf()
    material = file.material(texture_png(model))
    parts = {file.node(part, shape, material): part for part, shape in zip(model.parts, model.geometries)}
    file.document["scene"] = file.add("scenes", nodes=list(parts))
    file.animation({node: part for node, part in parts.items() if part.motion is not still}, model.duration)
    return file.binary()


def write_rigid(out, name, model):
    out.write(f"{name}.obj", obj(model))
    out.write(f"{name}.png", texture_png(model))

"""Skeletal animations (see docs/formats.md).

    rig = Rig("sparkle")
    rig.bone("star", star_picture, additive=True)
    rig.movement("stand", 1, star=track(key(0, scale=0, ease="back"), key(.4, scale=1), key(1, opacity=0)))
    rig.write(out, "effect/sparkle.xml")

Positions have y up and rotations are clockwise, as in the game.
"""
from pathlib import PurePosixPath

import numpy as np

from kit.package import to_bytes

NOTHING = -1


def key(time, **changes):
    """A key of `track`: position, scale (one number or two), rotation, color (from 0 to 1), opacity, display, ease."""
    return {"time": time, **changes}


def encoded(field, value):
    if field == "ease":
        return value
    if field == "color":
        return to_bytes(np.asarray(value)).tolist()
    if field in ("opacity", "display"):
        return int(value)
    if field in ("position", "scale"):
        return [round(float(v), 4) for v in np.broadcast_to(value, 2)]
    return round(float(value), 4)


def track(*keys):
    """Whole poses from keys that name only what changes. Everything but the ease carries over to the next key."""
    poses, pose = [], {}
    for changes in keys:
        pose = {field: value for field, value in pose.items() if field != "ease"}
        pose.update((field, encoded(field, value)) for field, value in changes.items())
        poses.append(pose)
    return poses


def still(**pose):
    return track(key(0, **pose))


def flipbook(frames, start, end, **pose):
    """Shows each of a bone's displays in turn, and nothing before and after."""
    times = np.linspace(start, end, frames + 1)
    waiting = [key(0, display=NOTHING, **pose)] if start > 0 else []
    shown = [key(time, display=k, **pose) for k, time in enumerate(times[:-1])]
    return track(*waiting, *shown, key(end, display=NOTHING))


class Rig:
    """One skeleton, with the pictures of its bones. `bounds` is (x, y, width, height)."""

    def __init__(self, name, bounds=None):
        self.name, self.pictures = name, {}
        self.skeleton = {"bones": [], "movements": []}
        if bounds is not None:
            self.skeleton["bounds"] = [float(v) for v in bounds]

    def frame(self, display):
        """The frame name of a display. Bones that are given the same picture share its frame."""
        if isinstance(display, str):
            return display
        known = (name for name, picture in self.pictures.items() if picture is display)
        name = next(known, f"{self.name}_{len(self.pictures)}.png")
        self.pictures[name] = display
        return name

    def bone(self, name, *displays, parent=None, anchor=(.5, .5), additive=False):
        """Adds a bone on top of the earlier ones. A display is a picture, or the name of one kept elsewhere."""
        bone = {"name": name, "displays": [self.frame(display) for display in displays],
                "anchor": [float(v) for v in anchor], "additive": additive}
        self.skeleton["bones"].append(bone | ({"parent": parent} if parent else {}))
        return name

    def movement(self, name, duration, tracks=None, loop=False, **more_tracks):
        """Tracks are given by bone name, in a dictionary or as keywords."""
        tracks = (tracks or {}) | more_tracks
        unknown = tracks.keys() - {bone["name"] for bone in self.skeleton["bones"]}
        if unknown:
            raise ValueError(f"{self.name} has no bones named {sorted(unknown)}")
        self.skeleton["movements"].append({"name": name, "duration": float(duration), "loop": loop, "tracks": tracks})

    def write(self, out, file, suffix=".png", sheets=()):
        """Writes an .xml or an .ExportJson, and beside it the sheet of its pictures. `sheets` are further ones."""
        sheets = list(sheets)
        if self.pictures:
            sheets.append(str(PurePosixPath(file).with_suffix(".plist")))
            out.sheet(sheets[-1], self.pictures, suffix)
        save = out.plist if file.endswith(".xml") else out.json
        save(file, {"sheets": sheets, "skeletons": {self.name: self.skeleton}})

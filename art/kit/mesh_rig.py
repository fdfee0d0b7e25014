"""Rigid parts and how they move.

A pose is a 3 x 3 array (move, turn in degrees, growth) and zero at rest, so poses add and fade by arithmetic.
A motion is a function from the clip's time to a pose.
"""
from collections import namedtuple

import numpy as np

from kit.mesh import MIRROR, rotation


def pose(move=(0, 0, 0), turn=(0, 0, 0), grow=0):
    return np.array([move, turn, np.broadcast_to(grow, 3)], float)


def still(_time):
    return pose()


Part = namedtuple("Part", "name mesh pivot motion", defaults=[(0, 0, 0), still])


def ramp(time, start, end):
    """Eases from 0 at the start to 1 at the end."""
    share = np.clip((time - start) / (end - start), 0, 1)
    return share * share * (3 - 2 * share)


def together(*motions):
    return lambda time: sum(motion(time) for motion in motions)


def both_sides(name, mesh, pivot, motion):
    """A right-hand part and its mirror image."""
    flip = np.array([MIRROR, -MIRROR, (1, 1, 1)])
    return [Part(f"right {name}", mesh, pivot, motion),
            Part(f"left {name}", mesh.mirrored(), pivot * MIRROR, lambda time: motion(time) * flip)]


def placement(part, time):
    """The part's translation, rotation and scale, for points measured from its pivot."""
    move, turn, grow = part.motion(time)
    return part.pivot + move, rotation(turn), 1 + grow

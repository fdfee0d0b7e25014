"""The game's colours, as RGB arrays from 0 to 1."""
import numpy as np


def rgb(code):
    return np.array([int(code[i:i + 2], 16) / 255 for i in (0, 2, 4)])


def mix(a, b, share):
    return a + (b - a) * share


INK, PANEL, CYAN, GOLD, WHITE, QUIET = map(rgb, "060a18 12244a 00d8ff ffc83c f2f7ff 8ba3c7".split())
HULL, STEEL, DARK = map(rgb, "dfe6f0 6f7c94 272e40".split())
RED, BLUE, VIOLET, GREEN, HOT, AMBER = map(rgb, "e8323c 2f7dff a04cf0 3ddc84 ff3d8b ff8a1e".split())

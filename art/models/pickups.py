"""What enemies drop: two crystals, and three power-ups whose clips loop over 10 s."""
import numpy as np

from kit.mesh import armour, circle, lathe, loft, symmetric
from kit.mesh_files import glb, write_rigid
from kit.mesh_model import Model
from kit.mesh_rig import Part, pose
from kit.package import recipe
from models.fittings import HULL, ICE, SUN, darker, hotter, lights

LOOP_SECONDS = 10
AMETHYST, EMERALD, ORANGE, COBALT = lights("b45cff 2cf08a ff8a1e 2f9dff")
CRYSTALS = {"zishuijing": (AMETHYST, 4, 1.7), "lvshuijing": (EMERALD, 6, 2)}  # light, sides, radius


def crystal_model(name):
    """Its facets shine in three tones, so that it glints as it spins."""
    light, sides, radius = CRYSTALS[name]
    gem = loft([(-3, 0), (.7, radius), (3, 0)], light, sides=sides)
    tones = [hotter(light, .15), darker(light, .3), hotter(light, .85), hotter(light, .4)]
    return Model([Part("gem", gem.painted([tones[k % 2 + 2 * (k >= sides)] for k in range(len(gem))]))], 5)


def emblem(outline, light):
    return armour(outline, hotter(light, .75), .2, .35, .12, light)


def chevrons():
    chevron = emblem(symmetric([(0, .6), (1.15, -.35), (1.15, -1.05), (0, -.15)]), SUN)
    return chevron.moved(y=.85) + chevron.moved(y=-.25)


def bolt():
    return emblem([(.65, 1.75), (-1.1, -.25), (-.15, -.25), (-.65, -1.75), (1.1, .35), (.15, .35)], ICE)


def cross():
    return emblem(symmetric([(.48, 1.35), (.48, .48), (1.35, .48), (1.35, -.48), (.48, -.48), (.48, -1.35)]), EMERALD)


POWER_UPS = {"huolitishengICON": (chevrons, ORANGE, 6), "baozouICON": (bolt, COBALT, 4),
             "shengminghuifu": (cross, EMERALD, 12)}


def sway(time):
    phase = 2 * np.pi * time / LOOP_SECONDS
    return pose(turn=(0, 24 * np.sin(4 * phase), 0), grow=.06 * np.sin(10 * phase))


def orbit(time):
    return pose(turn=(0, 0, -720 * time / LOOP_SECONDS))


def power_up_model(name):
    sign, light, sides = POWER_UPS[name]
    radius = 2.05 / np.cos(np.pi / sides) ** .6
    badge = lathe([(0, -.4), (radius, 0), (radius * .92, .35), (radius * .82, .2), (0, .2)],
                  [HULL, hotter(light, .8), light, darker(light, .68)], sides=sides).turned(z=180 / sides)
    arc = np.concatenate([circle(24, 2.85)[:4], circle(24, 2.55)[3::-1]])
    sparks = armour(arc, hotter(light, .6), -.6, .05, .07, light).around(3)
    return Model([Part("badge", badge + sign(), motion=sway), Part("sparks", sparks, motion=orbit)], 14, LOOP_SECONDS)


@recipe
def pickups(out):
    for name in CRYSTALS:
        write_rigid(out, f"item/{name}", crystal_model(name))
    for name in POWER_UPS:
        out.write(f"item/{name}.c3b", glb(power_up_model(name)))

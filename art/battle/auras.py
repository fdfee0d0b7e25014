"""The shield, the flash of the full crystal bar and the loading rings."""
import numpy as np

from battle.hud import CRYSTAL_BAR
from battle.light import orb, shine, shockwave, sparkle, streak
from kit.font import Style, lettering
from kit.package import recipe
from kit.paint import Canvas, halo, tinted
from kit.palette import CYAN, GOLD, INK, VIOLET, WHITE, mix
from kit.skeleton import NOTHING, Rig, key, still, track
from kit.sky import polar, smoothstep


def spin(duration, degrees, **pose):
    return track(key(0, rotation=0, **pose), key(duration, rotation=degrees))


def arcs(radius, count, degrees, width, colour, glow=2.5):
    size = 2 * round(radius + width + glow * 3)
    canvas = Canvas(size, size)
    for start in np.arange(count) * 360 / count:
        canvas.arc(size / 2, size / 2, radius, start, start + degrees, mix(colour, WHITE, .35), width)
    return halo(canvas.picture(), colour, glow, 1.2)


def honeycomb(u, v):
    """The distance from a hexagonal cell's centre: 0 there, and a half on its walls."""
    def within(u, v):
        u, v = abs(u % 1 - .5), abs(v % 3 ** .5 - 3 ** .5 / 2)
        return np.maximum(u, u / 2 + v * 3 ** .5 / 2)
    return np.minimum(within(u, v), within(u + .5, v + 3 ** .5 / 2))


def bubble(radius, phase):
    """A globe of cells, clear in the middle, with a band of light at the height that `phase` (0 to 1) gives."""
    x, y, d = polar(2 * radius + 24, radius)
    bulge = 5.4 / (1 + np.sqrt((1 - d * d).clip(0)))
    walls = smoothstep(.42, .5, honeycomb(x * bulge, y * bulge))
    band = np.exp(-((y - 1.4 + 2.8 * phase) * 3.2) ** 2)
    inside = (.05 + .42 * d ** 6 + walls * (.42 * d ** 3 + .6 * band * (.3 + d)) + .1 * band) * smoothstep(1.01, .99, d)
    rim = 1.3 * np.exp(-((d - 1) * 55) ** 2) + .35 * np.exp(-abs(d - 1) * 22) * smoothstep(1.13, 1.04, d)
    return shine(inside + rim, CYAN)


@recipe
def shield(out):
    """Played at half speed, and 1.4 times as large."""
    rig, duration, frames = Rig("protect"), .6, 18
    rig.bone("centre")
    rig.bone("bubble", *(bubble(88, k / frames) for k in range(frames)), parent="centre")
    rig.bone("outer", arcs(97, 3, 56, 2.5, CYAN), parent="centre", additive=True)
    rig.movement("baohudun", duration, loop=True, centre=still(position=(0, 4), scale=1 / 1.4),
                 outer=spin(duration, 120),
                 bubble=track(*(key(duration * k / frames, display=k) for k in range(frames))))
    rig.write(out, "effect/protect.xml")


@recipe
def full_crystal(out):
    """Its origin is 18 right of the bar's middle line and 6 below the bar's top."""
    rig, end, length = Rig("zishuijingman"), 1.3, CRYSTAL_BAR[1]
    lilac, x = mix(VIOLET, WHITE, .3), -18
    rig.bone("column", streak(length + 70, 70, lilac), additive=True)
    rig.bone("spark", orb(72, lilac), additive=True)
    rig.bone("wave", shockwave(128, lilac), additive=True)
    rig.bone("star", sparkle(128, lilac), additive=True)
    rig.bone("text", lettering("BURST!", Style(30, [WHITE, lilac], INK, VIOLET, .2)))
    hidden = key(0, display=NOTHING)
    rig.movement(
        "stand", end + .05,
        column=track(key(0, position=(x, 6 - length / 2), rotation=90), key(.3, scale=(1.1, 1.6)),
                     key(.9, scale=1, opacity=0, display=NOTHING)),
        spark=track(key(0, position=(x, -length), ease="in"), key(.22, position=(x, 0), display=NOTHING)),
        wave=track(hidden, key(.2, display=0, position=(x, 0), scale=.1, ease="out"),
                   key(.7, scale=1.3, opacity=0, display=NOTHING)),
        star=track(hidden, key(.2, display=0, position=(x, 0), scale=1.4),
                   key(.8, scale=0, rotation=90, display=NOTHING)),
        text=track(hidden, key(.2, display=0, position=(20, -44), opacity=0, ease="back"),
                   key(.45, position=(62, -44), opacity=255), key(end - .25), key(end, opacity=0, display=NOTHING)))
    rig.write(out, "effect/zishuijingman.xml")


def comet(radius):
    x, y, d = polar(2 * radius + 40, radius)
    behind = (-np.arctan2(y, x) / (2 * np.pi)) % 1
    tail = np.exp(-((d - 1) * radius / 3.5) ** 2) * smoothstep(.75, 0, behind) ** 2 * 1.6
    head = np.hypot(x - 1, y) * radius
    return shine(tail + 2 * np.exp(-(head / 5) ** 2) + .6 * smoothstep(19, 0, head) ** 2, CYAN)


@recipe
def loading(out):
    """Played at half speed, over the percentage: the middle stays clear."""
    rig, duration = Rig("loading"), 1
    _, _, d = polar(320, 100)
    rig.bone("shade", tinted(.6 * smoothstep(.66, .8, d) * smoothstep(1.6, 1.1, d), INK))
    rig.bone("track", arcs(98, 1, 360, 1, CYAN) * .45)
    rig.bone("ticks", arcs(82, 60, 1.3, 7, CYAN, 1.5) * .7)
    rig.bone("comet", comet(98), additive=True)
    rig.bone("brackets", arcs(116, 3, 64, 5, CYAN))
    rig.bone("marks", arcs(129, 3, 14, 3, GOLD))
    rig.bone("text", lettering("L O A D I N G", Style(28, WHITE, INK, CYAN * .6)))
    rig.movement("loading", duration, loop=True, shade=still(), track=still(), ticks=spin(duration, -36),
                 comet=spin(duration, 720), brackets=spin(duration, -120), marks=spin(duration, 120),
                 text=track(key(0, position=(0, -178), ease="inOut"), key(duration / 2, opacity=130, ease="inOut"),
                            key(duration, opacity=255)))
    rig.write(out, "effect/loading.xml", ".pvr.ccz")

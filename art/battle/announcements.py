"""The words that flash over the battlefield. Each ends showing nothing, since the game never hides them."""
import numpy as np

from battle import signs
from battle.light import grid, sparkle, streak
from kit.font import Style, lettering
from kit.package import recipe
from kit.paint import Canvas, tinted
from kit.palette import AMBER, CYAN, GOLD, GREEN, HOT, INK, RED, WHITE, mix, rgb
from kit.skeleton import NOTHING, Rig, key, still, track
from kit.sky import smoothstep

CALLS = {
    "baozou": ("FRENZY", signs.FLAME, HOT),
    "wudihudun": ("SHIELD UP", signs.SHIELD, CYAN),
    "bisha": ("STRIKE", signs.BOLT, AMBER),
    "huolitisheng": ("POWER UP", signs.CHEVRONS, GOLD),
    "shengminghuifu": ("REPAIRED", signs.CROSS, GREEN),
}


def headline(words, size, colour):
    return lettering(words, Style(size, [WHITE, mix(colour, WHITE, .7), colour], INK, colour, .2))


def ribbon(width, height, colour, opacity):
    """A dark band between two bright edges, fading out to both sides."""
    x, y = grid(width, height)
    fade = smoothstep(width / 2, width / 6, abs(x))
    edge = np.exp(-((abs(y) - height / 2 + 3) / 1.2) ** 2)
    band = tinted(fade * opacity * (abs(y) < height / 2 - 3), mix(INK, colour, .14))
    return band * (1 - edge[..., None]) + tinted(fade * edge, colour)


def unfolding(end, **pose):
    return track(key(0, scale=(.3, 0), ease="out", **pose), key(.14, scale=1), key(end - .16, ease="in"),
                 key(end, scale=(1.2, 0), display=NOTHING))


def sweep(start, end, from_x, to_x, y):
    return track(key(0, display=NOTHING), key(start, display=0, position=(from_x, y), opacity=0),
                 key((start + end) / 2, position=((from_x + to_x) / 2, y), opacity=255),
                 key(end, position=(to_x, y), opacity=0, display=NOTHING))


def add_gleams(rig, tracks, colour, y, **parent):
    gleam = streak(260, 24, colour)
    for side in -1, 1:
        bone = rig.bone(f"gleam{side}", gleam, additive=True, **parent)
        tracks[bone] = sweep(.05, .75, side * 240, side * -240, side * y)


def finish(out, rig, duration, tracks):
    rig.movement("stand", duration + .05, tracks)
    rig.write(out, f"textEffect/{rig.name}.xml")


@recipe(each=CALLS)
def call(out, name):
    """Brief and see-through: it appears in the thick of the fight."""
    words, sign, colour = CALLS[name]
    rig, tracks, end = Rig(name), {}, 1.1
    text = headline(words, 54, colour)
    sign_x, text_x = -text.shape[1] / 2 + 8, 30
    tracks[rig.bone("ribbon", ribbon(560, 76, colour, .45))] = unfolding(end)
    add_gleams(rig, tracks, colour, 35)
    tracks[rig.bone("text", text)] = track(
        key(0, position=(text_x - 200, 0), scale=(1.7, .5), opacity=0, ease="out"),
        key(.16, position=(text_x - 6, 0), scale=1, opacity=255), key(end - .2, position=(text_x + 6, 0), ease="in"),
        key(end, position=(text_x + 220, 0), scale=(1.7, .3), opacity=0, display=NOTHING))
    tracks[rig.bone("echo", text, additive=True)] = track(
        key(0, display=NOTHING), key(.15, display=0, position=(text_x - 6, 0), opacity=220, ease="out"),
        key(.5, scale=(1.25, 1.7), opacity=0, display=NOTHING))
    tracks[rig.bone("sign", signs.glowing(sign, 29, colour))] = track(
        key(0, position=(sign_x, 0), scale=0), key(.08, ease="back"), key(.32, scale=1), key(end - .2, ease="in"),
        key(end - .05, scale=0, display=NOTHING))
    tracks[rig.bone("glint", sparkle(96, colour), additive=True)] = sweep(.25, .8, sign_x, -sign_x + 30, 16)
    finish(out, rig, end, tracks)


def hazard_tape(width, pitch):
    canvas = Canvas(width, 18)
    canvas.shape([(0, 0), (width, 0), (width, 18), (0, 18)], INK, alpha=.7)
    for x in range(-pitch, width, pitch):
        canvas.shape([(x + 14, 2), (x + 14 + pitch / 2, 2), (x + pitch / 2, 16), (x, 16)], [rgb("ff6050"), RED])
    return canvas.picture()


def throb(end, beats, low, **pose):
    levels = [key(t, opacity=low if k % 2 else 255) for k, t in enumerate(np.linspace(0, end, 2 * beats + 1))]
    return track(key(0, **pose), *levels[1:])


@recipe
def boss_warning(out):
    """The game places it 45 left of the middle."""
    rig, end, alarm = Rig("jinggao"), 2.6, rgb("ff3030")
    tracks = {rig.bone("band"): unfolding(end, position=(45, 0))}

    def add(name, picture, keys, **style):
        tracks[rig.bone(name, picture, parent="band", **style)] = track(*keys, key(end, display=NOTHING))

    add("ribbon", ribbon(300, 170, alarm, .72), still(scale=(5, 1)))
    add("glow", streak(200, 80, alarm), throb(end, 4, 40, scale=(4, 2.2)), additive=True)
    tape, sign = hazard_tape(1000, 40), signs.glowing(signs.ALERT, 36, alarm)
    for side in -1, 1:
        y = side * 70
        add(f"tape{side}", tape, [key(0, position=(side * 110, y)), key(end, position=(side * -110, y))])
        add(f"sign{side}", sign, throb(end, 4, 70, position=(side * 246, 8)))
    add("text", headline("WARNING", 80, alarm), throb(end, 4, 190, position=(0, 14)))
    add("note", lettering(" ".join("ENEMY FLAGSHIP AHEAD"), Style(19, rgb("ffd0c8"))), still(position=(0, -38)))
    finish(out, rig, end, tracks)


@recipe
def milestone(out):
    """It backs the distance, which the game draws for one second 245 to the right of it and 64 below."""
    rig, end = Rig("piaowenzi"), 1.15
    tracks = {rig.bone("middle"): still(position=(245, -64))}
    tracks[rig.bone("ribbon", ribbon(620, 96, GOLD, .55), parent="middle")] = unfolding(end)
    add_gleams(rig, tracks, GOLD, 45, parent="middle")
    tracks[rig.bone("title", headline("DISTANCE", 30, CYAN), parent="middle")] = track(
        key(0, position=(0, 40), opacity=0, ease="out"), key(.2, position=(0, 70), opacity=255), key(end - .2),
        key(end, opacity=0, display=NOTHING))
    arrows = signs.glowing(signs.CHEVRONS, 20, GOLD)
    for side in -1, 1:
        tracks[rig.bone(f"arrows{side}", arrows, parent="middle")] = track(
            key(0, position=(side * 120, 0), rotation=side * 90, opacity=0, ease="out"),
            key(.3, position=(side * 218, 0), opacity=255), key(end - .2, position=(side * 230, 0), ease="in"),
            key(end, position=(side * 300, 0), opacity=0, display=NOTHING))
    finish(out, rig, end, tracks)

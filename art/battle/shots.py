"""Everyone's shots, pointing up, and the flames of frenzy."""
import numpy as np
from scipy.ndimage import gaussian_filter

from battle.light import grid, orb, shine
from battle.particles import puff
from interface.style import mirrored, star
from kit.noise import noise
from kit.package import recipe
from kit.paint import Canvas, halo, over, regular, tinted
from kit.palette import AMBER, GOLD, HOT, WHITE, mix, rgb
from kit.sky import smoothstep

SCARLET, MAGENTA, CORAL, RIM = map(rgb, "ff2a2a ff38d0 ff6040 1c0410".split())
# Cool for the planes that fly with warm paint, so that no shot of the player's reads as an enemy's.
PLANE_COLOURS = [rgb(code) for code in "40e0ff 28a8ff ffc828 a860ff".split()]
BEAM_WIDTHS, BEAM_HEIGHT, TALLEST_SCREEN = (8, 16, 22, 36, 54), 262, 1400


def oval(width, height):
    return [(x * width, y * height) for x, y in regular(0, 0, 1, 40)]


def drop(radius, tail):
    return [(x, y - 3) for x, y in regular(0, 0, radius, 24, 150)[:17]] + [(0, tail)]


# The outline and colour of each enemy shot. The game makes number 2 pulse and the last three spin.
ENEMY_SHOTS = [
    (oval(11, 11), HOT),
    (oval(11, 11), AMBER),
    (oval(13, 13), SCARLET),
    (oval(9, 14), MAGENTA),
    (mirrored([(0, -17), (12, 0), (0, 17)]), AMBER),
    (drop(10, 20), SCARLET),
    (mirrored([(0, -18), (14, 13), (0, 9)]), HOT),
    (regular(0, 0, 13, 6, 30), mix(GOLD, AMBER, .4)),
    (mirrored([(0, -19), (9, -6), (8, 9), (0, 16)]), CORAL),
    (drop(10, 20), MAGENTA),
    (mirrored([(0, -13), (6, -11), (12, -5), (17, 6), (9, 5), (0, 12)]), AMBER),
    (star(0, 0, 17, 4, .5), HOT),
    (star(0, 0, 19, 3, .42), AMBER),
    (star(0, 0, 16, 7, .62), SCARLET),
]


def enemy_shot(outline, colour):
    canvas, outline = Canvas(56, 60), np.array(outline)
    with canvas.at(28, 30):
        canvas.shape(outline, RIM, RIM, 4)
        canvas.shape(outline, [mix(colour, WHITE, .12), colour, colour * .85])
        canvas.shape(outline * .64, mix(colour, WHITE, .4))
        canvas.shape(outline * .48, np.ones(3))
    return halo(canvas.picture(), colour, 4, 1.8)


def beam(width):
    """Its solid part is `width` wide. It is stretched down the screen, so the muzzle is drawn squashed."""
    x, y = grid(width + 36, BEAM_HEIGHT)
    down = BEAM_HEIGHT / 2 - y
    ripple = noise(width, 1.6, x.shape)
    across = abs(x) / (width / 2 * np.sqrt(smoothstep(-.5, 6, down)))
    body = smoothstep(1.08, .92, across)
    core = shine(body * (2.9 - 2.1 * across + .2 * ripple).clip(1), HOT)
    glow = smoothstep(width / 2 + 18, width / 2 - 6, abs(x)) ** 2 * smoothstep(0, 5, down) * (.75 + .08 * ripple)
    return over(core, tinted(glow.clip(0, 1), SCARLET))


def beam_warning(strength):
    x, y = grid(28, TALLEST_SCREEN)
    dashes = (y + 16 * strength) % 32 < 18
    line = 1.5 * np.exp(-(x / 1.4) ** 2) + .22 * smoothstep(14, 4, abs(x)) + .6 * dashes * (abs(abs(x) - 8.5) < 1)
    muzzle = 2 * np.exp(-(x / 7) ** 2 - ((y - TALLEST_SCREEN / 2 + 14) / 7) ** 2)
    return shine(line * strength + muzzle, SCARLET)


def lance(x, y, width, length, tail=1.3):
    """The heat of a bolt with a sharp head and a fading tail."""
    along = np.clip(.5 - y / length, 0, 1)
    breadth = width * np.minimum(along / .16, 1) ** .7 * (1 - .7 * along) + 1e-3
    return smoothstep(0, .06, along) * (1 - along) ** tail * (2.1 * np.exp(-(x / breadth * 2) ** 2)
                                                              + .55 * np.exp(-(x / (breadth + 1.5)) ** 2))


def ember_bolt(x, y, width, length):
    barbs = lance(abs(x) - width * .55 + y * .07, y + length * .16, width * .4, length * .6)
    return lance(x, y, width, length) + .45 * barbs


def tempest_bolt(x, y, width, length):
    zigzag = (abs((y / length * 4) % 1 - .5) * 4 - 1) * width * .9
    return lance(x, y, width * .85, length) + .7 * lance(x - zigzag, y + 3, width * .42, length - 6, .9)


def solaris_bolt(x, y, width, length):
    flare = np.exp(-abs(x) / width * 1.3 - abs(y - length * .3) * .55)
    return lance(x, y, width * .85, length, 1.1) + 1.5 * flare


def eclipse_bolt(x, y, width, length):
    swept = y - length * .36 + abs(x) * 1.7
    return lance(x, y, width * .8, length) + 1.2 * np.exp(-(swept / 3) ** 2 - (x / width / 1.1) ** 2)


BOLTS = ember_bolt, tempest_bolt, solaris_bolt, eclipse_bolt
# Width and length of a plane's shots: main gun, light gun, wing plane, frenzy.
GUNS = (7, 96), (5.4, 76), (4.6, 62), (10, 124)


def player_shot(plane, width, length):
    x, y = grid(2 * round(width * 2 + 3), length)
    return shine(BOLTS[plane](x, y, width, length), PLANE_COLOURS[plane], .78)


def burst_wave(plane):
    x, y = grid(104, 120)
    behind = 50 - x * x / 52 - y
    front = 1.9 * np.exp(-(behind / 3.5) ** 2) + .6 * np.exp(-behind.clip(0) / 15) * smoothstep(-4, 2, behind)
    heat = front * smoothstep(52, 14, abs(x)) + BOLTS[plane](x, y, 8, 120) * .8
    return shine(heat, PLANE_COLOURS[plane], .8)


@recipe
def shots(out):
    frames = {f"bullet_{k}.png": enemy_shot(*shot) for k, shot in enumerate(ENEMY_SHOTS)}
    lasers = [*map(beam, BEAM_WIDTHS), beam_warning(1), beam_warning(.55)]
    frames |= {f"bullet_14_{k}.png": picture for k, picture in enumerate(lasers, 1)}
    for plane in range(4):
        pictures = [*(player_shot(plane, *gun) for gun in GUNS), burst_wave(plane)]
        frames |= {f"player_bullet_{k}.png": picture for k, picture in enumerate(pictures, 8 + 5 * plane)}
    # The missiles' exhaust, as the particles' sheet has it: missiles and shots take turns on the battlefield, and
    # drawn from one texture they go out in one call.
    frames |= {"missile_smoke.png": puff(48, 1), "missile_flare.png": orb(32)}
    out.sheet("bullet/bullets.plist", frames)


def frenzy_flame(plane, frame):
    """A bow wave round the plane and fire from its guns. The picture's centre is 105 ahead of the plane's."""
    x, y = grid(200, 340)
    y += 105
    licks = gaussian_filter(noise(plane, 1.1, x.shape), (11, 1.2), mode="wrap")
    licks = np.roll(licks / licks.std(), frame * 24, 0)
    behind = 88 - abs(x) ** 1.6 / 10 - y
    wake = np.exp(-behind.clip(0) / (30 * np.exp(.45 * licks))) * smoothstep(-7, 3, behind)
    heat = (1.15 * wake + .6 * np.exp(-(behind / 5) ** 2) + .3 * np.exp(-(behind / 14) ** 2)) * smoothstep(-64, 40, y)
    for gun, foot, width, length in (0, 56, 20, 170), (38, 20, 13, 120):
        length *= 1 + .12 * np.sin(frame * 2.1 + gun)
        heat += lance(abs(x) - gun, foot + length / 2 - y, width, length) * (.7 + .2 * licks).clip(0)
    return shine(heat * smoothstep(100, 84, abs(x)), PLANE_COLOURS[plane], .85)


@recipe
def flames(out):
    for plane in range(4):
        out.sheet(f"mad/mad_plane_{plane}.plist", {f"mad_{plane}_{k}.png": frenzy_flame(plane, k) for k in range(4)})

"""The three places that battles are fought in, and the sky of the stage map.

Layers 2 and 3 are mostly empty, since the engine draws only the parts of a picture that hold something.
"""
import numpy as np
from scipy.ndimage import gaussian_filter, map_coordinates

from battle.light import shine
from battle.rocks import Lighting, draw_belt, draw_station
from kit.noise import noise
from kit.package import recipe
from kit.paint import Canvas, over, tinted
from kit.palette import AMBER, CYAN, INK, mix, rgb
from kit.sky import add_wrapped, clouds, nebula, planet, polar, ramp, smoothstep

WIDTH, HEIGHT = 512, 1024
SHAPE = HEIGHT, WIDTH


def colours(codes):
    return [rgb(code) for code in codes.split()]


def lay(sky, picture, x, y):
    """Lays a picture on a sky, wrapping round its top and bottom but not its sides."""
    wide = np.zeros((sky.shape[0], sky.shape[1] + 2 * picture.shape[1], 4), np.float32)
    add_wrapped(wide, picture, x + picture.shape[1], y)
    sky[:] = over(wide[:, picture.shape[1]:-picture.shape[1]], sky)


def river(shape, bends, phase, breadth=.24):
    """A bias that gathers the gas along a winding band and leaves open space beside it."""
    y, x = np.indices(shape)
    middle = .5 + .3 * np.sin(2 * np.pi * (bends * y / shape[0] + phase))
    return 1.7 * np.exp(-((x / shape[1] - middle) / breadth) ** 2) - 1


def disc_plane(size, radius, tilt, flatness):
    """Coordinates in the plane of a disc that is seen at a slant."""
    x, y, _ = polar(size, radius)
    c, s = np.cos(np.radians(tilt)), np.sin(np.radians(tilt))
    return x * c + y * s, (y * c - x * s) / flatness


def ringed(globe, colour, tilt, seed):
    radius, pad = globe.shape[0] / 2.4, globe.shape[0] // 2
    globe = np.pad(globe, ((pad, pad), (pad, pad), (0, 0)))
    u, v = disc_plane(globe.shape[0], radius, tilt, .27)
    d = np.hypot(u, v)
    count = int(radius / 4)
    grooves = np.interp(d, np.linspace(1.3, 2.25, count), np.random.default_rng(seed).uniform(.3, 1, count))
    density = grooves * smoothstep(1.3, 1.45, d) * smoothstep(2.25, 2.15, d) * smoothstep(.02, .05, abs(d - 1.86))
    rings = tinted(density * .8, colour)
    rings[..., :3] *= (.25 + .75 * smoothstep(1.6, -1.4, u))[..., None]
    near = (v > 0)[..., None]
    return over(rings * near, over(globe, rings * ~near))


def galaxy(radius, colour, tilt, seed):
    u, v = disc_plane(2 * radius, radius, tilt, .45)
    d = np.hypot(u, v)
    grain = noise(seed, 1.2, d.shape)
    arms = (.5 + .5 * np.cos(2 * np.arctan2(v, u) - 7 * np.log(d + .06) + .3 * grain)) ** 2
    heat = 1.7 * np.exp(-d * 10) + (.25 + arms * (1 + .3 * grain)) * .8 * np.exp(-d * 2.2) * smoothstep(1, .6, d)
    return shine(heat, colour, .85)


def dying_star(radius, seed):
    """A crusted red sun with a corona. It stays dim: enemy shots have the same colours."""
    x, y, d = polar(radius * 4, radius)
    z = np.sqrt((1 - d * d).clip(0))
    place = [y / (1 + z) * 300, x / (1 + z) * 300]
    crust, cells = (map_coordinates(field, place, order=1, mode="grid-wrap")
                    for field in (clouds((512, 512), seed, 1.9, 6), noise(seed + 1, 1.1, (512, 512))))
    heat = .2 + .05 * cells + .07 * crust + .3 * np.exp(-abs(crust) * 5) + .6 * (1 - z) ** 2.5
    surface = ramp(heat, *colours("0c0306 38080a 7c180c c0440f f09a40"))
    angle = np.arctan2(y, x) / (2 * np.pi) * 512
    rays = map_coordinates(clouds((512, 512), seed + 2, 1.7, 5), [d * 46, angle], order=1, mode="grid-wrap")
    height = (d - 1).clip(0)
    corona = (.55 * np.exp(-height * 24) + .55 * np.exp(-height * 4.2 * np.exp(-.3 * rays))) * smoothstep(2, 1.3, d)
    solid = ((1 - d) * radius + .5).clip(0, 1)[..., None]
    light = mix(ramp(corona, *colours("000000 480a0c 9c2410 dc6018 ffb860")), surface, solid)
    return np.dstack([light, np.maximum(solid[..., 0], corona.clip(0, 1))])


def wisps(seed, colour, patches):
    """Faint veils within ellipses (x, y, half width, half height), with motes of dust drawn out by speed."""
    y, x = np.indices(SHAPE)
    within = sum(smoothstep(1, .1, np.hypot((x - u) / w, (y - v) / h)) for u, v, w, h in patches)
    threads = gaussian_filter(clouds(SHAPE, seed, 1.7, 14), (5, .6), mode="wrap")
    rng = np.random.default_rng(seed)
    motes = gaussian_filter((rng.random(SHAPE) < 5e-4) * 9., (5, .5))
    alpha = within * (.17 * smoothstep(-.6, 2, threads) + motes.clip(0, .3))
    return tinted(alpha * (alpha > .006), colour)


def write_place(out, number, sky, scenery, veils):
    out.picture(f"bg/bg{number}-1.jpg", sky)
    out.picture(f"bg/bg{number}-2.png", scenery.picture())
    out.picture(f"bg/bg{number}-3.png", veils)


@recipe
def violet_reach(out):
    sky = nebula(SHAPE, 3, rgb("1f62d8"), rgb("8a2bc8"), .85, river(SHAPE, 1, .1))
    giant = planet(104, colours("0c1440 203c88 3c62b0 8c86c8"), rgb("3c8cf0") * .8, 5, bands=14, tilt=-22)
    lay(sky, ringed(giant, rgb("5c64a8"), -22, 2), 392, 330)
    lay(sky, planet(15, colours("241c48 6c5c9c"), rgb("6c4cc0") * .6, 6), 214, 208)
    lay(sky, planet(58, colours("100a2c 38205c 70408c"), rgb("a04cf0") * .6, 9), 52, 800)
    scenery = Canvas(WIDTH, HEIGHT)
    lighting = Lighting(rgb("080b1e"), rgb("5868a8"), rgb("4c3490"))
    draw_station(scenery, 108, 520, 74, (56, 24), lighting, CYAN)
    draw_belt(scenery, 1, (350, 880), (510, 960), 40, 46, 13, lighting)
    write_place(out, 1, sky, scenery, wisps(11, rgb("7c9cff"), [(110, 260, 95, 190), (410, 760, 85, 170)]))


@recipe
def frozen_wreck(out):
    sky = nebula(SHAPE, 21, rgb("0c9490"), rgb("1450a0"), .72, river(SHAPE, 1, .6))
    lay(sky, galaxy(120, rgb("58c8c0"), -28, 4), 372, 170)
    world = planet(168, colours("04141e 0a2c3c 104c5c 4c8890"), rgb("30e0c8") * .5, 12, sunward=(.7, -.6, .25))
    lay(sky, world, 20, 640)
    scenery = Canvas(WIDTH, HEIGHT)
    ice = Lighting(rgb("04141e"), rgb("2c7480"), rgb("14605c"), (.6, -.6, .5))
    draw_belt(scenery, 2, (0, 110), (512, 300), 46, 170, 14, ice, corners=10, length=1.9)
    hull = ice._replace(lit=rgb("487484"))
    draw_station(scenery, 420, 720, 128, (48, -32), hull, rgb("30c890") * .7, broken=(11, 12, 13, 14, 16, 17, 27))
    draw_belt(scenery, 3, (330, 770), (270, 830), 34, 44, 8, hull, corners=7, length=1.7)
    write_place(out, 2, sky, scenery, wisps(12, rgb("8cf0e0"), [(400, 300, 95, 200), (120, 790, 90, 160)]))


@recipe
def ember_star(out):
    sky = nebula(SHAPE, 40, rgb("c02408"), rgb("601458"), .62, river(SHAPE, 1, .95))
    lay(sky, dying_star(150, 7) * (.85, .85, .85, 1), 470, 330)
    lay(sky, planet(46, colours("140608 3c1410 70301c"), rgb("e05018") * .7, 3, sunward=(.7, -.7, .05)), 96, 740)
    lay(sky, planet(17, colours("0c0406 200c0c"), rgb("e05018") * .8, 4, sunward=(.9, .1, -.2)), 296, 280)
    scenery = Canvas(WIDTH, HEIGHT)
    cinder = Lighting(rgb("0c060a"), rgb("64281c"), rgb("a8380c"), (.85, -.4, .3))
    draw_belt(scenery, 4, (0, 330), (230, 150), 48, 90, 22, cinder)
    draw_belt(scenery, 5, (300, 850), (512, 680), 48, 80, 18, cinder)
    write_place(out, 3, sky, scenery, wisps(13, mix(AMBER, INK, .3), [(130, 280, 90, 170), (390, 740, 90, 170)]))


@recipe
def stage_map(out):
    """Open sky, for the chapters bring their own worlds. Its middle is also behind the loading screen."""
    shape = 2304, 640
    sky = nebula(shape, 57, rgb("1860c8"), rgb("7428b0"), .75, river(shape, 2, .2, .28))
    out.picture("ui/select_main_bg.jpg", sky)

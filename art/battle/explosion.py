"""The explosion of a ship, and the flash of a shot that hits."""
import numpy as np
from scipy.ndimage import gaussian_filter, map_coordinates

from battle.light import orb, shockwave, sparkle, spray
from battle.rocks import Lighting, boulder, draw_solid
from kit.noise import noise
from kit.package import recipe
from kit.paint import Canvas, halo, over
from kit.palette import AMBER, DARK, GOLD, HULL, rgb
from kit.skeleton import NOTHING, Rig, flipbook, key, track
from kit.sky import polar, ramp, smoothstep

FRAMES, SIZE = 22, 192
FIRE = [rgb(code) for code in "241c28 581818 c83010 ff8018 ffcc48 fff4c8 ffffff".split()]


def billows(x, y, age):
    """A heap of round puffs that drift apart: its height, and the height of each point on its own puff (0 to 1)."""
    rng = np.random.default_rng(6)
    height, roundness = np.zeros_like(x), np.zeros_like(x)
    for k in range(44):
        reach, angle = (k / 43) ** .55, k * 2.4 + rng.uniform(-.4, .4)
        radius, lift = rng.uniform(.75, 1.2) * (.33 - .16 * reach), .4 * (1 - reach ** 2) + rng.uniform(0, .08)
        reach *= .58 + .14 * age
        dome = np.sqrt((1 - (np.hypot(x - reach * np.cos(angle), y - reach * np.sin(angle)) / radius) ** 2).clip(0))
        top = (dome * radius + lift) * (dome > 0)
        height, roundness = np.maximum(height, top), np.where(top > height, dome, roundness)
    return gaussian_filter(height, 1), gaussian_filter(roundness, 1)


def fireball(age):
    """One frame: white fire cools into smoke that still glows in its folds, and thins. `age` runs from 0 to 1."""
    x, y, d = polar(SIZE, SIZE / 2)
    place = [y * 90 * (1 - .25 * age) + 128, x * 90 * (1 - .25 * age) + 128]
    bend_x, bend_y, grain = (map_coordinates(noise(seed, 1.5, (256, 256)), place, order=1) for seed in (1, 2, 3))
    stir = .018 + .03 * age
    height, roundness = billows(x + bend_x * stir, y + bend_y * stir, age)
    crust = smoothstep(.15, .55, age)
    heat = 1.12 - .62 * d - 1.08 * age ** .9 + (roundness - .75) * (.6 - 1.2 * crust) + .06 * grain
    smoke = (.1 * roundness + sum(np.gradient(roundness)) * .5).clip(0) * smoothstep(.25, 0, heat)
    worn = smoothstep(.4, 1, age) * (1.5 - d * .6 - .3 * grain)
    alpha = smoothstep(0, .45 + age * .5, roundness) * smoothstep(-.4, .3, height + .3 - worn) * smoothstep(1, .9, d)
    alpha *= (.75 + .25 * smoothstep(0, .3, heat)) * smoothstep(1.05, .55, age)
    return np.dstack([(ramp(heat, *FIRE) + smoke[..., None]).clip(0, 1) * alpha[..., None], alpha])


def shard():
    canvas = Canvas(28, 28)
    draw_solid(canvas, boulder(np.random.default_rng(2), 5.5, 7, 1.6) + (14, 14, 0), Lighting(DARK, HULL, AMBER))
    return halo(canvas.picture(), AMBER, 2.2, 1.6)


def swell(start, end, first, last, **pose):
    """Grows, quickly at first, while it fades."""
    return track(key(0, display=NOTHING), key(start, display=0, scale=first, **pose),
                 key(start + (end - start) * .35, scale=first + (last - first) * .65, opacity=230),
                 key(end, scale=last, opacity=0, display=NOTHING))


def add_shards(rig, tracks, duration):
    rng, splinter = np.random.default_rng(3), shard()
    for k in range(6):
        angle = (k + rng.random() * .7) * np.pi / 3
        landing = np.array([np.cos(angle), np.sin(angle)]) * rng.uniform(120, 170)
        tracks[rig.bone(f"shard{k}", splinter)] = track(
            key(0, scale=rng.uniform(.9, 1.4), ease="out"),
            key(rng.uniform(.5, duration), position=landing, rotation=rng.uniform(-500, 500), scale=.3,
                display=NOTHING))


@recipe
def explosion(out):
    rig, tracks, duration = Rig("baozhalizi"), {}, .8
    tracks[rig.bone("glow", orb(96, AMBER), additive=True)] = swell(0, .35, 1.6, 3)
    add_shards(rig, tracks, duration)
    rig.bone("growth")
    tracks["growth"] = track(key(0, scale=.3), key(.07, scale=.72), key(.2, scale=.95, ease="out"),
                             key(duration, scale=1.15))
    rig.bone("fire", *map(fireball, np.linspace(0, .96, FRAMES)), parent="growth")
    tracks["fire"] = flipbook(FRAMES, 0, duration)
    tracks[rig.bone("wave", shockwave(192, rgb("ffa850")), additive=True)] = swell(0, .3, .3, 1.4)
    tracks[rig.bone("sparks", spray(192, 1, GOLD), additive=True)] = swell(.03, .55, .4, 1.6)
    tracks[rig.bone("flash", sparkle(128, GOLD), additive=True)] = swell(0, .16, 1.2, 2.4, rotation=12)
    rig.movement("baozha", duration + .05, tracks)
    # A shot's flash on what it hits, which no bone shows: the flashes and the explosions take turns on the
    # battlefield, and drawn from one sheet they go out in one call.
    rig.pictures["hit_expl.png"] = over(sparkle(64, rgb("ffe8a8")), spray(64, 5, GOLD, 9)) * .9
    rig.write(out, "effect/baozhalizi.xml")

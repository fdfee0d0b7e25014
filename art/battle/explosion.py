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
    """The height of a heap of puffs that drift apart, and how near the heap's edge each point is."""
    rng = np.random.default_rng(6)
    height, depth = np.zeros_like(x), np.full_like(x, -1)
    for k in range(34):
        reach, angle = (k / 33) ** .55, k * 2.4 + rng.uniform(-.4, .4)
        radius = rng.uniform(.8, 1.15) * (.4 - .24 * reach)
        reach *= .56 + .16 * age
        inside = 1 - (np.hypot(x - reach * np.cos(angle), y - reach * np.sin(angle)) / radius) ** 2
        height = np.maximum(height, np.sqrt(inside.clip(0)) * (.55 + radius * 1.2))
        depth = np.maximum(depth, inside)
    return height, depth


def fireball(age):
    """One frame: white fire cools into smoke, which thins from the middle. `age` runs from 0 to 1."""
    x, y, d = polar(SIZE, SIZE / 2)
    place = [y * 90 * (1 - .25 * age) + 128, x * 90 * (1 - .25 * age) + 128]
    bend_x, bend_y, grain = (map_coordinates(noise(seed, 1.55, (256, 256)), place, order=1) for seed in (1, 2, 3))
    stir = .025 + .04 * age
    height, depth = billows(x + bend_x * stir, y + bend_y * stir, age)
    height = gaussian_filter(height, .8)
    heat = (.5 + .62 * height - .48 * d + .06 * grain) * (1.25 - .5 * age) - 1.02 * age ** 1.1
    relief = sum(np.gradient(height)) * 2.2
    colour = ramp(heat, *FIRE) + ((.1 * height + relief * .3).clip(0) * smoothstep(.3, 0, heat))[..., None]
    worn = smoothstep(.35, 1, age) * (1.5 - d * .7 - .25 * grain)
    alpha = smoothstep(0, .3 + age * .5, depth) * smoothstep(-.3, .3, height + .2 - worn) * smoothstep(1, .9, d)
    alpha *= (.6 + .4 * smoothstep(0, .3, heat)) * smoothstep(1.02, .6, age)
    return np.dstack([colour.clip(0, 1) * alpha[..., None], alpha])


def shard():
    canvas = Canvas(28, 28)
    draw_solid(canvas, boulder(np.random.default_rng(2), 5.5, 7, 1.6) + (14, 14, 0), Lighting(DARK, HULL, AMBER))
    return halo(canvas.picture(), AMBER, 2.2, 1.6)


def swell(start, end, first, last, **pose):
    """Grows, quickly at first, while it fades."""
    return track(key(0, display=NOTHING), key(start, display=0, scale=first, **pose),
                 key(start + (end - start) * .35, scale=first + (last - first) * .65, opacity=230),
                 key(end, scale=last, opacity=0, display=NOTHING))


@recipe
def explosion(out):
    rig, tracks, duration = Rig("baozhalizi"), {}, .8
    tracks[rig.bone("glow", orb(96, AMBER), additive=True)] = swell(0, .35, 1.6, 3)
    rig.bone("growth")
    tracks["growth"] = track(key(0, scale=.3), key(.07, scale=.72), key(.2, scale=.95, ease="out"), key(duration, scale=1.15))
    tracks[rig.bone("fire", *map(fireball, np.linspace(0, .96, FRAMES)), parent="growth")] = flipbook(FRAMES, 0, duration)
    tracks[rig.bone("wave", shockwave(192, rgb("ffc890")), additive=True)] = swell(0, .36, .2, 1.35)
    tracks[rig.bone("sparks", spray(192, 1, GOLD), additive=True)] = swell(.03, .55, .4, 1.6)
    tracks[rig.bone("flash", sparkle(128, GOLD), additive=True)] = swell(0, .16, 1.2, 2.4, rotation=12)
    rng, splinter = np.random.default_rng(3), shard()
    for k in range(6):
        angle = (k + rng.random() * .7) * np.pi / 3
        landing = np.array([np.cos(angle), np.sin(angle)]) * rng.uniform(95, 140)
        tracks[rig.bone(f"shard{k}", splinter)] = track(
            key(0, scale=rng.uniform(.9, 1.4), ease="out"),
            key(rng.uniform(.5, duration), position=landing, rotation=rng.uniform(-500, 500), scale=.3, display=NOTHING))
    rig.movement("baozha", duration + .05, tracks)
    rig.write(out, "effect/baozhalizi.xml")


@recipe
def hit(out):
    out.picture("effect/hit_expl.png", over(sparkle(64, rgb("ffe8a8")), spray(64, 5, GOLD, 9)) * .9)

"""Every particle system and the pictures they are drawn with."""
import numpy as np
from scipy.ndimage import map_coordinates

from battle.light import grid, orb, shine, sparkle
from kit.noise import noise
from kit.package import recipe
from kit.palette import AMBER, BLUE, CYAN, GOLD, HOT, QUIET, STEEL, VIOLET, WHITE, mix, rgb
from kit.particles import about, emitter, rgba
from kit.sky import polar, smoothstep

DOWN = 270
ANY_WAY = about(0, 180)


def puff(size, seed):
    x, y, d = polar(size, size / 2)
    grain = noise(seed, 1.6, d.shape)
    picture = shine(smoothstep(.95, .15, d + .13 * grain) * smoothstep(1, .8, d))
    picture[..., :3] *= (.82 - .16 * (x + y) + .08 * grain).clip(0, 1)[..., None]
    return picture


def blaze(size):
    """A knot of fiery threads."""
    _, _, d = polar(size, size / 2)
    threads = np.exp(-abs(noise(2, 1.9, d.shape)) * 3.5)
    return shine(smoothstep(1, .1, d) * (.25 + .75 * threads))


def nova(size):
    """A front of plasma that trails rays towards its centre."""
    x, y, d = polar(size, size * .46)
    turn = np.arctan2(y, x) / (2 * np.pi) * 1024
    rays = map_coordinates(noise(1, 1.1, (64, 1024)), [d * 5, turn], order=1, mode="grid-wrap")
    arcs = np.exp(-abs(noise(2, 2, d.shape)) * 9) * smoothstep(.62, 1, d)
    wake = np.exp(-(1 - d).clip(0) / (.1 * np.exp(.6 * rays))) * 1.15 + .8 * arcs
    front = 1.3 * np.exp(-((d - 1) * 110) ** 2) + .35 * np.exp(-abs(d - 1) * 40)
    return shine((wake * smoothstep(1.005, .995, d) + front) * smoothstep(1.08, 1.03, d), mix(CYAN, BLUE, .45))


@recipe
def pictures(out):
    out.sheet("Particle.plist", {"toonSmoke.png": puff(48, 1), "toonFlare.png": orb(32), "engine.jpg": orb(32),
                                 "blaze.png": blaze(128), "sparkle.png": sparkle(48), "nova.png": nova(640)})
    out.picture("particle/killskill.png", sparkle(64))
    out.picture("particle/killskill_xuli.png", orb(48))
    x, y = grid(32, 32)
    out.picture("streak.png", shine(.8 * smoothstep(16, 0, abs(x)) ** 1.5))


@recipe
def exhausts(out):
    """Dozens of missiles fly at once, so theirs are the smallest, and blue: warm light means danger."""
    emitter(out, "particle/missileFlare.plist", "toonFlare.png", capacity=6, life=.14, angle=about(DOWN, 3),
            speed=about(110, 15), start_size=about(8, 1), end_size=4, stretch=1.8, additive=True,
            start_color=rgba(mix(CYAN, WHITE, .3), .8), end_color=rgba(BLUE, .4))
    emitter(out, "particle/emission.plist", "toonSmoke.png", capacity=7, life=.35, angle=about(DOWN, 5),
            speed=about(210, 20), start_size=14, end_size=about(28, 4), rotation=ANY_WAY, fade_in=.15,
            start_color=rgba(mix(QUIET, WHITE, .5), .7), end_color=rgba(STEEL, 0))
    for name, size in ("emissionPart", 26), ("engine", 16):
        emitter(out, f"particle/{name}.plist", "engine.jpg", capacity=30, life=about(.22, .05), angle=about(DOWN, 3),
                position=about([0, -14], [5, 3]), speed=about(340, 50), start_size=about(size, 4), end_size=6,
                stretch=2, additive=True, start_color=rgba(mix(CYAN, WHITE, .2), .8), end_color=rgba(BLUE, 0))
    emitter(out, "particle/killskill.plist", "particle/killskill.png", capacity=16, life=.3, angle=ANY_WAY,
            speed=about(40, 20), start_size=about(64, 10), end_size=12, rotation=ANY_WAY, spin=about(0, 200),
            additive=True, start_color=rgba(GOLD), end_color=rgba(HOT, 0))


@recipe
def ornaments(out):
    emitter(out, "particle/flare.plist", "sparkle.png", capacity=12, burst=12, duration=0, life=about(.4, .1),
            angle=ANY_WAY, speed=about(160, 80), start_size=28, end_size=4, additive=True,
            start_color=rgba(GOLD), end_color=rgba(AMBER, 0))
    emitter(out, "particle/glow.plist", "toonFlare.png", capacity=4, life=.6, start_size=60, end_size=90, fade_in=.4,
            additive=True, start_color=rgba(CYAN, .6), end_color=rgba(BLUE, 0))


@recipe
def strike(out):
    """Light falls inward for two seconds; then two jets of fire cross, inside three shock waves."""
    emitter(out, "particle/SpookyPeas.plist", "particle/killskill_xuli.png", capacity=240, life=.8, angle=ANY_WAY,
            radius=about(470, 30), speed=-950, radial_acceleration=900, start_size=about(5, 2),
            end_size=about(20, 13), stretch=7, fade_in=.15, additive=True,
            start_color=about(rgba(mix(BLUE, CYAN, .5)), [40, 50, 0, 0]), end_color=rgba(rgb("ff8040"), .5))
    emitter(out, "particle/baozha.plist", "blaze.png", capacity=80, burst=30, rate=80, duration=.6, life=about(.75, .2),
            angle=about(0, 3), speed=about(0, 1100), drag=.4, start_size=about(64, 22), end_size=about(90, 30),
            stretch=2.4, additive=True, start_color=rgba(rgb("ff9038"), .85), end_color=rgba(rgb("f02010"), 0))
    emitter(out, "particle/ExplodingRing.plist", "nova.png", capacity=1, burst=1, duration=0, life=1,
            start_size=70, end_size=about(1200, 60), rotation=ANY_WAY, spin=about(0, 20), additive=True,
            start_color=rgba(WHITE), end_color=rgba(mix(VIOLET, WHITE, .5), .1))


@recipe
def title(out):
    """The title plane's wake starts at its tail; the game puts the emitter beside its middle."""
    emitter(out, "particle/menuEmission.plist", "toonFlare.png", capacity=60, life=about(.6, .15), angle=about(90, 8),
            position=about([12, 64], [26, 4]), speed=about(420, 80), start_size=about(56, 12), end_size=20, stretch=3,
            additive=True, start_color=rgba(CYAN, .7), end_color=rgba(BLUE, 0))
    emitter(out, "particle/vanishingPoint.plist", "toonFlare.png", capacity=170, life=about(1.5, .3), angle=ANY_WAY,
            radius=about(50, 40), speed=about(90, 60), radial_acceleration=about(520, 200), start_size=4,
            end_size=about(12, 5), stretch=12, fade_in=.35, additive=True,
            start_color=rgba(WHITE, .9), end_color=about(rgba(mix(CYAN, BLUE, .4), .7), [60, 40, 0, 0]))

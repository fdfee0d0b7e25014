"""Every particle system and the pictures they are drawn with."""
import numpy as np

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


@recipe
def pictures(out):
    out.sheet("Particle.plist", {"toonSmoke.png": puff(48, 1), "toonFlare.png": orb(32), "engine.jpg": orb(32),
                                 "blaze.png": puff(96, 2), "sparkle.png": sparkle(48)})
    out.picture("particle/killskill.png", sparkle(64))
    out.picture("particle/killskill_xuli.png", orb(48))
    x, y = grid(32, 32)
    out.picture("streak.png", shine(.5 * smoothstep(16, 0, abs(x)) ** 1.5))


@recipe
def exhausts(out):
    """Dozens of missiles fly at once, so theirs are the smallest."""
    emitter(out, "particle/missileFlare.plist", "toonFlare.png", capacity=6, life=.14, angle=about(DOWN, 4),
            speed=about(90, 15), start_size=about(10, 1), end_size=4, additive=True,
            start_color=rgba(mix(GOLD, WHITE, .25)), end_color=rgba(rgb("ff5030"), .3))
    emitter(out, "particle/emission.plist", "toonSmoke.png", capacity=7, life=.35, angle=about(DOWN, 5),
            speed=about(210, 20), start_size=11, end_size=about(24, 4), rotation=ANY_WAY, fade_in=.15,
            start_color=rgba(mix(QUIET, WHITE, .5), .5), end_color=rgba(STEEL, 0))
    for name, size in ("emissionPart", 26), ("engine", 16):
        emitter(out, f"particle/{name}.plist", "engine.jpg", capacity=30, life=about(.22, .05), angle=about(DOWN, 3),
                position=about([0, -14], [5, 3]), speed=about(340, 50), start_size=about(size, 4), end_size=6, stretch=2,
                additive=True, start_color=rgba(mix(CYAN, WHITE, .2), .8), end_color=rgba(BLUE, 0))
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
    """Light falls inward for two seconds; then two jets of fire cross, inside three rings of sparks."""
    emitter(out, "particle/SpookyPeas.plist", "particle/killskill_xuli.png", capacity=200, life=.7, angle=ANY_WAY,
            radius=about(470, 45), speed=-260, radial_acceleration=-1050, start_size=about(7, 3), end_size=about(26, 12),
            stretch=6, fade_in=.3, additive=True,
            start_color=about(rgba(mix(BLUE, CYAN, .5)), [50, 50, 0, 0]), end_color=rgba(rgb("ffc070")))
    emitter(out, "particle/baozha.plist", "blaze.png", capacity=80, burst=36, rate=80, duration=.55, life=about(.75, .2),
            angle=about(0, 5), speed=about(0, 1150), drag=.7, start_size=about(120, 30), end_size=about(60, 30),
            stretch=1.8, additive=True, start_color=rgba(rgb("ffb050")), end_color=rgba(rgb("f02010"), 0))
    emitter(out, "particle/ExplodingRing.plist", "toonFlare.png", capacity=280, burst=280, duration=0, life=about(1.1, .2),
            angle=ANY_WAY, speed=about(560, 36), start_size=about(26, 12), end_size=about(14, 6), stretch=4.5,
            additive=True, start_color=rgba(mix(CYAN, WHITE, .35)), end_color=rgba(VIOLET, .15))


@recipe
def title(out):
    emitter(out, "particle/menuEmission.plist", "toonFlare.png", capacity=36, life=about(.6, .15), angle=about(90, 4),
            position=about([0, 0], [6, 0]), speed=about(190, 50), start_size=about(12, 5), end_size=2, stretch=3,
            additive=True, start_color=rgba(CYAN, .7), end_color=rgba(BLUE, 0))
    emitter(out, "particle/vanishingPoint.plist", "toonFlare.png", capacity=130, life=about(1.5, .3), angle=ANY_WAY,
            radius=about(50, 40), speed=about(90, 60), radial_acceleration=about(520, 200), start_size=2,
            end_size=about(9, 4), stretch=12, fade_in=.35, additive=True,
            start_color=rgba(WHITE, .9), end_color=about(rgba(mix(CYAN, BLUE, .4), .7), [60, 40, 0, 0]))

"""The three bosses. Each opens into its second phase in its clip's first 2 s, and from there to 6 s breaks up."""
import numpy as np

from kit.mesh import armour, hoop, join, lathe, loft, plate, rotation, symmetric
from kit.mesh_files import glb, texture_png
from kit.mesh_model import Model
from kit.mesh_rig import Part, both_sides, pose, ramp, together
from kit.package import recipe
from models.fittings import (BONE, DARK, FIRE, GOLD, GREEN, LIME, NIGHT, ORCHID, PINK, RED, SILVER, SLATE, STEEL, SUN,
                             VIOLET, claw, darker, decal, engine, eye, gun, hazard, hotter, jet, lamp, panel, ribs,
                             seams, stripe, turret, vents)

PRELOADED = "hong"  # the battle's loading screen asks for this boss's texture by name
DEATH_STARTS, CLIP_SECONDS = 2, 6


def opens(start, end, **target):
    return lambda time: pose(**target) * ramp(time, start, end)


def breaking(part, random):
    """The part, with its death added: it shudders, tears loose and tumbles outward."""
    centre = np.concatenate([face.points for face in part.mesh]).mean(0) * (1, 1, 0)
    loose = DEATH_STARTS + (1.1 if part.name == "hull" else random.uniform(.15, .9))
    flight = pose(move=centre * .45 + (*random.uniform(-1, 1, 2), -1.5), turn=random.uniform(-45, 45, 3))
    tremor = pose(move=random.uniform(-.25, .25, 3), turn=random.uniform(-2, 2, 3))

    def death(time):
        return tremor * np.sin(max(time - DEATH_STARTS, 0) * 30) + flight * max(time - loose, 0)
    return part._replace(motion=together(part.motion, death))


def dreadnought():
    """A battleship: its prow parts from a siege gun, its wings run out and its scythes swing wide."""
    keel = loft([(-10.5, 2, 1.3), (-7, 4.2, 2.4), (0, 4, 2.4), (5, 2.6, 1.5), (7, 1.6, 1)], [SLATE, STEEL, STEEL, DARK])
    keel = keel.marked(vents(0, -9.8, 1.3, 5), ribs(-4.6, -2, 2.4), vents(2.6, -6, .7, 7, SUN, .8))
    castle = armour(symmetric([(1.2, 2), (2.6, -1), (2.6, -6.4), (1.4, -8)]), SILVER, 1.9, .9, .5)
    castle = castle.marked(stripe([(0, -6.6), (1.3, -6.2)], SUN, .4), stripe([(0, .9), (1, .6)], RED, .6))
    hull = keel + castle + eye(0, -2.8, 3, 1.5, FIRE, RED, 10)
    side = engine(4.3, -11, 1.55, 8, RED, FIRE, .9, SILVER, 6)
    side += plate([(3, 1.6), (9, .4), (9, -5), (3, -7)], DARK, -.5, .5, .4).marked(vents(4.6, -4.2, 3.4, 5, FIRE, .9))
    hull += side.paired()
    siege_gun = loft([(1, 1.3), (6, 1.3), (6.3, .8), (9.4, .8), (9.6, 1.15), (10.8, 1.15), (10.4, .7), (11, 0)],
                     [SLATE, DARK, SILVER, DARK, SLATE, FIRE, hotter(FIRE)], z=-.2)
    siege_gun = siege_gun.marked(vents(0, 6.8, 1, 4, FIRE, .7))
    prow = plate([(.05, 2.2), (.05, 13), (2.2, 9.6), (4.4, 3.4), (3.2, .2)], RED, 1.4, .8, .7)
    prow = prow.marked(stripe([(.4, 8.6), (2.8, 6.8)], BONE, .6), stripe([(.4, 7.5), (3.1, 5.7)], BONE, .25),
                       vents(1.2, 2.8, 1.7, 4, rake=-.5))
    deck = [(5, 2.2), (12, 1), (12.6, -5), (5, -7)]
    wing = plate(deck, STEEL, .4, .65, .6, SLATE).marked(hazard(5.6, .4, 6), panel(deck, .9), vents(6.6, -5.4, 1.2, 3))
    wing += armour([(8.6, -3.4), (11.6, -3), (11.6, -4.6), (8.6, -5.4)], RED, 1, .4).marked(
        stripe([(9.2, -4.4), (11, -3.9)], SUN, .4))
    wing += turret(7.4, -1.7, 1.3, 1.25, RED, FIRE) + turret(10.2, -1.3, 1.3, 1, SILVER, FIRE)
    wing += gun(6.4, 0, 7.4, FIRE, -.1, .38) + gun(8.8, 0, 5.8, FIRE, -.1, .38) + jet(8.8, -8.4, 1.15, 4, SILVER, FIRE)
    scythe = plate([(11.4, -3), (11.8, 4), (10.6, 11.6), (14.1, 5.4), (14.9, -2), (13.7, -9.6), (12.4, -6)], RED, 1.1,
                   .85, .7)
    scythe = scythe.marked(stripe([(11, 6), (14.8, 4.3)], BONE, .7), ribs(-5))
    scythe += armour([(12.6, -3.6), (12.7, 2.8), (13.8, 1.6), (14, -3)], DARK, 1.9, .25).marked(
        stripe([(13.35, -2.4), (13.3, 1.4)], FIRE, .45))
    spur = plate([(11.8, -4), (12.4, 5), (14.2, -1), (13.4, -5.4)], BONE, -.2, .3, .35, FIRE)
    spur = spur.marked(stripe([(13, -3), (12.8, 1)], RED, .5))
    reach = opens(0, .9, move=(2, 0, 0))
    return [Part("hull", hull),
            Part("siege gun", siege_gun, (0, 6, 0), opens(1, 1.8, move=(0, 3, 0))),
            *both_sides("prow", prow, (2.6, 1.6, 1.4), opens(.5, 1.4, move=(1.1, 0, 0), turn=(0, 18, -11))),
            *both_sides("wing", wing, (8, -2, 0), reach),
            *both_sides("scythe", scythe, (12.6, -2, 1), together(reach, opens(.6, 1.6, turn=(0, -10, -17)))),
            *both_sides("spur", spur, (12.8, -4, 0), together(reach, opens(.8, 1.8, turn=(0, 0, -150), grow=.15)))]


def citadel():
    """A ring fortress: the petals over its reactor slide out, its bastions spread and it bares its fangs."""
    base = lathe([(0, -2), (7.4, -1), (8, 0), (7.2, .9), (5.6, .9), (5.2, .4), (4.2, .4), (3.6, 1.2), (0, 1.2)],
                 [DARK, DARK, SLATE, STEEL, DARK, LIME, SLATE, DARK], sides=12)
    spoke = plate([(3, .7), (11, .9), (11, -.9), (3, -.7)], SLATE, .2, .5, .3).marked(vents(7.6, -.3, 2.4, 2, LIME, .6))
    hull = base + spoke.around(6) + eye(0, 0, 1.5, 2.1, FIRE, GOLD, 12)
    # It swoops in belly first: beneath are armour between the spokes, a ring of lamps and the reactor's other end.
    belly = armour([(2.7, .9), (6.6, 2.6), (6.6, -2.6), (2.7, -.9)], GREEN, 1.75, .3, .3, darker(GREEN, .3))
    belly = belly.marked(stripe([(3.6, 0), (6, 0)], LIME, .35), vents(5.6, -1.4, .7, 4, DARK, .7))
    hull += (belly.turned(z=30).around(6) + eye(0, 0, 1.9, 1.5, FIRE, GOLD, 12) +
             eye(7.2, 0, 1.2, .45, LIME, sides=5).around(6)).turned(x=180)
    bastion = plate([(9, 2), (12, 2.7), (14.4, 1.2), (14.4, -1.2), (12, -2.7), (9, -2)], GREEN, .7, .9, .7)
    bastion = bastion.marked(stripe([(12.9, 2.4), (12.9, -2.4)], GOLD, .5), stripe([(10, 1), (10, -1)], LIME, .35))
    bastion += turret(0, 0, 1.8, 1.15, SILVER, FIRE).turned(z=-90).moved(11.4)
    rim = hoop(10.6, 2.4, .9, [SILVER, STEEL, DARK], sides=18, z=-.3)
    lamps = eye(10.6, 0, .6, .45, FIRE, sides=5).turned(z=30)
    fang = claw([(8.6, 0), (11.4, 0), (12.6, 0)], 1.1, BONE, -.9) + claw([(9, 0), (11.6, 0), (13.2, 0)], .35, FIRE, -.4)
    petal = plate([(0, 1.5), (3.3, 6.6), (0, 8.6), (-3.3, 6.6)], GREEN, 2.4, .7, .6, darker(GREEN, .1))
    petal = petal.marked(stripe([(0, 7.1), (2, 5.9)], GOLD, .5), vents(0, 4.6, .8, 3),
                         stripe([(0, 2.8), (0, 3.8)], LIME, .4))
    petal = petal.turned(x=-12, about=(0, 5, 2.4))
    petals = []
    for k in range(6):
        outward = rotation((0, 0, 60 * k)).apply((0, 1, 0))
        petals.append(Part(f"petal {k}", petal.turned(z=60 * k), outward * 5 + (0, 0, 2.4),
                           opens(.1 + .1 * k, 1 + .1 * k, move=outward * 3.7 + (0, 0, .8))))
    bastions = join(bastion.turned(z=angle) for angle in (-60, 0, 60))
    return [Part("hull", hull + rim + lamps.around(6)), *petals,
            *both_sides("bastions", bastions, (0, 0, 0), opens(.3, 1.3, grow=.12)),
            Part("fangs", fang.turned(z=30).around(6), motion=opens(1, 1.8, grow=.38))]


def queen():
    """A moth: two pairs of wings spread to show a third, and her jaws open on a sting."""
    abdomen = loft([(-13, 0), (-10.6, 1.5, 1.1), (-7.4, 3, 2), (-4.4, 2.8, 1.9), (-2.6, 1.6, 1.2)],
                   [PINK, NIGHT, NIGHT, SLATE], sides=8)
    abdomen = abdomen.marked(*(stripe([(0, y - .7), (3.2, y + .5)], PINK, .35) for y in (-9, -7.4, -5.8)))
    thorax = loft([(-3.4, 1.8, 1.2), (-1, 3.6, 2.2), (2.6, 3.2, 2), (4.6, 1.6, 1.2), (6, 2.3, 1.5), (8.4, 1, .7)],
                  [SLATE, BONE, VIOLET, DARK, BONE], sides=8)
    thorax = thorax.marked(ribs(.8), lamp(1.15, 6.7, .55, LIME), lamp(.45, 7.6, .28, LIME),
                           decal(symmetric([(0, 7), (.5, 5.8)]), VIOLET))
    legs = join(claw([(2, y), (5.4, y + 2.4), (6.6 - k * 1.4, y + 7)], .65, STEEL, -1) for k, y in enumerate((1, 3.4)))
    hull = abdomen + thorax + eye(0, .4, 2.3, 1.45, PINK, GOLD, 10)
    hull += (legs + claw([(1.4, 2.6), (3.4, 4), (4.2, 6.6)], .6, GOLD, 1.4)).paired()
    fore = plate([(2.8, 2), (8, 3.4), (12.4, 8.4), (15, 2.4), (13.2, -2), (11, -1.2), (9, -3.6), (2.8, -1.6)], ORCHID,
                 .8, .6, .6, BONE)
    fore = fore.marked(decal([(3, -.4), (9, -1.6), (11, .2), (13, -.4), (14.6, 2), (15, -3), (3, -5)], NIGHT),
                       seams([(4, .8), (9, 2.8), (12.4, 7)], [(4, .2), (9, .4)]),
                       stripe([(4.4, -1), (8.8, -2.3), (10.8, -.4)], PINK),
                       stripe([(11.4, 5.6), (13.4, 4.8)], BONE, .5))
    fore += eye(11.6, 2.4, 1.5, 1, FIRE, NIGHT) + turret(6.6, .8, 1.6, .95, BONE, PINK)
    hind = plate([(2.4, -1.4), (8.4, -2.6), (11, -6), (10, -12), (7.8, -8.4), (4.6, -7.4)], VIOLET, -.2, .5, .5, BONE)
    hind = hind.marked(stripe([(4.4, -3.6), (7.6, -4), (9.6, -6.4), (9.5, -8.6)], NIGHT, .8),
                       stripe([(8.4, -9.2), (10.6, -9.6)], BONE, .4))
    scale = armour([(0, .9), (2.6, 1.1), (4, 0), (0, -.5)], NIGHT, 1.4, .3, .2, VIOLET)
    scale = scale.marked(stripe([(.8, .25), (2.8, .3)], PINK, .2))
    fore += scale.turned(z=46).moved(8.2, 2) + scale.turned(z=8).moved(7.8, -.6)
    hind += jet(4.4, -8.4, .95, 5.4, SILVER, PINK, .6) + eye(7.6, -5.6, .5, .7, PINK, NIGHT, 6)
    quill = plate([(2.6, -1), (7, 0), (13, -1.2), (7, -2.2)], BONE, -1.1, .2, .35, PINK)
    quill = quill.marked(stripe([(6, -1.1), (10.6, -1.2)], VIOLET, .5))
    quills = join(quill.turned(z=angle, about=(2.6, -1, 0)).moved(z=angle / 80) for angle in (12, 30))
    jaw = plate([(.9, 7.4), (1.9, 9.6), (.4, 13.2), (3.4, 10.2), (2.6, 6.2)], GOLD, 0, .4, .35)
    sting = loft([(4, .8), (8.4, .7), (9, .45), (11, 0)], [SLATE, PINK, hotter(PINK)], z=-.3)
    return [Part("hull", hull),
            Part("sting", sting, (0, 7, 0), opens(1.1, 1.8, move=(0, 3, 0))),
            *both_sides("fore wing", fore, (3, 0, .8), opens(0, 1.2, move=(1.4, .8, 0), turn=(0, -10, 17))),
            *both_sides("hind wing", hind, (3, -2, 0), opens(.2, 1.4, move=(.8, -.8, 0), turn=(0, -6, -13))),
            *both_sides("quills", quills, (2.6, -1, -1), opens(.6, 1.8, turn=(0, 0, -35), grow=.5)),
            *both_sides("jaw", jaw, (1.7, 7, 0), opens(.8, 1.5, turn=(0, 0, -26)))]


BOSSES = {"hong": dreadnought, "lv": citadel, "zi": queen}


def boss_model(name):
    random = np.random.default_rng(7)
    return Model([breaking(part, random) for part in BOSSES[name]()], 13, CLIP_SECONDS)


@recipe(each=BOSSES)
def boss(out, name):
    model = boss_model(name)
    out.write(f"plane/diji_{name}_BOSS.c3b", glb(model))
    if name == PRELOADED:
        out.write(f"plane/diji_{name}_BOSS.png", texture_png(model))

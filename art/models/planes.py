"""The player's four planes. Each unfolds in its clip's first 2 s, holds for 1 s and has folded back at 6 s."""
from functools import cache

from kit.mesh import Paint, armour, hoop, join, loft, plate, symmetric
from kit.mesh_files import glb, texture_png
from kit.mesh_model import Model
from kit.mesh_rig import Part, both_sides, pose, ramp, together
from kit.package import recipe
from kit.palette import rgb
from models.fittings import (BLUE, DARK, FIRE, GOLD, HULL, ICE, NIGHT, PINK, RED, SILVER, SLATE, SUN, VIOLET, YELLOW,
                             canopy, decal, engine, eye, fin, gun, hotter, jet, lamp, ribs, seams, stripe, vents)

FILES = ["plane/User_Plane_Red", "plane/User_Plane_blue", "plane/User_Plane_Yellow", "plane/User_Plane_purple"]
PRELOADED = (0, 1)  # the battle's loading screen asks for these planes' textures by name
CLIP_SECONDS = 6
BLUE_GLASS, AMBER_GLASS = Paint(rgb("0e78c8")), Paint(rgb("f08a1c"))


def unfold(start, end, **target):
    """Opens between two times; what opens last closes first."""
    return lambda time: pose(**target) * (ramp(time, start, end) - ramp(time, 6 - end * 1.5, 6 - start * 1.5))


def ember():
    """A swept-wing fighter whose wings split into a cross."""
    body = loft([(-7.6, .7, .5), (-5, 1.8, 1.2), (0, 2.1, 1.5), (4, 1.7, 1.3), (8, 1.15, .85, -.1),
                 (10.4, .7, .5, -.25), (13, 0, 0, -.45)], [SLATE, HULL, HULL, HULL, HULL, RED])
    body = body.marked(decal([(0, 10.4), (.3, 10.4), (.62, 6), (0, 6)], DARK),
                       stripe([(1.75, 1), (1.4, 5), (.85, 9)], RED, .3), ribs(-3, 2, 6, 8.6))
    spine = loft([(-8.4, 0, 0, -.5), (-5.5, .7, .6), (-1, 1.05, .9), (2.2, .7, .6)], RED, z=1.05)
    spine = spine.marked(stripe([(0, -5.6), (0, -3.2)], ICE), vents(0, -2.4, .4, 4), ribs(-2.9, 0))
    glove = plate([(1, 7), (2.6, 3.4), (4.9, 1), (4.9, -5.6), (1, -6.6)], SILVER, -.2, .45, .5, SLATE)
    cowl = armour([(2, 2.6), (3.9, 1.4), (4, -3.2), (3, -4.6), (2, -3.6)], HULL, .75, .75, .45)
    cowl = cowl.marked(decal([(1.8, 2.8), (4.2, 1.6), (4.2, 0), (1.8, 1.1)], RED), vents(2.55, -2.9, .9, 4), ribs(-.7))
    canard = plate([(1, 8.4), (4.1, 5.6), (4.3, 4.4), (1.2, 5.3)], RED, 0, .16, .28, HULL)
    hull = (body + spine + canopy(1.4, 6.2, 1, 1, BLUE_GLASS)
            + (glove + cowl + canard + engine(3, -8, 1.2, 11.4, SILVER, ICE, -.1, RED)
               + fin([(0, -2.5), (1.7, -5.6), (1.7, -6.8), (0, -6)], RED, 2.4, -1, 160)).paired())
    wing = plate([(4, 1.8), (10.6, -3.4), (10.6, -6.6), (7, -5.4), (4, -5.8)], HULL, -.35, .28, .45)
    wing = wing.marked(decal([(8.4, -1.4), (10.8, -3.2), (10.8, -6.8), (9.6, -6.4), (9.6, -4)], RED),
                       decal([(4, -3.4), (7, -3.1), (9.3, -4.1), (9.3, -6.4), (7, -5.6), (4, -6)], SLATE),
                       stripe([(4.6, -4.1), (7, -3.8), (8.9, -4.6)], ICE, .26),
                       stripe([(4.8, -.2), (7.2, -2)], RED, .7),
                       seams([(6, -4.3), (6, -5.6)], [(7.8, -4.5), (7.8, -5.8)]))
    wing += loft([(-8.2, 0), (-6.6, .42), (-6.1, .5), (-2.2, .5), (-1.4, .42), (1.4, 0)], [ICE, DARK, RED, HULL, RED],
                 10.7, -.35)
    blade = plate([(4, 2.4), (5.8, 1.4), (10.3, -4.6), (6.2, -2.2), (4, -1.8)], RED, .3, .2, .3)
    blade = blade.marked(stripe([(4.6, 1.1), (5.6, .5), (7.9, -2.5)], HULL, .38), vents(4.8, -1.3, .8, 2))
    tail = fin([(0, -2.6), (3.4, -6.8), (3.6, -8.8), (0, -6.9)], RED, 3.2, .9, 28,
               decal([(2.2, -4), (2.8, -4), (2.8, -9), (2.2, -9)], HULL), stripe([(.5, -6.5), (1.9, -7.3)], ICE, .2))
    return [Part("hull", hull),
            Part("guns", gun(4.8, -3.8, 9.6, ICE, -.7).paired(), motion=unfold(1, 1.8, move=(0, 3, 0))),
            *both_sides("wing", wing, (4.2, -1, -.35), unfold(.1, 1.1, move=(.7, -.3, 0), turn=(0, 17, -12))),
            *both_sides("blade", blade, (4.4, .6, .3), unfold(.3, 1.5, move=(.9, -.2, .3), turn=(0, -24, 66), grow=.12)),
            *both_sides("tail", tail, (3.2, -4, .9), unfold(.7, 1.7, move=(0, -1, 0), turn=(0, 16, 10)))]


def tempest():
    """A twin-boom gunship: the booms part, the cannon run out and the rocket bays slide open."""
    body = loft([(-4.6, .9, .7), (-2.5, 2, 1.4), (2, 2.2, 1.6), (5.5, 1.6, 1.1), (7.4, .9, .6, -.2), (8.4, 0, 0, -.3)],
                [SLATE, HULL, HULL, BLUE, DARK])
    body = body.marked(ribs(-.8, 3.6), stripe([(1.75, -2), (1.85, 2), (1.4, 5)], BLUE, .45))
    spar = plate(symmetric([(2, 2.6), (6, 1.4), (6, -3), (2, -3.6)]), SLATE, 0, .5, .5)
    spar = spar.marked(vents(2.5, -2.2, 2.6, 5, ICE, .7))
    tailplane = plate(symmetric([(0, -5.6), (5.6, -6.4), (5.6, -8.2), (0, -7.6)]), HULL, .9, .18, .3)
    tailplane = tailplane.marked(decal([(0, -6.9), (6, -7.5), (6, -9), (0, -9)], BLUE), seams([(1.6, -5), (1.6, -9)]))
    hull = (body + spar + tailplane + canopy(1, 5.2, 1.15, 1.1, AMBER_GLASS) + eye(0, -1.2, 1.5, .7, ICE, BLUE)
            + jet(0, -5, 1, 2.5, SLATE, ICE) + gun(1, 4, 5.2, ICE, -.7, .2).paired())
    boom = loft([(-4.6, 1.3, 1.2), (-3.2, 1.85, 1.7), (3.2, 1.85, 1.7), (5.8, 1.4, 1.25), (6.4, 1.15, 1),
                 (5.9, .8, .7)], [SLATE, BLUE, HULL, DARK, ICE], 5)
    boom = boom.marked(decal([(4.6, -3.2), (5.4, -3.2), (5.4, 3.2), (4.6, 3.2)], HULL), ribs(-1.4, 1.4),
                       vents(4.4, 3.7, 1.2, 4), stripe([(5, -2.6), (5, .8)], ICE),
                       stripe([(3, 2.5), (7, 2.5)], GOLD, .3))
    boom += fin([(0, -3.6), (2.9, -6.4), (2.9, -8.6), (0, -7.2)], BLUE, 5, 1, 14,
                decal([(2, -4), (3, -4), (3, -9), (2, -9)], HULL))
    boom += engine(5, -8, 1.3, 7, SILVER, ICE)
    rockets = join(loft([(-1, .3), (2.3, .3), (3.3, 0)], [HULL, FIRE], x, -.3, 4) for x in (7.5, 8.4, 9.3))
    wing = plate([(6, 2), (10.6, 1.4), (10.6, -2.8), (6, -4.6)], HULL, 0, .36, .45)
    wing = wing.marked(decal([(7, .9), (9.8, .7), (9.8, -1.8), (7, -1.8)], DARK), seams([(8.6, -2.2), (8.6, -4)]),
                       *(stripe([(x, -1.4), (x, .5)], ICE, .4) for x in (7.6, 8.4, 9.2)))
    wing += plate([(10, 2), (10.5, 4.2), (11.6, 1.4), (11.6, -3), (10.7, -5), (10, -3)], BLUE, .1, .55, .4).marked(
        stripe([(10.8, -2.4), (10.8, 1)], HULL, .35), lamp(10.75, 1.9, .22, ICE))
    wing += rockets
    hatch = plate([(6.8, -3.8), (6.8, .2), (8.4, 1.3), (9.9, .8), (9.9, -1.5)], BLUE, .6, .18, .3, HULL)
    hatch = hatch.marked(stripe([(7.6, -2), (7.6, -.2), (8.5, .4)], GOLD, .3), vents(8.3, -1.3, .8, 3))
    spread = unfold(0, .9, move=(1.5, 0, 0))
    return [Part("hull", hull),
            *both_sides("boom", boom + wing, (5, 0, 0), spread),
            *both_sides("hatch", hatch, (8.4, 0, .6),
                        together(spread, unfold(.6, 1.7, move=(-.2, -3.6, .3), turn=(0, -12, 52), grow=.25))),
            *both_sides("cannon", gun(5, -.6, 10.4, ICE, 0, .42), (5, 0, 0),
                        together(spread, unfold(.9, 1.7, move=(0, 3.8, 0))))]


def solaris():
    """A needle with forward-swept wings: the nose splits round a lance, and rays fan out behind."""
    body = loft([(-5.5, 1.2, 1), (-3, 1.75, 1.3), (1, 1.4, 1.15), (5.5, .9, .8), (7.5, .4, .4)],
                [DARK, YELLOW, YELLOW, DARK])
    body = body.marked(decal([(0, -5), (.55, -5), (.4, 7), (0, 7)], DARK), stripe([(0, -4.4), (0, -1.6)], SUN),
                       ribs(-1, 3))
    lance = loft([(6, .26), (12, .22), (14.2, 0)], [FIRE, hotter(SUN)], sides=4)
    root = plate([(1, 2.4), (3.6, -1.6), (4.2, -6), (1, -5.4)], SLATE, -.1, .4, .4)
    root = root.marked(vents(1.7, -1.2, .8, 3, FIRE, rake=-.5))
    hull = body + lance + canopy(-1, 5.8, .85, .85, BLUE_GLASS) + engine(0, -8, 1.45, 4.6, HULL, FIRE, trim=DARK)
    side = root + jet(2.7, -6.6, .7, 5, HULL, FIRE, .35)
    side += fin([(0, -3.6), (2.8, -7.6), (2.8, -9.4), (0, -6.8)], YELLOW, 1, .9, 32,
                stripe([(2, -5), (2, -9)], DARK, .5))
    hull += side.paired()
    prong = plate([(.02, 15.4), (.02, 5.4), (.9, 3.6), (1.5, 6.6)], YELLOW, 0, .45, .3, HULL)
    prong = prong.marked(stripe([(.2, 8.2), (1.4, 7.2)], DARK, .35), stripe([(.2, 9), (1.4, 8)], DARK, .2))
    prong += plate([(1, 7.2), (3.2, 4.2), (3.1, 3.3), (1, 4.8)], DARK, 0, .14, .2, YELLOW)
    wing = plate([(3, -.8), (5.4, -1.4), (10.2, 2.6), (10.4, .2), (6.4, -5.6), (3, -5.8)], YELLOW, .15, .26, .36, HULL)
    wing = wing.marked(decal([(3, -4.6), (6, -4.5), (10.6, 1.4), (10.8, 0), (6.5, -6), (3, -6)], DARK),
                       stripe([(4.2, -5), (6.15, -4.95), (9.3, -.6)], FIRE, .22), seams([(5.4, -1.4), (6, -4.5)]),
                       stripe([(7.2, .6), (8.4, -1.3)], HULL, .6))
    wing += loft([(-2.4, 0), (-.8, .36), (2.4, .36), (5, .14), (6.4, 0)], [FIRE, DARK, HULL, SUN], 10.5, .15)
    ray = plate([(2.6, -4.6), (5.6, -5), (9.6, -.8), (5.4, -3)], HULL, -.4, .12, .25, FIRE)
    ray = ray.marked(stripe([(4, -4.2), (5.6, -4), (7.6, -2.4)], YELLOW, .4))
    rays = ray + ray.turned(z=-26, about=(3, -4.4, 0)).scaled((.8, .8, 1)).moved(0, -.4, -.3)
    return [Part("hull", hull),
            *both_sides("prong", prong, (.7, 4, 0), unfold(.8, 1.7, move=(.7, .6, 0), turn=(0, 0, -5))),
            *both_sides("wing", wing, (3.2, -3.6, 0), unfold(0, 1.1, move=(.6, 1.4, 0), turn=(0, -8, 14))),
            *both_sides("rays", rays, (3, -4.4, -.4), unfold(.3, 1.5, move=(1, 0, 0), turn=(0, 0, -30), grow=.3))]


def eclipse():
    """The flagship, a crescent round a captive star: its horns open, its plumes spread and its halo rises."""
    body = loft([(-7.4, .8, .6), (-4, 2.3, 1.3), (0, 2.5, 1.5), (4.5, 1.6, 1.2), (9, .85, .6), (12.6, 0, 0, -.3)],
                [DARK, NIGHT, NIGHT, VIOLET, GOLD])
    body = body.marked(stripe([(2, 0), (1.25, 4.5), (.6, 9)], GOLD, .24), ribs(-5.4, 2, 7))
    mantle = plate([(1, 4.6), (3.2, 6.6), (3.4, 2.4), (5.6, -.4), (5, -5), (1, -6)], HULL, .1, .55, .45, SILVER)
    mantle = mantle.marked(decal([(2.4, 7), (3.6, 7), (3.6, 3), (2.2, 2)], VIOLET), vents(3.7, -3.6, 1, 5, rake=.3),
                           seams([(2, 1.2), (4.6, .8)]))
    hull = (body + canopy(2.2, 5.6, .9, .95, Paint(rgb("19c8e8"))) + eye(0, -1.6, 1.6, 1.15, PINK, GOLD)
            + engine(0, -8.4, 1.1, 4, NIGHT, PINK, trim=GOLD)
            + (mantle + engine(3, -7.6, .95, 8, NIGHT, PINK, -.5, GOLD, 6)
               + fin([(0, -3.6), (2.4, -7), (2.6, -9.6), (0, -6.4)], VIOLET, 1.5, .7, 30, rim=GOLD)).paired())
    crescent = [(4.4, .6), (7, 1), (8.6, 3.4), (8.4, 8.8), (11, 4), (11.4, -.6), (9, -4.4), (4.4, -5.4)]
    horn = plate(crescent, VIOLET, .1, .42, .42, GOLD)
    horn = horn.marked(decal([(4, -3.2), (8.2, -2.6), (10, 0), (9.9, 4), (11.5, 4), (12, -1), (9, -5), (4, -6)], NIGHT),
                       stripe([(5.4, -3.9), (8.5, -3.2), (10.35, -.2), (10.1, 3.4)], PINK, .3),
                       seams([(8.4, 3), (10, 2.4)], [(7.8, 1.6), (9.6, -.6)]))
    horn += armour([(5, -.2), (7.3, .2), (8.9, 2), (8, -1.6), (5, -2.5)], HULL, .5, .3, .25).marked(
        lamp(6.7, -.9, .4, PINK))
    horn += gun(6.2, -1, 7, PINK, -.4, .22)

    def plume(length, z):
        outline = [(3.6, -3.4), (6, -3), (4 + length, -4.2), (6.4, -5)]
        return plate(outline, HULL, z, .13, .25, VIOLET).marked(stripe([(5.6, -4), (2.4 + length, -4.15)], PINK, .3))

    plumes = plume(6.4, -.5).turned(z=-12, about=(4, -4, 0)) + plume(5.4, -.8).turned(z=-40, about=(4, -4, 0))
    halo = (hoop(2.5, .5, .25, [GOLD, PINK, DARK], z=1.5)
            + plate([(2.5, -.35), (3.6, 0), (2.5, .35)], GOLD, 1.6, .1, .12).around(6)).moved(y=-1.6)
    return [Part("hull", hull),
            Part("halo", halo, (0, -1.6, 1.5), unfold(.5, 2, move=(0, 0, 1.3), turn=(0, 0, 180), grow=.55)),
            *both_sides("horn", horn, (4.6, -2, 0), unfold(0, 1.2, move=(.9, 2.2, 0), turn=(0, -10, -16))),
            *both_sides("plumes", plumes, (4, -4, -.5), unfold(.4, 1.6, move=(1, -.4, 0), turn=(0, 8, 2), grow=.5))]


@cache
def plane_model(plane_id):
    return Model((ember, tempest, solaris, eclipse)[plane_id](), 16, CLIP_SECONDS)


@recipe(each=range(len(FILES)))
def plane(out, plane_id):
    out.write(f"{FILES[plane_id]}.c3b", glb(plane_model(plane_id)))
    if plane_id in PRELOADED:
        out.write(f"{FILES[plane_id]}.png", texture_png(plane_model(plane_id)))

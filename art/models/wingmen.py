"""The wing planes: small drones that echo the plane they escort."""
from kit.mesh import armour, loft, plate, symmetric
from kit.mesh_files import write_rigid
from kit.mesh_model import Model
from kit.mesh_rig import Part
from kit.package import recipe
from models.fittings import (BLUE, DARK, FIRE, GOLD, HULL, ICE, PINK, RED, SILVER, SLATE, SUN, VIOLET, YELLOW, eye, jet,
                             lamp, stripe)
from models.planes import FILES, NIGHT


def spark():
    body = loft([(-3.6, 0), (-2.4, .55), (-1.2, 1.05, .8), (1.6, .75, .6), (4.2, 0)], [ICE, SLATE, HULL, RED])
    wing = plate([(.6, 1.4), (3.3, -1.2), (3.6, -3.2), (.6, -1.8)], RED, 0, .2, .25, HULL)
    side = wing.marked(stripe([(1.5, -.4), (2.7, -1.5)], HULL, .4))
    return body.marked(stripe([(0, -.4), (0, 1.1)], ICE, .55)) + side.paired()


def squall():
    spar = plate(symmetric([(0, 1.8), (2.6, .2), (2.6, -1.4), (0, -2)]), HULL, 0, .35)
    pod = loft([(-3.4, 0), (-2.3, .6), (-1.5, 1), (1.2, 1), (1.9, .4), (3.4, .3)], [ICE, SLATE, BLUE, HULL, SILVER],
               2.4)
    return spar + eye(0, 0, .5, .6, ICE, BLUE, 6) + pod.marked(stripe([(2.4, -1), (2.4, .6)], HULL, .4)).paired()


def glint():
    body = loft([(-3.6, 0), (-2.4, .5), (-1.2, .85, .7), (1, .55, .5), (5, 0)], [FIRE, DARK, YELLOW, HULL])
    wing = plate([(.5, -.4), (1.8, -.4), (3.6, 2.2), (2.6, -2), (.5, -2.2)], YELLOW, 0, .2, .22, HULL)
    side = wing.marked(stripe([(1, -1.7), (2.3, -1.5), (2.8, 0)], DARK, .35))
    return body.marked(stripe([(0, -.8), (0, .8)], SUN, .4)) + side.paired()


def umbra():
    horn = plate([(.6, .6), (2, 1), (2, 3.8), (3.6, .6), (2.8, -1.8), (.6, -1.8)], VIOLET, 0, .25, .25, GOLD)
    keel = armour(symmetric([(0, 2.8), (1.3, 0), (.8, -2)]), HULL, .1, .4)
    return (horn.marked(lamp(2.5, -.1, .35, PINK)).paired() + keel + eye(0, -.3, .7, .6, PINK, GOLD, 6)
            + jet(0, -2.4, .7, 3.6, NIGHT, PINK, -.2))


def wingman_model(plane_id):
    return Model([Part("hull", (spark, squall, glint, umbra)[plane_id]())], 8)


@recipe
def wingmen(out):
    for plane_id, name in enumerate(FILES):
        write_rigid(out, f"{name}_LJ", wingman_model(plane_id))

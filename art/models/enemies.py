"""The ordinary enemies. Red ones are all blades, blue ones are machines, violet ones are creatures, green is armour."""
from kit.mesh import armour, hoop, join, lathe, loft, plate, symmetric
from kit.mesh_files import texture_png, write_rigid
from kit.mesh_model import Model
from kit.mesh_rig import Part
from kit.package import recipe
from models.fittings import (AZURE, BLACK, BONE, DARK, FIRE, GOLD, GREEN, ICE, LIME, ORCHID, PINK, RED, SILVER, SLATE,
                             STEEL, SUN, VIOLET, claw, darker, decal, eye, gun, hazard, jet, lamp, ribs, seams, stripe,
                             turret, vents)


def raider():
    """A dart between two forward blades, with one burning eye."""
    body = loft([(-3.2, .6, .5), (-1.4, 1.35, 1), (1, 1.1, .85), (2.6, .55, .45), (4.4, 0)], [SLATE, SILVER, RED, RED])
    body = body.marked(stripe([(0, 3.9), (0, 2.2)], SUN, .3), ribs(-.5), vents(0, -2.5, .7, 3))
    spar = plate([(.8, .6), (3, .2), (3.4, -1.8), (.8, -2.4)], STEEL, 0, .22, .25).marked(vents(1.9, -1.4, .7, 3))
    blade = plate([(2.5, -.6), (2.6, 4.6), (4.3, .2), (4, -3.6)], RED, .3, .34, .36, darker(RED, .3))
    blade = blade.marked(stripe([(3.55, -1.4), (3.5, .1), (3, 1.8)], BONE), stripe([(3.4, -3), (3.5, -1.9)], FIRE, .3))
    return body + eye(0, .2, .95, .55, FIRE, DARK, 6) + (spar + blade + jet(1.3, -3.1, .55, 2.8, RED, FIRE, .35)).paired()


def sentry():
    ball = lathe([(0, -1.2), (1.9, -.3), (2, .3), (1.3, 1.1), (0, 1.1)], [SLATE, SLATE, SILVER, SILVER])
    shield = plate([(2.1, 3.4), (3.6, 2.2), (4.3, 0), (3.6, -2.2), (2.1, -3.4), (2.8, -1.2), (2.8, 1.2)], AZURE, .2, .4,
                   .3)
    axle = plate(symmetric([(3, .55), (3, -.55)]), STEEL, 0, .25, .2)
    ball += eye(0, .1, 1.2, .75, FIRE) + eye(0, -.1, 1.1, .6, ICE, sides=8).turned(x=180)  # and a lamp beneath
    return (ball + axle + gun(0, 1.2, 2.8, FIRE, -.1, .24) + jet(0, -2.6, .7, 1.8, AZURE, ICE)
            + shield.marked(stripe([(3.25, -1.3), (3.55, 0), (3.25, 1.3)], BONE, .3)).paired())


def wasp():
    body = loft([(-4.8, 0), (-3.2, .85), (-1.8, 1.15), (-.5, .45), (.5, 1.1), (1.7, .6), (2.3, .9), (3.3, .2)],
                [PINK, ORCHID, ORCHID, SLATE, BONE, DARK, ORCHID])
    body = body.marked(*(stripe([(0, y - .2), (1.3, y + .2)], BLACK, .35) for y in (-2.7, -1.8)),
                       lamp(.45, 2.55, .3, LIME))
    fore = plate([(.7, 1), (2.8, 2.2), (4.5, 1.2), (2.9, -.1)], ORCHID, .4, .16, .22, BONE)
    hind = plate([(.6, .2), (2.8, -.5), (3.9, -3), (1.8, -1.9)], VIOLET, .1, .16, .22, BONE)
    side = fore.marked(stripe([(1.8, 1), (3.4, 1.15)], PINK)) + hind
    side += claw([(.5, 2.7), (1.1, 3.5), (.5, 4.6)], .3, BONE)
    return body + side.paired()


def hammerhead():
    body = loft([(-4.8, 1, .7), (-2.5, 2, 1.3), (1, 1.4, 1.1), (4, 1.1, .8)], [SLATE, SILVER, STEEL])
    body = body.marked(vents(0, 1.4, .7, 3))
    head = plate(symmetric([(0, 5.8), (3.4, 5), (5.9, 3.2), (5.6, 1.4), (3.4, 2.9), (0, 2.8)]), RED, .4, .6, .5)
    head = head.marked(stripe([(0, 4.7), (1.6, 4.4)], SUN, .45), stripe([(2.7, 5.4), (2.3, 2.6)], BONE, .45),
                       seams([(4, 4.8), (3.6, 2.8)]), lamp(4.8, 3.1, .28, FIRE))
    wing = plate([(1.4, .4), (4.4, -1.6), (5.4, -5.6), (1.4, -3.6)], RED, -.1, .28, .35)
    wing = wing.marked(stripe([(3.7, -1.9), (4.4, -4.4)], BONE, .4))
    return body + head + turret(0, -1.7, 1.2, 1.05, RED, FIRE) + (
        wing + jet(2.1, -4.7, .85, 4.6, SILVER, FIRE, .4) + gun(3.9, 2.4, 4.4, FIRE, -.3)).paired()


def rotor():
    body = loft([(-4, .8, .6), (-2, 1.5, 1.1), (2.4, 1.7, 1.2), (4.4, .8, .6)], [SLATE, SILVER, AZURE])
    body = body.marked(stripe([(0, 3.4), (.8, 3)], FIRE, .5), vents(0, -2.8, .6, 3), ribs(1.6))
    vanes = armour([(0, -.2), (1.7, -.5), (1.7, .4), (0, .2)], SILVER, 0, .15, .1).around(3).moved(3.9, -.2)
    duct = hoop(2, .95, .7, [AZURE, BONE, DARK], 3.9, -.2, sides=10).marked(stripe([(5.2, -.2), (6.6, -.2)], GOLD, .7))
    duct += lathe([(0, -.3), (1.7, -.1), (1.1, -.05), (.5, 0), (0, .6)], [DARK, DARK, ICE, SLATE], 3.9, -.2, 6) + vanes
    duct += eye(3.9, .2, .35, .55, ICE, sides=6).turned(x=180)  # the fan's hub, seen from beneath
    return (body + eye(0, .1, 1.2, .65, FIRE, AZURE, 6) + jet(0, -4.6, .8, 2, SLATE, ICE)
            + (duct + gun(1.2, 2, 4, FIRE, -.3, .22)).paired())


def manta():
    body = loft([(-7, 0), (-5.8, .55, .3), (-4.6, .2), (-2.4, .7, .6), (.6, 1.7, 1.3), (3, 1.1, .8), (3.9, .4, .3)],
                [PINK, PINK, BONE, SLATE, BONE, SLATE], z=.2).marked(lamp(.6, 3.1, .3, LIME), ribs(-1.6, -.8, 1.9))
    wing = plate([(.8, 3.2), (3.6, 2.6), (6.5, -1.8), (4.2, -.9), (3.6, -3), (2.2, -1.8), (.6, -3.2)], ORCHID, 0, .38,
                 .42)
    wing = wing.marked(stripe([(1.6, 2.2), (3.2, 1.8), (5, -.6)], BONE, .4),
                       seams([(2, 1.6), (3.4, -2)], [(2.8, 1.6), (4.2, -.9)]), lamp(3.3, .2, .42, PINK),
                       lamp(2.2, -.5, .3, PINK))
    side = wing + claw([(1.4, 2.4), (2.1, 4.2), (1.2, 6.2)], .5, BONE)
    return body + eye(0, .5, 1.3, .6, PINK, VIOLET, 6) + side.paired()


def destroyer():
    deck = plate(symmetric([(1.1, 8.6), (4, 0), (7.4, -2.4), (7.4, -5), (3.4, -6)]), STEEL, 0, .6, .6, SLATE)
    deck = deck.marked(vents(4.2, -4.4, 1.3, 4, FIRE), seams([(2, -1), (4.4, -1)]),
                       stripe([(0, 3.6), (0, 7.8)], FIRE, .6))
    prow = plate([(.7, 2), (.9, 9.6), (2.6, 6), (4.5, -.4), (2.6, .2)], RED, .55, .45, .4)
    prow = prow.marked(stripe([(1, 5.2), (3, 4.2)], BONE, .5), ribs(2.4))
    blade = plate([(5.9, -2.4), (7.2, 3.2), (8.4, -2.6), (7.6, -7.4), (6.2, -5.6)], RED, .5, .55, .45)
    blade = blade.marked(stripe([(7.2, -4.8), (7.2, -1)], BONE, .45))
    bridge = loft([(-6.6, 1, .7), (-4.6, 2, 1.5), (-1.4, 1.8, 1.5), (.4, 1, .8)], [SLATE, SILVER, RED], z=.6)
    bridge = bridge.marked(stripe([(0, -.9), (1, -1.2)], SUN, .45), vents(0, -5.9, .7, 3))
    side = prow + blade + turret(3.9, -1.9, .8, .9, SILVER, FIRE) + jet(2.9, -6.9, 1.05, 4, RED, FIRE, .5)
    return deck + bridge + eye(0, -3.1, 2, .7, FIRE, RED, 6) + gun(0, .2, 4, FIRE, 1) + side.paired()


def carrier():
    deck = plate(symmetric([(2.4, 2.6), (5, 1.6), (5, -4), (2, -5.2)]), STEEL, 0, .5, .45, SLATE)
    deck = deck.marked(hazard(0, 1.5, 4))
    hull = loft([(-6, 1.2, .8), (-4.4, 2, 1.4), (2.6, 2, 1.4), (6.2, 1.3, .8), (7.4, .7, .3)],
                [SLATE, AZURE, BONE, AZURE], 5)
    hull = hull.marked(decal([(4.3, -3.6), (5.7, -3.6), (5.7, 5.6), (4.3, 5.6)], DARK),
                       vents(4.75, 1.4, .5, 5, FIRE, .85), ribs(-2, .4))
    dome = lathe([(2.7, .3), (2.4, 1.2), (1.7, 1.4), (1.4, 1.9), (0, 1.9)], [AZURE, BONE, ICE, SLATE], 0, -1.5)
    vane = plate([(6.6, .6), (8.4, -1), (8.4, -4.4), (6.6, -3.6)], BONE, 0, .22, .25)
    vane = vane.marked(stripe([(7.7, -1.4), (7.7, -3.5)], AZURE, .5))
    side = hull + vane + turret(5, -1.8, 1.4, .95, SILVER, FIRE) + gun(1.1, 1.6, 4.2, FIRE, -.2, .3)
    side += jet(5, -6.8, 1.1, 2.4, SLATE, ICE)
    return deck + dome + eye(0, -1.5, 2, .7, FIRE) + side.paired()


def scorpion():
    body = loft([(-8.6, 0), (-7, .9, .6), (-5.8, .5), (-3.6, 1.3, .9), (0, 2.6, 1.4), (3, 1.9, 1.1), (4.6, .7, .4)],
                [PINK, BONE, SLATE, SLATE, SLATE, BONE]).marked(lamp(.75, 3.6, .36, LIME))
    scale = armour(symmetric([(0, 1.5), (2.5, .9), (2.7, -.9), (0, -1.5)]), ORCHID, 0, .6, .6)
    scale = scale.marked(stripe([(1.4, .5), (1.6, -.4)], BONE))
    shell = join(scale.scaled(size).moved(0, y, z)
                 for y, z, size in ((1.2, 1, 1), (-1.3, .8, .88), (-3.3, .6, .62), (-4.9, .35, .42)))
    pincer = plate([(4.2, 2.6), (4.4, 5), (3.2, 8.6), (6.4, 6.8), (7.9, 3.8), (6.4, 1.2)], ORCHID, .3, .6, .5)
    pincer = pincer.marked(stripe([(6.7, 3.6), (5.7, 6.1)], BONE, .45), lamp(5.6, 3.3, .5, PINK))
    legs = join(claw([(1.4, y), (4.8 - k * .6, y - .2), (7.6 - k * 1.5, y - 2.8)], .55, BONE)
                for k, y in enumerate((-.2, -1.9, -3.5)))
    side = pincer + legs + claw([(1.6, 1.4), (3.8, 1.4), (6, 3)], .8, STEEL)
    side += claw([(4.6, 3.2), (3.1, 4.6), (2.4, 7)], .5, BONE)
    return body + shell + eye(0, 1.2, 1.7, .7, PINK, sides=6) + side.paired()


def beetle():
    body = loft([(-6, 1.6, .8), (-3, 3.2, 1.3), (2, 3, 1.5), (4.8, 1.8, 1), (5.6, .8, .5)],
                [SLATE, DARK, SILVER, SLATE])
    body = body.marked(vents(0, -4.6, .6, 7, LIME, .8), stripe([(.4, 4.3), (1.3, 3.8)], FIRE, .5))
    outline = [(.7, 2.2), (4.2, 3), (6.6, .6), (6.8, -3.4), (4, -7), (1.2, -5.4)]
    case = plate(outline, GREEN, .7, 1.1, 1.1, darker(GREEN, .12))
    case = case.marked(stripe([(2, -3.6), (3.8, -4.8), (5.4, -2.8)], GOLD, .5), vents(2.2, -2.6, 2.6, 2, pitch=.55),
                       seams([(1, -1.4), (7, -1.4)]))
    spikes = join(claw([(5.6, y), (7.4, y + .2), (8.5, y + 1.8)], .5, BONE) for y in (-3.6, -1.4, .8))
    return body + gun(0, 3.4, 4.6, FIRE, .2, .4) + (
        case + spikes + turret(3.7, .2, 2, 1, SILVER, FIRE) + claw([(1.4, 4), (3.2, 6.2), (1.6, 9)], .75, GOLD)
        + jet(1.5, -6.6, .9, 2.6, SLATE, LIME)).paired()


ENEMIES = {"hong_xiao": raider, "lan_xiao": sentry, "zi_xiao": wasp,
           "hong_zhong": hammerhead, "lan_zhong": rotor, "zi_zhong": manta,
           "hong_da": destroyer, "lan_da": carrier, "zi_da": scorpion, "lv_da": beetle}


def enemy_model(name):
    return Model([Part("hull", ENEMIES[name]())], 12)


@recipe(each=ENEMIES)
def enemy(out, name):
    write_rigid(out, f"plane/diji_{name}", enemy_model(name))


@recipe
def spare_texture(out):
    """The battle's loading screen asks for this name, though no model wears it."""
    out.write("plane/diji02_v002_128.png", texture_png(enemy_model("lan_xiao")))

"""The animated treasure chest and the two gift icons, with their captions.

Times are written as the player sees them, and then scaled by the speed at which the game plays the movement.
"""
from interface import treasure
from interface.emblems import jet
from interface.style import ICE, caption, rays, sparkle
from kit.package import recipe
from kit.paint import Canvas
from kit.palette import AMBER, CYAN, GOLD, VIOLET, mix
from kit.skeleton import NOTHING, Rig, key, still, track

CHEST_SPEED, ICON_SPEED = .5, .25
ICON_LOOP = 3
SPARKS = ((-40, 34), (42, 18), (-6, 52), (24, 44), (-46, -8))  # from the middle of the chest or box

# The result screen centres a chest 35 above the middle of its touch rectangle.
CHEST_AT = (0, -35)
# The battle takes touches on the icon in a box of 120 x 100, at (54, 15) in these bounds; the icon is centred in it.
TYCOON_BOUNDS, TYCOON_AT = (-114, -73, 228, 146), (0, -8)


def part(draw, *args, size=128):
    """A picture centred on the origin that `draw` works about."""
    c = Canvas(size, size)
    with c.at(size / 2, size / 2):
        draw(c, *args)
    return c.picture()


def radiance(c, colour):
    rays(c, 0, 0, 86, colour, 12, 1), c.glow(0, 0, 80, colour, .9)


def play(rig, name, seconds, speed, tracks, loop=False):
    def scaled(poses):
        return [pose | {"time": round(pose["time"] * speed, 4)} for pose in poses]
    rig.movement(name, seconds * speed, {bone: scaled(poses) for bone, poses in tracks.items()}, loop)


def add_sparks(rig):
    spark = part(sparkle, 0, 0, 14, size=40)
    for k in range(len(SPARKS)):
        rig.bone(f"spark_{k}", spark, parent="root")


def twinkling(seconds, count=len(SPARKS)):
    def twinkle(start, place):
        return track(key(start, position=place, scale=0, ease="out"), key(start + .25, scale=1, rotation=45, ease="in"),
                     key(start + .55, scale=0, rotation=90))
    return {f"spark_{k}": twinkle(k * (seconds - .6) / count, SPARKS[k]) for k in range(count)}


def turning_rays():
    """Twelve rays look the same after any twelfth of a turn, so the loop has no seam."""
    return track(key(0, rotation=0), key(ICON_LOOP, rotation=60))


def hop():
    """A crouch, a jump and a landing, once a loop."""
    return track(key(0), key(1.5, ease="out"), key(1.7, scale=(1.08, .9), position=(0, -4), ease="out"),
                 key(1.92, scale=(.96, 1.06), position=(0, 9), rotation=-4, ease="in"),
                 key(2.14, scale=(1.06, .94), position=(0, -2), rotation=2, ease="back"),
                 key(2.5, scale=1, position=(0, 0), rotation=0))


def chest_waiting():
    breath = track(key(0, ease="inOut"), key(1, position=(0, 3), ease="inOut"), key(2, position=(0, 0)))
    return {"root": still(position=CHEST_AT), "box": breath, "body": still(), "lid": still(), **twinkling(2, 2)}


def thrown(start, x, y):
    return track(key(start, scale=0, ease="out"), key(start + .4, position=(x * 1.2, y + 26), scale=1.2, rotation=90),
                 key(start + .8, position=(x * 1.4, y + 32), scale=0, rotation=180))


def chest_opening():
    burst = .3
    rattle = [key(.05 * k, rotation=5 * (-1) ** k, scale=(1 + .02 * k, 1 - .03 * k)) for k in range(1, 6)]
    hidden = key(0, display=NOTHING, ease="hold")
    return {
        "root": still(position=CHEST_AT),
        "box": track(key(0), *rattle, key(burst + .06, rotation=0, scale=(.94, 1.12), ease="back"), key(.7, scale=1)),
        "rays": track(key(burst, position=(0, 14), scale=0, ease="out"), key(.55, scale=1.25, rotation=20, ease="out"),
                      key(1.1, scale=.9, rotation=40, opacity=190)),
        "lining": track(hidden, key(burst, display=0, scale=(1, .6), ease="back"), key(.55, scale=1)),
        "gold": track(hidden, key(burst, display=0)),
        "body": still(),
        "lid": track(key(0, ease="hold"), key(burst, display=NOTHING)),
        **{f"spark_{k}": thrown(burst, *place) for k, place in enumerate(SPARKS)},
    }


def chest_icon():
    return {"root": still(position=TYCOON_AT, scale=.92), "rays": turning_rays(), "box": hop(), "lining": still(),
            "gold": still(), "body": still(), **twinkling(ICON_LOOP)}


def pack_caption(words, lift=0, **look):
    picture = caption(words, 21, **look)
    c = Canvas(picture.shape[1], picture.shape[0] + 2 * lift)
    c.stamp(picture, c.width / 2, picture.shape[0] / 2)
    return c.picture()


@recipe
def chest(out):
    rig = Rig("tuhaojinlibao", TYCOON_BOUNDS)
    rig.bone("root")
    rig.bone("rays", part(radiance, mix(AMBER, GOLD, .6), size=176), parent="root", additive=True)
    rig.bone("box", parent="root")
    for name, draw in (("lining", treasure.chest_lid_open), ("gold", treasure.chest_gold),
                       ("body", treasure.chest_body), ("lid", treasure.chest_lid)):
        rig.bone(name, part(draw, size=136), parent="box")
    add_sparks(rig)
    play(rig, "chaozhi-close", 2, CHEST_SPEED, chest_waiting(), loop=True)
    play(rig, "chaozhi-open", 1.1, CHEST_SPEED, chest_opening())
    play(rig, "chaozhi-tubiao", ICON_LOOP, ICON_SPEED, chest_icon(), loop=True)
    rig.write(out, "animations/tuhaojinlibao.xml")
    # The game centres this caption 90 below the icon, which is further than the icon reaches.
    out.picture("ui/thjlb.png", pack_caption("TYCOON PACK", lift=24))


def escort(side):
    """A plane that rises from behind the box as it jumps."""
    low, high = (side * 34, 26), (side * 42, 38)
    return track(key(0, position=low, rotation=side * 28), key(1.7, ease="back"), key(2.1, position=high, ease="inOut"),
                 key(ICON_LOOP, position=low))


@recipe
def plane_pack(out):
    rig = Rig("zhizunlibao", (-68, -74, 136, 148))
    rig.bone("root")
    rig.bone("rays", part(radiance, CYAN * .8, size=176), parent="root", additive=True)
    for name, paint in (("left", VIOLET), ("right", GOLD)):
        rig.bone(name, part(jet, 0, 0, .7, paint, size=96), parent="root")
    rig.bone("box", parent="root")
    rig.bone("gift", part(treasure.gift_box), parent="box")
    add_sparks(rig)
    play(rig, "chaozhi-tubiao", ICON_LOOP, ICON_SPEED, loop=True, tracks={
        "root": still(), "rays": turning_rays(), "left": escort(-1), "right": escort(1), "box": hop(),
        "gift": still(position=(0, -12), scale=.76), **twinkling(ICON_LOOP)})
    rig.write(out, "animations/zhizunlibao.xml")
    out.picture("ui/djfjlb.png", pack_caption("PLANE PACK", fill=ICE, glow=CYAN))

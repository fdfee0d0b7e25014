"""What the ships have in common: paints, markings, engines and guns."""
import numpy as np

from kit import palette
from kit.mesh import Mark, Paint, capped, circle, inset, lathe, loft, plate, unit
from kit.palette import mix, rgb


def paints(codes):
    return [Paint(rgb(code)) for code in codes.split()]


def lights(codes):
    return [Paint(rgb(code), glows=True) for code in codes.split()]


def darker(paint, share=.45):
    return paint._replace(colour=mix(paint.colour, palette.INK, share))


def hotter(light, share=.7):
    return light._replace(colour=mix(light.colour, palette.WHITE, share))


HULL, SILVER, STEEL, SLATE, DARK, BLACK = paints("f6f9ff c4cedd 8d9bb5 515d7a 2e364c 10131f")
RED, BLUE, YELLOW, VIOLET, GREEN, GOLD = paints("ff3440 2f7dff ffbe14 9a48f0 3bd673 ffc444")
AZURE, ORCHID, NIGHT, BONE = paints("3f9bff bd62ff 41307c faf2ea")
ICE, FIRE, PINK, LIME, SUN = lights("30e4ff ff9a24 ff4fc4 b4ff3c ffe45c")


def decal(points, paint):
    return [Mark(points, paint)]


def stripe(points, paint, width=.3):
    """A line; one that glows has a white-hot middle."""
    return [Mark(points, paint, width)] + [Mark(points, hotter(paint), width * .35)] * paint.glows


def seams(*lines):
    return [Mark(points, BLACK, .09, .55) for points in lines]


def ribs(*ys):
    """Seams straight across."""
    return seams(*([(0, y), (20, y)] for y in ys))


def panel(outline, margin=0):
    corners = list(inset(outline, margin))
    return seams(corners + corners[:1])


def vents(x, y, width, count, paint=BLACK, pitch=.45, rake=0):
    """Slots from (x, y) toward the nose."""
    return [Mark([(x, y + k * pitch), (x + width, y + k * pitch + rake)], paint, pitch * .5) for k in range(count)]


def hazard(x, y, count):
    """A band of warning stripes, rightward from (x, y)."""
    slants = [[(left, y), (left + .45, y), (left + .85, y + .6), (left + .4, y + .6)]
              for left in x + .9 * np.arange(count)]
    return stripe([(x, y + .3), (x + .9 * count, y + .3)], BLACK, .6) + [Mark(slant, GOLD) for slant in slants]


def lamp(x, y, radius, light):
    return decal(circle(10, radius, x, y), light) + decal(circle(10, radius * .5, x, y), hotter(light))


def engine(x, y, r, length, paint, flame, z=0, trim=STEEL, sides=8):
    """A nacelle whose nozzle is at y, with a lit intake at the front."""
    front = y + length
    sections = [(y - r * 1.1, 0), (y - r * .4, r * .45), (y + .1, r * .68), (y, r * .82), (y + r * .9, r * .92),
                (y + r, r * 1.05), (front - r * .6, r * 1.05), (front, r * .88), (front - r * .4, r * .55),
                (front - r * .1, 0)]
    body = loft(sections, [hotter(flame), flame, BLACK, SLATE, flame, paint, trim, BLACK, flame], x, z, sides)
    return body.marked(ribs(y + length * .45, y + length * .7))


def jet(x, y, r, length, paint, flame, z=0):
    """A plain engine for small craft."""
    sections = [(y - r * 1.6, 0), (y, r * .75), (y + r * .8, r), (y + length * .75, r), (y + length, r * .4)]
    return loft(sections, [hotter(flame, .25), DARK, paint, paint], x, z)


def gun(x, y, length, light, z=0, r=.26):
    """A breech at y and a barrel with a lit muzzle."""
    sections = [(y, r * 2), (y + length * .42, r * 2), (y + length * .48, r), (y + length - r * 2, r * 1.1),
                (y + length, r * 1.1)]
    barrel = loft(sections, [SLATE, DARK, SILVER, light], x, z, 4)
    return barrel.marked(vents(x - r * 2, y + length * .2, r * 4, 3, pitch=r))


def canopy(y, length, width, z, glass):
    """A glazed cockpit from y forward, with a frame and a glint."""
    stations = [(0, .35), (.25, 1), (.6, .85), (1, .1)]
    bubble = loft([(y + length * at, width * size, width * size * .95) for at, size in stations], glass, 0, z, 8)
    glint = [(width * .22, y + length * .3), (width * .5, y + length * .3), (width * .15, y + length * .82)]
    frame = stripe([(0, y + length * .25), (3, y + length * .25)], DARK, .18)
    return bubble.marked([Mark(glint, hotter(glass, .8), 0, .7)], frame)


def fin(outline, paint, x, z, lean, *marks, rim=None):
    """A plate stood on its edge at (x, z), leaning outward by `lean` degrees. The outline is (height, y)."""
    return plate(outline, paint, 0, .14, .22, rim).marked(*marks).turned(y=lean - 90).moved(x, 0, z)


def claw(joints, width, paint, z=0):
    """A limb through three points, widest at the middle one and sharp at the last."""
    root, knee, tip = np.array(joints, float)

    def ring(centre, heading, r):
        across = unit(heading)[::-1] * (r, -r)
        return [(*centre + across, z), (*centre, z - r * .8), (*centre - across, z), (*centre, z + r * .8)]
    return capped([ring(root, knee - root, width * .6), ring(knee, tip - root, width), ring(tip, tip - knee, 0)], paint)


def eye(x, y, z, r, light, socket=DARK, sides=8):
    """A glowing lens in a raised socket."""
    steps = [(r * 1.5, z - r * .5), (r * 1.25, z + r * .25), (r, z + r * .15), (r * .55, z + r * .6), (0, z + r * .75)]
    return lathe(steps, [socket, BLACK, light, hotter(light)], x, y, sides)


def turret(x, y, z, r, paint, light):
    dome = lathe([(r * 1.1, z - r * .4), (r, z + r * .3), (r * .6, z + r * .7), (0, z + r * .7)], [DARK, paint, paint],
                 x, y, 6)
    barrel = loft([(y, r * .2), (y + r * 2.1, r * .17), (y + r * 2.4, r * .2)], [SILVER, light], x + r * .3, z + r * .4,
                  4)
    return dome.marked(lamp(x, y, r * .25, light)) + barrel + barrel.moved(x=-r * .6)

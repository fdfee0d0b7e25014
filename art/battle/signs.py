"""The signs that the HUD and the announcements share. Each is a list of outlines about two units across."""
import cairo
import numpy as np

from interface.style import mirrored
from kit.paint import Canvas, halo, regular
from kit.palette import INK, WHITE, mix


def chevron(y):
    return mirrored([(0, y - .4), (.8, y + .25), (.8, y + .7), (0, y + .08)])


BOLT = [[(.34, -1), (-.62, .16), (-.08, .16), (-.32, 1), (.62, -.24), (.08, -.24)]]
SHIELD = [mirrored([(0, -.95), (.35, -.74), (.76, -.68), (.72, .1), (.46, .6), (0, .98)]),
          mirrored([(0, -.69), (.28, -.53), (.55, -.48), (.52, .05), (.31, .46), (0, .72)]),
          mirrored([(0, -.5), (.38, -.33), (.36, .02), (0, .5)])]
CROSS = [mirrored([(.28, -.8), (.28, -.28), (.8, -.28), (.8, .28), (.28, .28), (.28, .8)])]
CHEVRONS = [chevron(-.55), chevron(.15)]
FLAME = [[(.05, -1), (.3, -.4), (.48, -.58), (.72, .2), (.55, .68), (.2, .92), (.3, .5), (0, .05), (-.3, .5),
          (-.2, .92), (-.55, .68), (-.72, .15), (-.45, -.42), (-.3, -.2)]]
ALERT = [[(0, -.9), (1, .8), (-1, .8)], mirrored([(.14, -.36), (.09, .28)]), regular(0, .53, .13, 8)]
SKULL = [mirrored([(0, -.95), (.45, -.86), (.76, -.54), (.82, -.1), (.7, .14), (.76, .36), (.44, .52), (.4, .95),
                   (.2, .95), (.18, .68), (.09, .68), (.08, .95)]),
         [(.13, -.02), (.6, -.26), (.55, .14), (.24, .2)], [(-.13, -.02), (-.6, -.26), (-.55, .14), (-.24, .2)],
         mirrored([(0, .22), (.11, .46)])]
GEM = [mirrored([(0, -1), (.6, -.2), (0, 1)])]


def glowing(outlines, radius, colour):
    """A sign in its glow. An outline inside another is a hole."""
    size = 2 * round(radius * 1.6)
    canvas = Canvas(size, size)
    canvas.c.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    for outline in outlines:
        canvas.trace(np.array(outline) * radius + size / 2)
    canvas.source(INK), canvas.c.set_line_width(radius * .08), canvas.c.stroke_preserve()
    canvas.finish([WHITE, mix(colour, WHITE, .6), colour])
    return halo(canvas.picture(), colour, radius * .17, 1.1)

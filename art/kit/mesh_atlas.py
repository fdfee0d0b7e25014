"""A model's texture: each patch laid flat in a cell of its own, and painted with its colour, marks and worn edge."""
from collections import namedtuple

import cairo
import numpy as np

from kit.mesh import area_vector, unit
from kit.palette import WHITE, mix

BORDER = 2  # texels round each patch, so that filtering never reaches its neighbour
Cell = namedtuple("Cell", "corners box")  # in texels: the patch's corners; (x, y, width, height)


def flatten(points):
    """A polygon in its own plane, anticlockwise, with its longest edge along x and no coordinate below 0."""
    edges = np.roll(points, -1, 0) - points
    along = unit(edges[np.argmax((edges * edges).sum(1))])
    flat = points @ np.array([along, np.cross(unit(area_vector(points)), along)]).T
    return flat - flat.min(0)


def shelve(shapes, density, side):
    """Cells for flat shapes at `density` texels a unit, or None if they overflow the square."""
    sizes = {patch: np.ceil(shape.max(0) * density).astype(int) + 2 * BORDER for patch, shape in shapes.items()}
    cells, x, top, bottom = {}, 0, 0, 0
    for patch in sorted(sizes, key=lambda patch: -sizes[patch][1]):
        width, height = sizes[patch]
        if x + width > side:
            x, top = 0, bottom
        cells[patch] = Cell(shapes[patch] * density + (x + BORDER, top + BORDER), (x, top, width, height))
        x, bottom = x + width, max(bottom, top + height)
        if max(x, bottom) > side:
            return None
    return cells


def lay_out(patches, density):
    """(side, cells) of the smallest power-of-two square that holds the patches at nearly the density asked for."""
    shapes = {patch: flatten(patch.points) for patch in patches}
    for side in 2 ** np.arange(5, 12):
        for share in (1, .9, .8, .7):
            if cells := shelve(shapes, density * share, side):
                return int(side), cells
    raise ValueError("the model is too large for one texture")


def affine(source, target):
    """The matrix that best takes rows of (x, y, 1) from the source's points to the target's."""
    return np.linalg.lstsq(np.c_[source[:, :2], np.ones(len(source))], target, rcond=None)[0]


def trace(context, points):
    for x, y in points:
        context.line_to(x, y)


def overlaps(points, others, margin):
    return (points.min(0) - margin < others.max(0)).all() and (points.max(0) + margin > others.min(0)).all()


def draw_mark(context, points, mark, ink):
    trace(context, points)
    if mark.paint.glows:
        for spread in (.7, .4, .2):
            context.set_source_rgba(*ink(mark.paint), .16), context.set_line_width(mark.width + spread)
            context.stroke_preserve()
    context.set_source_rgba(*ink(mark.paint), mark.alpha), context.set_line_width(mark.width)
    context.stroke() if mark.width else context.fill()


def draw_marks(context, patch, cell, ink):
    if not patch.marks or abs(unit(area_vector(patch.points))[2]) < .1:
        return
    context.transform(cairo.Matrix(*affine(patch.points, cell.corners).flat))
    for mark in patch.marks:
        for points in (np.array(mark.points), np.array(mark.points) * (-1, 1)):
            if overlaps(points, patch.points[:, :2], mark.width + .4):
                draw_mark(context, points, mark, ink)


def draw(side, cells, ink, edge=0):
    """Every cell in the colours that ink(paint) gives, with its edges lightened by `edge`."""
    surface = cairo.ImageSurface(cairo.FORMAT_RGB24, side, side)
    context = cairo.Context(surface)
    context.set_line_join(cairo.LINE_JOIN_ROUND)
    for patch, cell in cells.items():
        context.save()
        context.rectangle(*cell.box), context.clip()
        context.set_source_rgb(*ink(patch.paint)), context.paint()
        if edge and not patch.paint.glows:
            trace(context, cell.corners), context.close_path()
            context.set_source_rgba(*mix(patch.paint.colour, WHITE, .6), edge), context.set_line_width(1.6)
            context.stroke()
        draw_marks(context, patch, cell, ink)
        context.restore()
    surface.flush()
    return np.frombuffer(surface.get_data(), np.uint8).reshape(side, side, 4)[..., 2::-1].astype(np.float32) / 255


def paint_atlas(side, cells):
    """Colour, with how much each texel is lit as its alpha."""
    colour = draw(side, cells, lambda paint: paint.colour, edge=.4)
    lit = draw(side, cells, lambda paint: [not paint.glows] * 3)
    return np.dstack([colour, lit[..., 0]])


def texel_surface(side, cells, faces):
    """Each texel's position and normal on the model, going by the first face that wears it; zero where none does."""
    positions, normals = np.zeros((2, side, side, 3), np.float32)
    for face in {face.patch: face for face in reversed(faces)}.values():
        corners, (x, y, width, height) = cells[face.patch]
        per_x, per_y, origin = affine(corners[face.order], face.points)
        box = np.s_[y:y + height, x:x + width]
        rows, columns = np.ogrid[box]
        positions[box] = (columns[..., None] + .5) * per_x + (rows[..., None] + .5) * per_y + origin
        normals[box] = unit(area_vector(face.points))
    return positions, normals

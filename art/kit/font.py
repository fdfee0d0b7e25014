"""Lettering in the game's typeface, as single pictures and as bitmap fonts (BMFont text)."""
from collections import namedtuple
from math import ceil
from pathlib import PurePosixPath

import cairo

from kit.package import pack
from kit.paint import Canvas, halo
from kit.palette import INK, WHITE

FIGURES = "0123456789%/+-:xX. "
CAP_HEIGHT = .66  # of the size

# The fill is a colour or a list of them from top to bottom; the glow is a colour or None; slant is x over y.
Style = namedtuple("Style", "size fill outline glow slant", defaults=(WHITE, INK, None, 0))


def margin(style):
    return ceil(style.size * ((.22 if style.glow is not None else .08) + style.slant * .35)) + 1


def text_width(words, size):
    return Canvas(1, 1).text_width(words, size)


def lettering(words, style):
    """A picture of the words, with the middle of their capitals at its centre."""
    size, pad = style.size, margin(style)
    canvas = Canvas(ceil(text_width(words, size)) + 2 * pad, 2 * (ceil(size * .44) + pad))
    canvas.c.translate(canvas.width / 2, canvas.height / 2)
    canvas.c.transform(cairo.Matrix(xy=-style.slant))
    canvas.text(words, 0, 0, size, style.fill, outline=style.outline, width=1.5 + size * .08)
    picture = canvas.picture()
    return picture if style.glow is None else halo(picture, style.glow, size * .075, 1.1)


def bitmap_font(out, name, style, characters=FIGURES, line_height=None, drop=0):
    """Writes the font `name` (a .fnt) and its picture.

    Capitals are centred in the line, then moved down by `drop`. All digits have one width, so counters keep still.
    """
    line_height = line_height or round(style.size * .9)
    glyphs = {character: lettering(character, style) for character in characters}
    page, rects = pack(glyphs)
    texture = PurePosixPath(name).with_suffix(".png")
    middle = line_height // 2 + drop
    lines = [f'info face="Play" size={style.size} bold=1 italic=0 unicode=1 padding=0,0,0,0 spacing=0,0',
             f"common lineHeight={line_height} base={middle + round(style.size * CAP_HEIGHT / 2)} "
             f"scaleW={page.shape[1]} scaleH={page.shape[0]} pages=1 packed=0",
             f'page id=0 file="{texture.name}"', f"chars count={len(glyphs)}"]
    for character in characters:
        x, y, w, h = rects[character]
        advance = round(text_width("0" if character.isdigit() else character, style.size))
        lines.append(f"char id={ord(character)} x={x} y={y} width={w} height={h} xoffset={(advance - w) // 2} "
                     f"yoffset={middle - h // 2} xadvance={advance} page=0 chnl=15")
    out.picture(str(texture), page)
    out.write(name, "\n".join(lines) + "\n")

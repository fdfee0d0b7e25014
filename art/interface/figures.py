"""Small bitmap fonts for the numbers in layouts; `number` in interface/widgets.py uses them."""
from interface.style import GOLD_LEAF, ICE
from kit.font import Style, bitmap_font
from kit.package import recipe


@recipe
def figures(out):
    bitmap_font(out, "fonts/num_gold.fnt", Style(28, GOLD_LEAF))
    bitmap_font(out, "fonts/num_white.fnt", Style(28, ICE))

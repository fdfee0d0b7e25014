"""The bitmap fonts, and the unit that follows a distance."""
from interface.style import GOLD_LEAF, ICE
from kit.font import Style, bitmap_font, lettering
from kit.package import recipe
from kit.paint import Canvas


@recipe
def fonts(out):
    bitmap_font(out, "fonts/num.fnt", Style(44, ICE))
    bitmap_font(out, "GUI/num_title.fnt", Style(32, ICE), line_height=24)
    # These two stand on the unit's base line where the milestone and the result screen place them.
    bitmap_font(out, "fonts/num_big.fnt", Style(84, GOLD_LEAF, slant=.12), line_height=76, drop=12)
    bitmap_font(out, "GUI/num_big.fnt", Style(96, GOLD_LEAF, slant=.12), line_height=76)


@recipe
def unit(out):
    """Its margins put it beside the digits, whether it is placed by its centre (milestones) or its corner (results)."""
    canvas = Canvas(92, 124)
    canvas.stamp(lettering("M", Style(48, GOLD_LEAF, slant=.12)), 28, 62)
    out.picture("ui/text_mi.png", canvas.picture())

"""PopUI2: the two speakers, "portrait_vega.png" and "portrait_rook.png", 220 x 260."""
from interface.style import glass_picture
from kit.package import recipe


@recipe
def portraits(out):
    out.sheet("PopUI2.plist", {f"portrait_{name}.png": glass_picture(220, 260) for name in ("vega", "rook")})

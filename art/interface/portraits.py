"""PopUI2: the two speakers on their comm screens, "portrait_vega.png" and "portrait_rook.png", 220 x 260.

A bust is cel-shaded from outlines written as paths: M moves, L draws lines, C cubic curves, Z closes. x = 0 is the
middle of the face, y runs down from the top of the picture.
"""
import re
from contextlib import contextmanager

import cairo

from interface.style import PURE, box, clipped, darker, draw_glass, facet, inset, lighter, painted, star, wash
from kit.package import recipe
from kit.paint import Canvas, cut_box, halo, regular
from kit.palette import AMBER, BLUE, CYAN, DARK, GOLD, HULL, INK, RED, STEEL, rgb

WIDTH, HEIGHT = 220, 260
LINE = rgb("1c1428")
SIDES = (1, -1)


def follow(c, path):
    for command, numbers in re.findall(r"([MLCZ])([^MLCZ]*)", path):
        values = [float(number) for number in re.findall(r"-?[\d.]+", numbers)]
        if command == "Z":
            c.c.close_path()
            continue
        step, draw = {"M": (2, c.c.move_to), "L": (2, c.c.line_to), "C": (6, c.c.curve_to)}[command]
        for k in range(0, len(values), step):
            draw(*values[k:k + step])


def cel(c, path, fill, edge=LINE, width=1.4):
    follow(c, path), c.finish(fill, edge, width)


def tone(c, path, fill, alpha=1):
    follow(c, path), c.finish(fill, alpha=alpha)


def pen(c, path, colour=LINE, width=1.2, alpha=1):
    follow(c, path), c.finish(None, colour, width, alpha)


@contextmanager
def shaded(c, path, fill, edge=LINE, width=1.4):
    """Fills an outline, keeps what is drawn next inside it, and then inks it."""
    c.c.save(), tone(c, path, fill), follow(c, path), c.c.clip()
    yield
    c.c.restore(), pen(c, path, edge, width)


def both_sides(c, draw, *args):
    for side in SIDES:
        with c.at(0, 0, 0, side, 1):
            draw(c, *args)


def eyes(c, y, white, lashes, iris, radius):
    """`white` and `lashes` are the right eye's, about its pupil. Both highlights lie toward the one light."""
    for side in SIDES:
        with c.at(19 * side, y, 0, side, 1):
            with shaded(c, white, rgb("fbf8ff"), rgb("8a5560"), .7):
                c.disc(0, -.6, radius, [darker(iris, .7), iris, lighter(iris, .6)], darker(iris, .8), 1)
                c.disc(0, -.8, radius * .42, INK)
                tone(c, "M-14 -12 L14 -12 14 -1 C6 -5 -4 -5 -14 1 Z", LINE, .25)
            tone(c, lashes, LINE)
            c.disc(-2.2 * side, -2.4, 1.6, PURE), c.disc(2.4 * side, 1.8, .8, PURE, alpha=.8)


def vega_uniform(c):
    navy = [rgb("2c4c94"), rgb("101e4a")]
    with shaded(c, "M-24 180 C-40 196 -70 198 -88 208 C-98 218 -102 240 -104 262 L104 262 C102 240 98 218 88 208 "
                   "C70 198 40 196 24 180 Z", navy):
        tone(c, "M20 180 C44 210 62 226 66 262 L110 262 110 190 Z", INK, .35)
        cel(c, "M-30 200 L0 214 30 200 44 218 26 262 -26 262 -44 218 Z", [HULL, rgb("9aaccc")])
        tone(c, "M-34 200 L0 214 34 200 38 210 0 226 -38 210 Z", rgb("5a6c9c"), .6)
        pen(c, "M0 214 L0 262", STEEL)
    both_sides(c, vega_shoulder)
    for k, colour in enumerate((RED, CYAN, GOLD)):
        c.shape(box(48 + k * 9, 236, 9, 6), colour, LINE, .9)
    facet(c, star(-60, 239, 10), GOLD, 2, rim=.8)


def vega_shoulder(c):
    pen(c, "M31 203 L43 218 26 260", GOLD, 2.4), c.disc(19, 234, 3, [lighter(GOLD), AMBER], LINE, .9)
    for x in range(72, 98, 4):
        pen(c, f"M{x} 210 L{x + 3} 226", LINE, 4.6), pen(c, f"M{x} 210 L{x + 3} 226", GOLD * .9, 2.8)
    facet(c, [(48, 193), (90, 200), (99, 214), (72, 215), (45, 202)], GOLD, 2.2, rgb("1a2f66"), .9)
    for x, y in ((64, 203), (75, 206), (86, 208)):
        c.shape(star(x, y, 4.2), lighter(GOLD, .3))


def vega_collar(c):
    cel(c, "M3 187 C12 184 22 174 27 163 C31 174 33 188 33 200 C24 208 12 212 0 215 Z", [rgb("3558a8"), rgb("14255a")])
    pen(c, "M2.5 212 L5 188.5 C13 185 22 177 26.5 167", GOLD, 2.2)
    facet(c, star(19, 194, 6, 4, .4), GOLD, 1, rim=.6)


def vega_face(c):
    skin, shade, lip = rgb("fadcc8"), rgb("dc9f94"), rgb("b8485c")
    with shaded(c, "M-41 80 C-44 106 -41 126 -35 139 C-28 153 -12 168 0 169 C12 168 28 153 35 139 C41 126 44 106 41 80 "
                   "C36 40 -36 40 -41 80 Z", skin, rgb("6a3844")):
        tone(c, "M36 80 C39 112 36 126 28 138 C24 150 14 162 2 170 L50 170 50 80 Z", shade, .75)
        tone(c, "M17 62 C8 86 -14 100 -36 112 L-34 140 -50 140 -50 40 50 40 44 110 C30 98 22 82 17 62 Z", shade, .8)
        for side in SIDES:
            with c.at(26 * side, 129, -14 * side, 1, .4):
                c.disc(0, 0, 9, rgb("f08a8a"), alpha=.22)
    for side in SIDES:
        with c.at(0, 0, 0, side, 1):
            tone(c, "M9 110 C12 102 24 100 32 106 L30 111 Z", rgb("b484a8"), .45)
            pen(c, "M11 105.5 C16 102 24 101.5 29 104", rgb("9a6068"), .7)
            tone(c, "M7 100 C15 96 25 92.5 35 97 C25 95.5 16 99 8 102.5 Z", rgb("5c6488"))
    eyes(c, 112, "M-10 2.5 C-7 -5 5 -7 11.5 -2 C8 5 -3 6 -10 2.5 Z",
         "M-11 3.2 C-8 -7 5 -8.6 11 -4.6 L15.5 -6 12 -.4 10 1 10 -2 C4 -6 -6 -4.6 -11 3.2 Z", rgb("28a8e0"), 5.6)
    tone(c, "M3 112 C3 122 6 128 6.5 133 L0 137 C4 132 2 124 3 112 Z", shade)
    pen(c, "M-4 134.5 C-2 136.5 2 136.5 4.5 134.5", rgb("9a5a5c"), 1.1)
    tone(c, "M-11 148 C-6 146 -3 144.5 0 146 C3 144.5 7 145.5 12 147 C7 155 -6 155 -11 148 Z", [lip, lighter(lip, .35)])
    pen(c, "M-12 147.8 C-5 149.5 5 149.5 12.8 146.6", darker(lip, .5), 1.1)
    pen(c, "M-3.5 151.2 L1 151.4", PURE, 1, .6), c.disc(-26, 123, .9, rgb("6a3844"))


def vega_hair(c):
    silver, shadow, ink = [PURE, rgb("dce4f4"), rgb("a0aed4")], rgb("8490c0"), rgb("363c66")
    with shaded(c, "M14 36 C40 30 57 56 56 92 C56 120 54 146 38 168 C42 150 43 128 40 108 C30 94 20 78 16 58 Z",
                silver, ink):
        tone(c, "M16 56 C34 66 48 92 48 120 C52 104 52 80 44 56 L70 60 70 170 20 170 Z", shadow, .6)
        pen(c, "M17 46 C36 52 50 80 50 112 M18 58 C30 72 44 96 45 134", ink, .7, .55)
    with shaded(c, "M18 38 C2 24 -34 28 -48 56 C-60 80 -58 110 -56 130 C-54 150 -46 168 -30 180 "
                   "C-38 162 -41 140 -39 116 L-36 104 C-30 101 -22 96 -16 89 L-19 97 "
                   "C0 88 14 74 18 56 C20 50 20 42 18 38 Z", silver, ink):
        tone(c, "M18 50 C6 72 -18 84 -38 96 C-46 110 -48 140 -40 172 L30 180 Z", shadow, .5)
        tone(c, "M-46 60 C-54 90 -54 130 -46 164 L-70 170 -70 60 Z", shadow, .45)
        tone(c, "M-46 72 C-36 52 -16 42 6 42 L-8 49 0 50 -18 57 -12 59 -30 67 -27 61 -42 79 Z", PURE)
        pen(c, "M16 44 C-10 48 -42 70 -48 118 C-49 136 -46 154 -40 168 M17 50 C6 68 -14 80 -32 94 "
               "M16 58 C10 72 -4 82 -16 89 M12 38 C-16 34 -44 52 -52 96", ink, .7, .55)


def headset(c):
    pen(c, "M50 124 C48 144 36 153 23 153", LINE, 4), pen(c, "M50 124 C48 144 36 153 23 153", STEEL, 2)
    pen(c, "M25 153 L19 153", LINE, 7), pen(c, "M23 153 L19 153", CYAN, 3.6), c.glow(20, 153, 9, CYAN, .6)
    facet(c, [(52, 100), (58, 66), (61, 70), (59, 104)], STEEL, 1, rim=.9)
    facet(c, [(45, 99), (55, 95), (62, 103), (62, 123), (54, 132), (45, 128)], STEEL, 2.2, DARK, 1)
    pen(c, "M53.5 105 L53.5 121", lighter(CYAN), 3), c.glow(53.5, 113, 15, CYAN, .9)


def vega(c):
    cel(c, "M-50 80 C-62 120 -58 160 -40 182 L38 176 C54 156 58 120 50 80 Z", [rgb("5c6698"), rgb("7c88b8")])
    cel(c, "M-27 163 C-10 156 10 156 27 163 L24 200 -24 200 Z", rgb("0c1636"))
    vega_uniform(c)
    with shaded(c, "M-16 145 L-17 186 0 204 17 186 16 145 Z", rgb("f2c8b4"), rgb("6a3844")):
        tone(c, "M-20 140 L-20 166 C-8 180 6 182 20 178 L20 140 Z", rgb("c88a88"))
    both_sides(c, vega_collar)
    with tilted(c, -3):
        vega_face(c), vega_hair(c), headset(c)


@contextmanager
def tilted(c, angle):
    """Turns the head on its neck."""
    with c.at(0, 165, angle), c.at(0, -165):
        yield


def rook_suit(c):
    with shaded(c, "M-26 184 C-44 196 -72 198 -90 210 C-100 222 -104 244 -106 262 L106 262 C104 244 100 222 90 210 "
                   "C72 198 44 196 26 184 Z", [rgb("ff8a34"), rgb("c2481a")]):
        tone(c, "M24 184 C50 214 68 232 70 262 L110 262 110 190 Z", rgb("701c20"), .4)
        pen(c, "M-2 210 L-2 262 M3 210 L3 262 M-28 238 L-12 244 M30 232 L14 240", rgb("701c20"), 1.2)
    both_sides(c, rook_harness)
    c.shape(box(-38, 243, 76, 9), DARK, LINE), facet(c, regular(0, 247, 11, 6), STEEL, 2, DARK, 1)
    c.disc(0, 247, 4, lighter(CYAN)), c.glow(0, 247, 14, CYAN)


def rook_harness(c):
    cel(c, "M38 192 L54 197 50 262 34 262 Z", [rgb("46526e"), DARK])
    facet(c, box(34, 222, 20, 12), HULL * .8, 2.5, DARK, .9)
    with shaded(c, "M60 197 C84 196 102 212 106 240 C92 230 76 226 62 228 C64 216 63 206 60 197 Z",
                [PURE, rgb("9aaccc")]):
        pen(c, "M60 219 C78 217 94 222 108 232", RED, 5)


def rook_face(c):
    skin, shade, ink = rgb("dfa070"), rgb("ac6448"), rgb("54281e")
    with shaded(c, "M-42 76 C-44 106 -42 128 -37 142 C-30 156 -14 170 0 171 C14 170 30 156 37 142 "
                   "C42 128 44 106 42 76 Z", skin, ink):
        tone(c, "M34 80 C37 112 35 128 29 141 C24 154 14 164 2 172 L50 172 50 80 Z", shade, .6)
        tone(c, "M-50 70 L50 70 50 104 C20 94 -20 94 -36 106 L-35 140 -50 140 Z", shade, .7)
    eyes(c, 116, "M-9.5 3 C-8 -7 6 -9 11 0 C8 6 -3 7 -9.5 3 Z",
         "M-10.5 3.4 C-9 -9.5 7 -11.5 13 .4 L10.5 1.4 C6 -7.5 -7.5 -6.5 -10.5 3.4 Z", rgb("3cae68"), 6)
    tone(c, "M7 105 L8 100.5 C16 97.5 26 97 34 102.5 C25 100.5 16 102 7 105 Z", LINE)
    tone(c, "M-7 102 L-8 97.5 C-16 93 -26 93 -34 100 C-25 96.5 -16 98 -7 102 Z", LINE)
    tone(c, "M3 116 C4 124 8 130 7.5 135 L0 139 C5 134 2 126 3 116 Z", shade, .8)
    pen(c, "M-5.5 136 C-3 139 3 139 6 136", ink, 1.2)
    with shaded(c, "M-14 147.5 C-4 149.5 8 148 17 143.5 C14 160 -7 162 -14 147.5 Z", rgb("6c1c28"), ink, 1.2):
        c.disc(3, 163, 8, rgb("e06868")), tone(c, "M-16 144 L20 140 17 148 C8 153.5 -6 154 -16 150.5 Z", PURE)
    pen(c, "M16 141.5 L19 144 M-3 163 L5 162.5", shade, 1.2)
    for x, y in ((17, 130), (22, 132), (26, 129), (20, 135)):
        c.disc(x, y, .8, shade)
    with c.at(-24, 133, -18):
        c.shape(box(-8, -3.2, 16, 6.4), rgb("f8e4c8"), shade, .8), c.shape(box(-2.6, -3, 5.2, 6), rgb("e0bc98"))
    cel(c, "M-44 74 L44 74 42 112 35 92 31 96 22 86 19 94 C12 92 8 88 6 85 L2 100 C-4 96 -9 91 -11 86 L-16 92 -24 85 "
           "-33 96 -35 91 -42 114 Z", [rgb("24140e"), rgb("6a3a22")])


def rook_cheek_guard(c):
    with shaded(c, "M42 84 L60 84 C64 112 60 142 46 164 L30 170 C40 150 44 122 42 84 Z", [HULL, rgb("8494b8")]):
        pen(c, "M42 84 C44 122 40 150 30 170", DARK, 7), pen(c, "M44 147 L58 140", RED, 4)
    facet(c, [(53, 92), (63, 90), (70, 99), (70, 120), (62, 130), (53, 127)], RED, 2.5, rim=1)
    pen(c, "M62 102 L62 118", LINE, 6), pen(c, "M62 102 L62 118", lighter(GOLD), 3), c.glow(62, 110, 13, AMBER, .8)


def rook_helmet(c):
    with shaded(c, "M-61 100 C-66 50 -40 20 0 20 C40 20 66 50 61 100 L43 96 C40 86 30 80 0 80 C-30 80 -40 86 -43 96 Z",
                [PURE, HULL, rgb("a8b6d4")]):
        tone(c, "M-11 18 L11 18 13 60 -13 60 Z", RED), pen(c, "M-16 20 L-19 60 M16 20 L19 60", RED, 2.4)
        tone(c, "M22 20 C46 38 54 64 52 100 L70 100 70 20 Z", rgb("46568c"), .35)
        pen(c, "M43 98 C40 86 30 80 0 80 C-30 80 -40 86 -43 98", DARK, 7)
    both_sides(c, rook_cheek_guard)
    with shaded(c, "M-59 88 C-60 68 -54 54 -44 47 C-20 37 20 37 44 47 C54 54 60 68 59 88 C46 76 26 72 9 73 L0 68 -9 73 "
                   "C-26 72 -46 76 -59 88 Z", [darker(BLUE, .7), BLUE, CYAN], LINE, 2.4):
        tone(c, "M-30 36 L-14 36 -32 82 -48 86 Z M-8 36 L-3 36 -20 78 -25 78 Z", PURE, .45)
        pen(c, "M-46 53 C-20 42 20 42 46 53", PURE, 1.4, .6)
    for side in SIDES:
        c.disc(58 * side, 86, 6, [HULL, STEEL], LINE), c.disc(58 * side, 86, 2, DARK)


def rook(c):
    rook_suit(c)
    with shaded(c, "M-34 166 L-38 196 C-24 216 24 216 38 196 L34 166 Z", [INK, rgb("46526e")]):
        pen(c, "M-38 182 C-20 198 20 198 38 182 M-38 174 C-20 190 20 190 38 174", INK, 1.2)
    cel(c, "M-40 186 C-24 204 24 204 40 186 L43 198 C26 219 -26 219 -43 198 Z", [HULL, STEEL])
    with c.at(0, 7), tilted(c, 4):
        cel(c, "M-54 80 C-58 130 -48 166 -28 174 L28 174 C48 166 58 130 54 80 Z", rgb("141a2c"))
        rook_face(c), rook_helmet(c)


def bust(c, speaker):
    c.c.set_line_cap(cairo.LINE_CAP_ROUND)
    with c.at(WIDTH / 2, -10, 0, 1.08):
        speaker(c)


def portrait(speaker, colour):
    c = Canvas(WIDTH, HEIGHT)
    draw_glass(c, 0, 0, WIDTH, HEIGHT, colour, 22, darker(colour, .62), darker(colour, .88), 1)
    with clipped(c, inset(cut_box(0, 0, WIDTH, HEIGHT, 22), 3.5)):
        c.glow(WIDTH / 2, 110, 150, colour, .6)
        for y in range(0, HEIGHT, 5):
            c.line([(0, y + .5), (WIDTH, y + .5)], INK, 1, .2)
        c.shape(regular(WIDTH / 2, 112, 98, 6), None, colour, 2, .35)
        c.stamp(halo(painted(WIDTH, HEIGHT, bust, speaker), lighter(colour, .3), 3, .8), WIDTH / 2, HEIGHT / 2)
        wash(c, (0, HEIGHT - 36), (0, HEIGHT), INK, [0, .5])
    return c.picture()


@recipe
def portraits(out):
    out.sheet("PopUI2.plist", {"portrait_vega.png": portrait(vega, CYAN), "portrait_rook.png": portrait(rook, AMBER)})

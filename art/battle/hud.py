"""The pictures of the battle's heads-up display."""
import numpy as np

from battle import signs
from battle.light import grid, shine
from interface import emblems, offers
from interface.style import box, draw_badge, draw_glass, facet, glass_picture
from kit.package import recipe
from kit.paint import Canvas, cut_box, halo, tinted
from kit.palette import AMBER, BLUE, CYAN, GOLD, GREEN, HULL, INK, PANEL, QUIET, RED, STEEL, VIOLET, WHITE, mix, rgb
from kit.sky import clouds, smoothstep

# Width and height. A bar and its frame that are placed by a corner share these sizes.
HULL_BAR, CRYSTAL_BAR, BOSS_BAR = (356, 28), (30, 180), (280, 16)
ALARM = rgb("ff3830")


def glass(canvas, outline, edge, fill=(PANEL, INK), alpha=.88):
    canvas.shape(outline, None, edge, 5, .18)
    canvas.shape(outline, list(fill), alpha=alpha)
    canvas.shape(outline, None, edge, 1.5)


def glossy(colour):
    return [mix(colour, WHITE, .65), colour, colour * .85, colour * .6]


def cells(size, inset, count, colour, slant):
    """A level bar of slanted cells."""
    canvas, (width, height) = Canvas(*size), size
    pitch = (width - 2 * inset - slant + 2) / count
    for x in inset + pitch * np.arange(count):
        right, bottom = x + pitch - 2, height - inset
        canvas.shape([(x + slant, inset), (right + slant, inset), (right, bottom), (x, bottom)], glossy(colour))
    return canvas.picture()


def hull_frame():
    canvas, (width, height) = Canvas(*HULL_BAR), HULL_BAR
    glass(canvas, [(12, 2), (width - 1, 2), (width - 12, height - 2), (1, height - 2)], CYAN * .7)
    canvas.stamp(cells(HULL_BAR, 6, 20, STEEL, 7), width / 2, height / 2, alpha=.22)
    return canvas.picture()


def crystal_cells(colour):
    width, height = CRYSTAL_BAR
    return np.rot90(cells((height, width), 6, 10, colour, 5))


def crystal_frame():
    width, height = CRYSTAL_BAR
    canvas = Canvas(width + 4, height + 36)
    glass(canvas, cut_box(2, 2, width - 4, height + 30, 7), VIOLET)
    canvas.stamp(crystal_cells(VIOLET), width / 2, height / 2, alpha=.2)
    canvas.stamp(signs.glowing(signs.GEM, 12, VIOLET), width / 2, height + 13)
    return canvas.picture()


def score_panel():
    canvas = Canvas(262, 58)
    glass(canvas, [(16, 5), (258, 5), (258, 31), (236, 53), (3, 53), (3, 18)], CYAN * .75, alpha=.8)
    canvas.shape([(17, 7), (256, 7), (256, 26), (5, 26), (5, 19)], WHITE, alpha=.05)
    canvas.line([(258, 39), (244, 53)], CYAN, 3)
    canvas.line([(22, 5), (84, 5)], mix(CYAN, WHITE, .5), 3)
    return canvas.picture()


def caption(words):
    canvas = Canvas(80, 24)
    canvas.text(words, 0, 12, 21, CYAN, 0)
    return canvas.picture()


def pause_button(fill, edge):
    canvas = Canvas(68, 68)
    glass(canvas, cut_box(6, 6, 56, 56, 13), edge, fill)
    canvas.shape(cut_box(9, 9, 50, 24, 11)[:3] + [(9, 33), (9, 20)], WHITE, alpha=.08)
    for x in 23, 37:
        canvas.shape(cut_box(x, 21, 8, 26, 2), [WHITE, mix(WHITE, CYAN, .4)])
    return canvas.picture()


def skill_button(draw_emblem, colour):
    canvas, x, y = Canvas(130, 104), 65, 54
    draw_badge(canvas, x, y, 52, colour)
    for side in -1, 1:
        canvas.line([(x + side * 51, y - 14), (x + side * 59, y), (x + side * 51, y + 14)], colour, 2.5)
    with canvas.at(x, y, 0, .62):
        draw_emblem(canvas)
    return halo(canvas.picture(), colour, 2, .7)


def boss_frame():
    canvas = Canvas(344, 36)
    glass(canvas, [(10, 6), (322, 6), (334, 18), (322, 30), (10, 30)], RED * .85, (rgb("300c14"), INK))
    canvas.line([(328, 4), (341, 18), (328, 32)], RED, 2.5)
    canvas.stamp(signs.glowing(signs.GEM, 6, RED), 321, 18)
    return canvas.picture()


def boss_wheel():
    canvas = Canvas(72, 72)
    for turn in range(0, 360, 45):
        with canvas.at(36, 36, turn):
            canvas.shape([(-7, -22), (3, -33), (7, -22)], glossy(RED), INK, 1)
    canvas.disc(36, 36, 24, rgb("280810"), RED, 2.2)
    canvas.glow(36, 36, 23, RED, .6)
    return halo(canvas.picture(), RED, 1.6, .8)


def enemy_bar(inset, fill, edge=None):
    canvas = Canvas(68 - 2 * inset, 10 - 2 * inset)
    canvas.shape(cut_box(.5, .5, canvas.width - 1, canvas.height - 1, 2), fill, edge, 1)
    return canvas.picture()


def meteor_lane():
    x, _ = grid(22, 24)
    return shine(.2 + .7 * (abs(x) > 9) + .9 * np.exp(-(x / 1.5) ** 2), ALARM, .7)


def meteor_ring():
    canvas = Canvas(96, 96)
    canvas.disc(48, 48, 33, rgb("300808"), ALARM, 2, .85)
    for start in range(15, 360, 90):
        canvas.arc(48, 48, 39, start, start + 60, ALARM, 4)
    return halo(canvas.picture(), ALARM, 2.5, .9)


def supply_tip():
    canvas = Canvas(120, 64)
    draw_glass(canvas, 2, 2, 116, 38, GOLD, 8)
    canvas.text("GET MORE", 60, 21, 19, [WHITE, GOLD])
    return canvas.picture()


@recipe
def hud(out):
    frames = {
        "hp_2": cells(HULL_BAR, 6, 20, GREEN, 7),
        "hp_above_2": hull_frame(),
        "crystal_view": crystal_cells(mix(VIOLET, WHITE, .15)),
        "crystal_view_bg": crystal_frame(),
        "right_top_ui_2": score_panel(),
        "text_score": caption("SCORE"),
        "text_dist": caption("DIST."),
        "btn_pause": pause_button((rgb("1d62b0"), rgb("0c2757")), CYAN),
        "btn_pause_sel": pause_button((rgb("1478c0"), rgb("28b0e8")), WHITE),
        "btn_skill_kill": skill_button(emblems.strike, AMBER),
        "btn_skill_protect": skill_button(emblems.shield, CYAN),
        "lbl_skill_bg": glass_picture(44, 34, edge=QUIET, cut=7, alpha=1),
        "boss_hp_bar_bg": boss_frame(),
        "boss_hp_bar_1": cells(BOSS_BAR, 0, 14, AMBER, 5),
        "boss_hp_bar_2": cells(BOSS_BAR, 0, 14, RED, 5),
        "boss_hp_icon_bg": boss_wheel(),
        "boss_hp_icon": signs.glowing(signs.SKULL, 17, rgb("ff8078")),
        "enemy_hp_bar_bg": enemy_bar(0, INK, STEEL),
        "enemy_hp_bar": enemy_bar(2, glossy(ALARM)),
        "meteor_tip_line": meteor_lane(),
        "meteor_tip_ring": meteor_ring(),
        "meteor_tip_item": np.roll(signs.glowing(signs.ALERT, 22, GOLD), -4, 0),
        "text_supply": supply_tip(),
        # The offers' button, as PopUI5 has it: among the HUD's own pictures it goes out in their draw call.
        "hud_vip_btn": offers.vip_button(),
    }
    out.sheet("ui/gameui.plist", {f"{name}.png": picture for name, picture in frames.items()})


@recipe
def blood_frame(out):
    """Wholly clear but for its edges: it may blink for half a battle."""
    x, y = grid(640, 960)
    closeness = (smoothstep(250, 345, abs(x)) ** 2 + smoothstep(400, 505, abs(y)) ** 2) ** .9
    alpha = (closeness * (.62 + .09 * clouds(x.shape, 2, 1.7, 8))).clip(0, .65)
    out.picture("ui/blood_frame.png", tinted(alpha, rgb("f01420")))


@recipe
def hand(out):
    """A gauntlet pointing down. The picture is cut close around it, so that its box is what it covers: the fingertip
    lies 30 from the left and 4 from the foot, where the game anchors it."""
    canvas = Canvas(260, 260)
    with canvas.at(130, 130, 14):
        facet(canvas, [(-10, -92), (-28, -72), (-31, -52), (-25, -47), (-18, -51), (-15, -66), (-4, -72)], HULL)
        for x, tip in (43, -51), (30, -45), (16, -41), (0, 0):
            half = 7 if x else 8.5
            facet(canvas, [(x - half, -70), (x + half, -70), (x + half, tip - 5), (x + 3, tip), (x - 3, tip),
                           (x - half, tip - 5)], HULL, 2.5, rim=2)
        for y in -22, -43:
            canvas.line([(-8, y), (8, y)], STEEL, 2)
        facet(canvas, [(-4, -101), (41, -101), (51, -86), (51, -65), (20, -60), (-9, -62), (-13, -86)], HULL, 4, rim=2)
        facet(canvas, [(8, -91), (30, -91), (35, -80), (19, -70), (3, -80)], CYAN, 2.5, rim=1.2)
        facet(canvas, box(-8, -114, 53, 14), BLUE, 3, rim=2)
    out.picture("ui/guide.png", halo(canvas.picture(), CYAN, 3, .6)[8:134, 100:210])

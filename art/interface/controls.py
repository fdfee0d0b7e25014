"""PopUI0: the panels, buttons, bars and signs that every screen is built from. interface/widgets.py places them.

    panel_{window, glass, row, row_gold, well, pill}.png    ribbon_{cyan, gold, red}.png    divider.png
    button_LOOK.png, button_LOOK_down.png; key_LOOK.png, key_LOOK_down.png (a small square button)
    bar_track.png, bar_COLOUR.png    check_off.png, check_on.png    glyph_NAME.png (48 across)
    arrow_left.png, arrow_right.png    notice_dot.png    mark_done.png    count_disc.png
    count_ring.png, text_num_{1, 2, 3}.png    sunburst.png, soft_glow.png (white, to be tinted)
Those that show over a battle lie in PopUI5 (see interface/over_battle.py).
"""
from interface.glyphs import GLYPHS, glyph
from interface.over_battle import elsewhere
from interface.style import (BROWN, BUTTON_LOOKS, GOLD_LEAF, PURE, box, button_picture, caption, clipped, darker,
                             draw_badge, facet, glass_picture, inner_glow, lighter, painted, rays, ribbon_picture,
                             wash, window_picture)
from kit.package import recipe
from kit.paint import Canvas, cut_box, halo, regular
from kit.palette import AMBER, BLUE, CYAN, GOLD, GREEN, INK, PANEL, QUIET, RED, VIOLET, WHITE, mix, rgb

BAR_COLOURS = {"cyan": CYAN, "gold": GOLD, "green": GREEN, "red": RED, "violet": VIOLET, "amber": AMBER}


def well(c, cut):
    """A recess: dark, with light on its lower lip."""
    outline = cut_box(1, 1, c.width - 2, c.height - 2, cut)
    c.shape(outline, [INK * .6, mix(INK, PANEL, .4)], alpha=.88)
    inner_glow(c, outline, INK * 0, cut * .7, .6)
    c.shape(outline, None, [rgb("223a66"), rgb("3f68a6")], 1.5)


def bar_fill(c, colour):
    outline = cut_box(0, 0, c.width, c.height, 4)
    c.shape(outline, [lighter(colour, .55), colour, darker(colour, .35)])
    with clipped(c, outline):
        for x in range(0, c.width + 16, 16):
            c.shape([(x, 0), (x + 7, 0), (x - 3, c.height), (x - 10, c.height)], PURE, alpha=.11)
        c.shape(box(0, 2, c.width, 2), PURE, alpha=.35)


def switch(c, on):
    colour = CYAN if on else QUIET * .7
    well(c, 12)
    if on:
        track = cut_box(1, 1, c.width - 2, c.height - 2, 12)
        c.shape(track, [darker(CYAN, .75), darker(CYAN, .5)], CYAN, 1.6), inner_glow(c, track, CYAN, 9, .5)
    x = c.width - 55 if on else 5
    facet(c, cut_box(x, 5, 50, c.height - 10, 10), lighter(colour, .45 * on), 3, rim=1.2)
    for grip in (18, 25, 32):
        c.line([(x + grip, 18), (x + grip, c.height - 18)], darker(colour, .55), 2.5)
    c.text("ON" if on else "OFF", 38 if on else c.width - 37, c.height / 2, 22, WHITE if on else QUIET)


def arrow(c, way):
    with c.at(c.width / 2, c.height / 2, 0, way, 1):
        facet(c, [(-10, -34), (3, -34), (24, 0), (3, 34), (-10, 34), (10, 0)], CYAN, 2.5, rim=1.5)
        c.shape([(-20, -22), (-14, -22), (-1, 0), (-14, 22), (-20, 22), (-7, 0)], CYAN, alpha=.6)


def notice_dot(c):
    c.glow(18, 18, 18, RED, 1.6)
    c.disc(18, 18, 12, [lighter(RED, .3), RED * .85], WHITE, 2)
    c.text("!", 18, 18, 19)


def mark_done(c):
    draw_badge(c, 36, 36, 33, GREEN)
    c.stamp(glyph("check", 42, [PURE, lighter(GREEN)]), 36, 36)


def count_ring(c):
    """It turns anticlockwise, so the comets' heads lead that way."""
    m = c.width / 2
    c.disc(m, m, 76, [PANEL, INK], CYAN * .7, 1.5, .88)
    for outer, inner in zip(regular(m, m, 72, 48), regular(m, m, 66, 48)):
        c.line([outer, inner], CYAN, 1.6, .5)
    for head in (0, 120, 240):
        for step in range(24):
            c.arc(m, m, 85, head + step * 4, head + step * 4 + 4.3, lighter(CYAN, .7 * .8 ** step), 7, 1 - step / 25)


def divider(c):
    with clipped(c, box(0, 1, c.width, 2)):
        wash(c, (0, 0), (c.width, 0), CYAN, [0, .6, .8, .6, 0])


def sunburst(c):
    rays(c, 160, 160, 160, PURE, 14, .6), c.glow(160, 160, 130, PURE, .7)


def panels():
    steel = mix(BLUE, QUIET, .5) * .75
    return {
        "panel_window.png": window_picture(160, 256),
        "panel_glass.png": glass_picture(96, 128),
        "panel_pill.png": glass_picture(64, 44, cut=9),
        "panel_row.png": glass_picture(96, 96, edge=steel, cut=12, top=rgb("1d3a74"), bottom=rgb("101f46")),
        "panel_row_gold.png": glass_picture(96, 96, edge=GOLD, cut=12, top=rgb("70400e"), bottom=rgb("2a1510")),
        "panel_well.png": painted(64, 64, well, 10),
        "divider.png": painted(256, 4, divider),
        **{f"ribbon_{name}.png": ribbon_picture(200, 68, BAR_COLOURS[name]) for name in ("cyan", "gold", "red")},
    }


def buttons():
    frames = {}
    for suffix, pressed in (("", False), ("_down", True)):
        for look in BUTTON_LOOKS:
            frames[f"button_{look}{suffix}.png"] = button_picture(96, 76, look, pressed)
            frames[f"key_{look}{suffix}.png"] = button_picture(48, 48, look, pressed, cut=9)
    # The tutorial puts its word at (100, 50) of this button, so the picture is 200 x 100.
    for name, pressed in (("up", False), ("down", True)):
        c = Canvas(200, 100)
        c.stamp(button_picture(184, 76, "gold", pressed), 100, 52)
        frames[f"reward_btn_get_{name}.png"] = halo(c.picture(), AMBER, 3, .8)
    frames["text_ok_y.png"] = painted(120, 44, Canvas.text, "CLAIM", 60, 22, 32, BROWN)
    return frames


def signs():
    return {
        **{f"glyph_{name}.png": glyph(name) for name in GLYPHS},
        **{f"text_num_{n}.png": caption(str(n), 116, GOLD_LEAF) for n in (1, 2, 3)},
        "arrow_left.png": halo(painted(68, 92, arrow, -1), CYAN, 4, .7),
        "arrow_right.png": halo(painted(68, 92, arrow, 1), CYAN, 4, .7),
        "notice_dot.png": painted(36, 36, notice_dot),
        "mark_done.png": painted(72, 72, mark_done),
        "count_disc.png": painted(44, 44, Canvas.disc, 22, 22, 20, [PANEL, INK], [lighter(CYAN), CYAN * .6], 2.2),
        "count_ring.png": halo(painted(200, 200, count_ring), CYAN, 4, .55),
        "sunburst.png": painted(320, 320, sunburst),
        "soft_glow.png": painted(128, 128, Canvas.glow, 64, 64, 64, PURE),
    }


def pictures():
    return {
        **panels(), **buttons(), **signs(),
        "bar_track.png": painted(48, 22, well, 6),
        **{f"bar_{name}.png": painted(256, 16, bar_fill, colour) for name, colour in BAR_COLOURS.items()},
        "check_off.png": painted(128, 54, switch, False),
        "check_on.png": painted(128, 54, switch, True),
    }


@recipe
def controls(out):
    out.sheet("PopUI0.plist", elsewhere(pictures()))

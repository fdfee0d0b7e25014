"""The stage map: the page that the game repeats for each chapter, its board and buttons, and their pictures."""
from math import atan2, degrees, dist

from battle.backdrops import ringed
from interface.style import ICE, PURE, box, clipped, darker, draw_caption, facet, lighter, painted, wash
from interface.widgets import HEIGHT, WIDTH, button, glass, heading, icon, label, middle, ribbon, screen
from kit.layout import image, loading_bar, panel, picture_button, scroll_view, write_layout
from kit.package import recipe
from kit.paint import Canvas, halo
from kit.palette import AMBER, BLUE, CYAN, GOLD, INK, QUIET, RED, WHITE
from kit.sky import planet
from models.portrait import plane_picture
from screens.chapters import LOOKS, boss_badge
from words.names import CHAPTERS

SHEETS = ["ui/select_map.plist", "PopUI3.plist"]
PAGE = WIDTH, 620
FOOT, HEADROOM = 230, 370  # of the route: with these the next stage is always clear of the board and the buttons
# An odd chapter's stages, then the first of the next chapter, whose page the game mirrors.
ROUTE = (338, 66), (500, 186), (536, 360), (408, 512), (WIDTH - 338, PAGE[1] + 66)
TITLE_AT = 164, 176
WORLD, BOSS = (124, 124), (176, 160)
LANE = 180, 26
NUDGE = -3  # the game's marker lies this far beside a button's middle, so the pictures do too


def world(c, stage, look):
    x, y, place = c.width / 2 + NUDGE, c.height / 2, stage % 4
    radius, bands = {1: (38, 1), 2: (27, 12), 3: (41, 5)}[place]
    globe = planet(radius * 2, look.ground, look.colour, stage, bands, (-.5, -.5, .7), stage * 23 % 70 - 35)
    c.glow(x, y, 58, look.colour, .7)
    c.stamp(ringed(globe, lighter(look.colour, .3), -20, stage) if place == 2 else globe, x, y, .5)


def title(c, number, name, colour):
    x = c.width / 2
    with clipped(c, box(0, 30, c.width, 52)):
        wash(c, (0, 0), (c.width, 0), INK, [0, .7, .8, .7, 0])
    for y in (29, 81):
        with clipped(c, box(0, y, c.width, 2)):
            wash(c, (0, 0), (c.width, 0), colour, [0, 1, 0])
    draw_caption(c, f"CHAPTER {number}", x, 14, 19, lighter(colour, .35))
    draw_caption(c, name.upper(), x, 55, 32, ICE)


def lane_ahead(c):
    """It is always shown dimmed."""
    for x in range(6, c.width, 15):
        c.disc(x, c.height / 2, 4, PURE, INK, 1.5)


def lane_flown(c):
    with clipped(c, box(0, 0, c.width, c.height)):
        wash(c, (0, 0), (0, c.height), BLUE, [0, .35, .8, .35, 0])


def trail(c):
    y = c.height / 2
    c.line([(0, y), (c.width, y)], CYAN, 6, .7), c.line([(0, y), (c.width, y)], lighter(CYAN, .8), 2.5)


def target(c):
    m = c.width / 2
    c.disc(m, m, 78, None, GOLD, 2, .7)
    for turn in range(0, 360, 90):
        c.arc(m, m, 78, turn + 16, turn + 74, lighter(GOLD, .2), 8)
        with c.at(m, m, turn):
            facet(c, [(70, 0), (91, -13), (91, 13)], GOLD, 3, rim=1.5)


def plate(c, colour):
    w, h = c.width, c.height
    c.shape([(10, 1), (w - 10, 1), (w - 1, h / 2), (w - 10, h - 1), (10, h - 1), (1, h / 2)],
            [darker(colour, .6), darker(colour, .88)], colour, 1.6)


def top_shade(c):
    """Stages and titles that scroll up fade out before they reach the board, so none is cut by it."""
    wash(c, (0, 0), (0, c.height), INK, [1, 1, .97, .8, .42, 0])


@recipe
def pictures(out):
    stages = {}
    for chapter, look in enumerate(LOOKS):
        for stage in range(4 * chapter + 1, 4 * chapter + 4):
            stages[f"select_stage_{stage}.png"] = painted(*WORLD, world, stage, look)
        stages[f"select_stage_{4 * chapter + 4}.png"] = painted(*BOSS, boss_badge, look.boss, NUDGE)
    out.sheet(SHEETS[0], {
        **stages,
        **{f"zj{k + 1}.png": painted(310, 86, title, k + 1, name, LOOKS[k].colour) for k, name in enumerate(CHAPTERS)},
        "select_lane.png": painted(*LANE, lane_ahead),
        "select_trail.png": painted(*LANE, trail),
        "select_plate.png": painted(78, 30, plate, CYAN),
        "select_plate_boss.png": painted(140, 30, plate, RED),
        "select_you.png": halo(plane_picture(0, 64, (0, 0, 0)), INK, 2, 2),
        "select_shade.png": painted(8, 128, top_shade),
    })
    out.picture("lan.png", painted(*LANE, lane_flown))
    out.picture("ui/select_target.png", halo(painted(204, 204, target), AMBER, 4, .9))


def leg(k):
    """The way on from a stage. The trail lights it once the stage is cleared. It is not read: messages may cover it."""
    (x, y), (u, v) = ROUTE[k:k + 2]
    place = dict(at=((x + u) / 2, (y + v) / 2), size=(dist((x, y), (u, v)), LANE[1]),
                 rotation=-degrees(atan2(v - y, u - x)))
    return [loading_bar(f"pro_{k + 1}", "select_lane.png", use=None, **place),
            image(f"trail_{k + 1}", "select_trail.png", visible=False, **place)]


def stage_button(k):
    is_boss = k == 3
    size, reach, drop = (BOSS, 70, -98) if is_boss else (WORLD, 46, -68)

    def at(dx, dy):
        return middle(size, dx + NUDGE, dy)
    return picture_button(f"btn_{k + 1}", f"select_stage_{k + 1}.png", ROUTE[k], children=[
        image("plate", "select_plate_boss.png" if is_boss else "select_plate.png", at(0, drop)),
        [label("plate_boss", "BOSS", at(-28, drop), 20, GOLD)] if is_boss else [],
        label("text_stage", "", at(30 * is_boss, drop), 22),
        icon("img_lock", "glyph_lock.png", at(0, 0), 42,
             children=[icon("", "count_disc.png", (21, 20), 62, z=-1)] if is_boss else []),
        icon("img_cleared", "mark_done.png", at(reach * .76, reach * .66), 38, visible=False),
        image("img_next", "select_you.png", at(-reach - 28, -8), visible=False),
    ])


def page():
    x, y = TITLE_AT
    return panel("items_root", (0, FOOT), PAGE, [
        [image(f"btn_bg_{k + 1}", "soft_glow.png", ROUTE[k], (230, 230), color=CYAN, opacity=120) for k in range(4)],
        [leg(k) for k in range(4)],
        [stage_button(k) for k in range(4)],
        image("select_name_l", "zj1.png", (x, y)), image("select_name_r", "zj2.png", (WIDTH - x, y)),
    ])


def route():
    inner = WIDTH, FOOT + len(CHAPTERS) * PAGE[1] + HEADROOM
    journeys_end = WIDTH - ROUTE[-1][0], FOOT + (len(CHAPTERS) - 1) * PAGE[1] + ROUTE[-1][1]
    return screen([
        scroll_view("scroll_view", (0, 0), (WIDTH, HEIGHT), inner, [
            page(), image("", "sunburst.png", journeys_end, (220, 220), color=GOLD, z=1),
            icon("", "glyph_home.png", journeys_end, 56, z=1)], stretch=True),
        image("", "select_shade.png", (320, HEIGHT - 150), (WIDTH, 300), pin="top"),
        ribbon("STAGES", (240, HEIGHT - 40), 340, pin="top"),
        # Keeps a touch on the pack's icon from the stages that scroll beneath it.
        panel("", (495, HEIGHT - 185), (110, 110), touch=True, pin="top"),
    ], pin="bottom")


def board():
    size = 440, 96

    def figure(name, words, picture, x, colour):
        return [label("", words, (x, 72), 16, QUIET, "left"), icon("", picture, (x + 18, 36), 40),
                label(name, "0", (x + 44, 36), 32, colour, "left")]
    return panel("root", (0, 0), size, [
        glass("", middle(size), size),
        label("", "STAGE", (24, 72), 16, QUIET, "left"), label("text_lv", "1-1", (22, 36), 46, WHITE, "left"),
        figure("text_tili", "STAMINA COST", "hub_stamina.png", 156, WHITE),
        figure("text_reward", "FIRST CLEAR", "main_icon_gold.png", 304, GOLD),
    ], touch=True)


def signed_button(name, words, picture, x):
    return button(name, "", (x, 65), (136, 88),
                  children=[icon("", picture, (68, 59), 46), heading(words, (68, 23), 21)])


def buttons():
    return panel("root", (0, 0), (WIDTH, 128), [
        image("", "hub_dock.png", (320, 64)),
        signed_button("btn_back", "BACK", "glyph_back.png", 88),
        button("btn_start", "START", (320, 65), (280, 92), gold=True, font_size=40),
        signed_button("btn_skill", "SKILLS", "hub_level_up.png", 552),
    ], touch=True)


@recipe
def layouts(out):
    for name, root in (("MianSelect", route()), ("Select_Info", board()), ("Select_Btns", buttons())):
        write_layout(out, f"PopUI_{name}.ExportJson", root, SHEETS)

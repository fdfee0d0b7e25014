"""The hub's popups (skills, missions, login reward, settings), and PopUI4, the sheet of their own pictures."""
from interface.icons import icon_frame
from interface.style import darker, facet, glass_picture, lighter, painted
from interface.widgets import (WIDTH, button, check_box, divider, glass, heading, icon, icon_button, label, middle,
                               popup, reward_panel, row, screen)
from kit.layout import image, panel, scroll_view, write_layout
from kit.package import recipe
from kit.paint import Canvas, halo
from kit.palette import BLUE, CYAN, GOLD, GREEN, INK, PANEL, QUIET, VIOLET, WHITE, mix, rgb
from models.portrait import plane_picture
from screens.chapters import boss_badge
from words.names import PLANE_NAMES

SHEETS = ["PopUI4.plist"]

# icon, name, what a level gives, the tags of its two buttons
SKILLS = (
    ("bullet", "MAIN GUN", "Start with more fire power", 43, 44),
    ("wing", "WING PLANES", "", 76, 79),
    ("burst", "FRENZY", "Frenzy lasts 1 s longer", 106, 109),
    ("shield", "SHIELD", "Shields last 1 s longer", 121, 124),
    ("strike", "STRIKE", "Strike damage +20%", 136, 139),
    ("range", "ATTACK RANGE", "Raises your power rating", 151, 154),
)
SKILL_ROW, SKILL_PITCH = (584, 112), 120
SLIDE_IN, ROOT_OFFSET = 615, 5  # the game moves each row, and the whole layout, by these
STRIKE_BUTTON, BACK_BUTTON = (460, 300), (65, 70)  # on the screen, where the tutorial points

# sign, name, what it asks, what it pays
MISSIONS = (
    ("icon_plane.png", "FIRST SORTIE", "Win any stage", [("coin", 200)]),
    ("mission_boss.png", "GIANT KILLER", "Win a chapter's stage 4", [("coin", 500)]),
    ("icon_planes.png", "ACE OF THE DAY", "Win 5 stages", [("shield", 1), ("strike", 1)]),
)

# icons, what they are
DAYS = (
    (["gold_small"], "500 GOLD"), (["strike", "shield"], "2 OF EACH"), (["gold_large"], "3000 GOLD"),
    ([], PLANE_NAMES[1].upper()), (["full_fire"], "2 FULL FIRE"), (["revive"], "3 REVIVES"),
    (["super_revive"], "2 SUPER REVIVES"),
)
DAY_CELL, LAST_DAY_CELL = (168, 184), (528, 132)


def level_piece(c, lit):
    outline = [(8, 2), (c.width - 2, 2), (c.width - 8, c.height - 2), (2, c.height - 2)]
    if lit:
        facet(c, outline, GOLD, 2, rim=.8)
    else:
        c.shape(outline, INK, mix(PANEL, QUIET, .4), 1.4)


def squadron():
    c = Canvas(620, 420)
    c.glow(310, 230, 300, BLUE, .8, stretch=.62)
    for plane_id, x, y, size, roll in ((3, 310, 96, 170, 0), (1, 112, 214, 210, -18), (2, 508, 214, 210, 18),
                                       (0, 310, 270, 290, 0)):
        c.stamp(halo(plane_picture(plane_id, size, (-34, roll, -roll * .7), unfolded=True), INK, 5, .7), x, y)
    return c.picture()


@recipe
def pictures(out):
    out.sheet(SHEETS[0], {
        "skill_level_off.png": painted(48, 18, level_piece, False),
        "skill_level_on.png": painted(48, 18, level_piece, True),
        "skill_squadron.png": squadron(),
        "reward_itembg_on.png": glass_picture(96, 96, edge=lighter(GOLD, .3), cut=12, top=rgb("c07c14"),
                                              bottom=rgb("4a2410")),
        "reward_itembg_plane.png": glass_picture(96, 96, edge=VIOLET, cut=12, top=darker(VIOLET, .35),
                                                 bottom=darker(VIOLET, .78)),
        "mission_boss.png": painted(148, 148, boss_badge, "lv"),
        "reward_plane.png": plane_picture(1, 170),
    })


def price_button(tag, at):
    """The caption belongs to the coin, so that the game hides them together."""
    size = 128, 84
    return button("btn_buy_gold", "", at, size, tag=tag, disabled="button_quiet.png", children=[
        image("icon", "main_icon_gold.png", (25, 30), (28, 28), [heading("UPGRADE", (53, 45), 20)]),
        heading("0", (79, 30), 24, GOLD, "lable_gold_count"),
        label("text_maxlv", "MAX", middle(size, dy=2), 28, GOLD, visible=False),
    ])


def skill_row(k, subject, name, effect, gold_tag, pack_tag):
    left = (WIDTH - SKILL_ROW[0]) / 2
    y = STRIKE_BUTTON[1] + (4 - k) * SKILL_PITCH
    pieces = [(132 + 45 * n, 22) for n in range(5)]
    return row(f"item_{k + 1}", (WIDTH / 2 - SLIDE_IN - ROOT_OFFSET, y - ROOT_OFFSET), SKILL_ROW, [
        icon("", icon_frame(subject), (56, 56), 98),
        label("", name, (110, 86), 26, WHITE, "left"),
        label("update_text_item", effect, (110, 54), 19, CYAN, "left"),
        [image("", "skill_level_off.png", at) for at in pieces],
        [image(f"item_baricon_{n + 1}", "skill_level_on.png", at) for n, at in enumerate(pieces)],
        price_button(gold_tag, (STRIKE_BUTTON[0] - left, 56)),
        button("btn_buy_rmb", "", (538, 56), (72, 84), look="green", tag=pack_tag, disabled="button_quiet.png",
               children=[heading("MAX", (36, 57), 21), heading("ALL", (36, 32), 21)]),
    ])


def skills():
    """The rows keep to the foot of the screen; on a tall one the squadron rises from behind the window."""
    x, foot = WIDTH / 2 - ROOT_OFFSET, BACK_BUTTON[1] - ROOT_OFFSET
    return screen([
        image("", "ui/select_main_bg.jpg", (-ROOT_OFFSET, -ROOT_OFFSET), anchor=(0, 0), use="hides"),
        image("", "skill_squadron.png", (x, 712), pin="top"),
        popup("pop_main_bg", "SKILLS", (x, 455), (630, 910)),
        label("", "Skills serve every plane you own", (x, 854), 20, QUIET),
        scroll_view("scroll_view", (0, 0), (630, 840), (630, 840),
                    [skill_row(k, *skill) for k, skill in enumerate(SKILLS)]),
        icon_button("pop_update_btn_back", "back", (BACK_BUTTON[0] - ROOT_OFFSET, foot), (76, 72)),
        glass("", (486, foot), (240, 56), look="pill"),
        image("", "main_icon_gold.png", (396, foot)),
        label("label_gold", "0", (586, foot), 30, GOLD, "right"),
    ], pin="bottom")


def mission(k, sign, name, task, pay):
    y, x = 596 - 150 * k, 504
    goods = [[icon("", icon_frame(subject), (190 + 92 * n, 30), 42),
              label("", f"+{count}", (214 + 92 * n, 30), 24, GOLD, "left")] for n, (subject, count) in enumerate(pay)]
    return [
        row("", (320, y), (532, 136), [
            icon("", sign, (62, 68), 100),
            label("", name, (120, 106), 26, WHITE, "left"), label("", task, (120, 72), 22, CYAN, "left"),
            label("", "PAYS", (120, 30), 17, QUIET, "left"), goods]),
        # The game greys a claim button that is not yet due, and brown would sink into that grey.
        button(f"btn_mission_{k + 1}", "CLAIM", (x, y), (136, 72), gold=True, disabled="button_quiet.png",
               disabled_title_color=WHITE),
        image(f"mission_over_{k + 1}", "mark_done.png", (x, y + 12), visible=False,
              children=[label("", "CLAIMED", (36, -12), 19, GREEN)]),
    ]


def missions():
    return screen([
        popup("mission_bg", "DAILY MISSIONS", (320, 470), (592, 560), "btn_close", title_width=430),
        label("", "They start afresh every day", (320, 692), 21, QUIET),
        [mission(k, *columns) for k, columns in enumerate(MISSIONS)],
        reward_panel(),
    ])


def collected_mark(size):
    return panel("image_get", (2, 2), (size[0] - 4, size[1] - 4), [
        glass("", middle(size, -2, -2), size, look="well", opacity=190),
        image("", "mark_done.png", middle(size, -2, -2)),
    ], visible=False)


def day_cell(k, subjects, words):
    size = DAY_CELL
    side = 104 if len(subjects) == 1 else 80
    goods = [icon("", icon_frame(subject), middle(size, 76 * (n - (len(subjects) - 1) / 2)), side)
             for n, subject in enumerate(subjects)]
    look = "panel_row.png" if subjects else "reward_itembg_plane.png"
    return panel(f"item_{k + 1}", (56 + 180 * (k % 3), 558 - 196 * (k // 3)), size, [
        image("day_bg", look, middle(size), size, insets=[24] * 4),
        goods or [image("", "sunburst.png", middle(size), (164, 164)), icon("", "reward_plane.png", middle(size), 132)],
        heading(f"DAY {k + 1}", middle(size, dy=70), 22),
        heading(words, middle(size, dy=-68), 21, GOLD),
        collected_mark(size),
    ])


def last_day_cell(subjects, words):
    size = LAST_DAY_CELL
    return panel("item_7", (56, 218), size, [
        row("day_bg", middle(size), size),
        image("", "sunburst.png", (116, 66), (190, 128), color=GOLD),
        icon("", icon_frame(subjects[0]), (116, 66), 116),
        heading("DAY 7", (350, 90), 26), heading(words, (350, 48), 32, GOLD),
    ])


def login_reward():
    claimed = reward_panel()
    claimed["children"].append(icon("reward_plane", "reward_plane.png", (320, 528), 150, pin="centre", visible=False))
    return screen([
        popup("reward_bg", "DAILY REWARD", (320, 464), (592, 740), colour="gold", title_width=420),
        label("", "A gift for each of your first seven days", (320, 772), 22, CYAN),
        [day_cell(k, *day) for k, day in enumerate(DAYS[:-1])],
        last_day_cell(*DAYS[-1]),
        button("btn_get", "CLAIM", (320, 160), (280, 80), gold=True),
        claimed,
    ], fill=(0, 0, 0, 180), use="hides")


def switch_row(name, sign, words, y):
    return [row("", (320, y), (440, 88), [icon("", f"glyph_{sign}.png", (48, 44), 48),
                                          label("", words, (90, 44), 28, WHITE, "left")]),
            check_box(name, (456, y))]


def settings():
    return panel("root", (0, 0), (WIDTH, 400), [
        popup("setting_bg", "SETTINGS", (320, 200), (510, 360), "btn_close", title_width=340),
        switch_row("music_check_box", "music", "MUSIC", 272),
        switch_row("effect_check_box", "sound", "SOUND", 172),
        divider((320, 102), 420),
        label("text_version", "Skyrend version ", (320, 70), 22, QUIET),
    ])


@recipe
def layouts(out):
    for name, root in (("Update", skills()), ("Mission", missions()), ("Reward", login_reward()),
                       ("Setting", settings())):
        write_layout(out, f"PopUI_{name}.ExportJson", root, SHEETS)

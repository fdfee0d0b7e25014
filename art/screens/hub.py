"""The hub's layouts: its three bars, its panel and buttons, and the popup for the hours away."""
from interface.style import BROWN
from interface.widgets import (HEIGHT, WIDTH, bar, button, divider, glass, heading, icon, label, middle, notice_dot,
                               number, popup, row)
from kit.layout import image, panel, picture_button, pose, timeline, write_layout
from kit.package import recipe
from kit.palette import CYAN, GOLD, QUIET, WHITE
from screens.hub_pictures import BUY_SIZE

SHEETS = ["PopUI3.plist"]
ATTRIBUTES = (("power", "ATTACK", "red"), ("hp", "HULL", "green"), ("score", "SCORE", "cyan"), ("gold", "GOLD", "gold"))
PANEL_FOOT = 190
CHEVRON_LOOP = 1.4


def more_button(x):
    return picture_button("btn_more", "key_blue.png", (x, 27), (46, 46), [icon("", "glyph_plus.png", (23, 25), 28)],
                          pressed="key_blue_down.png", insets=[14] * 4)


def stamina_bar():
    """The game's countdown lies at (100, 16)."""
    return panel("root", (0, 0), (300, 60), [
        glass("", (152, 27), (292, 62), look="pill"),
        icon("", "hub_stamina.png", (34, 27), 52),
        bar("bar_experience", (150, 42), (176, 18), "green"),
        number("label_experience", "10/10", (236, 15), align="right", scale=(.8, .8)),
        more_button(268),
    ])


def gold_bar():
    return panel("root", (0, 0), (260, 60), [
        glass("", (128, 27), (252, 62), look="pill"),
        image("", "main_icon_gold.png", (32, 27)),
        number("label_goldcount", 0, (194, 27), gold=True, align="right"),
        more_button(224),
    ])


def plane_bar():
    return panel("root", (0, 0), (300, 128), [
        glass("", (152, 60), (292, 122)),
        image("img_name", "text_plane1_name.png", (18, 92), anchor=(0, .5)),
        label("Label_Lv", "1/20", (286, 90), 24, GOLD, "right"),
        divider((152, 66), 270),
        label("", "POWER", (22, 46), 18, QUIET, "left"),
        label("Label_Attack", "0", (96, 47), 26, CYAN, "left"),
        label("Label_Property", "", (22, 20), 18, WHITE, "left"),
        # Under the card, for a plane not owned, whose figures are those of its top level.
        glass("preview", (104, -19), (196, 34), [label("", "TOP-LEVEL PREVIEW", (98, 17), 16, CYAN)], look="pill",
              visible=False),
    ])


def attribute(name, words, colour, y):
    return [label("", words, (26, y), 19, QUIET, "left"), bar(f"bar_{name}", (244, y), (256, 20), colour),
            label(f"lable_{name}", "+0%", (456, y), 21, WHITE, "right")]


def buy_button():
    x, y = middle(BUY_SIZE)
    return button("btn_buy", "", (550, 265 - PANEL_FOOT), BUY_SIZE, gold=True, disabled="button_quiet.png", children=[
        label("text_ buy", "BUY", (x, y + 24), 32, BROWN, visible=False),
        label("text_update", "UPGRADE", (x, y + 24), 27, BROWN),
        label("text_maxlv", "MAX LEVEL", (x, y + 2), 24, GOLD, visible=False),
        # The price's plate belongs to the coin, so that the game hides them together.
        image("cost_type", "main_icon_gold.png", (32, 34), (32, 32),
              [glass("", (62, 16), (136, 40), look="well", z=-1)]),
        number("lable_cost", 0, (96, 34), gold=True, scale=(.86, .86)),
    ])


def attribute_panel():
    size = WIDTH, 150
    return panel("main_top_root", (0, PANEL_FOOT), size, [
        glass("mian_bg", middle(size), (632, 144)),
        [attribute(*columns, 121 - 31 * k) for k, columns in enumerate(ATTRIBUTES)],
        buy_button(),
    ])


def mode_buttons():
    return panel("main_button_root", (0, 0), (WIDTH, 128), [
        image("", "hub_dock.png", (320, 64)),
        button("btn_mode_1", "", (140, 65), (236, 88), children=[
            image("Image_39", "hub_expedition.png", (44, 47), (68, 68), color=QUIET),
            heading("EXPEDITION", (155, 57), 22), label("", "Endless flight", (155, 32), 17, CYAN)]),
        button("btn_skill", "", (320, 65), (112, 88), children=[
            icon("", "hub_level_up.png", (56, 59), 48), heading("SKILLS", (56, 23), 21)]),
        [image(f"chevron_{k}", "hub_chevron.png", (394 + 17 * k, 66)) for k in range(3)],
        button("btn_mode_2", "STAGES", (540, 65), (184, 92), gold=True, font_size=36),
        notice_dot("icon_notice_updata", (366, 100)),
    ])


def side_button(name, words, sign, x, children=()):
    return button(name, "", (x, 156), (184, 54), look="quiet", children=[
        icon("", f"glyph_{sign}.png", (32, 29), 32), label("", words, (112, 29), 22), children])


def buttons():
    return panel("root", (0, 0), (WIDTH, HEIGHT), [
        image("main_llight", "hub_edge_light.png", (10, 590), pin="centre", visible=False),
        image("main_rlight", "hub_edge_light.png", (630, 590), pin="centre", visible=False, flip_x=True),
        picture_button("btn_left", "arrow_left.png", (52, 540), pin="centre"),
        picture_button("btn_right", "arrow_right.png", (588, 540), pin="centre"),
        image("main_btn_bg_3", "hub_rail.png", (120, 156)),
        image("main_btn_bg_4", "hub_rail.png", (520, 156), flip_x=True),
        side_button("btn_setting", "SETTINGS", "gear", 98),
        side_button("btn_mission", "MISSIONS", "missions", 542, [image("icon_notice", "hub_notice.png", (4, 40))]),
        attribute_panel(),
        mode_buttons(),
    ], stretch=True)


def beckoning():
    """The arrows nudge outward, and a light runs along the chevrons to the stage button."""
    def nudge(way):
        return [pose(0, ease="inOut"), pose(CHEVRON_LOOP / 2, position=(7 * way, 0), ease="inOut"), pose(CHEVRON_LOOP)]

    def blink(start):
        return [pose(start, opacity=60), pose(start + .2, opacity=255), pose(start + .8, opacity=60)]
    tracks = {"btn_left": nudge(-1), "btn_right": nudge(1), **{f"chevron_{k}": blink(.16 * k) for k in range(3)}}
    return timeline(CHEVRON_LOOP, tracks, loop=True)


def back_reward():
    return panel("root", (0, 0), (WIDTH, 520), [
        popup("bg", "WELCOME BACK", (320, 250), (500, 440), colour="gold", title_width=420),
        label("", "Your patrols kept flying", (320, 402), 24, CYAN),
        row("", (320, 340), (430, 64)),
        label("", "HOURS AWAY", (130, 340), 24, QUIET, "left"),
        number("num_hour", 0, (508, 340), align="right", scale=(1.25, 1.25)),
        row("", (320, 226), (430, 140), gold=True),
        image("", "sunburst.png", (200, 226), (170, 170), color=GOLD, opacity=170),
        icon("", "icon_gold_medium.png", (200, 226), 124),
        heading("+0", (398, 238), 56, GOLD, "num_gold"), label("", "GOLD", (398, 190), 22),
        button("btn", "COLLECT", (320, 96), (260, 76), gold=True),
    ])


@recipe
def layouts(out):
    for name, root in (("exp", stamina_bar()), ("gold", gold_bar()), ("plane", plane_bar())):
        write_layout(out, f"main_ui_{name}.ExportJson", root, SHEETS)
    write_layout(out, "main_ui_btns.ExportJson", buttons(), SHEETS, {"btn_actions": beckoning()})
    write_layout(out, "PopUI_BackReward.ExportJson", back_reward())

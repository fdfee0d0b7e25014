"""PopUI1: an icon for every good and skill. `icon_picture` and `emblem_picture` paint any of them at any size.

The sheet holds each of ICONS as "icon_NAME.png", 160 across (the goods that the game names have its names instead,
see GAME_NAMES), and two bare coins: "update_icon_gold.png" (48 across) and "main_icon_gold.png" (44). Those that show
over a battle lie in PopUI5 (see interface/over_battle.py).
"""
from interface import emblems, treasure
from interface.over_battle import elsewhere
from interface.style import draw_badge
from kit.package import recipe
from kit.paint import Canvas, halo
from kit.palette import AMBER, BLUE, CYAN, GOLD, GREEN, HOT, INK, RED, VIOLET

SIZE = 160

# name: its emblem, and the colour of its badge
ICONS = {
    "double": (emblems.double_score, VIOLET),
    "sprint": (emblems.sprint, BLUE),
    "full_fire": (emblems.full_fire, RED),
    "revive": (emblems.revive, GREEN),
    "super_revive": (emblems.super_revive, HOT),
    "stamina": (emblems.stamina, GREEN),
    "shield": (emblems.shield, CYAN),
    "strike": (emblems.strike, AMBER),
    "bullet": (emblems.main_gun, BLUE),
    "wing": (emblems.wing_planes, GREEN),
    "burst": (emblems.frenzy, HOT),
    "range": (emblems.attack_range, VIOLET),
    "level_up": (emblems.level_up, BLUE),
    "plane": (emblems.plane, BLUE),
    "planes": (emblems.squadron, BLUE),
    "expedition": (emblems.expedition, VIOLET),
    "coin": (treasure.coin, None),
    "gold_small": (treasure.few_coins, None),
    "gold_medium": (treasure.coin_stacks, None),
    "gold_large": (treasure.hoard, None),
    "chest": (treasure.closed_chest, None),
    "tycoon_pack": (treasure.full_chest, None),
    "supreme_pack": (treasure.gift_box, None),
    "vip": (treasure.crown, VIOLET),
}
GAME_NAMES = {
    "double": "game_start_sbjy.png", "sprint": "game_start_wdfh.png", "full_fire": "game_start_hlqk.png",
    "revive": "reborn_fh.png", "super_revive": "reborn_cjfh.png", "stamina": "icon_item_xtlb.png",
    "shield": "update_protect.png", "strike": "update_kill.png",
}


def icon_frame(name):
    """The frame of PopUI1 that holds an icon."""
    return GAME_NAMES.get(name, f"icon_{name}.png")


def emblem_picture(name, size, span=136):
    """An icon's subject alone, with `span` of its own units across the picture."""
    c = Canvas(size, size)
    with c.at(size / 2, size / 2, 0, size / span):
        ICONS[name][0](c)
    return c.picture()


def icon_picture(name, size=SIZE):
    """The emblem on its badge; treasure has none, and glows instead."""
    colour = ICONS[name][1]
    if colour is None:
        return halo(emblem_picture(name, size), GOLD, size / 36, .55)
    c = Canvas(size, size)
    draw_badge(c, size / 2, size / 2, size * .475, colour)
    c.stamp(halo(emblem_picture(name, size, 164), INK, size / 50, .9), size / 2, size / 2)
    return c.picture()


def pictures():
    return {
        **{icon_frame(name): icon_picture(name) for name in ICONS},
        "update_icon_gold.png": emblem_picture("coin", 48, 104),
        "main_icon_gold.png": emblem_picture("coin", 44, 104),
    }


@recipe
def icons(out):
    out.sheet("PopUI1.plist", elsewhere(pictures()))

"""The frames of PopUI0, PopUI1 and ui/free_item that show over a battle: its count-downs, popups, talk and result,
and the VIP buttons. PopUI5 holds them instead, so that the rest of those sheets, which only the other screens
show, can make way for as long as a battle runs while anything that opens over it still shows at once.
"""

# A layout that shows over a battle loads these and no other sheet.
SHEETS = ("PopUI2.plist", "PopUI5.plist")

FRAMES = frozenset({
    # PopUI0
    "button_blue.png", "button_blue_down.png", "button_gold.png", "button_gold_down.png", "button_quiet.png",
    "button_quiet_down.png", "count_disc.png", "count_ring.png", "divider.png", "glyph_back.png", "glyph_home.png",
    "glyph_play.png", "glyph_right.png", "glyph_up.png", "panel_glass.png", "panel_row.png", "panel_window.png",
    "reward_btn_get_down.png", "reward_btn_get_up.png", "ribbon_cyan.png", "ribbon_red.png", "soft_glow.png",
    "text_num_1.png", "text_num_2.png", "text_num_3.png", "text_ok_y.png",
    # PopUI1: the boosts, the revives and the result's prizes
    "game_start_hlqk.png", "game_start_sbjy.png", "game_start_wdfh.png", "icon_gold_medium.png",
    "icon_item_xtlb.png", "icon_tycoon_pack.png", "reborn_cjfh.png", "reborn_fh.png", "update_icon_gold.png",
    "update_kill.png", "update_protect.png",
    # ui/free_item: the VIP popup, whose frame the free gift shares, its button, and the hub's button for one who is
    # VIP, which a pack bought over a battle brings
    "free_bg.png", "free_ok.png", "vip_btn.png", "vip_cancle.png", "vip_context.png", "vip_icon.png", "vip_title.png",
})


def over_battle(frames):
    return {name: picture for name, picture in frames.items() if name in FRAMES}


def elsewhere(frames):
    return {name: picture for name, picture in frames.items() if name not in FRAMES}

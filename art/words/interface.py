"""The texts outside the story: tutorial, advice, toasts and descriptions."""
from words.names import PLANE_NAMES

EMBER, TEMPEST, SOLARIS, ECLIPSE = PLANE_NAMES

# By tutorial step. [Brackets] mark words in gold.
TUTORIAL = {
    -1: "I'm [Commander Vega.] I have a gift for you. [Tap or click] to go on.",
    1: "Those planes are yours, pilot. Now open [Stages] and let's get you flying.",
    6: "[Boosts] help you for one battle. Have a kit on me.",
    9: "[Drag] with a finger or the [mouse] to fly. The guns fire themselves.",
    11: "Heavy fire ahead! Tap or click the [shield] to ride it out.",
    13: "Press [strike] to hit them all. Later, just [double-tap] or [double-click.]",
    15: "Good flying. Now let's put that [gold] to work on your plane.",
    19: "Each [level] adds armour and attack. Next, your [skills.]",
    26: "[Skills] serve every plane you own. Keep raising them, pilot.",
    28: "You're hit, not done! Take a [super revive:] this one is on me.",
    31: "You've earned a prize. Tap or click a [chest] to open it.",
    33: "[Crystals] fill that bar. When it's full, you fire a [crystal burst!]",
    35: "[Expedition] is open: one endless flight. How far can you get?",
}

# Instead, for a player who comes back to a part whose gift is already hers.
TUTORIAL_AGAIN = {
    -1: "Good to see you again, pilot. Let's carry on. [Tap or click] to go on.",
    6: "[Boosts] help you for one battle. You have my kit, so this one is on me.",
    15: "Good flying. Let's look in on your plane and its [skills] again.",
    19: "Your plane still has its [level] from last time. Next, your [skills.]",
}

# The result screen's advice, each in three parts of which the middle one is highlighted.
TIPS = {
    "text_win_1": ("You have ", "%d gold", ": level up!"),
    "text_win_2": ("Short of gold? Get a ", "gold pack", "!"),
    "text_win_3": ("Your ", "%d gold", " buys a skill level!"),
    "text_win_4": ("Raise your ", "skills", " to hit harder!"),
    "text_fail_1": ("Do ", "daily missions", " for rewards!"),
    "text_fail_2": ("Fly the ", f"{SOLARIS} and {ECLIPSE}", "!"),
    "text_fail_3": ("Get ", "10 shields and 10 strikes", "!"),
    "text_fail_4": ("Fight on with a ", "revive pack", "!"),
}

PLANE_PROPERTIES = ("Light, with quick-firing guns", "Quick guns, heavy missiles", "A missile every second",
                    "Top armour, missile swarms")

PLAIN = {
    "toast_info": "Delivered. It's all yours!",
    "toast_info_have_buy": "You already have unlimited stamina.",
    "toast_noplane": f"You don't own the {TEMPEST} yet. Buy it, or pick another plane.",
    "pop_vip": "You are now a VIP: battles pay 50% more gold!",
    "vip_context": "Any pack makes you a VIP for good.",
    "skill_succeed": "Skill upgraded!",
    "lv_succeed": "Plane upgraded!",
    "skill_wing_des_1": "Adds two wing planes",
    "skill_wing_des_2": "Wing planes hit harder",
    "day_reward_7": TEMPEST,
    "save_restored": "Your save was damaged. An earlier copy has been restored.",
    "save_lost": "Your save was damaged and has been set aside. Starting afresh.",
    "save_write_failed": "Your progress cannot be saved right now. Is the disk full?",
    "save_write_refused": "Your progress cannot be saved right now: %s.",
    "save_not_a_folder": "Your progress cannot be saved: a file stands where its folder belongs.",
}

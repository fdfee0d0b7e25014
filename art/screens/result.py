"""The result screen's layout and its banner.

The game puts the root 60 above the foot of the screen. The chests have to stay on their touch rectangles, so nothing
moves on a tall screen: the shade stretches, and the game shows a crest above the banner.
"""
from battle.announcements import ribbon as band
from battle.light import shockwave, sparkle, spray, streak
from interface import over_battle
from interface.gifts import play
from interface.style import BROWN, GOLD_LEAF, ICE, caption
from interface.widgets import HEIGHT, WIDTH, button, divider, glass, heading, icon, label, middle, ribbon
from kit.layout import bitmap_text, image, panel, pose, timeline, write_layout
from kit.package import recipe
from kit.palette import AMBER, CYAN, GOLD, QUIET, RED, WHITE, rgb
from kit.skeleton import NOTHING, Rig, key, still, track
from screens.overlay_pictures import SHADE_INSETS

ROOT_Y = 60
BANNER_ORIGIN, BANNER_AT, BANNER_SPEED = (-160, 1020), (320, 818), .25
EMBERS = [rgb("ffe6dc"), rgb("ff7a66"), rgb("d02030")]

# In the order of the game's outcomes. movement: words, their size, their fill, their light, how far they are raised
OUTCOMES = {
    "yzjs": ("EXPEDITION OVER", 56, ICE, CYAN, 22),
    "zdks": ("STAGE CLEAR", 78, GOLD_LEAF, AMBER, 0),
    "zdsb": ("STAGE FAILED", 74, EMBERS, RED, 0),
}


def half(name, children, **fields):
    return panel(name, (0, 0), (WIDTH, HEIGHT), children, **fields)


def chest_half():
    places = [(140 + 90 * k, 550 if k % 2 else 390) for k in range(5)]
    return half("root_1", [
        glass("item_bg", (320, 440), (616, 620), look="window"),
        [image("", "result_plinth.png", (x, y - 2)) for x, y in places],
        divider((320, 340), 520),
        heading("Pick a chest, or take them all", (320, 308), 30, name="text_1"),
        heading("Pick a chest, or take them all again", (320, 308), 30, name="text_2", visible=False),
        heading("What the other chests held", (320, 308), 30, name="text_others", visible=False),
        heading("All five are yours!", (320, 308), 30, GOLD, name="text_all", visible=False),
        button("btn_buy", "", (320, 218), (440, 100), gold=True, children=[
            icon("", "icon_tycoon_pack.png", (66, 54), 88),
            label("", "OPEN ALL FIVE", (256, 68), 32, BROWN), label("", "Every reward doubled", (256, 34), 22, BROWN)]),
    ])


def figure(y, picture, words, name, font, bonus):
    return [icon("", picture, (94, y), 60),
            label("", words, (136, y + 14), 28, WHITE, "left"),
            label("", "Plane bonus", (136, y - 16), 19, QUIET, "left"),
            label(bonus, "0%", (250, y - 16), 19, CYAN, "left"),
            bitmap_text(name, "0", (576, y), font, anchor=(1, .5))]


def tip(name, y):
    """The game centres its words at (265, 35)."""
    return button(name, "", (320, y), (530, 70), look="tip", children=[
        image("", "glyph_right.png", (506, 36), (26, 26), color=CYAN)])


def way_out(name, words, sign, x):
    size = 190, 76
    return button(name, "", (x, 24), size, children=[
        image("", f"glyph_{sign}.png", (38, 40), (36, 36)), label("", words, middle(size, 20, 2), 25)])


def summary_half():
    return half("root_2", [
        glass("item_bg", (320, 368), (596, 570), look="window"),
        ribbon("BATTLE REPORT", (320, 649), 420),
        figure(562, "result_medal.png", "SCORE", "score_text_num", "fonts/result_score.fnt", "score_add"),
        divider((320, 518), 540),
        figure(474, "icon_gold_medium.png", "GOLD", "gold_text_num", "fonts/result_gold.fnt", "gold_add"),
        tip("btn_1", 372), tip("btn_2", 288),
        button("btn_3", "CONTINUE", (320, 174), (530, 96), gold=True, font_size=36),
        way_out("btn_skill", "SKILLS", "up", 117), way_out("btn_plane", "HANGAR", "home", 320),
        way_out("btn_restart", "BACK", "back", 523),
    ], visible=False)


@recipe
def layout(out):
    shade = image("main_bg", "result_shade.png", (0, -ROOT_Y), (WIDTH, HEIGHT), anchor=(0, 0), stretch=True,
                  insets=SHADE_INSETS)
    crest = image("crest", "result_crest.png", (320, 876), anchor=(.5, .13))
    write_layout(out, "PopUI_Win.ExportJson", half("root", [shade, crest, chest_half(), summary_half()]),
                 ["result.plist"], timelines={"open": timeline(.4, {"main_bg": [pose(0, opacity=0), pose(.4)]})},
                 shared=over_battle.SHEETS)


def burst(start, end, size):
    return track(key(0, display=NOTHING, ease="hold"), key(start, display=0, scale=.3, ease="out"),
                 key(end, scale=size, opacity=0, display=NOTHING))


def glide(start, end, y):
    return track(key(start, position=(-250, y), scale=0),
                 key((start + end) / 2, position=(0, y), scale=1.2, rotation=90),
                 key(end, position=(250, y), scale=0, rotation=180))


def add_outcome(rig, name, words, size, fill, light, raised):
    """The words slam onto their band, throw off light, and stay."""
    landing, end = .34, 1.3
    at = BANNER_AT[0] - BANNER_ORIGIN[0], BANNER_AT[1] - BANNER_ORIGIN[1] + raised
    tracks = {rig.bone(name): still(position=at)}

    def add(part, picture, keys, **style):
        tracks[rig.bone(f"{name}_{part}", picture, parent=name, **style)] = keys

    lettering = caption(words, size, fill, light)
    add("band", band(320, size + 34, light, .8),
        track(key(0, scale=(.4, 0), ease="out"), key(.25, scale=(2.3, 1))))
    add("glow", streak(200, 60, light),
        track(key(landing, scale=(3.4, 2), opacity=0), key(landing + .08, opacity=255), key(end, opacity=130)),
        additive=True)
    add("ring", shockwave(200, light), burst(landing, 1, (4.4, 2)), additive=True)
    add("spray", spray(256, 3, light, 30), burst(landing, 1.1, (3, 1.6)), additive=True)
    add("words", lettering, track(key(.1, scale=2.6, opacity=0, ease="in"),
                                  key(landing, scale=.94, opacity=255, ease="back"), key(.55, scale=1)))
    add("flash", lettering, track(key(0, display=NOTHING, ease="hold"), key(landing, display=0, ease="out"),
                                  key(.8, scale=(1.12, 1.4), opacity=0, display=NOTHING)), additive=True)
    add("glint", sparkle(96, light), glide(.6, end, size * .3), additive=True)
    play(rig, name, end, BANNER_SPEED, tracks)


@recipe
def banner(out):
    rig = Rig("zdjs")
    for name, look in OUTCOMES.items():
        add_outcome(rig, name, *look)
    rig.write(out, "animations/zdjs.xml")

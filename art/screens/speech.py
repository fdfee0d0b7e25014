"""The story's and the tutorial's speech boxes, and the tutorial's spotlight and gifts."""
from interface import over_battle
from interface.icons import icon_picture
from interface.style import draw_caption, draw_ribbon, rays, window_picture
from interface.widgets import glass, label, screen
from kit.layout import image, panel, text, write_layout
from kit.package import recipe
from kit.paint import Canvas, halo
from kit.palette import AMBER, CYAN, GOLD, INK, QUIET, VIOLET, WHITE
from models.portrait import plane_picture
from words.names import PLANE_NAMES

BOX, PORTRAIT, SPEECH = (410, 176), (198, 234), (300, 81)
HOLE = 156
# From the foot at every height, as the chests and the hub's buttons are: low enough to leave the names of the boosts
# in view, and clear of the popups that keep to the middle of a tall screen.
GUIDE_Y = 290
# The tutorial's kit: icon, how many, what. The card says how many of each the claim gives.
BOOST_KIT = ("full_fire", 1, "FULL FIRE"), ("double", 1, "DOUBLE"), ("sprint", 1, "SPRINT"), ("gold_small", 100, "GOLD")


def speech_box(text_name, speaker, colour, at, words_left, drop=40, children=(), **fields):
    """The game lays its rich text 125 right of the text widget and `drop` below; the anchor makes the two coincide."""
    middle = words_left + SPEECH[0] / 2, 80
    words = text(text_name, "", (middle[0] - 125, middle[1] + drop), 24, size=SPEECH, color=WHITE,
                 anchor=(.5 - 125 / SPEECH[0], .5 + drop / SPEECH[1]))
    backing = glass("", (BOX[0] / 2, BOX[1] / 2), BOX, z=-1)  # a second pane, so that nothing shows through the words
    name = label("", speaker, (words_left, 144), 20, colour, "left")
    return glass("bg", at, BOX, [backing, name, words, children], use="read", **fields)


@recipe
def story(out):
    write_layout(out, "PopUI_Story.ExportJson", screen([
        panel("root_up", (0, 520), (640, 240), [
            speech_box("stroy_text", "COMMANDER VEGA", CYAN, (415, 100), 54, drop=30),
            image("touxiang", "portrait_vega.png", (119, 117), PORTRAIT, use="read"),
        ]),
        panel("root_down", (0, 240), (640, 240), [
            speech_box("story_text", "ROOK", GOLD, (225, 100), 44),
            image("touxiang", "portrait_rook.png", (521, 117), PORTRAIT, use="read"),
        ]),
        label("hint", "Tap or click to continue", (320, 190), 22, WHITE, outline=INK, visible=False),
    ], touch=False), shared=over_battle.SHEETS)


@recipe
def tutorial(out):
    """The game leaves the portrait at x = -40 and the box at x = 40, each plus half its width: hence their anchors."""
    hint = label("hint", "Tap or click to continue", (BOX[0] - 28, 22), 16, QUIET, "right")
    write_layout(out, "PopUI_Guide.ExportJson", screen([
        speech_box("stroy_text", "COMMANDER VEGA", CYAN, (40 + BOX[0] / 2, GUIDE_Y), 54, children=[hint],
                   anchor=((40 + BOX[0] / 2 - 210) / BOX[0], .5)),
        image("touxiang", "portrait_vega.png", (-40 + PORTRAIT[0] / 2, GUIDE_Y + 17), PORTRAIT, use="read",
              anchor=((-40 + PORTRAIT[0] / 2 - 20) / PORTRAIT[0], .5)),
    ], pin="bottom", touch=False), shared=over_battle.SHEETS)


@recipe
def spotlight(out):
    hole = Canvas(HOLE, HOLE)
    hole.disc(HOLE / 2, HOLE / 2, HOLE / 2 - 1, WHITE)
    out.picture("ui/guide_bg.png", hole.picture())
    rim = Canvas(240, 240)
    rim.disc(120, 120, HOLE / 2, edge=WHITE, width=4)
    for quarter in range(4):
        rim.arc(120, 120, HOLE / 2 + 12, 20 + 90 * quarter, 70 + 90 * quarter, GOLD, 6)
    out.picture("ui/guide_rim.png", halo(rim.picture(), AMBER, 7, 2))


def gift_card(title, gifts, note):
    """Centred on the screen; the game's button covers it from 100 to 200 below its middle."""
    width, height = 580, 520
    c = Canvas(width, height)
    c.stamp(window_picture(width, height - 70, GOLD), width / 2, height / 2 + 5)
    for k, (picture, words, colour) in enumerate(gifts):
        x = width / 2 + (k - (len(gifts) - 1) / 2) * (width - 60) / len(gifts)
        rays(c, x, 190, min(120, 290 / len(gifts)), colour)
        c.stamp(picture, x, 190)
        c.text(words, x, 190 + picture.shape[0] / 2 + 12, 26 if len(gifts) == 2 else 18, WHITE, outline=INK)
    c.text(note, width / 2, 338, 22, GOLD)
    with c.at(90, 10):
        draw_ribbon(c, 400, 68, GOLD)
    draw_caption(c, title, width / 2, 44, 32, WHITE)
    return c.picture()


@recipe
def gifts(out):
    planes = [(plane_picture(plane, (220, 180)), PLANE_NAMES[plane].upper(), colour)
              for plane, colour in ((2, GOLD), (3, VIOLET))]
    out.picture("ui/itemid_good_plane_1.png", gift_card("WELCOME GIFT", planes, "Two planes and 2000 gold"))
    goods = [(icon_picture(icon, 120), f"{count} {words}", GOLD) for icon, count, words in BOOST_KIT]
    out.picture("ui/itemid_good_tuhao_guide.png", gift_card("BOOST KIT", goods, "This battle starts at full fire"))

"""The text table. The bake fails on a text that would not fit its box."""
import re
from functools import cache

from PIL import ImageFont

from interface.typeface import typeface_file
from kit.package import recipe
from kit.palette import GOLD, rgb
from words.interface import PLAIN, PLANE_PROPERTIES, TIPS, TUTORIAL, TUTORIAL_AGAIN
from words.story import STAGES, TALKS

MARK_COLOURS = {"[": GOLD, "{": rgb("ff6b6b")}
RICH_STORY_LINES = 30

# font size, width, lines. The widths leave a little room, as rasterisers differ by a pixel or two.
SPEECH_BOX = 24, 294, 3
TIP_BOX = 27, 490, 1
PROPERTY_BOX = 18, 270, 1
LARGEST_GOLD = "8888888"


@cache
def font(size):
    return ImageFont.truetype(str(typeface_file()), size, layout_engine=ImageFont.Layout.BASIC)


def wrap(text, size, width):
    lines = []
    for word in text.split():
        if lines and font(size).getlength(f"{lines[-1]} {word}") <= width:
            lines[-1] += " " + word
        else:
            lines.append(word)
    return lines


def check_fit(boxed_texts):
    wrapped = ((wrap(re.sub(r"[][{}]", "", text), size, width), most) for text, (size, width, most) in boxed_texts)
    misfits = [" / ".join(lines) for lines, most in wrapped if len(lines) > most]
    if misfits:
        raise SystemExit("These texts do not fit their boxes:\n  " + "\n  ".join(misfits))


def colour_code(colour):
    return "".join(f"{round(channel * 255):03}" for channel in colour)


def rich(text):
    """Splits a marked text into runs of [text] or [text, colour code]."""
    runs = filter(None, re.split(r"(\[.*?]|\{.*?})", text))
    return [[run[1:-1], colour_code(MARK_COLOURS[run[0]])] if run[0] in MARK_COLOURS else [run] for run in runs]


@recipe
def strings(out):
    story = [line for stage in STAGES for line in stage]
    check_fit([(text, SPEECH_BOX) for text in (*story, *TALKS.values(), *TUTORIAL.values(),
                                                         *TUTORIAL_AGAIN.values())]
              + [("".join(parts).replace("%d", LARGEST_GOLD), TIP_BOX) for parts in TIPS.values()]
              + [(text, PROPERTY_BOX) for text in PLANE_PROPERTIES])
    out.plist("fonts/strings.xml", {
        **{f"story_{i}": rich(line) if i < RICH_STORY_LINES else line for i, line in enumerate(story)},
        **{"talk_%d_%d_%d" % moment: text for moment, text in TALKS.items()},
        **{f"guide_{step}": rich(text) for step, text in TUTORIAL.items()},
        **{f"guide_{step}_again": rich(text) for step, text in TUTORIAL_AGAIN.items()},
        **{f"{tip}_{i}": part for tip, parts in TIPS.items() for i, part in enumerate(parts, 1)},
        **{f"planeproperty_{plane}": text for plane, text in enumerate(PLANE_PROPERTIES)},
        **PLAIN})

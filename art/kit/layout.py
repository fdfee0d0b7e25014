"""Layouts: a constructor for each widget class, and the writer (see docs/formats.md).

A widget is a dict. `at` is its position from its parent's bottom left corner, y up. Any other field of the format is
a keyword in snake case (`font_size=30, pin="top", visible=False`), and colours are the palette's.
"""
import numpy as np

SHARED_SHEETS = ("PopUI0.plist", "PopUI1.plist", "PopUI2.plist", "PopUI5.plist")


def plain(value):
    """A value as JSON holds it; an array is a colour."""
    if isinstance(value, np.ndarray):
        return [int(channel * 255 + .5) for channel in value.clip(0, 1)]
    return list(value) if isinstance(value, tuple) else value


def fields_of(keywords):
    def camel(name):
        first, *rest = name.split("_")
        return first + "".join(map(str.title, rest))
    return {camel(name): plain(value) for name, value in keywords.items() if value is not None}


def flatten(widgets):
    return [widgets] if isinstance(widgets, dict) else [widget for item in widgets for widget in flatten(item)]


def read(fields):
    """Texts, bars and controls are what the player reads or touches, unless they say otherwise (`use=None`)."""
    return {"use": "read", **fields}


def widget(kind, name, at, size=None, children=(), **fields):
    """`children` may hold lists of widgets too; they are drawn in the order given."""
    return {"class": kind, **fields_of(dict(name=name, position=at, size=size, **fields,
                                            children=flatten(children) or None))}


def panel(name, at, size, children=(), **fields):
    """A container, placed by its bottom left corner. `fill` is (r, g, b, a), from 0 to 255."""
    return widget("Panel", name, at, size, children, **fields)


def image(name, picture, at, size=None, children=(), **fields):
    return widget("Image", name, at, size, children, picture=picture, **fields)


def picture_button(name, normal, at, size=None, children=(), **fields):
    """Takes `pressed`, `disabled`, `insets` and a `title`."""
    return widget("Button", name, at, size, children, normal=normal, **read(fields))


def text(name, words, at, font_size, **fields):
    return widget("Text", name, at, text=words, font_size=font_size, **read(fields))


def bitmap_text(name, words, at, font, **fields):
    return widget("BitmapText", name, at, text=words, font=font, **read(fields))


def loading_bar(name, picture, at, size=None, **fields):
    return widget("LoadingBar", name, at, size, picture=picture, **read(fields))


def picture_check_box(name, off, on, at, **fields):
    return widget("CheckBox", name, at, off=off, on=on, **read(fields))


def scroll_view(name, at, size, inner_size, children=(), **fields):
    return widget("ScrollView", name, at, size, children, inner_size=inner_size, **fields)


def page_view(name, at, size, pages=(), **fields):
    return widget("PageView", name, at, size, pages, **fields)


def pinned(pin, *widgets):
    """The widgets, pinned to the "top" or the "centre" of a tall screen, but for those that say otherwise."""
    return [each if each.get("stretch") else {"pin": pin, **each} for each in flatten(widgets)]


def pose(time, **fields):
    """A timeline's key: `position` (an offset), `scale`, `rotation`, `color`, `opacity`, `ease`."""
    return fields_of(dict(time=time, **fields))


def timeline(duration, tracks, loop=False):
    """`tracks` is {widget name: [pose]}."""
    return {"duration": duration, "loop": loop, "tracks": tracks}


def write_layout(out, file, root, sheets=(), timelines=None, shared=SHARED_SHEETS):
    """Writes a layout that loads the `shared` sheets and then its own `sheets`. `timelines` is {name: timeline}."""
    out.json(file, {"version": "1.0.0.0", "sheets": list(dict.fromkeys([*shared, *sheets])), "root": root,
                    "timelines": timelines or {}})

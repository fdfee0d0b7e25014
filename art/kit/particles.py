"""Particle descriptions (see docs/formats.md).

    emitter(out, "particle/sparks.plist", "spark.png", capacity=20, life=about(.5, .2), start_color=rgba(GOLD))
"""
from collections import namedtuple

import numpy as np

from kit.package import to_bytes

about = namedtuple("about", "value spread")

VARYING = set("life position radius angle speed radial_acceleration start_size end_size rotation spin "
              "start_color end_color".split())
FIXED = set("capacity duration rate burst gravity drag stretch fade_in additive".split())


def rgba(colour, alpha=1):
    return to_bytes(np.append(colour, alpha)).tolist()


def camel(name):
    first, *rest = name.split("_")
    return first + "".join(map(str.title, rest))


def emitter(out, name, texture, **fields):
    """Writes a description. The fields are the format's, in snake case; `about` gives one a spread."""
    description = {"texture": texture}
    for field, value in fields.items():
        varies = isinstance(value, about)
        if field not in (VARYING if varies else VARYING | FIXED):
            raise ValueError(f"{name}: {field} is no field, or takes no spread")
        if varies:
            value, description[camel(field) + "Spread"] = value
        description[camel(field)] = value
    out.plist(name, description)

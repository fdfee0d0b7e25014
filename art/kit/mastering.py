"""Measuring a sound's loudness, bringing it to a level and encoding it."""
import io
import struct
import zlib

import numpy as np
import soundfile
from scipy import ndimage, signal

from kit.synth import RATE, gain, samples

CEILING = gain(-2.5)  # leaves room for the encoder's overshoot
BLOCK = 8192  # libsndfile's Vorbis encoder overflows its stack on long writes
# The K-weighting of ITU-R BS.1770 at 44.1 kHz: a high shelf, then a high pass.
K_WEIGHTING = [[1.530841, -2.650980, 1.169079, 1, -1.663655, .712595], [1, -2, 1, 1, -1.989170, .989199]]
REVERSED_BITS = bytes(int(f"{byte:08b}"[::-1], 2) for byte in range(256))


def window_powers(sound, seconds):
    power = (signal.sosfilt(K_WEIGHTING, sound) ** 2).sum(0)
    return ndimage.uniform_filter1d(power, samples(seconds), mode="constant")[::samples(.01)]


def lufs(power):
    return 10 * np.log10(power) - .691


def loudness(sound):
    """A stereo sound's loudness over the time that it is playing, in LUFS."""
    powers = window_powers(sound, .4)
    return lufs(powers[powers > powers.mean() / 10].mean())


def top_loudness(sound):
    """The loudness of a stereo sound's loudest fifth of a second, which is how a short one is heard."""
    return lufs(window_powers(sound, .2).max())


def limited(sound, edges):
    """Turns the sound down smoothly around each peak above the ceiling. `edges` is "wrap" for a loop."""
    allowed = CEILING / np.maximum(abs(sound).max(0), CEILING)
    span = samples(.012) | 1
    return sound * ndimage.uniform_filter1d(ndimage.minimum_filter1d(allowed, span, mode=edges), span, mode=edges)


def ogg_checksum(page):
    """Ogg's CRC is zlib's with the bits in the opposite order and nothing inverted."""
    mirrored = zlib.crc32(page.translate(REVERSED_BITS), 0xffffffff) ^ 0xffffffff
    return int(f"{mirrored:032b}"[::-1], 2)


def with_fixed_serial(stream):
    """The encoder draws a stream's serial number at random, and every bake must give the same bytes."""
    pages, start = [], 0
    while start < len(stream):
        body = start + 27 + stream[start + 26]
        end = body + sum(stream[start + 27:body])
        page = bytearray(stream[start:end])
        struct.pack_into("<I", page, 14, 1)
        struct.pack_into("<I", page, 22, 0)
        struct.pack_into("<I", page, 22, ogg_checksum(page))
        pages.append(page)
        start = end
    return b"".join(pages)


def write_sound(out, name, sound):
    """Writes a stereo sound as an .ogg or an .mp3, by the name."""
    is_ogg = name.endswith(".ogg")
    data = io.BytesIO()
    with soundfile.SoundFile(data, "w", RATE, 2, format="OGG" if is_ogg else "MP3") as file:
        for start in range(0, sound.shape[-1], BLOCK):
            file.write(np.ascontiguousarray(sound[:, start:start + BLOCK].T, np.float32))
    out.write(f"sounds/{name}", with_fixed_serial(data.getvalue()) if is_ogg else data.getvalue())

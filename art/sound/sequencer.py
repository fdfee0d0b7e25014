"""Turns a score into a seamless loop. Time is counted in sixteenth notes, 16 to the bar.

A tune is written "D5:6 A4:2 -:8 | ...": a note or a rest, its length, and bar lines.
A figure accompanies each chord, a character a step: a digit starts that note of the chord (counting up
from the root and on through the octaves), "=" holds it, "." rests.
A beat maps drums to their steps: "x" is a hit and "o" a soft one.
"""
import re
from collections import defaultdict
from dataclasses import dataclass

import numpy as np

from kit.mastering import limited, loudness
from kit.synth import add, clock, echoes, gain, pan, reverberation, samples
from sound import instruments as band

BAR = 16
LOUDNESS = -18  # LUFS
PITCH_CLASSES = dict(C=0, D=2, E=4, F=5, G=7, A=9, B=11)
CHORD_SHAPES = {"": (0, 4, 7), "m": (0, 3, 7), "sus": (0, 5, 7)}
LOWEST_PAD_NOTE = 55
FILL_START = 12

# fmt: off
DESK = {
    # instrument       level (dB)  hall  echo  how far the kick ducks it   lowest root of a figure
    band.lead:        (0,          .45,  .24,  0,                          None),
    band.brass:       (0,          .55,  .12,  0,                          None),
    band.bell:        (-1,         .70,  .30,  0,                          None),
    band.pluck:       (-8,         .45,  .40,  .3,                         55),
    band.pad:         (-5.5,       .60,  0,    .5,                         None),
    band.power_chord: (-5.5,       .15,  0,    .25,                        43),
    band.round_bass:  (-3,         0,    0,    .5,                         33),
    band.growl_bass:  (-3,         0,    0,    .5,                         31),
    band.kick:        (-3.5,       0,    0,    0,                          None),
    band.snare:       (-6.5,       .45,  0,    0,                          None),
    band.tom:         (-4,         .40,  0,    0,                          None),
    band.hat:         (-15,        .10,  0,    0,                          None),
    band.open_hat:    (-15,        .10,  0,    0,                          None),
    band.crash:       (-11,        .30,  0,    0,                          None),
    band.riser:       (-12,        .50,  0,    0,                          None),
}
# fmt: on


@dataclass
class Section:
    chords: str  # one a bar
    beat: dict
    figures: dict  # {instrument: figure}
    tunes: tuple = ()  # (instrument, tune, semitones to shift it by, gain)
    builds: bool = False  # ends in a riser and a snare roll instead of a tom fill


def pitch_class(name):
    return PITCH_CLASSES[name[0]] + name.count("#") - name.count("b")


def chord_notes(name, lowest_root):
    root, shape = re.fullmatch(r"([A-G][#b]?)(.*)", name).groups()
    base = lowest_root + (pitch_class(root) - lowest_root) % 12
    return [base + 12 * octave + interval for octave in range(3) for interval in CHORD_SHAPES[shape]]


def tune_notes(tune):
    """Yields (step, note, length)."""
    for bar, text in enumerate(tune.split("|")):
        step = bar * BAR
        for name, length in (word.split(":") for word in text.split()):
            if name != "-":
                yield step, pitch_class(name[:-1]) + 12 * (int(name[-1]) + 1), int(length)
            step += int(length)
        if step != (bar + 1) * BAR:
            raise ValueError(f"not a whole bar: {text}")


class Recording:
    """One looping stereo track for each instrument."""

    def __init__(self, tempo, bars):
        self.step = 15 / tempo
        self.length = samples(bars * BAR * self.step)
        self.tracks = defaultdict(lambda: np.zeros((2, self.length), np.float32))
        self.ducking = np.zeros((2, self.length), np.float32)

    def put(self, instrument, step, sound):
        add(self.tracks[instrument], sound, step * self.step)
        if instrument is band.kick:
            t = clock(.2)
            add(self.ducking, np.minimum(t / .006, 1) * (1 - t / .2) ** 2, step * self.step)

    def play_section(self, start, section):
        chords = section.chords.split()
        for bar, chord in enumerate(chords):
            self.play_pad(start + bar * BAR, chord)
            self.play_beat(start + bar * BAR, section.beat, FILL_START if bar == len(chords) - 1 else BAR)
            for instrument, figure in section.figures.items():
                self.play_figure(start + bar * BAR, chord, instrument, figure)
        for instrument, tune, shift, strength in section.tunes:
            for step, note, length in tune_notes(tune):
                self.put(instrument, start + step, instrument(note + shift, length * self.step) * strength)
        self.put(band.crash, start, band.crash() * (1 if section.tunes else .6))
        end = start + len(chords) * BAR
        (self.play_build if section.builds else self.play_fill)(end)
        return end

    def play_pad(self, start, chord):
        """Keeping every chord within one octave moves each voice as little as it can."""
        for note in chord_notes(chord, 0)[:3]:
            voiced = LOWEST_PAD_NOTE + (note - LOWEST_PAD_NOTE) % 12
            self.put(band.pad, start, band.pad(voiced, BAR * self.step))

    def play_figure(self, start, chord, instrument, figure):
        notes = chord_notes(chord, DESK[instrument][-1])
        for match in re.finditer(r"(\d)=*", figure):
            step = match.start()
            sound = instrument(notes[int(match[1])], len(match[0]) * self.step) * (.8 if step % 2 else 1)
            side = .55 * np.sin(step * 2) if instrument is band.pluck else 0
            self.put(instrument, start + step, pan(sound, side))

    def play_beat(self, start, beat, steps):
        for drum, pattern in beat.items():
            for step, mark in enumerate(pattern[:steps]):
                if mark != ".":
                    self.put(drum, start + step, drum() * (1 if mark == "x" else .45))

    def play_fill(self, end):
        self.put(band.kick, end - 4, band.kick())
        for i, pitch in enumerate((175, 147, 117, 87)):
            self.put(band.tom, end - 4 + i, band.tom(pitch, .6 - .4 * i))

    def play_build(self, end):
        self.put(band.riser, end - 2 * BAR, band.riser(2 * BAR * self.step))
        for i in range(8):
            self.put(band.snare, end - 8 + i, band.snare() * (.3 + .09 * i))

    def mixdown(self, drum_trim):
        mix, hall, echo = np.zeros((3, 2, self.length), np.float32)
        for instrument, track in self.tracks.items():
            level, hall_share, echo_share, duck, _ = DESK[instrument]
            track *= 1 - duck * np.minimum(self.ducking, 1)
            track *= gain(level + (drum_trim if instrument in (band.kick, band.snare) else 0) - loudness(track))
            mix += track
            hall += track * hall_share
            echo += track * echo_share
        mix += echoes(echo, 3 * self.step)
        add(mix, reverberation(hall, 2.4), 0)
        return limited(mix * gain(LOUDNESS - loudness(mix)), "wrap")


def perform(tempo, sections, drum_trim=0):
    recording = Recording(tempo, sum(len(section.chords.split()) for section in sections))
    step = 0
    for section in sections:
        step = recording.play_section(step, section)
    return recording.mixdown(drum_trim)

"""The band. A pitched instrument takes a MIDI note and how long it is held; a drum takes nothing."""
from functools import cache

import numpy as np

from kit.synth import (bandpass, clock, decay, drive, faded, fall, fm, glide, highpass, hz, layered, lowpass, noise,
                       pan, saw, saw_stack, sine, square, struck, wide_noise)


def sung(t, note):
    """A pitch that slides up into the note and gains vibrato as it is held."""
    return hz(note - .5 * decay(t, .02) + .16 * np.clip(t / .3 - .6, 0, 1) * sine(t, 5.6))


@cache
def lead(note, seconds):
    t = clock(seconds + .06)
    pitch = sung(t, note)
    tone = saw_stack(t, pitch, 3, 7) * .8 + saw(t, pitch) * .4 + square(t, pitch / 2) * .22
    return faded(lowpass(tone, fall(t, 6500, 3200, .16)) * fall(t, 1, .72, .12), .006, .09)


@cache
def brass(note, seconds):
    t = clock(seconds + .08)
    pitch = sung(t, note)
    tone = saw_stack(t, pitch, 3, 9) + saw_stack(t, pitch / 2, 3, 6) * .7
    return faded(lowpass(tone, fall(t, 4800, 2000, .25) * fall(t, .2, 1, .035)), .012, .12)


@cache
def bell(note, seconds):
    t = clock(seconds + .6)
    body = fm(t, hz(note), 2, fall(t, 1.9, .5, .18)) * decay(t, .65)
    return faded(pan(body + struck(t, hz(note), (2.004, 4.01), .3) * .3, (note - 74) / 30), .002, .55)


@cache
def pluck(note, seconds):
    t = clock(seconds + .14)
    tone = saw(t, hz(note)) * .7 + square(t, hz(note + .06)) * .5
    return faded(lowpass(tone, fall(t, 7000, 800, .05)) * decay(t, .11), .002, .06)


@cache
def pad(note, seconds):
    t = clock(seconds + .4)
    return faded(lowpass(highpass(saw_stack(t, hz(note)), 170), 2300), .16, .55)


@cache
def round_bass(note, seconds):
    t = clock(seconds)
    tone = lowpass(saw(t, hz(note)), fall(t, 1700, 420, .08)) + sine(t, hz(note)) * .35
    return faded(tone * fall(t, 1, .65, .2), .004, .03)


@cache
def growl_bass(note, seconds):
    t = clock(seconds)
    tone = drive(saw(t, hz(note)) + square(t, hz(note + 12.1)) * .4, 2.6)
    return faded(lowpass(tone, fall(t, 3400, 650, .06)) * fall(t, 1, .6, .1), .003, .02)


@cache
def power_chord(note, seconds):
    """Root and fifth through an overdriven amplifier, played once for each side."""
    t = clock(seconds)
    takes = np.stack([saw(t, hz(note + off), off) + saw(t, hz(note + 7 - off)) for off in (-.05, .06)])
    return faded(lowpass(bandpass(drive(takes, 5), 160, 3800), fall(t, 6000, 1600, seconds / 2)), .003, .03)


@cache
def kick():
    t = clock(.3)
    body = drive(sine(t, fall(t, 190, 50, .024)) * decay(t, .085), 1.8)
    return faded(body + bandpass(noise(t, 1), 1500, 6000) * decay(t, .005) * .7, release=.08)


@cache
def snare():
    t = clock(.32)
    skin = sine(t, fall(t, 280, 185, .015)) * decay(t, .05)
    return faded(skin * .8 + bandpass(wide_noise(t, 2), 900, 9000) * decay(t, .07) * 1.5, release=.08)


@cache
def hat(seconds=.02):
    t = clock(seconds * 6)
    metal = sum(square(t, frequency) for frequency in (317, 451, 563, 811, 1087)) * .25
    return faded(pan(bandpass(metal + noise(t, 3), 7000, 13000) * decay(t, seconds), .3))


def open_hat():
    return hat(.07)


@cache
def tom(pitch=110, side=0):
    t = clock(.45)
    skin = sine(t, fall(t, pitch * 1.7, pitch, .04)) * decay(t, .12)
    return faded(pan(drive(skin + bandpass(noise(t, 4), 400, 4000) * decay(t, .015) * .6, 1.5), side), release=.1)


@cache
def crash():
    t = clock(2.4)
    wash = lowpass(highpass(wide_noise(t, 5), 3200), glide(t, 13000, 5000)) * decay(t, .55)
    return layered(faded(wash, release=.6), struck(t, 1370, (1, 1.47, 2.09, 2.56, 3.31), .3) * .03)


def riser(seconds):
    t = clock(seconds)
    return faded(lowpass(highpass(wide_noise(t, 6), 500), glide(t, 600, 10000)) * (t / seconds) ** 2)

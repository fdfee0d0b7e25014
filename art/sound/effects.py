"""The sound effects. Those that play many times a second are short and lie well below the music."""
import numpy as np

from kit.mastering import limited, top_loudness, write_sound
from kit.package import recipe
from kit.synth import (bandpass, clock, decay, drive, faded, fall, fm, gain, glide, highpass, hz, in_hall, layered,
                       lowpass, noise, pan, saw, saw_stack, sine, square, struck, wide_noise)
from sound.instruments import bell, brass, crash, lead, pad, pluck, snare, tom

PLATE = 1, 1.59, 2.14, 2.92, 4.06, 5.4  # partials of struck metal
GLASS = 1, 2, 2.76, 4.07
SILENCE = gain(-62)


def thump(start, end, seconds):
    t = clock(seconds * 6)
    return drive(sine(t, fall(t, start, end, seconds / 2)) * decay(t, seconds), 1.7)


def tick(low, high, seconds, seed):
    t = clock(seconds * 7)
    return bandpass(noise(t, seed), low, high) * decay(t, seconds)


def blast(seconds, brightness, seed):
    """A crack, then a roar that darkens as it dies, over a falling thud."""
    t = clock(seconds)
    flutter = lowpass(noise(t, (seed, 9)), 45)
    roar = lowpass(wide_noise(t, seed), fall(t, brightness, 260, seconds / 7)) * (1 + .35 * flutter / flutter.std())
    rumble = bandpass(wide_noise(t, (seed, 8)), 90, 480) * 3
    body = faded(drive((roar + rumble) * decay(t, seconds / 4) * 1.6, 1.6), release=seconds / 2)
    return layered(body, thump(150, 44, seconds / 8) * .6, tick(1200, 7000, .008, seed) * .8)


def debris(seconds, count, seed):
    """Fragments rattling away to both sides."""
    rng = np.random.default_rng(seed)
    pieces = ((when, struck(clock(.12), rng.uniform(900, 3000), PLATE, .018)) for when in rng.random(count) ** 1.5)
    return layered(*((when * seconds, pan(piece, rng.uniform(-.9, .9)) * (1.1 - when)) for when, piece in pieces))


def whoosh(seconds, start, end, seed):
    t = clock(seconds)
    return lowpass(highpass(wide_noise(t, seed), 250), glide(t, start, end)) * np.sin(np.pi * (t / seconds) ** 1.6) ** 2


def chime(note, seconds):
    return struck(clock(seconds * 6), hz(note), GLASS, seconds)


def run_of(voice, notes, gap, seconds):
    """Notes one after another, travelling from left to right."""
    sides = np.linspace(-.5, .5, len(notes))
    return layered(*((i * gap, pan(voice(note, seconds), sides[i])) for i, note in enumerate(notes)))


def chord(voice, notes, seconds):
    return layered(*(voice(note, seconds) for note in notes)) / len(notes) ** .5


def button():
    t = clock(.1)
    blip = fm(t, fall(t, 700, 1175, .008), 2, decay(t, .012)) * decay(t, .02)
    return in_hall(layered(blip, tick(2500, 8000, .002, 1) * .5, thump(320, 200, .012) * .4), .25, .2)


def select():
    return in_hall(layered(whoosh(.16, 900, 6000, 2) * .7, (.07, run_of(chime, (81, 86), .055, .05) * .5)), .5, .3)


def equip():
    """Panels slide in on their motors and latch."""
    t = clock(.3)
    motor = faded(bandpass(saw(t, glide(t, 110, 260)), 400, 2400), .08, .05) * .35
    latch = layered(thump(190, 80, .035), struck(clock(.3), 620, PLATE, .045) * .45, tick(2000, 8000, .005, 3))
    return in_hall(layered(motor, whoosh(.3, 500, 4500, 3) * .6, (.25, latch * .5), (.33, latch)), .6, .3)


def count_down():
    t = clock(.24)
    beep = lowpass(square(t, hz(83)), 3000) * .5 + sine(t, hz(71)) * .5
    return in_hall(faded(beep * fall(t, 1, .5, .04), .003, .12), .6, .3)


def plane_lv_up():
    rise = run_of(pluck, (65, 69, 72, 77, 81, 84), .055, .12)
    return in_hall(layered(rise, whoosh(.4, 800, 9000, 4) * .3, (.33, chord(bell, (77, 84, 89), .25) * .8)), 1.1, .5)


def word_crush():
    """The title's two halves rush in and meet."""
    clash = layered(blast(.9, 7000, 5) * .8, struck(clock(1.4), 294, PLATE, .32) * .6)
    return in_hall(layered(whoosh(.2, 700, 9000, 5) * .8, (.16, clash)), 1.4, .45)


def emblem_crush():
    ring = chord(brass, (50, 57, 62, 69), .9) * decay(clock(.98), .5)
    return in_hall(layered(blast(1.5, 4200, 6), ring * 1.1, crash() * .5, (.05, debris(.7, 14, 6) * .15)), 1.8, .5)


def game_win():
    """A fanfare that climbs B flat, C, D."""
    calls = ((0, (58, 65, 70), .11), (.14, (58, 65, 70), .11), (.28, (58, 65, 74), .26), (.6, (60, 67, 72), .11),
             (.74, (60, 67, 72), .11), (.88, (60, 67, 76), .26), (1.2, (62, 69, 74, 78), 1.1))
    horns = layered(*((start, chord(brass, notes, seconds)) for start, notes, seconds in calls))
    drums = layered(*((start, snare() * .22) for start, _, _ in calls), (1.2, tom(73) * .6), (1.2, crash() * .45))
    return in_hall(layered(horns, drums, (1.25, run_of(chime, (86, 90, 93, 98), .08, .2) * .16)), 1.6, .5)


def game_fail():
    """The engine winds down under a falling phrase."""
    t = clock(1.6)
    engine = lowpass(saw(t, glide(t, 220, 40)), glide(t, 1500, 150)) * decay(t, .6) * .4
    phrase = layered(run_of(brass, (69, 65, 64), .28, .22), (.84, brass(62, .9))) * .8
    return in_hall(layered(engine, phrase, tom(65) * .5, (.8, chord(pad, (50, 57, 62, 65), 1.1))), 1.6, .55)


def hit_rock():
    return layered(thump(300, 150, .014) * .6, tick(350, 1800, .016, 7) * 2)


def hit_light():
    t = clock(.08)
    return layered(sine(t, fall(t, 1500, 620, .012)) * decay(t, .014) * .6, tick(1500, 5000, .007, 8))


def hit_armour():
    return layered(struck(clock(.1), 470, PLATE, .018) * .6, tick(800, 3200, .009, 9))


def missile_boom():
    return blast(.34, 3000, 10)


def explosion():
    return in_hall(layered(blast(.75, 5500, 11), (.04, debris(.35, 8, 11) * .1)), .6, .25)


def eat_crystal():
    """D and A, which sit well in all three pieces of music."""
    return layered(chime(86, .018) * .7, (.035, chime(93, .03)))


def max_crystal():
    """One volley of the crystal burst; they come 0.4 s apart."""
    t = clock(.32)
    zap = lowpass(saw_stack(t, fall(t, 1900, 220, .06), 3, 30), 5000) * decay(t, .08)
    return in_hall(layered(zap, thump(200, 70, .04) * .4, run_of(chime, (98, 93, 86), .03, .04) * .2), .4, .3)


def plane_change():
    """The turbine spools up, the wings lock, the afterburner lights."""
    t = clock(.5)
    turbine = faded(lowpass(saw_stack(t, glide(t, 110, 660)), glide(t, 700, 8000)), .2, .04)
    locks = ((.1 + .11 * i, struck(clock(.15), 520 + 130 * i, PLATE, .022) * .3) for i in range(3))
    burn = layered(chord(lead, (67, 74, 79), .35) * .7, blast(.7, 6000, 12) * .45)
    return in_hall(layered(turbine, *locks, (.46, burn)), .9, .4)


def skill_protect():
    t = clock(1.2)
    swell = fall(t, .5, 1, .07)
    field = sum(pan(fm(t, hz(note) * swell, 2.005, 1.4 * decay(t, .4)), side)
                for note, side in ((55, 0), (62, -.6), (67, .6), (74, 0)))
    shimmer = faded(field * (1 + .3 * sine(t, glide(t, 22, 7))) * decay(t, .5), .05, .4) * .3
    return in_hall(layered(shimmer, whoosh(.3, 600, 8000, 13) * .7, (.2, chime(91, .2) * .25)), 1.1, .5)


def skill_kill():
    """Charges for 2 s and holds its breath; the blasts fall at 2, 2.2 and 2.4 s with those on the screen."""
    t = clock(1.94)
    whine = saw_stack(t, glide(t, 55, 880), 5, 25) + sine(t, glide(t, 220, 3520)) * .12 + wide_noise(t, 14) * .35
    charge = lowpass(whine, glide(t, 500, 9000)) * (1 + .45 * sine(t, glide(t, 5, 34))) * (.25 + .75 * (t / 2) ** 2)
    return in_hall(layered(faded(charge * .6, .05, .03), (2, blast(2.2, 9000, 15)), (2, crash() * .5),
                           (2.2, pan(blast(.9, 5000, 16), -.5) * .55), (2.4, pan(blast(1.2, 4000, 17), .5) * .55),
                           (2.1, debris(1.2, 24, 18) * .12)), 1.5, .4)


def boss_warn():
    """Three whoops of a siren, a tritone wide, each on a drum."""
    t = clock(.62)
    pitch = fall(t, 330, 523, .09)
    whoop = faded(bandpass(drive(saw(t, pitch) + square(t, pitch * .707) * .7, 2), 250, 3200), .02, .14)
    call = layered(whoop * .7, thump(110, 49, .13) * .7)
    return in_hall(layered(*((.78 * i, call) for i in range(3))), 1.2, .5)


def boss_change():
    """Armour bursts off, gears grind, and the new shape locks as the 1.8 s pause ends."""
    t = clock(1.5)
    gears = drive(saw_stack(t, glide(t, 46, 131), 3, 40) * (1 + .6 * sine(t, glide(t, 9, 24))), 4)
    grind = faded(lowpass(gears, glide(t, 500, 3800)), .3, .08) * .45
    clanks = ((.35 + .27 * i, pan(struck(clock(.4), 190 + 45 * i, PLATE, .08), .6 * (-1) ** i) * .4) for i in range(4))
    lock = layered(thump(140, 45, .15), chord(brass, (48, 54, 60), .5), struck(clock(.9), 131, PLATE, .22) * .5)
    return in_hall(layered(blast(.8, 4500, 19) * .8, (.2, grind), *clanks, (1.68, lock)), 1.3, .45)


# fmt: off
EFFECTS = {
    # file                 sound          loudness at its loudest (LUFS; the music is at -18)
    "button.ogg":         (button,        -22),
    "select.ogg":         (select,        -20),
    "equip.ogg":          (equip,         -19),
    "count_down.ogg":     (count_down,    -16),
    "plane_lv_up.ogg":    (plane_lv_up,   -14),
    "word_crush.ogg":     (word_crush,    -13),
    "3D_crush.ogg":       (emblem_crush,  -12),
    "game_win.ogg":       (game_win,      -11),
    "game_fail.ogg":      (game_fail,     -12),
    "hit.ogg":            (hit_rock,      -29),
    "hit_1.ogg":          (hit_light,     -29),
    "hit_2.ogg":          (hit_armour,    -29),
    "missileBoom.mp3":    (missile_boom,  -24),
    "explodeEffect.ogg":  (explosion,     -18),
    "eat_crystal.ogg":    (eat_crystal,   -26),
    "max_crystal.ogg":    (max_crystal,   -19),
    "plane_change.ogg":   (plane_change,  -13),
    "skill_protect.ogg":  (skill_protect, -14),
    "skill_kill.ogg":     (skill_kill,    -10),
    "boss_warn.ogg":      (boss_warn,     -11),
    "boss_change.ogg":    (boss_change,   -12),
}
# fmt: on


def trimmed(sound):
    """Without its inaudible tail, which would only keep a channel busy."""
    return faded(sound[:, :np.flatnonzero(abs(sound).max(0) > SILENCE)[-1]])


@recipe
def effects(out):
    for name, (make, level) in EFFECTS.items():
        sound = highpass(make(), 30)
        write_sound(out, name, trimmed(limited(sound * gain(level - top_loudness(sound)), "nearest")))

"""The three pieces. One theme runs through them all: stated in the menu, recalled in the battle's lull,
and hurled back at the boss."""
from kit.mastering import write_sound
from kit.package import recipe
from sound.instruments import (bell, brass, growl_bass, hat, kick, lead, open_hat, pluck, power_chord, round_bass,
                               snare, tom)
from sound.sequencer import Section, perform

# In D minor.
THEME = """D5:6 A4:2 D5:4 E5:4 | F5:6 E5:2 D5:8      | C5:6 A4:2 C5:4 F5:4  | E5:12 -:4 |
           D5:6 A4:2 D5:4 E5:4 | F5:6 G5:2 A5:4 F5:4 | G5:6 F5:2 D5:4 Bb4:4 | C#5:4 D5:4 E5:8"""

PULSE = {kick: "x.......o.......", hat: "..o...x...o...xo"}
STROLL = {kick: "x.....o.x.......", snare: "....x.......x...", hat: "x.o.x.o.x.o.x.oo"}
HALF_TIME = {kick: "x.........o.....", snare: "........x.......", hat: "x.o.x.o.x.o.x.o."}
DRIVE = {kick: "x...x...x...x...", snare: "....x.......x...", hat: "xo.oxo.oxo.oxo.o", open_hat: "..x...x...x...x."}
BROKEN = {kick: "x.....x...x.....", snare: "....x....o..x..o", hat: "x.xox.xox.xox.xo"}
WAR_DRUMS = {kick: "x..x..x.x..x..x.", tom: "x..o..o.x..o..oo", hat: "x.o.x.o.x.o.x.o."}
GALLOP = {kick: "x.ox..x.x.ox..x.", snare: "....x.......x...", hat: "x.x.x.x.x.x.x...", open_hat: "..............x."}


@recipe
def menu(out):
    """Wide and hopeful, in D minor."""
    answer = """F5:4 Bb5:6 A5:2 F5:4 | G5:6 E5:2 C5:4 G5:4 | A5:4 C6:6 Bb5:2 A5:2 G5:2 | F5:6 E5:2 D5:8 |
                F5:4 Bb5:6 C6:2 D6:4 | C6:6 G5:2 E5:4 G5:4 | A5:6 G5:2 E5:4 D5:4       | E5:8 C#5:8"""
    farewell = "D5:6 Bb4:2 D5:4 G5:4 | F5:6 D5:2 Bb4:8 | C5:6 F5:2 G5:8 | E5:12 -:4"
    drifting = {round_bass: "0=========0=2===", pluck: "0.2.3.4.5.4.3.2."}
    walking = {round_bass: "0==0==0=0==0=.3=", pluck: "0.230.230.234.32"}
    soaring = {round_bass: "0=0=3=0=0=0=3=2=", pluck: "0234023402345432"}
    write_sound(out, "game_bg.ogg", perform(100, drum_trim=-2, sections=[
        Section("Dm Bb F C", PULSE, drifting),
        Section("Dm Bb F C Dm Bb Gm A", STROLL, walking, [(bell, THEME, 0, 1)], builds=True),
        Section("Bb C F Dm Bb C Asus A", DRIVE, soaring, [(brass, answer, -12, 1), (bell, answer, 0, .7)]),
        Section("Gm Bb Csus C", HALF_TIME, drifting, [(bell, farewell, 0, .9)]),
    ]))


@recipe
def battle(out):
    """A chase, in E minor."""
    verse = """E5:3 B4:3 E5:2 F#5:2 G5:4 F#5:2 | E5:3 D5:3 B4:6 -:4 |
               E5:3 C5:3 E5:2 G5:2 A5:4 G5:2   | F#5:3 E5:3 D5:6 A4:2 D5:2 |
               E5:3 B4:3 E5:2 F#5:2 G5:4 A5:2  | B5:3 A5:3 G5:6 E5:2 G5:2 |
               A5:3 G5:3 E5:2 C5:4 E5:4        | D#5:6 F#5:6 B5:4"""
    climb = "C5:6 E5:6 A5:4 | D5:6 F#5:6 B5:4 | E5:6 G5:6 C6:4 | A5:4 F#5:2 A5:2 D6:8"
    hook = """G5:6 E5:2 G5:4 C6:4 | B5:3 A5:3 F#5:6 A5:4 | B5:6 G5:2 B5:4 D6:4 | B5:3 A5:3 G5:6 E5:4 |
              G5:6 E5:2 G5:4 C6:4 | D6:3 C6:3 B5:2 A5:4 F#5:4 |"""
    chorus = hook + "B5:6 F#5:6 E5:4 | D#5:8 F#5:8"
    finale = hook + "B5:4 D#6:4 F#6:4 D#6:4 | E6:12 -:4"
    descant = "E5:16 | D5:8 F#5:8 | G5:8 D5:8 | E5:8 B4:8 | C5:8 E5:8 | F#5:8 D5:8 | D#5:8 F#5:8 | G5:12 -:4"
    running = {growl_bass: "0=00=00=0=00=03=", pluck: "0.30.30.2.30.432"}
    lull = {growl_bass: "0=======..0=0===", pluck: "0.2.3.2.4.2.3.2."}
    flying = {growl_bass: "0=300=300=300=32", pluck: "0234523402345432", power_chord: "0=====0=====0==="}
    write_sound(out, "battle_ground.ogg", perform(150, [
        Section("Em Em C D", BROKEN, running),
        Section("Em Em C D Em Em Am B", BROKEN, running, [(lead, verse, 0, .9)]),
        Section("Am Bm C D", DRIVE, running, [(brass, climb, -12, 1)], builds=True),
        Section("C D G Em C D Bsus B", DRIVE, flying, [(lead, chorus, 0, 1)]),
        Section("Em C G D Em C Am B", HALF_TIME, lull, [(bell, THEME, 2, 1)], builds=True),
        Section("C D G Em C D B Em", DRIVE, flying, [(lead, finale, 0, 1), (brass, descant, -12, .7)]),
    ]))


@recipe
def boss(out):
    """Menace, in C minor with a flattened second. The boss's tune is the theme gone wrong."""
    threat = """C4:6 G3:2 C4:4 Db4:4 | Eb4:6 Db4:2 C4:8    | Db4:6 Ab3:2 Db4:4 Eb4:4 | F4:6 Eb4:2 Db4:8 |
                G4:6 Eb4:2 C4:4 G4:4 | Ab4:3 G4:3 F#4:2 G4:8 | Ab4:6 Eb4:2 C4:4 Eb4:4 | D4:4 B3:4 G3:8"""
    duel = """F5:2 C5:2 F5:2 G5:2 Ab5:3 G5:3 F5:2      | C6:3 Bb5:3 Ab5:2 G5:2 Ab5:2 F5:4 |
              Eb5:2 C5:2 Eb5:2 F5:2 G5:3 F5:3 Eb5:2    | G5:1 Ab5:1 G5:2 F5:2 Eb5:2 D5:2 Eb5:2 C5:4 |
              F5:2 Db5:2 F5:2 Ab5:2 Db6:3 C6:3 Ab5:2   | F5:3 Ab5:3 Db6:6 C6:4 |
              B5:3 G5:3 D5:2 F5:2 Ab5:2 G5:4           | D6:2 B5:2 Ab5:2 G5:2 F5:2 D5:2 B4:4"""
    toll = "C5:8 Eb5:8 | C5:8 F5:8 | Db5:8 Ab5:8 | G5:8 B4:8"
    stalking = {growl_bass: "0=00=00=0=00=030", power_chord: "0==0==0=0==0==0="}
    hunting = {growl_bass: "0=000=000=000=30", power_chord: "0=.00=.00=.00=0=", pluck: "3203203254354320"}
    looming = {growl_bass: "0=============0=", pluck: "0.0.2.0.3.0.2.0."}
    defiant = {growl_bass: "0=300=300=300=32", power_chord: "0=====0=====0===", pluck: "0234523402345432"}
    write_sound(out, "boss_battle_ground.ogg", perform(168, drum_trim=.5, sections=[
        Section("Cm Cm Db G", WAR_DRUMS, stalking),
        Section("Cm Cm Db Db Cm Cm Ab G", GALLOP, stalking, [(brass, threat, 0, 1)]),
        Section("Fm Fm Cm Cm Db Db G G", BROKEN, hunting, [(lead, duel, 0, 1)]),
        Section("Ab Fm Db G", HALF_TIME, looming, [(bell, toll, 0, 1)], builds=True),
        Section("Cm Ab Eb Bb Cm Ab Fm G", DRIVE, defiant, [(lead, THEME, -2, 1), (brass, THEME, -14, .7)]),
        Section("Cm Cm Db Db Cm Cm Ab G", GALLOP, hunting, [(brass, threat, 0, 1), (lead, threat, 12, .7)]),
    ]))

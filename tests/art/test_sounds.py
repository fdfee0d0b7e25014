"""Measures the baked sounds as a player's decoder gives them.

    test_sounds.py ASSETS
"""
import sys
import tempfile
import unittest
from pathlib import Path

import numpy as np
import soundfile

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "art"))

from kit.mastering import loudness, top_loudness, write_sound  # noqa: E402
from kit.package import Package  # noqa: E402
from kit.synth import RATE, clock, gain, pan, samples, sine  # noqa: E402

FOLDER = Path(sys.argv.pop(1)) / "sounds"
SOUNDS = {file.name: soundfile.read(file)[0].T for file in FOLDER.iterdir()}
MUSIC = "game_bg.ogg", "battle_ground.ogg", "boss_battle_ground.ogg"
RAPID_EFFECTS = "hit.ogg", "hit_1.ogg", "hit_2.ogg", "eat_crystal.ogg"


class Sounds(unittest.TestCase):
    def test_each_is_audible_and_leaves_headroom(self):
        for name, sound in SOUNDS.items():
            with self.subTest(name):
                self.assertTrue(gain(-20) < abs(sound).max() < gain(-1))

    def test_music_is_long_and_level_and_loops_without_a_click_or_a_gap(self):
        for name in MUSIC:
            with self.subTest(name):
                music = SOUNDS[name]
                self.assertGreaterEqual(music.shape[1], 45 * RATE)
                self.assertAlmostEqual(loudness(music), -18, delta=1)
                usual_step = np.percentile(abs(np.diff(music)), 90)
                self.assertLess(abs(music[:, 0] - music[:, -1]).max(), usual_step)
                for edge in music[:, :samples(.01)], music[:, -samples(.01):]:
                    self.assertGreater(edge.std(), music.std() / 10)

    def test_effects_start_and_end_without_a_click(self):
        for name in SOUNDS.keys() - MUSIC:
            with self.subTest(name):
                self.assertLess(abs(SOUNDS[name][:, [0, -1]]).max(), .03)

    def test_rapid_effects_are_short_and_below_the_music_and_the_warning_is_above_it(self):
        music = loudness(SOUNDS["boss_battle_ground.ogg"])
        self.assertGreater(top_loudness(SOUNDS["boss_warn.ogg"]), music + 5)
        for name in RAPID_EFFECTS:
            with self.subTest(name):
                self.assertLess(SOUNDS[name].shape[1], samples(.25))
                self.assertLess(top_loudness(SOUNDS[name]), music - 6)

    def test_the_meter_reads_the_standard_tone_at_its_known_loudness(self):
        self.assertAlmostEqual(loudness(pan(sine(clock(20), 1000) * gain(-23))), -23, delta=.2)

    def test_encoding_gives_the_same_bytes_every_time(self):
        with tempfile.TemporaryDirectory() as folder:
            for name in "first.ogg", "second.ogg":
                write_sound(Package(Path(folder)), name, SOUNDS["game_win.ogg"])
            first, second = (file.read_bytes() for file in Path(folder).rglob("*.ogg"))
            self.assertEqual(first, second)


if __name__ == "__main__":
    unittest.main()

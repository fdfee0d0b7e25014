"""Reads the words that the tutorial's gift cards are drawn with.

    test_cards.py ASSETS
"""
import sys
import unittest
from pathlib import Path
from unittest import mock

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "art"))

from kit.paint import Canvas  # noqa: E402
from screens import speech  # noqa: E402

sys.argv.pop(1)


def words_on_cards():
    """{picture: every text drawn on it}, as the bake draws them."""
    drawn, cards = [], {}
    original = Canvas.text

    def text(canvas, words, *rest, **named):
        drawn.append(words)
        return original(canvas, words, *rest, **named)

    class Out:
        def picture(self, name, _pixels):
            cards[name] = set(drawn)
            drawn.clear()

    with mock.patch.object(Canvas, "text", text):
        speech.gifts(Out())
    return cards


class Cards(unittest.TestCase):
    def test_the_boost_kit_says_how_many_of_each_good_its_claim_gives(self):
        # What GuideLayer::touchTuhaoButton gives.
        given = {"1 FULL FIRE", "1 DOUBLE", "1 SPRINT", "100 GOLD"}
        self.assertLessEqual(given, words_on_cards()["ui/itemid_good_tuhao_guide.png"])


if __name__ == "__main__":
    unittest.main()

"""Tests of the word-connect level rules (scripts/puzzles/wordconnect.py):
the game's cut of a word by a level's units and the checks every level
file passes."""

import os
import sys
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "scripts", "puzzles"))

import wordconnect as wc  # noqa: E402


def level(n, alphabets, words, extra=()):
    return {"Level_id": n, "Alphabets": alphabets, "Words": list(words), "Extra": list(extra)}


class CutTest(unittest.TestCase):
    def test_the_cut_takes_the_longest_unit_first_and_each_once(self):
        cases = [
            (["ab", "a", "b"], "ab", ["ab"]),
            (["aa", "a"], "aaa", ["aa", "a"]),
            (["a", "b"], "aba", ["a", "b"]),
            (["bc", "aa"], "abca", ["aa", "bc"]),
            (["க", "கா", "ல்"], "காக", ["கா", "க"]),
        ]
        for units, word, cut in cases:
            self.assertEqual(wc.cut_word(units, word), cut, word)


class LevelCheckTest(unittest.TestCase):
    def test_a_sound_level_passes(self):
        self.assertEqual(wc.level_faults(level(1, "C,A,T", ["CAT", "ACT"], ["AT"]), "ENGLISH", 1), [])
        self.assertEqual(wc.level_faults(level(1, "மா,ளை,து", ["மாதுளை", "துளை"]), "TAMIL", 1), [])

    def test_faults_of_a_level(self):
        cases = [
            (level(1, "C,A", ["CA"]), "letter units"),
            (level(1, "C,A,T", ["CATS"]), "not spelled"),
            (level(1, "C,A,T", ["CAT", "CAT"]), "twice"),
            (level(1, "C,A,T", []), "answer words"),
            (level(2, "C,A,T", ["CAT"]), "Level_id"),
            (level(1, "C,AT,T", ["CAT"]), "not spelled"),
            (level(1, "கா,க,ல்", ["கக"]), "not spelled"),
        ]
        for record, fault in cases:
            self.assertTrue(any(fault in f for f in wc.level_faults(record, "ENGLISH" if record["Alphabets"].isascii() else "TAMIL", 1)),
                            (record, wc.level_faults(record, "ENGLISH", 1)))

    def test_a_file_needs_an_even_count_of_at_least_a_hundred_growing_levels(self):
        small = [level(n, "C,A,T", ["CAT", "ACT"]) for n in range(1, 100)]
        faults, _ = wc.check_levels("ENGLISH", small)
        self.assertTrue(any("99 levels" in f for f in faults))
        shrinking = [level(n, "C,A,T,S" if n == 1 else "C,A,T", ["CAT", "ACT"]) for n in range(1, 101)]
        faults, _ = wc.check_levels("ENGLISH", shrinking)
        self.assertTrue(any("grow" in f for f in faults))
        good = [level(n, "C,A,T", ["CAT", "ACT"], ["AT"]) for n in range(1, 101)]
        faults, items = wc.check_levels("ENGLISH", good)
        self.assertEqual(faults, [])
        # The required answers are the content checked as such; an extra
        # is held to the accepted list by refusals().
        self.assertEqual(len(items), 200)


if __name__ == "__main__":
    unittest.main()

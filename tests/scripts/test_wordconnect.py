"""Tests of the word-connect level rules (scripts/puzzles/wordconnect.py):
the game's cut of a word by a level's units and the checks every level
file passes, and check-puzzles failing on a packaged level file with a
planted fault."""

import io
import json
import os
import shutil
import sys
import tempfile
import unittest
from contextlib import redirect_stderr, redirect_stdout
from unittest import mock

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "scripts", "puzzles"))

import contentcheck  # noqa: E402
import wordconnect as wc  # noqa: E402
import wordlist  # noqa: E402
from test_indiclists import load_checker  # noqa: E402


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
            (level(1, "CA,T,S", ["CATS"]), "'CA' is not one letter unit"),
            (level(1, "C,A,T", ["CAT", ""]), "an empty or non-text answer word"),
            (level(1, "C,A,T", ["CAT"], [7]), "an empty or non-text extra word"),
            ({"Level_id": 1, "Alphabets": ["C", "A", "T"], "Words": ["CAT"]}, "of the wrong type"),
            ("C,A,T", "not an object"),
        ]
        for record, fault in cases:
            language = "TAMIL" if "கா" in str(record) else "ENGLISH"
            self.assertTrue(any(fault in f for f in wc.level_faults(record, language, 1)),
                            (record, wc.level_faults(record, language, 1)))

    def test_a_word_whose_conjunct_holds_a_later_unit_is_cut_out_of_order(self):
        # The loader places a unit at its first free byte match, so a RA
        # that stands alone after a conjunct ending in RA (Friday, ಶುಕ್ರವಾರ)
        # takes the conjunct's place in the row; the level must not deal it.
        cases = [
            ("KANNADA", level(1, "ಶು,ಕ್ರ,ವಾ,ರ", ["ಶುಕ್ರವಾರ"]), "ಶು,ಕ್ರ,ರ,ವಾ"),
            ("MALAYALAM", level(1, "മ,ല്ലി,യി,ല", ["മല്ലിയില"]), "മ,ല്ലി,ല,യി"),
            ("BANGLADESH", level(1, "শু,ক্র,বা,র", ["বার"], ["শুক্রবার"]), "শু,ক্র,র,বা"),
        ]
        for language, record, cut in cases:
            with self.subTest(language=language):
                self.assertEqual(wc.level_faults(record, language, 1),
                                 ["%s level 1: the game cuts %s into %s" % (language, (record["Words"] + record["Extra"])[-1], cut)])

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


class PackagedLevelsCheckTest(unittest.TestCase):
    """check-puzzles over a copy of the packaged TAMIL levels: the copy
    passes, and a wheel that refuses a word only the accepted list holds
    (not the list's bands) or takes a word no player means fails."""

    LANGUAGE = "TAMIL"

    def setUp(self):
        self.dir = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.dir)
        for source in (wc.level_file, wc.appreciation_file):
            os.makedirs(os.path.dirname(source(self.dir, self.LANGUAGE)), exist_ok=True)
            shutil.copy(source(os.path.join(ROOT, "assets"), self.LANGUAGE), source(self.dir, self.LANGUAGE))
        with open(wc.level_file(self.dir, self.LANGUAGE), encoding="utf-8") as f:
            self.levels = json.load(f)
        self.checker = load_checker()

    def check(self, levels, use_dictionary=False):
        with open(wc.level_file(self.dir, self.LANGUAGE), "w", encoding="utf-8") as f:
            json.dump(levels, f, ensure_ascii=False)
        with redirect_stdout(io.StringIO()), redirect_stderr(io.StringIO()):
            return self.checker.check_wordconnect(self.dir, [self.LANGUAGE], use_dictionary, use_dictionary)

    def test_a_wheel_refusing_a_typed_word_or_taking_a_non_word_fails(self):
        self.assertEqual(self.check(self.levels), [])
        # The tail: an everyday word on no band of the list, which a player
        # strokes on the wheel of the rainbow.
        rainbow = next(l for l in self.levels if "வானவில்" in l["Words"])
        self.assertIn("வால்", rainbow["Extra"])
        self.assertNotIn("வால்", wordlist.words(self.LANGUAGE))
        self.assertIn("வால்", wordlist.everyday_words(self.LANGUAGE))
        n = rainbow["Level_id"]
        cases = [
            ("the tail refused", [w for w in rainbow["Extra"] if w != "வால்"],
             "TAMIL level %d: the wheel %s refuses வால்" % (n, rainbow["Alphabets"])),
            ("a non-word taken", rainbow["Extra"] + ["வால்வி"],
             "TAMIL level %d: the wheel %s takes வால்வி, no word a player means" % (n, rainbow["Alphabets"])),
        ]
        for what, extra, fault in cases:
            with self.subTest(what):
                levels = [dict(l, Extra=extra) if l is rainbow else l for l in self.levels]
                self.assertIn(fault, self.check(levels))

    def test_an_answer_no_list_holds_or_avoided_or_damaged_praise_fails(self):
        first = self.levels[0]
        n = first["Level_id"]
        # (what, the first level's answers, what the checker says)
        cases = [
            ("an answer of no list", first["Words"] + ["மரமம்"],
             "word connect level %d: மரமம் is not on words/TAMIL.txt nor a word-hunt answer" % n),
            ("an answer of a fight", first["Words"] + ["சண்டை"],
             "word connect level %d: the answer சண்டை is on the avoid-list (சண்டை)" % n),
        ]
        for what, words, fault in cases:
            with self.subTest(what):
                levels = [dict(first, Words=words)] + self.levels[1:]
                self.assertIn(fault, self.check(levels))
        with open(wc.appreciation_file(self.dir, self.LANGUAGE), "w", encoding="utf-8") as f:
            json.dump([{"Msg_1": "நன்று", "Msg_2": "", "Msg_3": "அருமை"}], f, ensure_ascii=False)
        self.assertIn("TAMIL praise 1: Msg_1, Msg_2 and Msg_3 must be texts", self.check(self.levels))
        with mock.patch.object(contentcheck, "dictionary_misses", return_value=None):
            self.assertIn("no dictionary of ta is installed", self.check(self.levels, use_dictionary=True))


if __name__ == "__main__":
    unittest.main()

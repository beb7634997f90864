"""Tests of the checker's dictionary look-ups, where Debian's dictionaries are
installed (scripts/setup installs them; elsewhere the tests are skipped)."""

import os
import shutil
import sys
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "scripts", "puzzles"))

import contentcheck as check  # noqa: E402


def installed(program, path):
    return shutil.which(program) is not None and os.path.exists(path)


class DictionaryTest(unittest.TestCase):
    @unittest.skipUnless(installed("hunspell", "/usr/share/hunspell/hi_IN.dic"), "hunspell-hi not installed")
    def test_hindi_words_are_looked_up_whole(self):
        # hi_IN declares no word characters: looked up as they are, words
        # with vowel signs fall apart into letters and all count as missing.
        missed = check.lookup("hunspell", "hi_IN", "HINDI", ["हाथ", "लाल", "किताब", "कखगघ"])
        self.assertEqual(missed, {"कखगघ"})

    @unittest.skipUnless(installed("aspell", "/usr/lib/aspell/hi.multi")
                         and installed("hunspell", "/usr/share/hunspell/hi_IN.dic"), "Hindi dictionaries not installed")
    def test_a_word_counts_when_either_hindi_dictionary_knows_it(self):
        # केला is only in aspell-hi, हाथ in both; the made-up word in neither.
        self.assertEqual(check.dictionary_misses("HINDI", ["केला", "हाथ", "कखगघ"]), {"कखगघ"})

    @unittest.skipUnless(installed("aspell", "/usr/lib/aspell/en.multi"), "aspell-en not installed")
    def test_each_word_gets_its_own_answer(self):
        # The pipe answers every line; a miss in the middle must not shift
        # the answers of the words after it.
        words = ["HOUSE", "QZXWV", "RIVER", "BLORPT", "APPLE"]
        self.assertEqual(check.dictionary_misses("ENGLISH", words), {"QZXWV", "BLORPT"})

    def test_a_missing_dictionary_is_reported_as_none(self):
        self.assertIsNone(check.lookup("aspell", "xx-no-such", "ENGLISH", ["HOUSE"]))
        self.assertIsNone(check.lookup("no-such-program", "en", "ENGLISH", ["HOUSE"]))


if __name__ == "__main__":
    unittest.main()

"""The table of British and American spellings is met alike by the three
places that read it: a word-hunt clue written from an American gloss comes
out British, the clue checker fails the American word, and the one-spelling
rule folds both spellings to one key, so a pair added to the table is
written, checked and folded together."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from test_indiclists import load_checker  # noqa: E402,F401  (puts scripts/puzzles on the path)

import britishspelling  # noqa: E402
import contentcheck  # noqa: E402
import english  # noqa: E402
import spellings  # noqa: E402
import wordlist  # noqa: E402


class TableTest(unittest.TestCase):
    def setUp(self):
        if not wordlist.scowl_sizes(largest=70):
            self.skipTest("scowl is not installed (scripts/setup installs it)")

    def test_every_whole_word_pair_is_written_checked_and_folded_alike(self):
        for american, british in britishspelling.WORDS.items():
            with self.subTest(american=american):
                self.assertEqual(english.british_text("a %s one" % american), "a %s one" % british)
                self.assertEqual(english.british_text(american.capitalize()), british.capitalize())
                self.assertTrue(any(american in f for f in contentcheck.english_clue_faults("a %s one" % american)))
                self.assertEqual(contentcheck.english_clue_faults("a %s one" % british), [])
                self.assertTrue(spellings.same_word(british.upper(), american.upper(), "ENGLISH"))

    def test_endings_are_written_british_and_folded_but_other_words_are_left(self):
        # (American, British): written British in a clue and one word to the fold.
        for american, british in [("color", "colour"), ("center", "centre"), ("theater", "theatre"),
                                  ("realize", "realise"), ("catalog", "catalogue"), ("labors", "labours")]:
            with self.subTest(american=american):
                self.assertEqual(english.british_text(american), british)
                self.assertTrue(spellings.same_word(british.upper(), american.upper(), "ENGLISH"))
        # A British word the endings would touch stays as it is.
        for word in ("tire", "four", "flour", "license", "filed", "program"):
            with self.subTest(word=word):
                self.assertEqual(english.british_text(word), word)

    def test_a_clue_plural_of_gas_is_british_but_the_verb_form_is_no_second_spelling(self):
        self.assertEqual(english.british_text("Poisonous gasses"), "Poisonous gases")
        self.assertTrue(contentcheck.english_clue_faults("poisonous gasses"))
        self.assertFalse(spellings.same_word("GASSES", "GASES", "ENGLISH"))


if __name__ == "__main__":
    unittest.main()

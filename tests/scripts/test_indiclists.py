"""Tests of the Indic list rules (scripts/puzzles/indiclists.py) that the
dictionaries cannot check: a language or institution name and an inflected
form are refused, the base words that only look like one are not, and the
checker of the word lists fails a planted name, form, avoided or misspelt
word or faulty line at its line."""

import importlib.machinery
import importlib.util
import io
import os
import shutil
import sys
import tempfile
import unittest
from contextlib import redirect_stderr, redirect_stdout

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "scripts", "puzzles"))

import contentcheck  # noqa: E402
import indiclists  # noqa: E402
import letters  # noqa: E402
import wordlist  # noqa: E402


def load_checker():
    path = os.path.join(ROOT, "scripts", "check-puzzles")
    loader = importlib.machinery.SourceFileLoader("check_puzzles", path)
    spec = importlib.util.spec_from_loader("check_puzzles", loader)
    module = importlib.util.module_from_spec(spec)
    loader.exec_module(module)
    return module


class RuleTest(unittest.TestCase):
    # (language, word, what the fault says, or None for a word that stands)
    CASES = [
        ("MALAYALAM", "മലയാളം", "language or institution name"),
        ("GUJARATI", "લોકસભા", "language or institution name"),
        ("TAMIL", "தமிழ்", "language or institution name"),
        ("TAMIL", "அழகான", "adjective"),
        ("TAMIL", "அழகாக", "adverb"),
        ("TELUGU", "తెలివైన", "adjective"),
        ("TELUGU", "అందమైన", "adjective"),
        ("KANNADA", "ಸುಂದರವಾದ", "adjective"),
        ("MALAYALAM", "സുന്ദരമായ", "adjective"),
        ("HINDI", "घरों", "plural"),
        ("BANGLA", "পাখিগুলো", "plural"),
        # Base words that end like a form, and the base words of the forms.
        ("TELUGU", "లంగా", None),
        ("TELUGU", "తలపాగా", None),
        ("KANNADA", "ಧನ್ಯವಾದ", None),
        ("HINDI", "सरसों", None),
        ("TAMIL", "அழகு", None),
        ("TAMIL", "அணில்", None),
        ("MALAYALAM", "ചായ", None),
        ("KANNADA", "ಕನ್ನಡಿ", None),
        # A name is refused in its own language only where it is listed.
        ("ENGLISH", "മലയാളം", None),
    ]

    def test_names_and_forms_are_refused_and_base_words_stand(self):
        for language, word, expected in self.CASES:
            with self.subTest(language=language, word=word):
                why = indiclists.fault(language, word)
                if expected is None:
                    self.assertIsNone(why)
                else:
                    self.assertIsNotNone(why)
                    self.assertIn(expected, why)
                    self.assertIn(word, why)

    def test_the_packaged_lists_hold_no_name_or_form(self):
        for language in letters.LIST_LANGUAGES:
            entries = wordlist.read(language)
            if entries is None:
                continue
            with self.subTest(language=language):
                self.assertEqual(indiclists.faults(language, entries), [])


class CheckerTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.folder)
        self.checker = load_checker()

    def run_checker(self, text, use_dictionary=False):
        with open(os.path.join(self.folder, "TAMIL.txt"), "w", encoding="utf-8") as f:
            f.write(text)
        out, err = io.StringIO(), io.StringIO()
        with redirect_stdout(out), redirect_stderr(err):
            failed = self.checker.check_word_lists(["TAMIL"], use_dictionary, directory=self.folder)
        return failed, err.getvalue()

    def test_a_planted_form_fails_at_its_line_and_the_clean_list_passes(self):
        clean = "# TAMIL test list\nஅழகு\t%s\t1\nஅணில்\t%s\t1\n" % (
            " ".join(letters.units_of_word("அழகு", "TAMIL")), " ".join(letters.units_of_word("அணில்", "TAMIL")))
        self.assertEqual(self.run_checker(clean), (False, ""))
        planted = clean + "அழகான\t%s\t2\n" % " ".join(letters.units_of_word("அழகான", "TAMIL"))
        failed, err = self.run_checker(planted)
        self.assertTrue(failed)
        self.assertIn("line 4: அழகான is an adjective", err)

    def test_each_planted_word_fails_at_its_line(self):
        def line(word, band=1):
            return "%s\t%s\t%d\n" % (word, " ".join(letters.units_of_word(word, "TAMIL")), band)
        clean = "# TAMIL test list\n" + line("மரம்") + line("வீடு")
        have_dictionary = contentcheck.dictionary_misses("TAMIL", ["மரம்"]) is not None
        self.assertEqual(self.run_checker(clean, have_dictionary), (False, ""))
        # (what, the planted line, what the checker says at line 4, needs the dictionary)
        cases = [
            ("a language's name", line("தமிழ்"), "line 4: தமிழ் is a language or institution name", False),
            ("a town", line("மதுரை"), "line 4: மதுரை is a name", False),
            ("a plural", line("மரங்கள்"), "line 4: மரங்கள் is a form of மரம்", False),
            ("a locative", line("வீட்டில்", 2), "line 4: வீட்டில் is a form of வீடு", False),
            ("a word of crime", line("திருடன்"), "line 4: திருடன் is on the avoid-list (திருடன்)", False),
            ("a word of death, by its stem", line("மரணம்"), "line 4: மரணம் is on the avoid-list (மரண*)", False),
            ("a misspelling", line("மரமம்"), "line 4: மரமம் is in no dictionary of ta", True),
            ("a faulty line", "மரம்\tம ரம்\t1\n", "TAMIL.txt:4: ", False),
        ]
        for what, planted, message, needs_dictionary in cases:
            with self.subTest(what):
                if needs_dictionary and not have_dictionary:
                    continue
                failed, err = self.run_checker(clean + planted, needs_dictionary)
                self.assertTrue(failed, what)
                self.assertIn(message, err)


if __name__ == "__main__":
    unittest.main()

"""Tests of the Indic list rules (scripts/puzzles/indiclists.py) that the
dictionaries cannot check: a language or institution name and an inflected
form are refused, the base words that only look like one are not, and the
checker of the word lists fails a planted one at its line."""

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

    def run_checker(self, text):
        with open(os.path.join(self.folder, "TAMIL.txt"), "w", encoding="utf-8") as f:
            f.write(text)
        out, err = io.StringIO(), io.StringIO()
        with redirect_stdout(out), redirect_stderr(err):
            failed = self.checker.check_word_lists(["TAMIL"], False, directory=self.folder)
        return failed, err.getvalue()

    def test_a_planted_form_fails_at_its_line_and_the_clean_list_passes(self):
        clean = "# TAMIL test list\nஅழகு\t%s\t1\nஅணில்\t%s\t1\n" % (
            " ".join(letters.units_of_word("அழகு", "TAMIL")), " ".join(letters.units_of_word("அணில்", "TAMIL")))
        self.assertEqual(self.run_checker(clean), (False, ""))
        planted = clean + "அழகான\t%s\t2\n" % " ".join(letters.units_of_word("அழகான", "TAMIL"))
        failed, err = self.run_checker(planted)
        self.assertTrue(failed)
        self.assertIn("line 4: அழகான is an adjective", err)


if __name__ == "__main__":
    unittest.main()

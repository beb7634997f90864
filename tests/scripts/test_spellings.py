"""Tests of the one-spelling rule (scripts/puzzles/spellings.py): the two
spellings a language's writers make of one word are found, the different
words that only look alike are not, and the checker fails a planted pair
across two sources, naming both places, while the allow-list and the
pending list hold their pairs back."""

import io
import os
import shutil
import sys
import tempfile
import unittest
from contextlib import redirect_stderr, redirect_stdout

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from test_indiclists import load_checker  # noqa: E402  (puts scripts/puzzles on the path)

import letters  # noqa: E402
import spellings  # noqa: E402


class FoldTest(unittest.TestCase):
    # (language, one spelling, the other)
    ONE_WORD = [
        ("ODIA", "ଜୟ", "ଜଯ"),                      # ୟ / ଯ
        ("ODIA", "ଗାଡ଼ି", "ଗାଡି"),                    # ଡ଼ / ଡ
        ("ODIA", "ସ୍ୱାଗତ", "ସ୍ବାଗତ"),                  # ୱ / ବ
        ("ODIA", "ପାଣି", "ପାଣୀ"),                    # short / long vowel sign
        ("MARATHI", "कबूतर", "कबुतर"),
        ("HINDI", "बर्फ़", "बर्फ"),                    # a nukta or none
        ("HINDI", "ठंडा", "ठण्डा"),                    # anusvara / half nasal
        ("HINDI", "गरमी", "गर्मी"),                    # a virama a writer leaves out
        ("HINDI", "आँख", "आंख"),                     # candrabindu / anusvara
        ("MALAYALAM", "കടൽ", "കടല്\u200d"),           # chillu / its older form
        ("BANGLA", "নয়ন", "নযন"),
        ("ENGLISH", "COLOUR", "COLOR"),
        ("ENGLISH", "NEIGHBOURS", "NEIGHBORS"),
        ("ENGLISH", "CENTRE", "CENTER"),
        ("ENGLISH", "GREY", "GRAY"),
        ("ENGLISH", "REALISE", "REALIZE"),
        ("ENGLISH", "CATALOGUE", "CATALOG"),
        # The loan words ODIA printed two ways.
        ("ODIA", "ଚକୋଲେଟ", "ଚକଲେଟ"),
        ("ODIA", "ବାଇନୋକୁଲାର", "ବାଇନାକୁଲାର"),
        ("ODIA", "ଖରଭୁଜ", "ଖରବୁଜ"),
        ("ODIA", "ଟ୍ୟୁବଲାଇଟ", "ଟିଉବଲାଇଟ"),
        ("ODIA", "ଓରାଙ୍ଗୁଟାନ", "ଓରାଙ୍ଗଉଟାନ"),
        ("ODIA", "ରସମାଳାଇ", "ରସମଲାଇ"),
    ]
    TWO_WORDS = [
        ("TAMIL", "பல்", "பல"),            # tooth, many: a Dravidian virama counts
        ("TAMIL", "குடி", "கூடி"),           # and so does a long vowel
        ("MALAYALAM", "കടൽ", "കടല"),       # sea, chickpea
        ("ODIA", "ଚଉଡ଼ା", "ଚୁଡ଼ା"),            # breadth, flattened rice: short words
        ("ODIA", "ଚଢ଼ାଇବା", "ଛଡ଼ାଇବା"),        # two aspirates apart
        ("HINDI", "कमल", "कमाल"),
        ("HINDI", "समझना", "समझाना"),       # a verb and its causative
        ("HINDI", "बुलबुल", "बुलबुला"),
        ("MARATHI", "सहकार्य", "सहकारी"),     # a ya-phala is no i sign
        ("ENGLISH", "POET", "PET"),
        ("ENGLISH", "FOUR", "FOR"),
        ("ENGLISH", "TYRE", "TIRE"),
        ("ENGLISH", "FILLED", "FILED"),
        ("ENGLISH", "SCOURED", "SCORED"),
    ]

    def test_two_spellings_of_one_word_share_a_key_and_different_words_do_not(self):
        for language, a, b in self.ONE_WORD:
            with self.subTest(language=language, a=a, b=b):
                self.assertTrue(spellings.same_word(a, b, language))
                self.assertTrue(spellings.same_word(b, a, language))
                self.assertEqual(len(spellings.twice_spelled(language, [(a, "one"), (b, "two")])), 1)
        for language, a, b in self.TWO_WORDS:
            with self.subTest(language=language, a=a, b=b):
                self.assertFalse(spellings.same_word(a, b, language))
                self.assertEqual(spellings.twice_spelled(language, [(a, "one"), (b, "two")]), [])

    def test_a_pair_is_named_once_with_both_places_and_a_repeated_word_is_no_pair(self):
        words = [("ଚକୋଲେଟ", "list line 3"), ("ଚକୋଲେଟ", "quilo line 9"), ("ଚକଲେଟ", "puzzle 12"),
                 ("ଚକଲେଟ", "word connect level 4")]
        self.assertEqual(spellings.twice_spelled("ODIA", words), [("ଚକଲେଟ", "puzzle 12", "ଚକୋଲେଟ", "list line 3")])
        self.assertEqual(spellings.twice_spelled("ODIA", words,
                                                 {frozenset(("ଚକଲେଟ", "ଚକୋଲେଟ"))}), [])


class CheckerTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.folder)
        self.checker = load_checker()
        self.words = os.path.join(self.folder, "words")
        self.quilo = os.path.join(self.folder, "quilo")
        os.makedirs(self.words)
        os.makedirs(self.quilo)

    def write_list(self, language, words):
        with open(os.path.join(self.words, "%s.txt" % language), "w", encoding="utf-8") as f:
            f.write("# test list\n")
            for w in words:
                f.write("%s\t%s\t1\n" % (w, " ".join(letters.units_of_word(w, language))))

    def write_quilo(self, language, words):
        with open(os.path.join(self.quilo, "%s.txt" % language), "w", encoding="utf-8") as f:
            f.write("# test table\n" + "".join(w + "\n" for w in words))

    def run_checker(self, language, hunt=()):
        out, err = io.StringIO(), io.StringIO()
        with redirect_stdout(out), redirect_stderr(err):
            failed = self.checker.check_spellings([language], {language: list(hunt)}, self.folder,
                                                  directory=self.words, quilo_dir=self.quilo)
        return failed, out.getvalue(), err.getvalue()

    def test_a_planted_pair_across_sources_fails_naming_both_places(self):
        self.write_list("HINDI", ["गाजर", "गरमी", "पानी"])
        self.write_quilo("HINDI", ["गाजर", "पानी"])
        failed, _, err = self.run_checker("HINDI", hunt=[(["ठंडा"], "clue", "puzzle 7")])
        self.assertFalse(failed)
        self.assertEqual(err, "")
        self.write_quilo("HINDI", ["गाजर", "गर्मी"])
        failed, _, err = self.run_checker("HINDI", hunt=[(["ठण्डा"], "clue", "puzzle 7"),
                                                         (["ठंडा"], "clue", "puzzle 9")])
        self.assertTrue(failed)
        self.assertIn("गर्मी (quilo/HINDI.txt line 3) and गरमी (words/HINDI.txt line 3)", err)
        self.assertIn("ठंडा (puzzle 9) and ठण्डा (puzzle 7)", err)

    def test_an_allowed_pair_passes_and_a_pending_pair_is_printed_not_failed(self):
        allowed, pending = os.path.join(self.folder, "allowed.txt"), os.path.join(self.folder, "pending.txt")
        with open(allowed, "w", encoding="utf-8") as f:
            f.write("PUNJABI\tਸਾਲ\tਸ਼ਾਲ\ta year, and a shawl\n")
        with open(pending, "w", encoding="utf-8") as f:
            f.write("PUNJABI\tਕਬੂਤਰ\tਕਬੁਤਰ\ta pigeon\n")
        for name, path in (("ALLOWED", allowed), ("PENDING", pending)):
            saved = getattr(spellings, name)
            setattr(spellings, name, path)
            self.addCleanup(setattr, spellings, name, saved)
        self.write_list("PUNJABI", ["ਸਾਲ", "ਸ਼ਾਲ", "ਕਬੂਤਰ"])
        self.write_quilo("PUNJABI", ["ਕਬੁਤਰ"])
        failed, out, err = self.run_checker("PUNJABI")
        self.assertFalse(failed)
        self.assertEqual(err, "")
        self.assertIn("spelling PUNJABI (pending): ਕਬੁਤਰ (quilo/PUNJABI.txt line 2)", out)
        self.assertNotIn("ਸ਼ਾਲ", out)
        self.write_list("PUNJABI", ["ਸਾਲ", "ਸ਼ਾਲ", "ਕਬੂਤਰ", "ਜ਼ਮੀਨ", "ਜਮੀਨ"])
        failed, _, err = self.run_checker("PUNJABI")
        self.assertTrue(failed)
        self.assertIn("ਜਮੀਨ (words/PUNJABI.txt line 6) and ਜ਼ਮੀਨ (words/PUNJABI.txt line 5)", err)

    def test_an_allow_list_line_without_a_reason_is_refused(self):
        path = os.path.join(self.folder, "allowed.txt")
        with open(path, "w", encoding="utf-8") as f:
            f.write("# comment\nHINDI\tकमल\tकमाल\tlotus, and a marvel\nHINDI\tदिन\tदीन\n")
        with self.assertRaisesRegex(ValueError, ":3:"):
            spellings.read_allowed(path)


if __name__ == "__main__":
    unittest.main()

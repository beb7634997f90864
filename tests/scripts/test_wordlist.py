"""Tests of the reviewed word lists' reader (scripts/puzzles/wordlist.py) and
of the avoid-lists every content script applies: a list with a planted
fault is refused at its line, and an avoided stem is caught in an answer, a
clue or a question in every language."""

import os
import shutil
import sys
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "scripts", "puzzles"))

import contentcheck  # noqa: E402
import letters  # noqa: E402
import wordlist  # noqa: E402


HINDI_LIST = "# HINDI test list\n\nआम\tआ म\t1\nकेला\tके ला\t1\nगुलाबी\tगु ला बी\t2\n"


class ReaderTest(unittest.TestCase):
    def test_a_good_list_reads_in_order_with_its_bands(self):
        entries = wordlist.parse(HINDI_LIST, "HINDI")
        self.assertEqual([(e.word, e.units, e.band, e.line) for e in entries],
                         [("आम", ("आ", "म"), 1, 3), ("केला", ("के", "ला"), 1, 4),
                          ("गुलाबी", ("गु", "ला", "बी"), 2, 5)])
        english = wordlist.parse("FORM\tF O R M\t1\r\nSHIP\tS H I P\t3\n", "ENGLISH")
        self.assertEqual([e.word for e in english], ["FORM", "SHIP"])

    # (what, language, the faulty line, words the message holds)
    FAULTS = [
        ("units not the game's cut", "HINDI", "किताब\tकि ता ब ा\t1", "not the game's cut"),
        ("a conjunct cut in two", "HINDI", "पत्ता\tप त् ता\t1", "not the game's cut"),
        ("units glued without spaces", "TAMIL", "பழம்\tபழம்\t1", "not the game's cut"),
        ("units cut by two spaces", "ENGLISH", "CAT\tC  A T\t1", "not the game's cut"),
        ("band 0", "HINDI", "किताब\tकि ता ब\t0", "band '0'"),
        ("band 4", "HINDI", "किताब\tकि ता ब\t4", "band '4'"),
        ("band a word", "HINDI", "किताब\tकि ता ब\tone", "band 'one'"),
        ("no band", "HINDI", "किताब\tकि ता ब", "2 fields"),
        ("blanks for tabs", "HINDI", "किताब कि ता ब 1", "1 fields"),
        ("a duplicate", "HINDI", "केला\tके ला\t2", "listed already on line 4"),
        ("small ENGLISH letters", "ENGLISH", "cat\tC A T\t1", "capital letters"),
        ("two words", "HINDI", "नई दिल्ली\tन ई दि ल्ली\t1", "one word an entry"),
        ("not composed", "HINDI", "\u095bमीन\t\u095b मी न\t1", "composed form"),
    ]

    def test_each_planted_fault_is_refused_at_its_line(self):
        for what, language, line, message in self.FAULTS:
            with self.subTest(what):
                base = HINDI_LIST if language == "HINDI" else "# list\n\n\n\nTREE\tT R E E\t1\n"
                with self.assertRaises(wordlist.WordListError) as caught:
                    wordlist.parse(base + line + "\n", language, "HINDI.txt")
                self.assertEqual(caught.exception.line, 6)
                self.assertIn("HINDI.txt:6: ", str(caught.exception))
                self.assertIn(message, str(caught.exception))

    def test_a_language_without_a_list_has_none_and_a_bad_file_fails(self):
        folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, folder)
        self.assertFalse(wordlist.has_list("ODIA", folder))
        self.assertIsNone(wordlist.read("ODIA", folder))
        self.assertIsNone(wordlist.words("ODIA", directory=folder))
        with open(wordlist.path_of("HINDI", folder), "w", encoding="utf-8") as f:
            f.write(HINDI_LIST)
        self.assertTrue(wordlist.has_list("HINDI", folder))
        self.assertEqual(wordlist.words("HINDI", bands=(1,), directory=folder), ["आम", "केला"])
        with open(wordlist.path_of("TAMIL", folder), "wb") as f:
            f.write("பழம்\tப ழம்\t1\n".encode("utf-8") + b"\xff\xfe\t1\n")
        with self.assertRaises(wordlist.WordListError) as caught:
            wordlist.read("TAMIL", folder)
        self.assertEqual(caught.exception.line, 2)

    def test_the_packaged_lists_read_cleanly(self):
        # A list a writer landed must pass its own reader.
        for language in letters.LANGUAGES:
            with self.subTest(language):
                wordlist.read(language)


class AvoidListTest(unittest.TestCase):
    def test_every_language_has_its_own_avoid_list(self):
        for language in letters.LANGUAGES:
            with self.subTest(language):
                self.assertTrue(os.path.exists(os.path.join(contentcheck.AVOID_DIR, language + ".txt")))
                self.assertTrue(contentcheck.avoid_list(language, answers=False))

    # (language, a word of an answer, a clue or a question; the entry it hits or None)
    CASES = [
        ("ENGLISH", "RAPE", "RAPE"), ("ENGLISH", "nude", "NUDE*"), ("ENGLISH", "SLAVES", "SLAVE*"),
        ("ENGLISH", "SEX", "SEX"), ("ENGLISH", "DAMN", "DAMN*"), ("ENGLISH", "DRUG", "DRUG"),
        ("ENGLISH", "lustrous", None), ("ENGLISH", "SEXTANT", None),
        ("BANGLA", "বারবধূ", "বারবধূ*"), ("BANGLA", "ধর্ষণের", "ধর্ষণ*"),
        # BANGLADESH avoids what Bengali avoids and its own words.
        ("BANGLADESH", "বাল", "বাল"), ("BANGLADESH", "ইয়াবা", "ইয়াবা"), ("BANGLA", "বালতি", None),
        ("KANNADA", "ಅತ್ಯಾಚಾರ", "ಅತ್ಯಾಚಾರ*"), ("KANNADA", "ಆತ್ಮಹತ್ಯೆಯ", "ಆತ್ಮಹತ್ಯೆ*"),
        ("GUJARATI", "ઢેડ", "ઢેડ*"), ("HINDI", "शराबी", "शराब*"), ("HINDI", "बलात्कारी", "बलात्कार*"), ("HINDI", "वेश्याओं", "वेश्य*"),
        ("MARATHI", "आत्महत्येच्या", "आत्महत्य*"), ("MARATHI", "आत्महत्या", "आत्महत्य*"),
        ("TAMIL", "தற்கொலை", "தற்கொலை*"), ("TELUGU", "ఆత్మహత్య", "ఆత్మహత్య*"),
        ("MALAYALAM", "ആത്മഹത്യ", "ആത്മഹത്യ*"), ("MALAYALAM", "പറയുക", None),
        ("ODIA", "ଆତ୍ମହତ୍ୟା", "ଆତ୍ମହତ୍ୟ*"),
    ]

    def test_avoided_words_in_running_text(self):
        for language, word, entry in self.CASES:
            with self.subTest(language=language, word=word):
                self.assertEqual(contentcheck.avoided_in_text("a %s, here." % word, language), entry)

    def test_a_word_no_answer_may_be_but_a_question_may_name(self):
        self.assertEqual(contentcheck.avoided(["TEMPLE"], "ENGLISH"), "TEMPLE*")
        self.assertIsNone(contentcheck.avoided_in_text("In which city is the Golden Temple?", "ENGLISH"))
        self.assertEqual(contentcheck.avoided_in_text("An old maid, at home", "ENGLISH"), "OLD MAID")

    def test_an_avoided_word_in_a_clue_fails(self):
        items = [(["MALE"], "An animal that makes spermatozoa", 1), (["TIN"], "A lustrous metal", 2)]
        faults, _ = contentcheck.check_items("ENGLISH", items, use_dictionary=False)
        self.assertEqual(faults, ["1: the clue holds a word on the avoid-list (SPERM*): "
                                  "'An animal that makes spermatozoa'"])


if __name__ == "__main__":
    unittest.main()

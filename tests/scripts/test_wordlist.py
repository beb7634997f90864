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
        for language in letters.LIST_LANGUAGES:
            with self.subTest(language):
                wordlist.read(language)


class AvoidListTest(unittest.TestCase):
    def test_every_language_has_its_own_avoid_list(self):
        for language in letters.LIST_LANGUAGES:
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
        ("BANGLADESH", "ধর্ষণ", "ধর্ষণ*"), ("BANGLADESH", "ইয়াবা", "ইয়াবা"), ("BANGLA", "বালতি", None),
        ("KANNADA", "ಅತ್ಯಾಚಾರ", "ಅತ್ಯಾಚಾರ*"), ("KANNADA", "ಆತ್ಮಹತ್ಯೆಯ", "ಆತ್ಮಹತ್ಯೆ*"),
        ("GUJARATI", "ઢેડ", "ઢેડ*"), ("HINDI", "शराबी", "शराब*"), ("HINDI", "बलात्कारी", "बलात्कार*"), ("HINDI", "वेश्याओं", "वेश्या*"),
        ("MARATHI", "आत्महत्येच्या", "आत्महत्य*"), ("MARATHI", "आत्महत्या", "आत्महत्य*"),
        ("TAMIL", "தற்கொலை", "தற்கொலை*"), ("TELUGU", "ఆత్మహత్య", "ఆత్మహత్య*"),
        ("MALAYALAM", "ആത്മഹത്യ", "ആത്മഹത്യ*"), ("MALAYALAM", "പറയുക", None),
        ("ODIA", "ଆତ୍ମହତ୍ୟା", "ଆତ୍ମହତ୍ୟ*"), ("ODIA", "ବନ୍ଧୁକଧାରୀ", "ବନ୍ଧୁକ*"), ("ODIA", "ବନ୍ଧୁ", None),
        ("PUNJABI", "ਸ਼ਰਾਬੀ", "ਸ਼ਰਾਬ*"), ("PUNJABI", "ਸ਼ਰਬਤ", None), ("PUNJABI", "ਖ਼ੁਦਕੁਸ਼ੀ", "ਖ਼ੁਦਕੁਸ਼ੀ*"),
        ("PUNJABI", "ਜੰਗਲ", None),
    ]

    def test_avoided_words_in_running_text(self):
        for language, word, entry in self.CASES:
            with self.subTest(language=language, word=word):
                self.assertEqual(contentcheck.avoided_in_text("a %s, here." % word, language), entry)

    def test_a_word_no_answer_may_be_but_a_question_may_name(self):
        self.assertEqual(contentcheck.avoided(["TEMPLE"], "ENGLISH"), "TEMPLE*")
        self.assertIsNone(contentcheck.avoided_in_text("In which city is the Golden Temple?", "ENGLISH"))
        self.assertEqual(contentcheck.avoided_in_text("An old maid, at home", "ENGLISH"), "OLD MAID")
        # বাল is never an answer (BANGLADESH shares Bengali's entries) but
        # stands in Bal Gangadhar Tilak's name.
        self.assertEqual(contentcheck.avoided(["বাল"], "BANGLADESH"), "বাল")
        self.assertIsNone(contentcheck.avoided_in_text("বাল গঙ্গাধর তিলক", "BANGLADESH"))
        # The donkey of a quiz about animals, the blood a heart pumps, the
        # temple a question places: never answers, fine in a question.
        for word, entry, text in [("गधा", "गधा", "किस जानवर को रेगिस्तान का जहाज़ कहा जाता है? गधा"),
                                  ("खून", "खून*", "हमारे शरीर का कौन सा अंग खून पंप करता है?"),
                                  ("मंदिर", "मंदिर*", "स्वर्ण मंदिर किस शहर में है?")]:
            with self.subTest(word):
                self.assertEqual(contentcheck.avoided([word], "HINDI"), entry)
                self.assertIsNone(contentcheck.avoided_in_text(text, "HINDI"))
        # A war a history question names is no answer in ODIA and PUNJABI.
        for language, word, entry, text in [("ODIA", "ଯୁଦ୍ଧ", "ଯୁଦ୍ଧ*", "କଳିଙ୍ଗ ଯୁଦ୍ଧ କେଉଁ ରାଜାଙ୍କ ସମୟରେ ହୋଇଥିଲା?"),
                                            ("PUNJABI", "ਜੰਗ", "ਜੰਗ", "ਪਾਣੀਪਤ ਦੀ ਪਹਿਲੀ ਜੰਗ ਕਦੋਂ ਹੋਈ?")]:
            with self.subTest(word):
                self.assertEqual(contentcheck.avoided([word], language), entry)
                self.assertIsNone(contentcheck.avoided_in_text(text, language))
        self.assertEqual(contentcheck.avoided_in_text("गणेश की मूर्ति", "HINDI"), "गणेश*")

    def test_an_avoided_word_in_a_clue_fails(self):
        items = [(["MALE"], "An animal that makes spermatozoa", 1), (["TIN"], "A lustrous metal", 2)]
        faults, _ = contentcheck.check_items("ENGLISH", items, use_dictionary=False)
        self.assertEqual(faults, ["1: the clue holds a word on the avoid-list (SPERM*): "
                                  "'An animal that makes spermatozoa'"])



class EnglishFormsTest(unittest.TestCase):
    def test_a_typed_regular_form_of_a_listed_word_is_accepted_and_other_words_are_not(self):
        # The list holds plain words only, so a player typing RUNNING or
        # BIGGER in a wheel must still be taken.
        listed = ["CAT", "TIME", "TRY", "RUN", "BIG", "EARLY", "PLAN", "LARGE"]
        known = ["cats", "timed", "tries", "tried", "running", "bigger", "biggest", "earliest", "planned",
                 "larger", "timing", "runner", "cat", "dog", "dogs", "rung", "tim", "u.s."]
        self.assertEqual(sorted(wordlist.english_forms(listed, known)),
                         ["BIGGER", "BIGGEST", "CATS", "EARLIEST", "LARGER", "PLANNED", "RUNNER", "RUNNING",
                          "TIMED", "TIMING", "TRIED", "TRIES"])


class PackagedWordSearchTest(unittest.TestCase):
    """The word-search lists are committed, so a language's list that
    changes without them being made again ships boards of the old words in
    the old order: each language with a reviewed list must package what
    scripts/make-wordsearch makes of it now."""

    def test_the_packaged_lists_are_made_from_the_reviewed_lists(self):
        import subprocess
        languages = [l for l in ws.STEM if wordlist.has_list(l)]
        folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, folder)
        made = subprocess.run([sys.executable, os.path.join(ROOT, "scripts", "make-wordsearch"), "--assets", folder,
                               "--quiet"] + languages, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                              universal_newlines=True)
        self.assertEqual(made.returncode, 0, made.stderr)
        stale = []
        for language in languages:
            for length in ws.LENGTHS:
                name = ws.list_name(language, length)
                with open(os.path.join(folder, name), encoding="utf-8") as f:
                    fresh = f.read()
                try:
                    with open(os.path.join(ROOT, "assets", name), encoding="utf-8") as f:
                        packaged = f.read()
                except FileNotFoundError:
                    packaged = None
                if packaged != fresh:
                    stale.append(name)
        self.assertEqual(stale, [], "run scripts/make-wordsearch and commit what it writes")

if __name__ == "__main__":
    unittest.main()


import quilocheck  # noqa: E402
import wordconnect as wc  # noqa: E402
import wordsearch as ws  # noqa: E402


def english_list(folder, lines):
    with open(wordlist.path_of("ENGLISH", folder), "w", encoding="utf-8") as f:
        f.write("# test\n" + "".join("%s\t%s\t%d\n" % (w, " ".join(w), b) for w, b in lines))


class ReviewedSourcesTest(unittest.TestCase):
    """Each game's checker fails on what a speaker would reject, shown by a
    planted fault over a small ENGLISH list."""

    def setUp(self):
        self.dir = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.dir)
        english_list(self.dir, [("FORM", 1), ("FROM", 1), ("COIN", 2), ("ICON", 2), ("CAT", 1), ("ACT", 1),
                                ("TEA", 1), ("EAT", 1), ("ATE", 2), ("TAME", 2), ("META", 3)])

    def test_a_quilo_puzzle_that_refuses_a_listed_anagram_or_takes_an_unlisted_word_fails(self):
        cases = [
            # (puzzles, what the checker says or None)
            ([["FORM", "FROM"], ["COIN", "ICON"]], None),
            ([["FORM"]], "entry 1 (FORM) refuses FROM"),
            ([["ICON"]], "entry 1 (ICON) refuses COIN"),
            ([["COIN", "ICON", "CION"]], "CION is not on words/ENGLISH.txt"),
        ]
        for puzzles, message in cases:
            with self.subTest(puzzles=puzzles):
                faults, sourced, total = quilocheck.listed_faults("ENGLISH", puzzles, self.dir)
                if message is None:
                    self.assertEqual(faults, [])
                    self.assertEqual(sourced, total)
                else:
                    self.assertTrue(any(message in f for f in faults), faults)
        self.assertIsNone(quilocheck.listed_faults("HINDI", [["आम"]], self.dir))

    def test_a_wheel_that_refuses_a_common_word_or_repeats_an_answer_fails(self):
        common = {e.word for e in wordlist.read("ENGLISH", self.dir) if e.band <= 2}

        def lv(n, alphabets, words, extra=()):
            return {"Level_id": n, "Alphabets": alphabets, "Words": list(words), "Extra": list(extra)}
        cases = [
            ([lv(1, "C,A,T", ["CAT", "ACT"])], None),
            # META is band 3: a wheel may leave it out.
            ([lv(1, "T,E,A,M", ["TAME", "TEA", "EAT"], ["ATE"])], None),
            ([lv(1, "C,A,T", ["CAT"])], "the wheel C,A,T refuses ACT"),
            ([lv(1, "T,E,A", ["TEA", "EAT"])], "refuses ATE"),
            ([lv(n, "C,A,T", ["CAT"], ["ACT"]) for n in range(1, wc.MAX_REPEAT + 2)],
             "CAT is a required answer of %d levels" % (wc.MAX_REPEAT + 1)),
        ]
        for levels, message in cases:
            with self.subTest(levels=levels[0]):
                faults = wc.refusals("ENGLISH", levels, common)
                if message is None:
                    self.assertEqual(faults, [])
                else:
                    self.assertTrue(any(message in f for f in faults), faults)

    def test_a_wheel_that_takes_a_piece_of_a_word_hunt_phrase_fails(self):
        table = os.path.join(self.dir, "bangladesh.txt")
        with open(table, "w", encoding="utf-8") as f:
            f.write("# test\nশীতের ভোরের মিষ্টি পানীয় | খেজুরের রস\nঈদের দিনের শুভেচ্ছা | ঈদ মোবারক\n"
                    "আখ মাড়াই করে যা পাই | রস\n")
        entries = wordlist.parse("ঈদ\tঈ দ\t1\n", "BANGLADESH")
        pieces = wordlist.hunt_fragments("BANGLADESH", entries, table_dir=self.dir)
        # রস is an answer on its own and ঈদ is listed: both are words.
        self.assertEqual(pieces, {"খেজুরের": "খেজুরের রস", "মোবারক": "ঈদ মোবারক"})

        def lv(n, words, extra=()):
            return {"Level_id": n, "Alphabets": "খে,জু,রে,র,স", "Words": list(words), "Extra": list(extra)}
        cases = [
            ([lv(1, ["রস"])], []),
            ([lv(1, ["রস"], ["খেজুরের"])],
             ["BANGLADESH level 1: the extra খেজুরের is only a piece of the word-hunt answer খেজুরের রস"]),
            ([lv(1, ["রস"]), lv(2, ["মোবারক"])],
             ["BANGLADESH level 2: the answer মোবারক is only a piece of the word-hunt answer ঈদ মোবারক"]),
        ]
        for levels, faults in cases:
            with self.subTest(levels=levels[-1]):
                self.assertEqual(wc.fragments("BANGLADESH", levels, pieces), faults)

    def test_the_made_pools_hold_no_piece_of_a_word_hunt_phrase(self):
        for language in wc.LANGUAGES:
            listed = wc.listed_pool(language)
            if listed is None:
                continue
            with self.subTest(language):
                pieces = wordlist.hunt_fragments(language)
                self.assertEqual(sorted(w for w in listed[0] if w in pieces), [])
                self.assertEqual(sorted(w for w in listed[2] if w in pieces), [])

    def test_made_levels_refuse_no_common_word_and_repeat_no_answer_too_often(self):
        pool, common, accepted = wc.listed_pool("ENGLISH")
        levels = wc.make_levels("ENGLISH", pool, common=common)
        self.assertEqual(wc.refusals("ENGLISH", levels, accepted), [])
        self.assertEqual(wc.check_levels("ENGLISH", levels)[0], [])

    def test_a_word_search_list_that_falls_back_to_a_commoner_band_fails(self):
        band = {"CAT": 1, "TEA": 1, "ATE": 2, "META": 3}
        rising = [("CAT", "L word 1"), ("ATE", "L word 2"), ("META", "L word 3"), ("TEA", "M word 1")]
        self.assertEqual(ws.falling_bands(rising, band), [])
        falling = [("CAT", "L word 1"), ("META", "L word 2"), ("ATE", "L word 3")]
        self.assertEqual(ws.falling_bands(falling, band), ["L word 3: ATE of band 2 comes after META of band 3"])

    def test_a_word_search_pass_that_never_reaches_the_last_band_fails(self):
        # A list of 60 words, 30 of band 1, 20 of band 2 and 10 of band 3,
        # that the quest reads 20 a pass and the game 40 in all.
        words = ["W%02d" % k for k in range(60)]
        band = {w: 1 if k < 30 else 2 if k < 50 else 3 for k, w in enumerate(words)}
        name = "L"
        passes, listed = {name: 20}, {name: {1: 30, 2: 20, 3: 10}}

        def laid(order):
            return [(w, "%s word %d" % (name, k)) for k, w in enumerate(order)]
        made = ws.spread(words, [band[w] for w in words], 40, 20)
        self.assertEqual(len(made), 40)
        self.assertEqual([sum(1 for w in made[p:p + 20] if band[w] == b) for p in (0, 20) for b in (1, 2, 3)],
                         [10, 7, 3, 10, 6, 4])
        self.assertEqual(ws.falling_bands(laid(made), band, passes), [])
        self.assertEqual(ws.unmet_bands(laid(made), band, passes, listed), [])
        # Laid out commonest first, the first pass holds band 1 alone.
        commonest_first = laid(words[:40])
        self.assertEqual(ws.unmet_bands(commonest_first, band, passes, listed),
                         ["L: the first 20 words, which the quest's levels take, hold 0 of band 2, where the "
                          "list's share is 6",
                          "L: the first 20 words, which the quest's levels take, hold 0 of band 3, where the "
                          "list's share is 3"])
        # Cut at what the game reads, band 3 never comes.
        cut = laid([w for w in made if band[w] < 3] + words[:4])
        self.assertIn("hold 0 of band 3", " ".join(ws.unmet_bands(cut, band, passes, listed)))
        # Within a pass the bands rise; a new pass starts again at band 1.
        self.assertEqual(ws.falling_bands(laid([words[50], words[0]]), band, passes),
                         ["L word 1: W00 of band 1 comes after W50 of band 3"])
        self.assertEqual(ws.falling_bands(laid(words[30:49] + [words[50], words[0]]), band, passes), [])

    def test_a_word_search_that_holds_one_word_in_two_spellings_fails(self):
        # A nukta on a loan sound is written or left out; on dda it makes
        # another letter, so पेड़ and पेड are not one word.
        for one, other, same in [("बाज़ार", "बाजार", True), ("ज़ेबरा", "जेबरा", True), ("पेड़", "पेड", False),
                                 ("নয়", "নয", False), ("বাজার", "বাজার", True)]:
            with self.subTest(one):
                self.assertEqual(wordlist.spelling_key(one) == wordlist.spelling_key(other), same)
        twice = [("बाज़ार", "L5 word 1"), ("पेड़", "L2 word 1"), ("बाजार", "L5 word 2"), ("पेड", "L2 word 2")]
        self.assertEqual(ws.twice_spelled(twice, wordlist.spelling_key),
                         ["L5 word 2: बाजार spells बाज़ार (L5 word 1) again"])

    def test_the_packaged_english_puzzles_take_every_common_anagram(self):
        # FORM takes FROM, COIN takes ICON, wherever they are dealt.
        with open(os.path.join(ROOT, "scripts", "puzzles", "quilo", "ENGLISH.txt"), encoding="utf-8") as f:
            puzzles = [line.split() for line in f if not line.startswith("#")]
        by_word = {w: p for p in puzzles for w in p}
        for a, b in [("FORM", "FROM"), ("COIN", "ICON")]:
            with self.subTest(a):
                self.assertIn(b, by_word[a])
        faults, sourced, total = quilocheck.listed_faults("ENGLISH", puzzles)
        self.assertEqual(faults, [])


class AcceptedListTest(unittest.TestCase):
    """A game takes every word a player may type, a wider list than the one
    it deals, and never a vulgar word, a slur or a non-word: the checkers
    see a word refused that only the wider list holds."""

    def setUp(self):
        self.dir = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.dir)
        english_list(self.dir, [("FLOW", 1), ("LEFT", 1), ("NEST", 1), ("TEAM", 1), ("THE", 1), ("HE", 1)])

    def test_the_english_accepted_list_is_a_british_dictionary_without_the_unmeant(self):
        accepted = wordlist.accepted_words("ENGLISH", self.dir)
        for word in ["WOLF", "FOWL", "FELT", "SENT", "TAME", "MEAT", "COLOUR", "CENTRE", "TREES", "PEAS",
                     "BEER", "DIE"]:
            with self.subTest(word):
                self.assertIn(word, accepted)
        # FART is crude, not a word a family game takes; FARTHER is a word.
        # COON and GYP are slurs, HOS is the plural of one; the cocoon, the
        # raccoon, gypsum, a garden's hoes and a host are words.
        for word in ["FARTHER", "COCOON", "RACCOON", "GYPSUM", "HOES", "HOST"]:
            with self.subTest(word):
                self.assertIn(word, accepted)
        for word in ["HES", "THEES", "WEER", "MES", "FUCK", "FART", "FARTS", "COLOR", "COON", "COONS", "GYP",
                     "GYPPED", "HOS"]:
            with self.subTest(word):
                self.assertNotIn(word, accepted)

    def test_a_quilo_puzzle_that_refuses_a_dictionary_anagram_fails(self):
        cases = [
            ([["FLOW", "WOLF", "FOWL"]], None),
            ([["FLOW", "WOLF"]], "entry 1 (FLOW) refuses FOWL"),
            ([["LEFT"]], "entry 1 (LEFT) refuses FELT"),
            ([["TEAM", "MEAT", "MATE"]], "refuses TAME"),
        ]
        for puzzles, message in cases:
            with self.subTest(puzzles=puzzles):
                faults, _, _ = quilocheck.listed_faults("ENGLISH", puzzles, self.dir)
                if message is None:
                    self.assertEqual(faults, [])
                else:
                    self.assertTrue(any(message in f for f in faults), faults)

    def test_a_wheel_that_refuses_an_accepted_word_or_takes_an_unmeant_one_fails(self):
        accepted = wc.listed_pool("ENGLISH", self.dir)[2]

        def lv(alphabets, words, extra=()):
            return [{"Level_id": 1, "Alphabets": alphabets, "Words": list(words), "Extra": list(extra)}]
        cases = [
            (lv("W,O,N", ["NOW", "OWN"], ["WON"]), None),
            # WON is on no band of the list, but a player knows it.
            (lv("W,O,N", ["NOW", "OWN"]), "the wheel W,O,N refuses WON"),
            (lv("H,E,S", ["SHE"], ["HES"]), "takes HES, no word a player means"),
            (lv("T,H,E,E,S", ["THE", "THESE"], ["SHE", "SEE", "TEE", "TEES", "SHEET", "THEE", "THEES"]),
             "takes THEES"),
        ]
        for levels, message in cases:
            with self.subTest(levels=levels[0]):
                faults = wc.refusals("ENGLISH", levels, accepted)
                if message is None:
                    self.assertEqual(faults, [])
                else:
                    self.assertTrue(any(message in f for f in faults), faults)

    def test_indic_wheels_take_the_reviewed_everyday_words(self):
        for language, words in [("BANGLADESH", ["দাম", "খাবার", "চাল", "আর", "কম", "বাসা", "রান্না"]),
                                ("TAMIL", ["கடி", "கட்டி", "கட்டை", "படு"])]:
            accepted = wordlist.accepted_words(language)
            for word in words:
                with self.subTest(language=language, word=word):
                    self.assertIn(word, accepted)

"""Tests of the content checks shared by the word games' content scripts:
giveaways, repeated clues, the avoid-list and the reviewed word lists, and
check-puzzles failing on each of them in a copy of a packaged table."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "scripts", "puzzles"))

import contentcheck  # noqa: E402
import wordlist  # noqa: E402

MAKE = os.path.join(ROOT, "scripts", "make-puzzles")
CHECK = os.path.join(ROOT, "scripts", "check-puzzles")


def run(cmd):
    return subprocess.run([sys.executable] + cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          universal_newlines=True)


class GiveawayTest(unittest.TestCase):
    # (language, clue, answer words, the part the clue gives away or None)
    CASES = [
        # A trailing run of a compound, whole in the clue.
        ("MARATHI", "मुंबईची मसालेदार भाजी, लोणी लावलेल्या बनसोबत", ["पावभाजी"], "भाजी"),
        # A leading run going on with a case ending (রস, রসে).
        ("BANGLA", "চিনির রসে ডোবানো গোল সাদা মিষ্টি", ["রসগোল্লা"], "রস"),
        ("TELUGU", "అమ్మ గారి అమ్మ", ["అమ్మమ్మ"], "అమ్మ"),
        # Tamil's pulli letters belong to the syllable before them.
        ("TAMIL", "நீளமான மஞ்சள் பழம், குரங்குக்குப் பிடிக்கும்", ["வாழைப்பழம்"], "பழம்"),
        ("TAMIL", "நேரம் காட்டும் கருவி", ["கடிகாரம்"], None),
        # A consonant doubled where the compound joins is still the same part.
        ("MALAYALAM", "നീളമുള്ള മഞ്ഞ പഴം", ["വാഴപ്പഴം"], "പ്പഴം"),
        # A two-unit answer as an ending bends its last letter: the -m of
        # a tree as "on the tree" and "trees", the doubled ட of the house,
        # the chillu of the leg before a vowel sign; time is no leg.
        ("TAMIL", "மரத்தில் வாழும் பறவை", ["மரம்"], "மரம்"),
        ("TAMIL", "மரங்கள் நிறைந்த இடம்", ["மரம்"], "மரம்"),
        ("TAMIL", "வீட்டில் வளரும் நாய்", ["வீடு"], "வீடு"),
        ("TAMIL", "ஆற்றில் ஓடும் நீர்", ["ஆறு"], "ஆறு"),
        ("MALAYALAM", "മരത്തിൽ കയറുന്ന കുരങ്ങ്", ["മരം"], "മരം"),
        ("MALAYALAM", "കാലിൽ ഇടുന്നത്", ["കാൽ"], "കാൽ"),
        ("MALAYALAM", "കാലം മാറുമ്പോൾ പൊഴിയുന്നത്", ["കാൽ"], None),
        ("GUJARATI", "ઘરમાં રહેતું પ્રાણી", ["ઘર"], "ઘર"),
        # Any word of a multi-word answer.
        ("HINDI", "ट्रेन का स्टेशन", ["रेलवे", "स्टेशन"], "स्टेशन"),
        ("HINDI", "सबसे बड़ा ज़मीनी जानवर", ["हाथी"], None),
        # A run that ends inside a conjunct of the clue's word is another letter.
        ("HINDI", "संत्रा नहीं, यह मीठा फल है", ["संतरा"], None),
        # Letter units given with commas, as the puzzle files store them.
        ("HINDI", "गुलाब जैसा रंग", ["गु,ला,बी"], "गुला"),
        # ENGLISH: the word, a form of it, a half of a closed compound.
        ("ENGLISH", "A round red fruit; apples grow on trees", ["APPLE"], "apple"),
        ("ENGLISH", "A board to write on with chalk", ["BLACKBOARD"], "board"),
        ("ENGLISH", "A frozen sweet made of cream", ["ICE", "CREAM"], "cream"),
        ("ENGLISH", "Know and comprehend the nature or meaning of", ["UNDERSTAND"], None),
        ("ENGLISH", "A dwelling that serves as living quarters", ["HOUSE"], None),
        # The word's own end, or a word that shares its first half.
        ("ENGLISH", "Not usual", ["UNUSUAL"], "usual"),
        ("ENGLISH", "Make plain", ["EXPLAIN"], "plain"),
        ("ENGLISH", "Small workplace", ["WORKSHOP"], "workplace"),
        ("ENGLISH", "One who carries a message", ["MESSENGER"], "message"),
        ("ENGLISH", "A place where trains stop", ["STATION"], None),
    ]

    def test_giveaways(self):
        for language, clue, answers, part in self.CASES:
            with self.subTest(language=language, answers=answers):
                self.assertEqual(contentcheck.giveaway(clue, answers, language), part)

    def test_avoid_list_entries_and_stems(self):
        entries = ["PISTOL*", "OLD MAID", "COP"]
        self.assertEqual(contentcheck.avoided(["PISTOLS"], "ENGLISH", entries=entries), "PISTOL*")
        self.assertEqual(contentcheck.avoided(["OLD", "MAID"], "ENGLISH", entries=entries), "OLD MAID")
        self.assertEqual(contentcheck.avoided(["cop"], "ENGLISH", entries=entries), "COP")
        self.assertIsNone(contentcheck.avoided(["COPPER"], "ENGLISH", entries=entries))
        self.assertIsNone(contentcheck.avoided(["MAID"], "ENGLISH", entries=entries))

    def test_the_packaged_avoid_list_holds_what_passed_before(self):
        for answer in (["PISTOL"], ["BOOBY", "TRAP"], ["SODIUM", "NITRATE"], ["COP"], ["OLD", "MAID"],
                       ["FUNERAL", "PARLOR"], ["OFFICER"]):
            self.assertIsNotNone(contentcheck.avoided(answer, "ENGLISH"), answer)

    def test_the_donkey_is_no_answer_where_it_is_the_insult_for_a_fool(self):
        # A clue or a quiz may still name the animal: only the answers avoid it.
        donkeys = [("HINDI", "गधा"), ("BANGLA", "গাধা"), ("BANGLADESH", "গাধা"), ("GUJARATI", "ગધેડો"),
                   ("MARATHI", "गाढव"), ("ODIA", "ଗଧ"), ("TAMIL", "கழுதை"), ("TELUGU", "గాడిద"),
                   ("KANNADA", "ಕತ್ತೆ"), ("MALAYALAM", "കഴുത")]
        for language, donkey in donkeys:
            with self.subTest(language=language):
                self.assertIsNotNone(contentcheck.avoided([donkey], language))
                self.assertIsNone(contentcheck.avoided([donkey], language,
                                                       entries=contentcheck.avoid_list(language, answers=False)))
        # The neck is not the donkey.
        self.assertIsNone(contentcheck.avoided(["കഴുത്ത്"], "MALAYALAM"))

    def test_items_faults_without_dictionary(self):
        # A nukta letter written as one code point (U+095B) is not the
        # composed form that every other text and the dictionaries use.
        items = [(["आम"], "फलों का राजा", 1), (["केला"], "फलों का राजा", 2), (["गुलाबी"], "गुलाब का रंग", 3),
                 (["\u095bमीन"], "खेत की मिट्टी", 4)]
        faults, looked_up = contentcheck.check_items("HINDI", items, use_dictionary=False)
        self.assertIsNone(looked_up)
        self.assertEqual(len(faults), 3, faults)
        self.assertIn("2: the same clue as 1", faults[0])
        self.assertIn("3: the clue gives away 'गुला'", faults[1])
        self.assertIn("4: ", faults[2])
        self.assertIn("not in composed form", faults[2])


def dictionaries_installed():
    return shutil.which("hunspell") is not None and os.path.exists("/usr/share/hunspell/hi_IN.dic") \
        and shutil.which("aspell") is not None and os.path.exists("/usr/lib/aspell/hi.multi")


class PlantedFaultsTest(unittest.TestCase):
    """A copy of the packaged HINDI table passes; each planted fault fails."""

    def setUp(self):
        self.dir = tempfile.mkdtemp()
        with open(os.path.join(ROOT, "scripts", "puzzles", "hindi.txt"), encoding="utf-8") as f:
            self.table = f.read()

    def tearDown(self):
        shutil.rmtree(self.dir)

    def check(self, table, *flags):
        tables = os.path.join(self.dir, "tables")
        assets = os.path.join(self.dir, "assets")
        shutil.rmtree(tables, ignore_errors=True)
        shutil.rmtree(assets, ignore_errors=True)
        os.makedirs(tables)
        os.makedirs(assets)
        shutil.copy(os.path.join(ROOT, "assets", "LevelData.xml"), assets)
        with open(os.path.join(tables, "hindi.txt"), "w", encoding="utf-8") as f:
            f.write(table)
        made = run([MAKE, "--tables", tables, "--assets", assets, "--quiet", "HINDI"])
        self.assertEqual(made.returncode, 0, made.stderr)
        return run([CHECK, "--assets", assets] + list(flags) + ["HINDI"])

    def planted(self, old, new):
        self.assertEqual(self.table.count(old), 1, old)
        return self.table.replace(old, new)

    def test_copy_passes_and_each_planted_fault_fails(self):
        cases = [
            # (what, the table with the fault, what the checker says, needs the dictionary)
            ("misspelling", self.planted("| केला\n", "| कैला\n"),
             "कैला is in no dictionary", True),
            ("partial giveaway", self.planted("लाल और सफेद मिलाने से बनने वाला हल्का रंग | गुलाबी",
                                              "गुलाब के फूल जैसा हल्का रंग | गुलाबी"),
             "gives away 'गुला' of the answer गुलाबी", False),
            ("repeated clue", self.planted("लाल दानों से भरा फल | अनार", "लंबा पीला फल, बंदर को बहुत पसंद | अनार"),
             "the same clue as puzzle", False),
            ("answer of no list", self.planted("| केला\n", "| कैला\n"), "the answer word कैला is not on words/HINDI.txt",
             False),
            ("answer of crime", self.planted("| केला\n", "| चोरी\n"), "the answer चोरी is on the avoid-list (चोरी)",
             False),
            ("clue of drink", self.planted("लाल दानों से भरा फल | अनार", "शराब जैसे लाल दानों से भरा फल | अनार"),
             "the clue holds a word on the avoid-list (शराब*)", False),
        ]
        have_dictionaries = dictionaries_installed()
        clean = self.check(self.table, "--require-dictionaries" if have_dictionaries else "--no-dictionary")
        self.assertEqual(clean.returncode, 0, clean.stdout + clean.stderr)
        for what, table, message, needs_dictionary in cases:
            with self.subTest(what):
                if needs_dictionary and not have_dictionaries:
                    self.skipTest("Hindi dictionaries not installed")
                result = self.check(table, *([] if needs_dictionary else ["--no-dictionary"]))
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertIn(message, result.stderr)

    def test_a_reviewed_word_passes_and_an_avoided_answer_fails(self):
        # इडली is in neither Hindi dictionary but on the reviewed list.
        self.assertIn("इडली", contentcheck.known_words("HINDI"))
        known = os.path.join(self.dir, "known")
        avoid = os.path.join(self.dir, "avoid")
        os.makedirs(known)
        os.makedirs(avoid)
        with open(os.path.join(avoid, "HINDI.txt"), "w", encoding="utf-8") as f:
            f.write("# test\nबंदूक*\n")
        items = [(["बंदूकें"], "गोली चलाने वाली", 1)]
        faults, _ = contentcheck.check_items("HINDI", items, use_dictionary=False, known_dir=known, avoid_dir=avoid)
        self.assertEqual(len(faults), 1)
        self.assertIn("avoid-list (बंदूक*)", faults[0])


if __name__ == "__main__":
    unittest.main()


class AvoidByStemTest(unittest.TestCase):
    """An ENGLISH avoid entry stands for its regular forms, and its class
    says whether a game may still take it when a player types it."""

    def setUp(self):
        self.dir = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.dir)
        os.makedirs(os.path.join(self.dir, "answers"))
        with open(os.path.join(self.dir, "ENGLISH.txt"), "w", encoding="utf-8") as f:
            f.write("# test\nCOP\n#: death\nBURY\n#: vulgar\nBUTT\n#: slurs\nSPIC=\n#: not words\nMES=\n")
        with open(os.path.join(self.dir, "answers", "ENGLISH.txt"), "w", encoding="utf-8") as f:
            f.write("#: crime\nSTEAL\nSTOLE\nTHIEF\nTHIEVES\n#: violence\nATTACK\nSHOOT\n#: injury\nBLEED\n"
                    "#: insults\nUGLY\nINSULT*\n#: bodily\nAROUSE\n")

    # (word, the entry it falls under, or None)
    CASES = [
        ("BURIED", "BURY"), ("BURIES", "BURY"), ("BURYING", "BURY"), ("STEALING", "STEAL"), ("STEALS", "STEAL"),
        ("STOLE", "STOLE"), ("THIEVES", "THIEVES"), ("ATTACKED", "ATTACK"), ("SHOOTING", "SHOOT"),
        ("BLEEDING", "BLEED"), ("UGLY", "UGLY"), ("INSULTED", "INSULT*"), ("AROUSED", "AROUSE"),
        ("COPS", "COP"), ("BUTTS", "BUTT"),
        # No -ER or -EST, no -ES after a plain -S letter, no -S off a double S,
        # and an entry ending in '=' only as written.
        ("COPPER", None), ("BUTTER", None), ("SPICES", None), ("SPIC", "SPIC="), ("MESS", None), ("MES", "MES="),
        ("BUTTON", None),
    ]

    def test_an_entry_stands_for_its_regular_forms(self):
        entries = contentcheck.avoid_list("ENGLISH", self.dir)
        for word, entry in self.CASES:
            with self.subTest(word):
                self.assertEqual(contentcheck.avoided([word], "ENGLISH", entries=entries), entry)

    def test_a_clue_holding_a_form_of_an_avoided_word_fails(self):
        self.assertEqual(contentcheck.avoided_in_text("They buried the box", "ENGLISH", self.dir), "BURY")
        self.assertIsNone(contentcheck.avoided_in_text("A jar of butter", "ENGLISH", self.dir))

    def test_only_the_vulgar_the_slurs_and_the_non_words_are_never_taken(self):
        classes = contentcheck.avoid_classes("ENGLISH", self.dir)
        self.assertEqual(classes["BURY"], "death")
        self.assertEqual(classes["STEAL"], "crime")
        self.assertEqual(classes["COP"], "avoid")
        self.assertEqual(sorted(contentcheck.never_taken("ENGLISH", self.dir)), ["BUTT", "MES=", "SPIC="])

    def test_the_packaged_lists_avoid_the_words_a_family_game_does_not_deal(self):
        words = {e.word for e in wordlist.read("ENGLISH")}
        for word in ["THIEF", "STEAL", "CHEAT", "GUILTY", "PUNISH", "ATTACK", "INJURY", "BLEED", "SHOOT", "CHOKE",
                     "THRASH", "PERISH", "BURIED", "AROUSE", "FRIGID", "UGLY", "FREAK", "INSULT", "DILATE",
                     "LIABLE", "MERGER", "LEDGER", "RATIFY", "ELICIT", "MYRIAD", "WALKED", "CHILDREN"]:
            with self.subTest(word):
                self.assertNotIn(word, words)
        band_1 = {e.word for e in wordlist.read("ENGLISH") if e.band == 1}
        for word in ["APPLE", "BANANA", "CAKE", "LION", "TIGER", "FROG", "POTATO", "ONION", "SOUP", "PIE", "INK",
                     "MENU", "VIDEO", "WOLF", "MOTHER", "SCHOOL"]:
            with self.subTest(word):
                self.assertIn(word, band_1)


class AvoidClassesTest(unittest.TestCase):
    """The packaged avoid-lists refuse a word of crime, violence, injury,
    insult and the body's functions as an answer, by its stem where the
    entry is one; a question may still name the ones no answer may be."""

    # (language, a word planted as an answer, the class of the entry it
    # falls under)
    CASES = [
        ("ENGLISH", "THIEVES", "crime"), ("ENGLISH", "ATTACKED", "violence"), ("ENGLISH", "BLEEDING", "injury"),
        ("ENGLISH", "LIAR", "insults"), ("ENGLISH", "VOMITING", "bodily"),
        ("HINDI", "चोरी", "crime"), ("HINDI", "झगड़ा", "violence"), ("HINDI", "झगड़े", "violence"),
        ("HINDI", "गुंडे", "crime"), ("HINDI", "घाव", "injury"), ("HINDI", "पेशाब", "bodily"),
        ("HINDI", "उल्टी", "bodily"), ("HINDI", "बेवकूफ", "mild insults"),
        ("TAMIL", "திருடன்", "crime"), ("TAMIL", "சிறைச்சாலை", "crime"), ("TAMIL", "சண்டை", "violence"),
        ("TAMIL", "ரத்தம்", "injury"), ("TAMIL", "முட்டாள்", "mild insults"), ("TAMIL", "வாந்தி", "bodily"),
        ("TAMIL", "கொலைகாரன்", "avoid"),
        ("MALAYALAM", "കള്ളൻ", "crime"), ("MALAYALAM", "ജയിലിൽ", "crime"), ("MALAYALAM", "വഴക്ക്", "violence"),
        ("MALAYALAM", "രക്തം", "injury"), ("MALAYALAM", "തെണ്ടി", "avoid"), ("MALAYALAM", "മൂത്രം", "bodily"),
        ("MALAYALAM", "കൊലപാതകി", "avoid"),
        ("GUJARATI", "ચોર", "crime"), ("GUJARATI", "ઝઘડો", "violence"), ("GUJARATI", "લોહી", "injury"),
        ("GUJARATI", "હરામી", "avoid"), ("GUJARATI", "પેશાબ", "bodily"), ("GUJARATI", "બંદૂકો", "weapons"),
        ("GUJARATI", "હત્યારો", "avoid"),
        ("KANNADA", "ಕಳ್ಳತನ", "crime"), ("KANNADA", "ಜೈಲಿನಲ್ಲಿ", "crime"), ("KANNADA", "ಜಗಳ", "violence"),
        ("KANNADA", "ರಕ್ತದ", "injury"), ("KANNADA", "ವಾಂತಿ", "bodily"), ("KANNADA", "ಕೊಲೆಗಾರ", "avoid"),
        ("TELUGU", "దొంగతనం", "crime"), ("TELUGU", "లంచం", "crime"), ("TELUGU", "గొడవలు", "violence"),
        ("TELUGU", "రక్తం", "injury"), ("TELUGU", "వాంతులు", "bodily"),
        ("MARATHI", "चोरटे", "crime"), ("MARATHI", "तुरुंगात", "crime"), ("MARATHI", "भांडणे", "violence"),
        ("MARATHI", "जखमा", "injury"), ("MARATHI", "लघवी", "bodily"),
        ("ODIA", "ଚୋର", "crime"), ("ODIA", "ଝଗଡ଼ା", "violence"), ("ODIA", "ରକ୍ତ", "injury"),
        ("ODIA", "ବାନ୍ତି", "bodily"),
        ("BANGLA", "ডাকাতি", "crime"), ("BANGLA", "ঝগড়া", "violence"), ("BANGLA", "রক্তের", "injury"),
        ("BANGLA", "বমি", "bodily"),
        ("BANGLADESH", "চোর", "crime"), ("BANGLADESH", "মারামারি", "violence"), ("BANGLADESH", "রক্ত", "injury"),
        ("BANGLADESH", "পেশাব", "bodily"),
        ("PUNJABI", "ਚੋਰੀ", "crime"), ("PUNJABI", "ਝਗੜੇ", "violence"), ("PUNJABI", "ਜ਼ਖ਼ਮੀ", "injury"),
        ("PUNJABI", "ਖ਼ੂਨ", "injury"), ("PUNJABI", "ਪਿਸ਼ਾਬ", "bodily"),
        # the weapons, the drinks, smoking and gambling and death: guns,
        # liquor, cigarettes, gambling, the cremation ground and to die
        ("TELUGU", "తుపాకులు", "weapons"), ("HINDI", "शराब", "drink"), ("KANNADA", "ಸಿಗರೇಟುಗಳು", "smoking and gambling"),
        ("BANGLA", "জুয়া", "smoking and gambling"), ("TAMIL", "சுடுகாடு", "death"), ("ODIA", "ମରିବା", "death"),
        # a drug and killing stay out beside them
        ("HINDI", "गांजा", "avoid"), ("KANNADA", "ಕೊಲ್ಲುವುದು", "avoid"),
    ]
    # Words that begin like an avoided one and are no kin of it: a
    # flower, a mountain, a square, a wing.
    KEPT = [("TAMIL", "மலர்"), ("TAMIL", "சிறகு"), ("MALAYALAM", "മല"), ("GUJARATI", "ચોરસ"),
            # a singer, a kidney and lunch
            ("KANNADA", "ಗಾಯಕ"), ("KANNADA", "ಮೂತ್ರಪಿಂಡ"), ("KANNADA", "ಲಂಚ್"),
            # a singer
            ("TELUGU", "గాయకుడు"),
            # a pot and utensils
            ("MARATHI", "भांडे"), ("MARATHI", "भांडी"),
            # the district, the fisherman, harm, an ointment and the red oleander
            ("BANGLA", "জেলা"), ("BANGLA", "জেলে"), ("BANGLA", "ক্ষতি"), ("BANGLA", "মলম"), ("BANGLADESH", "রক্তকরবী"),
            # cream
            ("HINDI", "मलाई"),
            ]

    def test_a_planted_answer_of_each_class_fails_and_a_question_may_name_it(self):
        for language, word, kind in self.CASES:
            with self.subTest(language=language, word=word):
                faults, _ = contentcheck.check_items(language, [([word], None, "a board")], use_dictionary=False)
                self.assertTrue(any("is on the avoid-list" in f for f in faults), faults)
                entry = contentcheck.avoided([word], language)
                self.assertEqual(contentcheck.avoid_classes(language).get(entry), kind)
                named = contentcheck.avoided_in_text("a %s here" % word, language)
                # What stands nowhere fails in a clue too; the rest a clue may name.
                self.assertEqual(named is None, entry not in contentcheck.avoid_list(language, answers=False))
        for language, word in self.KEPT:
            with self.subTest(language=language, word=word):
                self.assertIsNone(contentcheck.avoided([word], language))


class ListFormAndNameTest(unittest.TestCase):
    """A list holds plain words a game deals: the checker fails on a form
    of another listed word and on a name, which no dictionary flags."""

    @classmethod
    def setUpClass(cls):
        import importlib.machinery
        import importlib.util
        loader = importlib.machinery.SourceFileLoader("check_puzzles", CHECK)
        spec = importlib.util.spec_from_loader("check_puzzles", loader)
        cls.check = importlib.util.module_from_spec(spec)
        loader.exec_module(cls.check)

    # (language, the list's words, {word: the fault the checker names})
    CASES = [
        ("ENGLISH", ["WALK", "WALKED", "CAT", "CATS", "CHILD", "CHILDREN", "BIG", "BIGGER", "DELHI", "SEED", "SEE",
                     "TIRED", "TIRE", "NEWS"],
         {"WALKED": "a form of WALK", "CATS": "a form of CAT", "CHILDREN": "a form of CHILD",
          "BIGGER": "a form of BIG", "DELHI": "a name"}),
        # The -LY adverb of a listed adjective, however English spells it, is
        # its form; an -LY noun or adjective (FRIENDLY beside FRIEND, BELLY,
        # DAILY, LONELY beside LONE), an adverb of a meaning of its own
        # (HARDLY, NEARLY, ONLY) and one whose adjective is not listed
        # (SLOWLY) stand.
        ("ENGLISH", ["QUICK", "QUICKLY", "HAPPY", "HAPPILY", "GENTLE", "GENTLY", "TRUE", "TRULY", "BASIC",
                     "BASICALLY", "FULL", "FULLY", "FRIEND", "FRIENDLY", "BELL", "BELLY", "DAILY", "LONE", "LONELY",
                     "HARD", "HARDLY", "NEAR", "NEARLY", "ONE", "ONLY", "SLOWLY"],
         {"QUICKLY": "a form of QUICK", "HAPPILY": "a form of HAPPY", "GENTLY": "a form of GENTLE",
          "TRULY": "a form of TRUE", "BASICALLY": "a form of BASIC", "FULLY": "a form of FULL"}),
        ("TAMIL", ["அழகு", "அழகான", "கட்டு", "கட்டில்", "சென்னை", "மரம்", "மரத்தில்"],
         {"அழகான": "a form of அழகு", "சென்னை": "a name", "மரத்தில்": "a form of மரம்"}),
        ("TELUGU", ["అందం", "అందమైన"], {"అందమైన": "a form of అందం"}),
        ("HINDI", ["किताब", "किताबें", "दिल्ली", "लड़का", "लड़के"],
         {"किताबें": "a form of किताब", "दिल्ली": "a name", "लड़के": "a form of लड़का"}),
        ("BANGLADESH", ["বাড়ি", "বাড়িতে", "কলকাতা", "মা", "মাটি"],
         {"বাড়িতে": "a form of বাড়ি", "কলকাতা": "a name"}),
        ("MALAYALAM", ["മലയാളം", "വീട്"], {"മലയാളം": "a name"}),
        # Every language's names list and its case, number and verb endings:
        # -ING, an -ES and -IES plural and an irregular one in ENGLISH, a -ம்
        # noun's plural and the locative that doubles the last consonant
        # (வீட்டில், വീട്ടിൽ), the plural of a Gujarati -ો noun; a word that
        # only ends like a form stands (the cradle, the radish, MORNING).
        ("ENGLISH", ["JUMP", "JUMPING", "BOX", "BOXES", "BABY", "BABIES", "MOUSE", "MICE", "MORNING", "EVENING",
                     "LONDON"],
         {"JUMPING": "a form of JUMP", "BOXES": "a form of BOX", "BABIES": "a form of BABY",
          "MICE": "a form of MOUSE", "LONDON": "a name"}),
        ("TAMIL", ["மரம்", "மரங்கள்", "வீடு", "வீட்டில்", "ஆறு", "ஆற்றில்", "பூ", "பூக்கள்", "பள்ளி", "பள்ளிக்கு",
                   "தொடு", "தொட்டில்", "மதுரை"],
         {"மரங்கள்": "a form of மரம்", "வீட்டில்": "a form of வீடு", "ஆற்றில்": "a form of ஆறு",
          "பூக்கள்": "a form of பூ", "பள்ளிக்கு": "a form of பள்ளி", "மதுரை": "a name"}),
        ("MALAYALAM", ["പൂവ്", "പൂവുകൾ", "മരം", "മരങ്ങൾ", "മരത്തിൽ", "വീട്", "വീട്ടിൽ", "പുഴ", "പുഴകൾ", "കൊച്ചി"],
         {"പൂവുകൾ": "a form of പൂവ്", "മരങ്ങൾ": "a form of മരം", "മരത്തിൽ": "a form of മരം",
          "വീട്ടിൽ": "a form of വീട്", "പുഴകൾ": "a form of പുഴ", "കൊച്ചി": "a name"}),
        ("GUJARATI", ["ઘર", "ઘરમાં", "ઘરોમાં", "છોકરો", "છોકરાઓ", "ચોપડી", "ચોપડીઓ", "મૂળ", "મૂળો", "અમદાવાદ"],
         {"ઘરમાં": "a form of ઘર", "ઘરોમાં": "a form of ઘર", "છોકરાઓ": "a form of છોકરો",
          "ચોપડીઓ": "a form of ચોપડી", "અમદાવાદ": "a name"}),
        ("KANNADA", ["ಮರ", "ಮರಗಳು", "ಮರದಲ್ಲಿ", "ಹೂವು", "ಹೂವುಗಳು", "ಮೈಸೂರು"],
         {"ಮರಗಳು": "a form of ಮರ", "ಮರದಲ್ಲಿ": "a form of ಮರ", "ಹೂವುಗಳು": "a form of ಹೂವು",
          "ಮೈಸೂರು": "a name"}),
        ("MARATHI", ["घर", "घरात", "घरांना", "पुणे"], {"घरात": "a form of घर", "घरांना": "a form of घर", "पुणे": "a name"}),
        ("ODIA", ["ଘର", "ଘରରେ", "ପିଲା", "ପିଲାମାନେ", "କଟକ"],
         {"ଘରରେ": "a form of ଘର", "ପିଲାମାନେ": "a form of ପିଲା", "କଟକ": "a name"}),
        ("PUNJABI", ["ਕੁੜੀ", "ਕੁੜੀਆਂ", "ਮੁੰਡਾ", "ਮੁੰਡੇ", "ਮੁੰਡਿਆਂ", "ਘਰ", "ਘਰਾਂ", "ਪਟਿਆਲਾ"],
         {"ਕੁੜੀਆਂ": "a form of ਕੁੜੀ", "ਮੁੰਡੇ": "a form of ਮੁੰਡਾ", "ਮੁੰਡਿਆਂ": "a form of ਮੁੰਡਾ", "ਘਰਾਂ": "a form of ਘਰ",
          "ਪਟਿਆਲਾ": "a name"}),
        ("BANGLA", ["পাখি", "পাখিরা", "বই", "বইটি", "ঘর", "ঘরের", "মা", "মাটি", "ঢাকা"],
         {"পাখিরা": "a form of পাখি", "বইটি": "a form of বই", "ঘরের": "a form of ঘর", "ঢাকা": "a name"}),
        ("TELUGU", ["బడి", "బడిలో", "పువ్వు", "పువ్వులు", "తిరుపతి"],
         {"బడిలో": "a form of బడి", "పువ్వులు": "a form of పువ్వు", "తిరుపతి": "a name"}),
        ("HINDI", ["लड़की", "लड़कियाँ", "माला", "मालाएँ", "खाना", "खाने", "पटना"],
         {"लड़कियाँ": "a form of लड़की", "मालाएँ": "a form of माला", "खाने": "a form of खाना", "पटना": "a name"}),
    ]

    def test_a_planted_form_or_name_fails_and_a_word_of_its_own_passes(self):
        for language, words, faults in self.CASES:
            entries = [wordlist.Entry(w, tuple(), 1, n) for n, w in enumerate(words, 1)]
            found = self.check.list_form_faults(language, entries)
            with self.subTest(language=language, words=words[:2]):
                for word, fault in faults.items():
                    self.assertTrue(any(("%s is %s" % (word, fault)) in f for f in found), (word, found))
                flagged = {f.split(": ", 1)[1].split(" is ", 1)[0] for f in found}
                self.assertEqual(flagged, set(faults), found)


class CluePlainWordsTest(unittest.TestCase):
    """An ENGLISH clue is British, plain and gives nothing of its answer
    away; an Indic clue gives away no two-unit answer either."""

    CASES = [
        # (answer, clue, what the checker says, or None)
        (["PLANT"], "Buildings for carrying on industrial labor", "spells labor"),
        (["BALL"], "A round toy of bright color", "spells color"),
        (["STAGE"], "The raised floor at the center of a theater", "spells center"),
        (["AIR"], "A mixture of gasses we breathe", "spells gasses"),
        (["WRIST"], "The joint at the distal end of the radius", "jargon word distal"),
        (["BLOSSOM"], "The flower of an angiosperm", "jargon word angiosperm"),
        (["WIN"], "Be the winner of a race", "gives away 'win'"),
        (["OWN"], "Have the ownership of", "gives away 'own'"),
        (["ACT"], "Perform an action", "gives away 'act'"),
        (["NOD"], "Say yes by nodding", "gives away 'nod'"),
        (["EAR"], "What you hear with, early or late", None),
        (["PLANT"], "A living thing with roots and leaves, in every colour", None),
    ]

    def test_each_planted_clue_fault_is_seen_and_a_plain_clue_passes(self):
        for answer, clue, message in self.CASES:
            with self.subTest(clue):
                faults, _ = contentcheck.check_items("ENGLISH", [(answer, clue, "puzzle 1")], use_dictionary=False)
                if message is None:
                    self.assertEqual(faults, [])
                else:
                    self.assertTrue(any(message in f for f in faults), faults)

    def test_a_two_unit_indic_answer_with_an_ending_in_its_clue_fails(self):
        self.assertEqual(contentcheck.giveaway("আখের রসে চিনি", ["রস"], "BANGLA"), "রস")
        self.assertIsNone(contentcheck.giveaway("আখ মাড়াই করে যা পাই", ["রস"], "BANGLA"))

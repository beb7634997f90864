"""Tests of the Indic accepted lists (scripts/puzzles/acceptedwords.py and
scripts/make-accepted-words): a form or a dictionary word is taken only
where the language's own texts or a dictionary bear it out, never a name,
a blocked word or an avoided one; the committed lists are what their
sources make; and a wheel or a Quilo puzzle that refuses an accepted Indic
word, or takes a word no list holds, fails its check."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "scripts", "puzzles"))

import acceptedwords  # noqa: E402
import contentcheck  # noqa: E402
import letters  # noqa: E402
import quilocheck  # noqa: E402
import wordconnect as wc  # noqa: E402
import wordlist  # noqa: E402


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def listed(language, words):
    return "".join("%s\t%s\t1\n" % (w, " ".join(letters.units_of_word(w, language))) for w in words)


class BuildTest(unittest.TestCase):
    """build() over a small fixture of each source."""

    def setUp(self):
        self.dir = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.dir)
        self.words = os.path.join(self.dir, "words")
        self.quiz = os.path.join(self.dir, "quiz")
        self.tables = os.path.join(self.dir, "tables")
        os.makedirs(self.tables)

    def build(self, language, reviewed, dictionary, questions=(), everyday=()):
        write(os.path.join(self.words, "%s.txt" % language), listed(language, reviewed))
        write(os.path.join(self.words, "everyday", "%s.txt" % language), "".join(w + "\n" for w in everyday))
        stem = acceptedwords.TEXT_STEM.get(language, language.lower())
        write(os.path.join(self.quiz, stem + ".tsv"), "".join(q + "\tx\ty\tz\tw\n" for q in questions))
        words, _, left = acceptedwords.build(language, self.words, os.path.join(self.words, "everyday"), self.quiz,
                                             self.tables, dictionary=set(dictionary))
        return set(words), left

    def test_forms_and_words_are_taken_only_where_a_source_bears_them_out(self):
        # (language, reviewed, dictionary, questions, everyday, taken, not taken)
        cases = [
            # A form the dictionary spells is taken; one it lacks is not.
            ("HINDI", ["किताब", "घर"], {"किताबें"}, [], [], {"किताबें"}, {"घरें", "घरों"}),
            # A word of the texts used twice and known to the dictionary is
            # taken; used once (a name is asked about once), or unknown, not.
            ("TAMIL", ["மரம்"], {"காலம்", "அசோகர்"},
             ["எந்த காலம் குளிர்?", "காலம் பொன் போன்றது", "அசோகர் யார்?"], [],
             {"காலம்"}, {"அசோகர்", "பொன்", "எந்த"}),
            # The texts bear out a locative the small dictionary lacks.
            ("TAMIL", ["மரம்"], set(), ["மரத்தில் எது?", "மரத்தில் கிளி"], [], {"மரத்தில்"}, set()),
            # TELUGU's dictionary glues -మైన to any noun: only the texts count.
            ("TELUGU", ["ఉదయం", "అందం"], {"ఉదయమైన", "అందమైన"}, ["అందమైన పువ్వు", "అందమైన నది"], [],
             {"అందమైన"}, {"ఉదయమైన"}),
            # KANNADA's -ದಲ್ಲಿ follows a noun's inherent a (ಮರದಲ್ಲಿ, on the
            # tree) where the texts write it; ಮನೆ makes ಮನೆಯಲ್ಲಿ, and the
            # dictionary alone bears out no -ದಲ್ಲಿ.
            ("KANNADA", ["ಮರ", "ಮನೆ", "ಹೊಲ"], {"ಹೊಲದಲ್ಲಿ"}, ["ಮರದಲ್ಲಿ ಏನಿದೆ?", "ಮನೆದಲ್ಲಿ ಯಾರು?"], [],
             {"ಮರದಲ್ಲಿ"}, {"ಮನೆದಲ್ಲಿ", "ಹೊಲದಲ್ಲಿ"}),
            # BENGALI's -তে follows a vowel: বাটিতে, never বনতে.
            ("BANGLA", ["বাটি", "বন"], {"বাটিতে", "বনতে"}, [], [], {"বাটিতে"}, {"বনতে"}),
            # PUNJABI's -ੀ nouns keep their vowel before -ਆਂ (ਕੁੜੀਆਂ) and its
            # -ਾ nouns bend to -ੇ and -ਿਆਂ (ਮੁੰਡੇ, ਮੁੰਡਿਆਂ); ਕੁੜਿਆਂ is no form.
            ("PUNJABI", ["ਕੁੜੀ", "ਮੁੰਡਾ"], {"ਕੁੜੀਆਂ", "ਕੁੜਿਆਂ", "ਮੁੰਡੇ", "ਮੁੰਡਿਆਂ"}, [], [],
             {"ਕੁੜੀਆਂ", "ਮੁੰਡੇ", "ਮੁੰਡਿਆਂ"}, {"ਕੁੜਿਆਂ"}),
            # The hand-read words stand as read, one unit short or not.
            ("TAMIL", ["மரம்"], set(), [], ["படு", "போ"], {"படு", "போ"}, set()),
            # A name and its forms, a blocked slur and an avoided word are
            # left out even where every source holds them.
            ("MARATHI", ["गाव"], {"भारताचा", "भारतात"}, ["भारताचा ध्वज", "भारताचा नकाशा"], [],
             set(), {"भारताचा"}),
            ("BANGLA", ["কুল"], {"কুলটা"}, [], [], set(), {"কুলটা"}),
            ("HINDI", ["अफीम"], {"अफीमें"}, [], [], set(), {"अफीमें"}),
        ]
        for language, reviewed, dictionary, questions, everyday, taken, refused in cases:
            with self.subTest(language=language, taken=taken, refused=refused):
                words, left = self.build(language, reviewed, dictionary, questions, everyday)
                self.assertLessEqual(taken, words)
                self.assertFalse(refused & words, refused & words)
                self.assertFalse(set(reviewed) & words, "a reviewed word is listed again")

    def test_what_is_left_out_says_why(self):
        _, left = self.build("MALAYALAM", ["പുഴ"], {"ഇന്ത്യയിൽ", "ഇന്ത്യയിലെ"},
                             ["ഇന്ത്യയിൽ എത്ര?", "ഇന്ത്യയിൽ ഏത്?", "ഇന്ത്യയിലെ പുഴ", "ഇന്ത്യയിലെ മല"])
        self.assertEqual(left.get("ഇന്ത്യയിൽ"), "a form of the name ഇന്ത്യ")
        self.assertEqual(left.get("ഇന്ത്യയിലെ"), "a form of the name ഇന്ത്യ")

    def test_a_dictionary_word_no_game_could_hold_is_left_out_with_why(self):
        # (word, why): a Latin letter, a loan sound's nukta the games do not
        # write, a word too short or too long for a wheel or a Quilo rack,
        # a unit that begins with a vowel sign; a hand-read word stands.
        cases = [("कमलx", "not in the script alone"), ("ज़मीन", "a loan sound's nukta"), ("घ", "1 letter units"),
                 ("कमलकमलकमल", "9 letter units"), ("ाकमल", "a unit that begins with a sign")]
        # Each stands in two of the language's sentences, as a word a speaker writes.
        questions = ["%s कहाँ है?" % w for w, _ in cases] + ["यह %s है" % w for w, _ in cases]
        words, left = self.build("HINDI", ["घर"], {w for w, _ in cases}, questions, ["घी"])
        for word, why in cases:
            with self.subTest(word):
                self.assertEqual(left.get(word), why)
        self.assertIn("घी", words)

    def test_an_old_malayalam_chillu_is_read_as_its_letter(self):
        self.assertEqual(acceptedwords.modern_spelling("അവന്\u200d"), "അവൻ")
        self.assertEqual(acceptedwords.text_words("“അവന്\u200d” വന്നു, പോയി."), {"അവൻ", "വന്നു", "പോയി"})


@unittest.skipUnless(acceptedwords.dictionary_words("TAMIL"), "aspell's Indic dictionaries are not installed")
class CommittedListTest(unittest.TestCase):
    def test_the_committed_lists_are_what_their_sources_make(self):
        run = subprocess.run([sys.executable, os.path.join(ROOT, "scripts", "make-accepted-words"), "--check"],
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, universal_newlines=True)
        self.assertEqual(run.returncode, 0, run.stdout)

    def test_a_list_not_what_its_sources_make_fails_the_check(self):
        out = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, out)
        script = os.path.join(ROOT, "scripts", "make-accepted-words")

        def check(*languages):
            return subprocess.run([sys.executable, script, "--check", "--out", out] + list(languages),
                                  stdout=subprocess.PIPE, stderr=subprocess.PIPE, universal_newlines=True)
        with open(os.path.join(wordlist.ACCEPTED_DIR, "TAMIL.txt"), encoding="utf-8") as f:
            committed = f.read()
        # (what, the list as committed, what the check says)
        cases = [
            ("the committed list", committed, None),
            ("a word left out", committed.replace("\nவால்\n", "\n"), "TAMIL not what the sources make"),
            ("a word put in", committed + "திருடன்\n", "TAMIL not what the sources make"),
            ("no list", None, "TAMIL not what the sources make"),
        ]
        for what, text, message in cases:
            with self.subTest(what):
                path = os.path.join(out, "TAMIL.txt")
                if text is None:
                    os.remove(path)
                else:
                    self.assertNotEqual(text == committed, bool(message))
                    with open(path, "w", encoding="utf-8") as f:
                        f.write(text)
                run = check("TAMIL")
                self.assertEqual(run.returncode, 1 if message else 0, run.stdout + run.stderr)
                if message:
                    self.assertIn(message, run.stderr)
                    self.assertIn("STALE", run.stdout)
                # The check writes nothing.
                self.assertEqual(os.path.exists(path), text is not None)
        unknown = check("KLINGON")
        self.assertEqual(unknown.returncode, 2)
        self.assertIn("no accepted list is made for KLINGON", unknown.stderr)

    def test_the_forms_and_pairs_the_dealt_lists_let_go_are_taken_when_typed(self):
        for language, words in [("TAMIL", ["அழகான", "அருகில்"]), ("TELUGU", ["తెలివైన", "అందమైన"]),
                                ("MALAYALAM", ["മുന്നിൽ", "മുകളിൽ"]), ("HINDI", ["गरम", "सरदी"]),
                                # pairs said as two words, never dealt
                                ("BANGLA", ["গোছগাছ", "আধাআধি", "হাবিজাবি", "টাপুরটুপুর"]),
                                ("BANGLADESH", ["সোনাদানা", "তাড়াহুড়া"]),
                                # the family a child calls by name
                                ("HINDI", ["पापा", "मम्मी", "दीदी"]), ("GUJARATI", ["પપ્પા", "મમ્મી"]),
                                ("ODIA", ["ମାଆ", "ବିଲେଇ"]), ("PUNJABI", ["ਪਾਪਾ", "ਮੰਮੀ"]), ("MALAYALAM", ["മാമൻ"]),
                                # words a wheel spells that a player strokes and means
                                ("TAMIL", ["பிட்டு", "துரு"]),
                                # the family words of Britain a medium dictionary leaves
                                # out, and plurals of its words it does not hold
                                ("ENGLISH", ["GRAN", "NAN", "TELLY", "TEDDY", "TEDDIES", "PRAMS", "GRANDAD",
                                             "COURGETTES", "AUBERGINE", "CONKERS", "BROLLY", "CUPPA",
                                             "LOO", "HOOVERING", "FOOTY", "BUTTIES", "SARNIE", "CHIPPY"])]:
            accepted = wordlist.accepted_words(language)
            for word in words:
                with self.subTest(language=language, word=word):
                    self.assertIn(word, accepted)
                    self.assertNotIn(word, wordlist.words(language))

    # Of each language, the avoid-list's crime, violence, injury and the
    # body's functions as a player types them: a thief, theft, jail, a
    # bribe, a fight, a wound, blood, urine and vomit, and the forms a
    # speaker writes (thieves, wounds, in jail).
    CRIME_AND_BODY = {
        "KANNADA": ["ಕಳ್ಳ", "ಕಳ್ಳರು", "ಕಳ್ಳತನ", "ದರೋಡೆ", "ಜೈಲು", "ಲಂಚ", "ಹೊಡೆದಾಟ", "ಗಾಯಗಳು", "ರಕ್ತ", "ಮೂತ್ರ",
                    "ವಾಂತಿ"],
        "TELUGU": ["దొంగ", "దొంగలు", "దొంగతనం", "దొంగిలించు", "దోపిడీ", "దోపిడి", "జైలు", "లంచం", "గొడవ",
                   "కొట్లాట", "గాయాలు", "రక్తం", "మూత్రం", "వాంతులు", "సైన్యం"],
        "TAMIL": ["திருடன்", "திருடர்கள்", "திருட்டு", "கொள்ளைக்காரன்", "சிறை", "லஞ்சம்", "சண்டை", "காயம்",
                  "இரத்தம்", "ரத்தம்", "சிறுநீர்", "வாந்தி"],
        "MALAYALAM": ["കള്ളൻ", "കള്ളന്മാർ", "മോഷണം", "ജയിൽ", "ജയിലിൽ", "കൈക്കൂലി", "വഴക്ക്", "മുറിവ്", "രക്തം",
                      "ചോര", "മൂത്രം", "ഛർദ്ദി"],
        "HINDI": ["थप्पड़", "झगड़ा", "झगड़े", "चोर", "चोरी", "रिश्वत", "जेल", "कैदी", "खून", "घाव", "पेशाब", "उल्टी",
                  "उलटी"],
        "MARATHI": ["चोर", "चोरी", "दरोडा", "दरोडेखोर", "तुरुंग", "कैदी", "लाच", "भांडण", "मारामारी", "जखम", "रक्त",
                    "लघवी", "उलटी"],
        "GUJARATI": ["ચોર", "ચોરી", "ચોરવું", "જેલ", "લાંચ", "ઝઘડો", "લડાઈ", "ઘા", "લોહી", "ઈજા", "પેશાબ"],
        "PUNJABI": ["ਚੋਰ", "ਚੋਰੀ", "ਜੇਲ੍ਹ", "ਜੇਲ", "ਰਿਸ਼ਵਤ", "ਡਾਕੂ", "ਲੜਾਈ", "ਝਗੜਾ", "ਜ਼ਖ਼ਮ", "ਜ਼ਖਮ", "ਖ਼ੂਨ", "ਖੂਨ",
                    "ਲਹੂ", "ਪਿਸ਼ਾਬ", "ਉਲਟੀ"],
        "BANGLA": ["চোর", "চুরি", "ডাকাত", "ডাকাতি", "জেল", "জেলখানা", "ঘুষ", "ঝগড়া", "মারামারি", "ঘা", "ক্ষত",
                   "রক্তে", "রক্তের", "প্রস্রাব", "পায়খানা", "বমি", "শিলপাটা"],
        "BANGLADESH": ["চোর", "চুরি", "ডাকাতি", "জেল", "ঘুষ", "ঝগড়া", "মারপিট", "রক্ত", "পেশাব", "বমি",
                       "টাপুরটুপুর", "তাড়াহুড়ো", "মশলাপাতি"],
        "ODIA": ["ଚୋର", "ଚୋରି", "ଜେଲ", "ଲାଞ୍ଚ", "ଡକାୟତ", "ଡକାୟତି", "ଝଗଡ଼ା", "ଲଢ଼େଇ", "ଘା", "ରକ୍ତ", "ପରିସ୍ରା", "ବାନ୍ତି"],
        "ENGLISH": ["POO", "VOMIT", "URINE", "JAIL", "THIEVES", "WOUNDS"],
    }

    # Of each language, the avoid-list's weapons, drinks, smoking and
    # gambling and death as a player types them: a gun and a sword, liquor
    # and toddy, a cigarette and tobacco, gambling, death and a grave, in
    # each spelling a speaker writes.
    WEAPONS_DRINK_AND_DEATH = {
        "KANNADA": ["ಬಂದೂಕು", "ಖಡ್ಗ", "ಕತ್ತಿ", "ಮದ್ಯ", "ಸಾರಾಯಿ", "ಹೆಂಡ", "ಸಿಗರೇಟು", "ಸಿಗರೇಟ್", "ತಂಬಾಕು", "ಜೂಜು",
                    "ಇಸ್ಪೀಟು", "ಸಾವು", "ಮರಣ", "ಶವ", "ಸ್ಮಶಾನ", "ಸಮಾಧಿ"],
        "TELUGU": ["తుపాకీ", "తుపాకి", "ఖడ్గం", "సారాయి", "మద్యం", "కల్లు", "సిగరెట్", "పొగాకు", "జూదం", "పేకాట",
                   "చావు", "మరణం", "శ్మశానం", "స్మశానం", "సమాధి"],
        "TAMIL": ["துப்பாக்கி", "சாராயம்", "மது", "கள்", "சிகரெட்", "புகையிலை", "சூதாட்டம்", "சாவு", "மரணம்",
                  "இறப்பு", "சுடுகாடு", "கல்லறை"],
        "MALAYALAM": ["തോക്ക്", "മദ്യം", "ചാരായം", "കള്ള്", "സിഗരറ്റ്", "പുകയില", "ചൂതാട്ടം", "മരണം", "മരിക്കുക",
                      "ശവം", "ശ്മശാനം"],
        "HINDI": ["तलवार", "तलवारें", "बंदूक", "चाकू", "गोली", "शराब", "दारू", "ताड़ी", "सिगरेट", "बीड़ी", "तंबाकू",
                  "जुआ", "मौत", "मृत्यु", "लाश", "कब्र", "श्मशान"],
        "MARATHI": ["बंदूक", "तलवार", "दारू", "मद्य", "सिगारेट", "तंबाखू", "बिडी", "जुगार", "मृत्यू", "मरण", "स्मशान",
                    "कबर"],
        "GUJARATI": ["બંદૂક", "તલવાર", "દારૂ", "સિગારેટ", "તમાકુ", "બીડી", "જુગાર", "મૃત્યુ", "મોત", "લાશ", "સ્મશાન",
                     "કબર"],
        "PUNJABI": ["ਤਲਵਾਰ", "ਬੰਦੂਕ", "ਪਿਸਤੌਲ", "ਸ਼ਰਾਬ", "ਦਾਰੂ", "ਠੇਕਾ", "ਤੰਬਾਕੂ", "ਬੀੜੀ", "ਸਿਗਰਟ", "ਜੂਆ", "ਮੌਤ",
                    "ਲਾਸ਼", "ਸ਼ਮਸ਼ਾਨ", "ਕਬਰ"],
        "BANGLA": ["বন্দুক", "পিস্তল", "তলোয়ার", "মদ", "সিগারেট", "বিড়ি", "তামাক", "জুয়া", "মৃত্যু", "মরণ", "লাশ",
                   "শ্মশান", "কবর"],
        "BANGLADESH": ["বন্দুক", "তলোয়ার", "মদ", "সিগারেট", "তামাক", "জুয়া", "মৃত্যু", "লাশ", "কবর"],
        "ODIA": ["ବନ୍ଧୁକ", "ଗୁଳି", "ଖଣ୍ଡା", "ତରବାରି", "ଛୁରୀ", "ମଦ", "ଦାରୁ", "ତମାଖୁ", "ବିଡ଼ି", "ସିଗାରେଟ", "ଜୁଆ",
                 "ମୃତ୍ୟୁ", "ମରଣ", "ଶବ", "ଶ୍ମଶାନ", "କବର"],
        "ENGLISH": ["GUN", "SWORD", "BEER", "WINE", "CIGARETTE", "TOBACCO", "GAMBLING", "DEATH", "GRAVE"],
    }

    def test_an_avoided_word_taken_when_typed_still_fails_as_an_answer(self):
        # A pair said as two words, a name for a person's fault (as ENGLISH
        # takes COWARD when typed), an animal whose name is also said to
        # insult (as ENGLISH takes DONKEY) or the soldier and the police
        # (as ENGLISH takes SOLDIER) is a word a player may type; the
        # checkers still refuse it wherever a game would deal or ask for it.
        for language, word in [("BANGLA", "গোছগাছ"), ("TELUGU", "ఇరుగుపొరుగు"),
                               ("TELUGU", "సైనికుడు"), ("TELUGU", "పోలీసు"), ("ENGLISH", "SOLDIER"),
                               ("TELUGU", "పిరికిపంద"), ("TELUGU", "తిండిపోతు"), ("TELUGU", "కోతలరాయుడు"),
                               ("TELUGU", "పిసినారితనం"), ("TELUGU", "అబద్ధాలకోరు"), ("ENGLISH", "COWARD"),
                               ("TELUGU", "గాడిద"), ("HINDI", "गधा"), ("HINDI", "सूअर"), ("HINDI", "सुअर"),
                               ("BANGLA", "গাধা"), ("BANGLADESH", "গাধা"), ("KANNADA", "ಕತ್ತೆ"),
                               ("KANNADA", "ಸೋಮಾರಿ"), ("ENGLISH", "PIG"), ("ENGLISH", "PIGS"),
                               # the mild insults, as ENGLISH takes IDIOT and FOOL
                               ("ENGLISH", "IDIOT"), ("ENGLISH", "FOOL"),
                               # a word of injury or violence, never dealt
                               ("ENGLISH", "HURT"), ("ENGLISH", "PUNCH"), ("ENGLISH", "THREAT"),
                               # and a quarrel, blood and a robbers' raid, as
                               # ENGLISH takes QUARREL and BLOOD
                               ("KANNADA", "ಜಗಳ"), ("BANGLA", "রক্ত"), ("BANGLA", "ডাকাতে"),
                               ("HINDI", "मूर्ख"), ("HINDI", "बेवकूफ"),
                               ("HINDI", "पागल"), ("GUJARATI", "મૂર્ખ"), ("MALAYALAM", "മണ്ടൻ"),
                               ("MALAYALAM", "വിഡ്ഢി"), ("ODIA", "ବୋକା"), ("PUNJABI", "ਮੂਰਖ"),
                               ("PUNJABI", "ਬੇਵਕੂਫ਼"), ("TAMIL", "முட்டாள்"), ("TAMIL", "மடையன்"),
                               ("KANNADA", "ಮೂರ್ಖ"), ("KANNADA", "ದಡ್ಡ"), ("KANNADA", "ಹುಚ್ಚ"),
                               ("TELUGU", "మూర్ఖుడు"), ("TELUGU", "దద్దమ్మ"), ("TELUGU", "పిచ్చివాడు"),
                               ("TELUGU", "పిచ్చోడు"), ("MARATHI", "मूर्ख"), ("MARATHI", "बावळट"), ("MARATHI", "वेडा"),
                               ("BANGLA", "বোকা"), ("BANGLA", "পাগল"), ("BANGLA", "মূর্খ"), ("BANGLADESH", "বোকা"),
                               ("BANGLADESH", "পাগল"), ("BANGLADESH", "মূর্খ")] + [
                (language, word) for table in (self.CRIME_AND_BODY, self.WEAPONS_DRINK_AND_DEATH)
                for language, words in table.items() for word in words]:
            with self.subTest(language=language, word=word):
                self.assertIn(word, wordlist.accepted_words(language))
                faults, _ = contentcheck.check_items(language, [([word], None, "a board")], use_dictionary=False)
                self.assertTrue(any("avoid-list" in f for f in faults), faults)
        # The insults the lists keep out (the harsher ones), and the slur
        # that names a dog's female, stay refused beside them, whatever a
        # player types.
        for language, word in [("TELUGU", "వెధవ"), ("HINDI", "कुतिया"), ("HINDI", "कमीना"),
                               ("HINDI", "हरामी"), ("GUJARATI", "નાલાયક"), ("GUJARATI", "હરામી"),
                               ("MALAYALAM", "പൊട്ടൻ"), ("MALAYALAM", "തെണ്ടി"), ("ODIA", "ଶଳା"),
                               ("PUNJABI", "ਕਮੀਨਾ"), ("TAMIL", "தேவடியா"), ("KANNADA", "ಬೇವರ್ಸಿ"),
                               ("MARATHI", "नालायक"), ("MARATHI", "हलकट"), ("BANGLA", "শালা"),
                               ("BANGLA", "হারামি"), ("BANGLADESH", "শালা"),
                               # nor a spelling of talk, which no player means as a word
                               ("ENGLISH", "THRU"), ("ENGLISH", "THO"), ("ENGLISH", "WOT")]:
            with self.subTest(language=language, word=word):
                self.assertNotIn(word, wordlist.accepted_words(language))
        # Every other avoided word (the vulgar words, slurs and insults,
        # killing, drugs) stays out of what a player may type.
        for language in ["BANGLA", "TELUGU", "HINDI"]:
            classes = contentcheck.avoid_classes(language)
            kept_out = [e for e, c in classes.items() if c not in contentcheck.TAKEN_WHEN_TYPED]
            with self.subTest(language=language):
                self.assertGreater(len(kept_out), 10)
                taken = [w for w in wordlist.accepted_words(language)
                         if contentcheck.avoided([w], language, entries=kept_out)]
                self.assertEqual(taken, [])


class IndicRefusalTest(unittest.TestCase):
    """The refusal checks over an Indic accepted list."""

    def setUp(self):
        self.dir = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.dir)
        write(os.path.join(self.dir, "TAMIL.txt"), listed("TAMIL", ["யானை", "நீர்", "நீர்யானை", "நகரம்"]))
        write(os.path.join(self.dir, "accepted", "TAMIL.txt"), "யார்\nநரகம்\n")

    def test_a_wheel_or_a_puzzle_that_refuses_an_accepted_word_or_takes_a_non_word_fails(self):
        accepted = wc.listed_pool("TAMIL", self.dir)[2]
        answers = ["யானை", "நீர்யானை", "நீர்"]

        def wheel(*extra):
            level = {"Level_id": 1, "Alphabets": "நீ,னை,யா,ர்", "Words": answers, "Extra": list(extra)}
            return wc.refusals("TAMIL", [level], accepted)

        def quilo(*words):
            return quilocheck.listed_faults("TAMIL", [list(words)], self.dir)[0]
        # (what, its faults, what a fault must say, or None for none)
        cases = [
            ("a wheel taking யார்", wheel("யார்"), None),
            ("a wheel refusing யார்", wheel(), "refuses யார்"),
            ("a wheel taking a non-word", wheel("யார்", "னையா"), "takes னையா, no word a player means"),
            ("a puzzle taking நரகம்", quilo("நகரம்", "நரகம்"), None),
            ("a puzzle refusing நரகம்", quilo("நகரம்"), "entry 1 (நகரம்) refuses நரகம்"),
            ("a puzzle taking a non-word", quilo("நகரம்", "நரகம்", "கநரம்"), "கநரம் is not on words/TAMIL.txt"),
        ]
        for what, faults, message in cases:
            with self.subTest(what):
                self.assertEqual(not faults, message is None, faults)
                self.assertTrue(message is None or any(message in f for f in faults), faults)


if __name__ == "__main__":
    unittest.main()

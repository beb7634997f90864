"""Tests of the quiz checker: a copy of a packaged table passes, and each
fault a player would reject, planted in it, stops scripts/make-quiz and
scripts/check-quiz with its reason."""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "scripts", "quiz"))

import quizcheck  # noqa: E402
import quizformat as fmt  # noqa: E402

MAKE = os.path.join(ROOT, "scripts", "make-quiz")
CHECK = os.path.join(ROOT, "scripts", "check-quiz")


def run(cmd):
    return subprocess.run([sys.executable] + cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          universal_newlines=True)


def dictionaries_installed():
    return quizcheck.contentcheck.dictionary_misses("ENGLISH", ["house"], as_written=True) is not None \
        and quizcheck.contentcheck.dictionary_misses("HINDI", ["घर"]) is not None


class GiveawayTest(unittest.TestCase):
    # (language, question, right option, wrong options, the part given away or None)
    CASES = [
        ("ENGLISH", "Which insect makes silk?", "Silkworm", ["Honeybee", "Ant", "Butterfly"], "silk"),
        ("ENGLISH", "What do honey bees make?", "Honey", ["Milk", "Silk", "Cotton"], "honey"),
        # A word all four options share tells the player nothing.
        ("ENGLISH", "Which is the largest ocean on Earth?", "Pacific Ocean",
         ["Indian Ocean", "Atlantic Ocean", "Arctic Ocean"], None),
        # Initials and the letter of a vitamin are no giveaway.
        ("ENGLISH", "Who is known as the Missile Man of India?", "A. P. J. Abdul Kalam",
         ["C. V. Raman", "Homi Bhabha", "Vikram Sarabhai"], None),
        ("KANNADA", "ಕಿತ್ತಳೆಯಿಂದ ನಮಗೆ ಹೇರಳವಾಗಿ ಸಿಗುವ ವಿಟಮಿನ್ ಯಾವುದು?", "ವಿಟಮಿನ್ ಸಿ",
         ["ವಿಟಮಿನ್ ಎ", "ವಿಟಮಿನ್ ಡಿ", "ವಿಟಮಿನ್ ಕೆ"], None),
        # A word of the question that begins the answer.
        ("MARATHI", "मधमाश्या काय तयार करतात?", "मध", ["दूध", "रेशीम", "कापूस"], "मध"),
        ("BANGLADESH", "বাংলাদেশের সংসদের নাম কী?", "জাতীয় সংসদ", ["লোকসভা", "মজলিস", "সিনেট"], "সংস"),
        ("GUJARATI", "વાંચવા માટે પુસ્તકો ઉછીનાં લેવા આપણે ક્યાં જઈએ છીએ?", "પુસ્તકાલય",
         ["હોસ્પિટલ", "બજાર", "ટપાલ કચેરી"], "પુસ્ત"),
        ("HINDI", "इनमें से कौन सा तंतु एक कीट बनाता है?", "रेशम", ["कपास", "जूट", "ऊन"], None),
        # The whole answer inside a word of the question.
        ("TAMIL", "எந்தக் கோள் விடிவெள்ளி என்று அழைக்கப்படுகிறது?", "வெள்ளி", ["செவ்வாய்", "வியாழன்", "சனி"],
         "வெள்ளி"),
        # A word that shares a beginning with the answer by chance, and a
        # run of the answer's units inside a longer word.
        ("ENGLISH", "Which blood cells fight germs in our body?", "White blood cells",
         ["Red blood cells", "Platelets", "Nerve cells"], None),
        ("ENGLISH", "Who was the first woman Prime Minister of India?", "Indira Gandhi",
         ["Sarojini Naidu", "Pratibha Patil", "Sucheta Kripalani"], None),
        ("HINDI", "किस शहर को भारत का हीरा नगर कहा जाता है?", "सूरत", ["जयपुर", "हैदराबाद", "कोलकाता"], None),
        ("GUJARATI", "નળ સરોવર શિયાળામાં કોના માટે જાણીતું છે?", "યાયાવર પક્ષીઓ", ["સિંહ", "હાથી", "વાઘ"], None),
    ]

    def test_giveaways(self):
        for language, question, right, wrong, part in self.CASES:
            with self.subTest(question):
                self.assertEqual(quizcheck.giveaway(question, right, wrong, language), part)


class InitialsTest(unittest.TestCase):
    # (language, question, right option, the word its question's initials spell or None)
    CASES = [
        ("KANNADA", "ಕುಪ್ಪಳ್ಳಿ ವೆಂಕಟಪ್ಪ ಪುಟ್ಟಪ್ಪ ಅವರನ್ನು ಯಾವ ಕಾವ್ಯನಾಮದಿಂದ ಕರೆಯುತ್ತಾರೆ?", "ಕುವೆಂಪು", "ಕುವೆಂಪು"),
        ("ENGLISH", "What is the short name of the United Nations Organisation?", "UNO", "UNO"),
        # The initials must run in the question, word after word.
        ("KANNADA", "ಕುಪ್ಪಳ್ಳಿಯ ಕವಿ ವೆಂಕಟಪ್ಪ ಪುಟ್ಟಪ್ಪ ಅವರ ಕಾವ್ಯನಾಮ ಯಾವುದು?", "ಕುವೆಂಪು", None),
        ("KANNADA", "ದ. ರಾ. ಬೇಂದ್ರೆ ಅವರ ಕಾವ್ಯನಾಮ ಯಾವುದು?", "ಅಂಬಿಕಾತನಯದತ್ತ", None),
    ]

    def test_names_spelled_by_the_question(self):
        for language, question, right, spelled in self.CASES:
            with self.subTest(question):
                self.assertEqual(quizcheck.initials_giveaway(question, right, language), spelled)

    def test_the_checker_tells_it(self):
        recs = [{"QID": 1, "Question": self.CASES[0][1], "Answer": 0,
                 "Options": ["ಕುವೆಂಪು", "ಅಂಬಿಕಾತನಯದತ್ತ", "ಶ್ರೀನಿವಾಸ", "ಜಿ. ಎಸ್. ಎಸ್."]}]
        errors, _ = quizcheck.check_language("KANNADA", recs, None, use_dictionary=False, minimum=1)
        self.assertIn("question 1: the first letters of %r spell its answer 'ಕುವೆಂಪು'" % self.CASES[0][1], errors)


class NearDuplicateTest(unittest.TestCase):
    """Reworded repeats are found among the packaged ENGLISH bank; questions
    that only share a pattern are not."""

    def setUp(self):
        self.bank = [(q, o[0]) for _, q, o in fmt.read_table(fmt.table_path("ENGLISH"))]

    def repeats(self, question, answer):
        found = quizcheck.near_duplicates(self.bank + [(question, answer)])
        return [self.bank[i][0] for i, j, _ in found if j == len(self.bank)]

    def test_reworded_and_different_questions(self):
        cases = [
            # (question, answer, the bank's question it repeats or None)
            ("Which city is the capital of India?", "New Delhi", "What is the capital of India?"),
            ("Which is the biggest planet of the solar system?", "Jupiter",
             "Which is the largest planet of our solar system?"),
            ("In a week, how many days are there?", "7", "How many days are there in a week?"),
            ("Which bird is India's national bird?", "Peacock", "What is the national bird of India?"),
            # The same pattern, another question.
            ("What is the capital of Sri Lanka?", "Sri Jayawardenepura Kotte", None),
            ("How many players of one team are on the court in volleyball?", "6", None),
            ("How many days are there in two weeks?", "14", None),
        ]
        for question, answer, repeated in cases:
            with self.subTest(question):
                self.assertEqual(self.repeats(question, answer), [repeated] if repeated else [])

    def test_the_packaged_banks_hold_no_repeat(self):
        for language in fmt.STEMS:
            with self.subTest(language):
                items = [(q, o[0]) for _, q, o in fmt.read_table(fmt.table_path(language))]
                self.assertEqual(quizcheck.near_duplicates(items), [])


class FactRepeatTest(unittest.TestCase):
    """One fact asked twice, however reworded, is found in a language's
    packaged bank; questions that only share their kind or an answer are
    not."""

    CASES = [
        # (language, planted question, its answer, the bank's question it repeats or None)
        ("BANGLA", "গাছ কোন গ্যাস ছাড়ে যা আমরা শ্বাসে নিই?", "অক্সিজেন",
         "বেঁচে থাকার জন্য আমরা শ্বাসে কোন গ্যাস নিই?"),
        ("BANGLA", "বরফ গলে কী হয়?", "জল", "জল জমে গেলে তাকে কী বলে?"),
        ("MALAYALAM", "കഥകളി ഏത് സംസ്ഥാനത്തിന്റെ നൃത്തരൂപമാണ്?", "കേരളം",
         "കേരളത്തിന്റെ തനതായ ശാസ്ത്രീയ നൃത്തനാടകം ഏതാണ്?"),
        ("HINDI", "भारत की राजधानी कौन सा शहर है?", "नई दिल्ली", "भारत की राजधानी क्या है?"),
        ("ENGLISH", "Which planet do we see as the evening star?", "Venus", "Which planet is called the morning star?"),
        # Two facts of one planet, and a number many questions answer.
        ("ENGLISH", "Which planet has a great red spot?", "Jupiter", None),
        ("ENGLISH", "How many days make up a week?", "7", None),
        ("BANGLA", "কোন দেশের মুদ্রার নাম ইয়েন?", "জাপান", "জাপানের মুদ্রার নাম কী?"),
        # Two facts of one country.
        ("ENGLISH", "Which country's money is the yen?", "Japan", None),
    ]

    def test_repeats_in_the_packaged_banks(self):
        for language, question, answer, repeated in self.CASES:
            with self.subTest(question):
                bank = [(q, o[0]) for _, q, o in fmt.read_table(fmt.table_path(language))]
                allowed = quizcheck.read_review(language)["allow"]
                found = quizcheck.fact_repeats(bank + [(question, answer)], language, allowed)
                self.assertEqual([bank[i][0] for i, j, _ in found if j == len(bank)], [repeated] if repeated else [])

    def test_a_reviewed_pair_passes_only_with_its_allow_line(self):
        recs = fmt.records(fmt.read_table(fmt.table_path("ENGLISH")))
        errors, _ = quizcheck.check_language("ENGLISH", recs, use_dictionary=False)
        self.assertEqual(errors, [])
        with tempfile.TemporaryDirectory() as empty:
            errors, _ = quizcheck.check_language("ENGLISH", recs, use_dictionary=False, review_dir=empty)
        self.assertEqual(errors, ["question 189: 'What is the national fruit of India?' repeats question 34, "
                                  "'Which fruit is called the king of fruits in India?' "
                                  "(the same answer, and both ask of fruit)"])


class ReviewListsTest(unittest.TestCase):
    """What a reviewer of each language lists is found in a question: a
    caste name, a second right option, a number word that says the answer,
    digits the language does not print; and the answer that holds its
    question's stem."""

    @staticmethod
    def faults(language, question, options):
        recs = [{"QID": 1, "Question": question, "Answer": 0, "Options": options}]
        errors, _ = quizcheck.check_language(language, recs, None, use_dictionary=False, minimum=1)
        return errors

    def test_faults_and_their_look_alikes(self):
        cases = [
            # (language, question, [right, wrong...], what the checker says or None)
            ("BANGLA", "মাঠে ফসল কে ফলান?", ["কৃষক", "দর্জি", "পুলিশ", "নাপিত"], "holds a caste name (নাপিত)"),
            # BANGLADESH avoids Bengali's castes as well as its own.
            ("BANGLADESH", "জামাকাপড় কে সেলাই করেন?", ["দর্জি", "মুচি", "রাঁধুনি", "কাঠমিস্ত্রি"],
             "holds a caste name (মুচি)"),
            ("KANNADA", "ಬಟ್ಟೆ ಹೊಲಿಯುವವರು ಯಾರು?", ["ಶಿಕ್ಷಕರು", "ಚಮ್ಮಾರ", "ಪೊಲೀಸರು", "ಅಡುಗೆಯವರು"],
             "holds a caste name (ಚಮ್ಮಾರ*)"),
            ("ODIA", "ଲୁଗା କିଏ ସିଲାଇ କରନ୍ତି?", ["ଶିକ୍ଷକ", "ମୋଚି", "ପୋଲିସ", "ରୋଷେଇଆ"], "holds a caste name (ମୋଚି)"),
            ("BANGLA", "চেয়ার-টেবিল কে বানান?", ["কাঠমিস্ত্রি", "রাঁধুনি", "দর্জি", "ডাকপিয়ন"], None),
            # A place named for a caste holds the caste's name.
            ("GUJARATI", "૧૯૬૦માં કયા રાજ્યના વિભાજનથી ગુજરાત રાજ્ય બન્યું?",
             ["મુંબઈ રાજ્ય", "મધ્ય પ્રાંત", "હૈદરાબાદ રાજ્ય", "રાજપૂતાના"], "holds a caste name (રાજપૂત*)"),
            # A word that only begins like a caste name is no caste name.
            ("MARATHI", "कोकणात जाणारा कोणता घाट आहे?", ["कुंभार्ली घाट", "बोर घाट", "आंबा घाट", "कसारा घाट"], None),
            ("BANGLA", "ভারতের মুদ্রার নাম কী?", ["রুপি", "টাকা", "ডলার", "ইয়েন"],
             "the wrong option 'টাকা' is what the region calls the right one, 'রুপি'"),
            ("BANGLA", "কোন প্রাণী থেকে আমরা পশম পাই?", ["ভেড়া", "গরু", "ছাগল", "মহিষ"],
             "the wrong option 'ছাগল' is what the region calls the right one"),
            ("GUJARATI", "બાંગ્લાદેશનું ચલણ કયું છે?", ["ટાકા", "ટકા", "ડોલર", "રિયાલ"],
             "the wrong option 'ટકા' is what the region calls the right one"),
            ("BANGLADESH", "কোন পাখি মানুষের কথা নকল করতে পারে?", ["টিয়া", "কাক", "পেঁচা", "ঈগল"],
             "the wrong option 'কাক' is what the region calls the right one, 'টিয়া'"),
            # The rupee is not what Bengal calls the taka of Bangladesh.
            ("BANGLA", "বাংলাদেশের মুদ্রার নাম কী?", ["টাকা", "রুপি", "ডলার", "রিয়াল"], None),
            ("BANGLA", "ষড়ভুজের কয়টি বাহু থাকে?", ["৬", "৫", "৭", "৮"], "says its answer '৬' in 'ষড়ভুজের'"),
            ("BANGLA", "কত বছরে এক দশক হয়?", ["১০", "৫", "১২", "১০০"], "says its answer '১০' in 'দশক'"),
            ("TAMIL", "அறுகோணத்திற்கு எத்தனை பக்கங்கள் உள்ளன?", ["6", "5", "7", "8"],
             "says its answer '6' in 'அறுகோணத்திற்கு'"),
            ("BANGLA", "এক হাজার বছরে কয়টি শতাব্দী?", ["১০", "১০০", "২০", "৫০"], None),
            # A spelled-out number says a shape named on its prefix.
            ("HINDI", "तीन भुजाओं वाली आकृति को क्या कहते हैं?", ["त्रिभुज", "वर्ग", "वृत्त", "पंचभुज"],
             "says its answer 'त्रिभुज' in 'तीन'"),
            ("BANGLA", "আটটি বাহু দিয়ে ঘেরা আকারকে কী বলে?", ["অষ্টভুজ", "ষড়ভুজ", "পঞ্চভুজ", "দশভুজ"],
             "says its answer 'অষ্টভুজ' in 'আটটি'"),
            # A shape on a number's prefix, asked without that number, is fair.
            ("GUJARATI", "મધપૂડાનું દરેક ખાનું કયા આકારનું હોય છે?", ["ષટ્કોણ", "ચોરસ", "ત્રિકોણ", "વર્તુળ"], None),
            ("ENGLISH", "How many sides does a hexagon have?", ["6", "5", "7", "8"], None),
            ("MALAYALAM", "രാത്രിയിൽ മിന്നുന്ന പ്രാണി ഏതാണ്?", ["മിന്നാമിനുങ്ങ്", "ഉറുമ്പ്", "പൂമ്പാറ്റ", "തേനീച്ച"],
             "the answer 'മിന്നാമിനുങ്ങ്' holds 'മിന്' of its question"),
            ("TAMIL", "இந்தியாவில் ஆண்டின் மிகக் குளிரான பருவம் எது?",
             ["குளிர்காலம்", "கோடைக்காலம்", "மழைக்காலம்", "வசந்தகாலம்"], "holds 'குளி' of its question"),
            ("KANNADA", "ಯಾವ ಹಬ್ಬವನ್ನು ದೀಪಗಳ ಹಬ್ಬ ಎನ್ನುತ್ತಾರೆ?", ["ದೀಪಾವಳಿ", "ಹೋಳಿ", "ಈದ್", "ಪೊಂಗಲ್"],
             "the answer 'ದೀಪಾವಳಿ' holds 'ದೀಪ' of its question"),
            # One syllable in common is chance.
            ("BANGLA", "কোন খেলায় শাটলকক ব্যবহার হয়?", ["ব্যাডমিন্টন", "টেনিস", "ক্রিকেট", "হকি"], None),
            # A stem every option shares tells the player nothing.
            ("ENGLISH", "Which blood cells fight germs in our body?",
             ["White blood cells", "Red blood cells", "Platelets", "Nerve cells"], None),
            ("BANGLA", "স্বাধীনতা দিবস কবে?", ["26 মার্চ", "২১ ফেব্রুয়ারি", "১৬ ডিসেম্বর", "১ বৈশাখ"],
             "'26 মার্চ': the digits 26 are not the ones BANGLA prints"),
            ("BANGLA", "H2O আমরা কী নামে চিনি?", ["জল", "নুন", "চিনি", "বাতাস"], None),
            ("MARATHI", "एका तासात किती मिनिटे असतात?", ["60", "३०", "१००", "९०"],
             "'60': the digits 60 are not the ones MARATHI prints"),
            ("TELUGU", "ఒక గంటకు ఎన్ని నిమిషాలు?", ["60", "30", "100", "90"], None),
        ]
        for language, question, options, message in cases:
            with self.subTest(question + " " + options[1]):
                errors = self.faults(language, question, options)
                if message is None:
                    self.assertEqual(errors, [])
                else:
                    self.assertTrue(any(message in e for e in errors), errors)


class OptionKeyTest(unittest.TestCase):
    def test_options_written_apart_read_the_same(self):
        for a, b in [("New Delhi", "new delhi."), ("Eid al-Fitr", "Eid al Fitr"), ("The Sun", "Sun"),
                     ("ईद-उल-फ़ित्र", "ईद उल फित्र"), ("ഓണം", "ഓണം ")]:
            with self.subTest(a):
                self.assertEqual(quizcheck.option_key(a), quizcheck.option_key(b))
        self.assertNotEqual(quizcheck.option_key("Mumbai"), quizcheck.option_key("Mumbai Central"))


class PlantedFaultsTest(unittest.TestCase):
    """A copy of a packaged table and its daily quiz passes; each planted
    fault makes make-quiz write nothing and exit 1 with its reason."""

    def setUp(self):
        self.dir = tempfile.mkdtemp()

    def tearDown(self):
        shutil.rmtree(self.dir)

    def table(self, language, daily=False):
        with open(fmt.daily_table_path(language) if daily else fmt.table_path(language), encoding="utf-8") as f:
            return f.read()

    def make(self, language, table, daily, *flags):
        tables = os.path.join(self.dir, "tables")
        out = os.path.join(self.dir, "out")
        shutil.rmtree(tables, ignore_errors=True)
        shutil.rmtree(out, ignore_errors=True)
        os.makedirs(os.path.join(tables, "daily"))
        for path, text in [(fmt.table_path(language, tables), table), (fmt.daily_table_path(language, tables), daily)]:
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
        return run([MAKE, "--tables", tables, "--out", out, "--daily-out", out, "--quiet"] + list(flags)
                   + [language]), out

    @staticmethod
    def planted(text, old, new):
        assert text.count(old) == 1, old
        return text.replace(old, new)

    def test_copy_passes_and_each_planted_fault_fails(self):
        english, hindi = self.table("ENGLISH"), self.table("HINDI")
        english_daily, hindi_daily = self.table("ENGLISH", True), self.table("HINDI", True)
        cases = [
            # (what, language, table, daily table, what the checker says, needs the dictionaries)
            ("a misspelt option", "ENGLISH", self.planted(english, "\tLibrary\t", "\tLibary\t"), english_daily,
             "Libary is in no dictionary", True),
            ("a misspelt word of a question", "HINDI",
             self.planted(hindi, "मिनट में कितने सेकंड", "मिनट में कितनें सेकंड"), hindi_daily,
             "कितनें is in no dictionary", True),
            ("a misspelt word of the daily quiz", "ENGLISH", english,
             self.planted(english_daily, "smallest prime", "smalest prime"), "smalest is in no dictionary", True),
            ("a reworded repeat", "ENGLISH",
             english + "Which city is the capital of India?\tNew Delhi\tPune\tPatna\tBhopal\n", english_daily,
             "repeats question 1, 'What is the capital of India?'", False),
            ("a daily question the bank asks", "HINDI", hindi,
             hindi_daily + "भारत की राजधानी कौन सा शहर है?\tनई दिल्ली\tपुणे\tपटना\tभोपाल\n",
             "daily question 6: 'भारत की राजधानी कौन सा शहर है?' repeats question 1", False),
            ("an option twice", "ENGLISH",
             self.planted(english, "of India?\tNew Delhi\tMumbai\t", "of India?\tNew Delhi\tnew delhi.\t"), english_daily,
             "the option 'New Delhi' stands twice", False),
            ("an answer given away", "ENGLISH",
             self.planted(english, "Which of these fibres is made by an insect?\tSilk\tCotton\tJute\tWool",
                          "Which insect makes silk?\tSilkworm\tHoneybee\tAnt\tButterfly"), english_daily,
             "gives away 'silk' of its answer 'Silkworm'", False),
            ("an answer given away in Hindi", "HINDI",
             self.planted(hindi, "इनमें से कौन सा तंतु एक कीट बनाता है?\tरेशम\t",
                          "कौन सा कीट रेशम बनाता है?\tरेशम का कीड़ा\t"), hindi_daily,
             "gives away 'रेशम' of its answer 'रेशम का कीड़ा'", False),
            ("an avoided word in an option", "ENGLISH",
             self.planted(english, "of India?\tNew Delhi\tMumbai\t", "of India?\tNew Delhi\tWhisky\t"),
             english_daily, "'Whisky' holds a word on the avoid-list (WHISKY)", False),
            ("an inflected avoided stem in a question", "HINDI",
             self.planted(hindi, "भारत की राजधानी क्या है?", "भारत की शराबों की राजधानी क्या है?"), hindi_daily,
             "holds a word on the avoid-list (शराब*)", False),
            ("a daily quiz of four", "ENGLISH", english, english_daily.rsplit("\n", 2)[0] + "\n",
             "the daily quiz has 4 questions, not 5", False),
            ("a second right option", "ENGLISH",
             self.planted(english, "wool?\tSheep\tCow\t", "wool?\tSheep\tGoat\t"), english_daily,
             "the wrong option 'Goat' is what the region calls the right one, 'Sheep'", False),
            ("a caste name as an option", "HINDI",
             self.planted(hindi, "ऊन देता है?\tभेड़\tगाय\t", "ऊन देता है?\tभेड़\tनाई\t"), hindi_daily,
             "'नाई' holds a caste name (नाई)", False),
            ("digits the language does not print", "HINDI",
             self.planted(hindi, "सेकंड होते हैं?\t60\t", "सेकंड होते हैं?\t६०\t"), hindi_daily,
             "'६०': the digits ६० are not the ones HINDI prints", False),
            ("an option in another script", "HINDI",
             self.planted(hindi, "ऊन देता है?\tभेड़\tगाय\t", "ऊन देता है?\tभेड़\tबकरी ছাগল\t"), hindi_daily,
             "'बकरी ছাগল': letters of another script: ছগল", False),
            ("an option of another script alone", "HINDI",
             self.planted(hindi, "ऊन देता है?\tभेड़\tगाय\t", "ऊन देता है?\tভেড়া\tगाय\t"), hindi_daily,
             "'ভেড়া': no letter of its own script", False),
            ("an English word left in a question", "HINDI",
             self.planted(hindi, "भारत की राजधानी क्या है?", "India की राजधानी क्या है?"), hindi_daily,
             "Latin letters in the text: India", False),
            ("a question with no letter of its script", "HINDI",
             self.planted(hindi, "भारत की राजधानी क्या है?", "Capital of India?"), hindi_daily,
             "no letter of its own script", False),
            ("an option in another script in ENGLISH", "ENGLISH",
             self.planted(english, "of India?\tNew Delhi\tMumbai\t", "of India?\tNew Delhi\tमुंबई\t"),
             english_daily, "letters outside the Latin script", False),
            ("one fact asked both ways", "ENGLISH",
             english + "What does ice turn into when it melts?\tWater\tSteam\tSalt\tAir\n", english_daily,
             "repeats question 61, 'What do we call water when it freezes?' (each asks the other's answer)", False),
        ]
        have = dictionaries_installed()
        for language, table, daily in [("ENGLISH", english, english_daily), ("HINDI", hindi, hindi_daily)]:
            made, out = self.make(language, table, daily, *([] if have else ["--no-dictionary"]))
            self.assertEqual(made.returncode, 0, made.stderr)
            checked = run([CHECK, "--dir", out, "--daily-dir", out, "--tables", os.path.join(self.dir, "tables")]
                          + (["--require-dictionaries"] if have else ["--no-dictionary"]) + [language])
            self.assertEqual(checked.returncode, 0, checked.stdout)
            if have:
                self.assertRegex(checked.stdout, r"words from reviewed (\d+)/\1 100%")
        for what, language, table, daily, message, needs_dictionary in cases:
            with self.subTest(what):
                if needs_dictionary and not have:
                    self.skipTest("dictionaries not installed")
                made, out = self.make(language, table, daily, *([] if needs_dictionary else ["--no-dictionary"]))
                self.assertEqual(made.returncode, 1, made.stderr)
                self.assertIn(message, made.stderr)
                self.assertFalse(os.path.exists(fmt.packaged_path(language, out)), "a table with a fault writes nothing")

    def test_check_quiz_fails_on_a_damaged_or_stale_file(self):
        language = "ENGLISH"
        made, out = self.make(language, self.table(language), self.table(language, True), "--no-dictionary")
        self.assertEqual(made.returncode, 0, made.stderr)
        tables = os.path.join(self.dir, "tables")
        path = fmt.packaged_path(language, out)
        with open(path, encoding="utf-8") as f:
            recs = json.load(f)
        daily_path = fmt.daily_path(language, out)
        with open(daily_path, encoding="utf-8") as f:
            good_daily = f.read()
        cases = [
            # (what, the bank's records, the daily quiz's text, what check-quiz says)
            ("an option repeated in the file", [dict(recs[0], Options=["Mumbai", "Mumbai", "Pune", "Patna"])]
             + recs[1:], good_daily, "stands twice"),
            ("the bank's last five as the daily quiz", recs,
             fmt.dump(fmt.daily_sample(language, recs[-5:])), "repeats question"),
            ("a daily quiz without questions", recs, "[{}]\n", "holds no list of questions"),
        ]
        for what, bank, daily, message in cases:
            with self.subTest(what):
                with open(path, "w", encoding="utf-8") as f:
                    f.write(fmt.dump(bank))
                with open(daily_path, "w", encoding="utf-8") as f:
                    f.write(daily)
                checked = run([CHECK, "--dir", out, "--daily-dir", out, "--tables", tables, "--no-dictionary", language])
                self.assertEqual(checked.returncode, 1, checked.stdout)
                self.assertIn(message, checked.stdout)
                self.assertIn("differs from what scripts/make-quiz makes", checked.stdout)


class ReviewedWordsTest(unittest.TestCase):
    """A word no dictionary knows passes when it is on the language's
    known-words list or its reviewed common-word list; any other fails, and
    the share of words from the reviewed sources falls below all of them."""

    def setUp(self):
        if not dictionaries_installed():
            self.skipTest("dictionaries not installed")
        self.dir = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.dir)
        os.makedirs(os.path.join(self.dir, "known"))
        os.makedirs(os.path.join(self.dir, "words"))
        with open(os.path.join(self.dir, "known", "HINDI.txt"), "w", encoding="utf-8") as f:
            f.write("# test\nवोटिंग\n")
        units = " ".join(quizcheck.contentcheck.letters.units_of_word("पोलिंग", "HINDI"))
        with open(os.path.join(self.dir, "words", "HINDI.txt"), "w", encoding="utf-8") as f:
            f.write("# test\nपोलिंग\t%s\t2\n" % units)

    def test_reviewed_and_unknown_words(self):
        cases = [
            # (option, fails, words from the reviewed sources of the ten)
            ("वोटिंग", False, 10),
            ("पोलिंग", False, 10),
            ("चुनावी", False, 10),
            ("गिनतीवाला", True, 9),
        ]
        for option, fails, sourced in cases:
            with self.subTest(option):
                recs = [{"QID": 1, "Question": "मतदान को और क्या कहते हैं?", "Answer": 0,
                         "Options": [option, "खेल", "पानी", "घर"]}]
                errors, report = quizcheck.check_language(
                    "HINDI", recs, None, minimum=1, known_dir=os.path.join(self.dir, "known"),
                    words_dir=os.path.join(self.dir, "words"))
                self.assertEqual(bool(errors), fails, errors)
                self.assertEqual(report["words"], (sourced, 10))
                if fails:
                    self.assertIn("question 1: %s is in no dictionary" % option, errors[0])


if __name__ == "__main__":
    unittest.main()

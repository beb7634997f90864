"""Tests of the letter-unit cutting shared by the puzzle generator and checker."""

import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "puzzles"))

import letters  # noqa: E402


class AksharaTest(unittest.TestCase):
    # One row per script: a word and the tiles a player should see.
    CASES = [
        # Devanagari: conjunct with vowel sign, anusvara, candrabindu, nukta.
        ("क्षत्रिय", ["क्ष", "त्रि", "य"]),
        ("हिंदी", ["हिं", "दी"]),
        ("आँख", ["आँ", "ख"]),
        ("फ़िल्म", ["फ़ि", "ल्म"]),
        ("महाराष्ट्र", ["म", "हा", "रा", "ष्ट्र"]),
        ("दुःख", ["दुः", "ख"]),
        ("क्\u200dष", ["क्\u200dष"]),           # joiner keeps the half form in the cluster
        ("क्\u200cष", ["क्\u200c", "ष"]),        # non-joiner breaks it
        # Bengali: conjuncts, reph, khanda ta on its own, ya-phala.
        ("ক্রুদ্ধ", ["ক্রু", "দ্ধ"]),
        ("উৎসব", ["উ", "ৎ", "স", "ব"]),
        ("সূর্য", ["সূ", "র্য"]),
        ("বাংলাদেশ", ["বাং", "লা", "দে", "শ"]),
        ("চাঁদ", ["চাঁ", "দ"]),
        # Gujarati.
        ("સ્ત્રી", ["સ્ત્રી"]),
        ("ગુજરાતી", ["ગુ", "જ", "રા", "તી"]),
        # Odia: nukta, visarga after an independent vowel.
        ("ଓଡ଼ିଆ", ["ଓ", "ଡ଼ି", "ଆ"]),
        ("ଉଃ", ["ଉଃ"]),
        # Tamil: pulli ends the letter; aytham stands alone; ksha is one letter.
        ("தமிழ்", ["த", "மி", "ழ்"]),
        ("பக்கம்", ["ப", "க்", "க", "ம்"]),
        ("அஃது", ["அ", "ஃ", "து"]),
        ("க்ஷேத்திரம்", ["க்ஷே", "த்", "தி", "ர", "ம்"]),
        # Telugu and Kannada: stacked conjuncts.
        ("క్షమ", ["క్ష", "మ"]),
        ("తెలుగు", ["తె", "లు", "గు"]),
        ("ಕನ್ನಡ", ["ಕ", "ನ್ನ", "ಡ"]),
        ("ಸ್ತ್ರೀ", ["ಸ್ತ್ರೀ"]),
        # A dead consonant shares the tile of the syllable it closes.
        ("ಬಸ್", ["ಬಸ್"]),
        ("ಐಸ್ಕ್ರೀಮ್", ["ಐ", "ಸ್ಕ್ರೀಮ್"]),
        ("ಸಾಂಬಾರ್", ["ಸಾಂ", "ಬಾರ್"]),
        ("బస్", ["బస్"]),
        ("అన్‌లాక్", ["అన్‌", "లాక్"]),
        # Malayalam: atomic chillu and old chillu with a joiner join their
        # syllable; a chillu that starts a text stays.
        ("അവൻ", ["അ", "വൻ"]),
        ("മയിൽ", ["മ", "യിൽ"]),
        ("ൻ", ["ൻ"]),
        ("ആട്", ["ആ", "ട്"]),                   # a final virama is a half-u
        ("മലയാളം", ["മ", "ല", "യാ", "ളം"]),
        ("പൂച്ച", ["പൂ", "ച്ച"]),
        ("അവന്\u200d", ["അ", "വന്\u200d"]),
        ("ന്\u200dറ", ["ന്\u200d", "റ"]),
        # Gurmukhi tippi stays on its letter.
        ("ਪੰਜਾਬ", ["ਪੰ", "ਜਾ", "ਬ"]),
        # Latin: one letter each.
        ("APPLE", ["A", "P", "P", "L", "E"]),
        ("", []),
    ]

    def test_words_cut_into_aksharas(self):
        for word, expected in self.CASES:
            with self.subTest(word=word):
                self.assertEqual(letters.aksharas(word), expected)
                self.assertEqual("".join(expected), word)

    def test_filler_letters_are_single_units(self):
        # The game's own filler lists are cut into the units the tile counts
        # name; every one of them must read back as exactly one akshara.
        counts = {"BANGLA": 16, "BANGLADESH": 0, "ENGLISH": 16, "GUJARATI": 18,
                  "HINDI": 16, "KANNADA": 12, "MALAYALAM": 12, "MARATHI": 16,
                  "ODIA": 16, "TAMIL": 17, "TELUGU": 11}
        for language, text in letters.FILLER_LETTERS.items():
            units = letters.split(text)
            with self.subTest(language=language):
                self.assertEqual(len(units), counts[language])
                for unit in units:
                    self.assertEqual(letters.aksharas(unit), [unit])


class SplitTest(unittest.TestCase):
    def test_fields_as_the_loader_cuts_them(self):
        cases = [
            ("a,b", ["a", "b"]),
            ("a,,b", ["a", "", "b"]),
            ("a,b,", ["a", "b"]),
            (",", [""]),
            ("", []),
            ("a,b,,", ["a", "b", ""]),
            ("क्ष,त्रि,य", ["क्ष", "त्रि", "य"]),
        ]
        for text, expected in cases:
            with self.subTest(text=text):
                self.assertEqual(letters.split(text, ","), expected)

    def test_joined_units_round_trip(self):
        # The generator joins aksharas with commas; the loader's split must
        # give back exactly those tiles for every script.
        for word, expected in AksharaTest.CASES:
            if expected:
                self.assertEqual(letters.split(letters.join_units(letters.aksharas(word))), expected)


if __name__ == "__main__":
    unittest.main()

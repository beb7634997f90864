"""Tests of what the word games deal: the ENGLISH list leaves its words of
grammar to the accepted list (scripts/make-english-words), and no word-search
board holds a word and a longer word it begins (scripts/puzzles/wordsearch.py,
scripts/make-wordsearch, the rule of scripts/check-puzzles)."""

import importlib.machinery
import importlib.util
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "scripts", "puzzles"))

import englishforms  # noqa: E402
import letters  # noqa: E402
import wordconnect as wc  # noqa: E402
import wordlist  # noqa: E402
import wordsearch as ws  # noqa: E402

WORDNET = "/usr/share/wordnet"


def english_words_script():
    path = os.path.join(ROOT, "scripts", "make-english-words")
    loader = importlib.machinery.SourceFileLoader("make_english_words", path)
    spec = importlib.util.spec_from_loader(loader.name, loader)
    module = importlib.util.module_from_spec(spec)
    loader.exec_module(module)
    return module


def units(word):
    return tuple(letters.units_of_word(word, "ENGLISH"))


@unittest.skipUnless(os.path.exists(os.path.join(WORDNET, "index.noun")), "WordNet is not installed")
class GrammarWordsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.script = english_words_script()
        cls.senses = cls.script.word_senses(WORDNET)
        cls.irregular = englishforms.irregular_forms(WORDNET)

    def test_a_word_of_grammar_is_named_or_has_no_sense_and_a_thing_or_a_form_is_none(self):
        # HE and IN have senses no player means (helium, an inch); WHOSE and
        # ALTHOUGH have none; GOT and JEANS are forms of words with senses;
        # EMOJI is newer than WordNet.
        for word, grammar in [("the", True), ("he", True), ("in", True), ("with", True), ("were", True),
                              ("whose", True), ("although", True), ("ourselves", True), ("ouch", True),
                              ("cat", False), ("like", False), ("got", False), ("jeans", False),
                              ("devastated", False), ("emoji", False), ("river", False)]:
            with self.subTest(word):
                self.assertEqual(self.script.function_word(word, self.senses, self.irregular), grammar)

    def test_things_lead_each_band_of_the_packaged_list(self):
        for word, thing in [("cat", True), ("apple", True), ("river", True), ("run", False), ("time", False),
                            ("happy", False)]:
            with self.subTest(word):
                self.assertEqual(self.script.concrete(word, self.senses), thing)
        entries = wordlist.read("ENGLISH")
        first = [e.word for e in entries if e.band == 1][:30]
        self.assertTrue(all(self.script.concrete(w.lower(), self.senses) for w in first), first)

    def test_no_game_deals_a_word_of_grammar_and_every_game_takes_it(self):
        grammar = wordlist.everyday_words("ENGLISH")
        self.assertTrue({"THE", "TO", "YOU", "THAT", "WHAT", "THIS", "WITH", "FROM", "HAVE", "WERE",
                         "THEY"} <= grammar)
        listed = {e.word for e in wordlist.read("ENGLISH")}
        self.assertEqual(sorted(w for w in listed if self.script.function_word(w.lower(), self.senses,
                                                                                self.irregular)), [])
        self.assertEqual(sorted(grammar & listed), [])
        self.assertTrue(grammar <= wordlist.accepted_words("ENGLISH"))
        dealt = set()
        for L in ws.LENGTHS:
            with open(os.path.join(ROOT, "assets", ws.list_name("ENGLISH", L)), encoding="utf-8") as f:
                dealt |= {"".join(letters.split(r["AnswerWords"])) for r in json.load(f)}
        with open(os.path.join(ROOT, "scripts", "puzzles", "quilo", "ENGLISH.txt"), encoding="utf-8") as f:
            puzzles = [line.split() for line in f if line.strip() and not line.startswith("#")]
        dealt |= {p[0] for p in puzzles}
        pool, common, accepted = wc.listed_pool("ENGLISH")
        for level in wc.make_levels("ENGLISH", pool, common=common)[:30]:
            dealt |= set(level["Words"])
            # A wheel that spells a word of grammar takes it as an extra.
            wheel = level["Alphabets"].split(",")
            for w in grammar:
                if 3 <= len(w) <= len(wheel) and wc.spells(wheel, list(w)):
                    self.assertIn(w, level["Extra"], level)
        self.assertEqual(sorted(dealt & grammar), [])
        # FROM is taken where FORM is dealt, in the place FROM was dealt from.
        self.assertIn("FROM", next(p for p in puzzles if p[0] == "FORM"))


class NestedWordsTest(unittest.TestCase):
    def test_the_checker_names_a_word_that_begins_another_of_any_list(self):
        words = [(units("CAR"), "L3 word 0"), (units("DOG"), "L3 word 1"), (units("CARPET"), "L6 word 4"),
                 (units("DOGMA"), "L5 word 2"), (units("SCAR"), "L4 word 0"), (units("CART"), "L4 word 1")]
        self.assertEqual(ws.nested_words(words), [
            "L6 word 4: CARPET begins with CAR (L3 word 0), which a board may deal beside it",
            "L5 word 2: DOGMA begins with DOG (L3 word 1), which a board may deal beside it",
            "L4 word 1: CART begins with CAR (L3 word 0), which a board may deal beside it"])
        self.assertEqual(ws.nested_words([(units(w), w) for w in ("SCAR", "CAR", "ARC", "OSCAR")]), [])

    def test_check_puzzles_fails_a_packaged_list_with_a_word_another_begins(self):
        assets = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, assets)
        shutil.copytree(os.path.join(ROOT, "assets", "WS_LevelData"), os.path.join(assets, "WS_LevelData"))
        path = os.path.join(assets, ws.list_name("ENGLISH", 6))
        with open(path, encoding="utf-8") as f:
            records = json.load(f)
        self.assertNotIn("C,A,R,P,E,T", [r["AnswerWords"] for r in records])
        records[0]["AnswerWords"] = "C,A,R,P,E,T"
        with open(path, "w", encoding="utf-8") as f:
            json.dump(records, f)
        with open(os.path.join(assets, ws.list_name("ENGLISH", 3)), encoding="utf-8") as f:
            car = [r["AnswerWords"] for r in json.load(f)].index("C,A,R")
        result = subprocess.run([sys.executable, os.path.join(ROOT, "scripts", "check-puzzles"), "--assets", assets,
                                 "--no-dictionary", "ENGLISH"], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                universal_newlines=True)
        self.assertEqual(result.returncode, 1)
        self.assertIn("ENGLISH: WS_LevelData/English_6.json word 0: CARPET begins with CAR "
                      "(WS_LevelData/English_3.json word %d), which a board may deal beside it" % car, result.stderr)

    def test_the_better_word_stays_and_each_length_keeps_what_a_board_takes(self):
        best_first = [units(w) for w in ("CAT", "CATCH", "GOAT", "GO", "OX", "OXYGEN", "SUNDAY", "SUN", "HOUSE")]
        self.assertEqual(["".join(u) for u in ws.unnested(best_first)], ["CAT", "GOAT", "OX", "SUNDAY", "HOUSE"])
        # A board takes two words of two letters: GO stays, at GOAT's cost.
        self.assertEqual(["".join(u) for u in ws.unnested(best_first, {2: 2})],
                         ["GO", "OX", "CAT", "SUNDAY", "HOUSE"])

    def test_a_word_keeps_its_place_while_its_band_is_dealt_there(self):
        # Laid out anew: bands 1 1 2 2 3. TEA went, DOG has moved into band
        # 2's stretch; CUP and HEN keep their places.
        order = [(units(w), b) for w, b in [("CAT", 1), ("CUP", 1), ("HEN", 2), ("DOG", 2), ("OWL", 3)]]
        previous = [units(w) for w in ("TEA", "CUP", "HEN", "OWL", "CAT")]
        self.assertEqual(["".join(u) for u in ws.keep_places(order, previous)], ["CAT", "CUP", "HEN", "DOG", "OWL"])
        laid = ws.keep_places(order, [units(w) for w in ("CUP", "CAT", "DOG", "HEN", "OWL")])
        self.assertEqual(["".join(u) for u in laid], ["CUP", "CAT", "DOG", "HEN", "OWL"])
        self.assertEqual(ws.keep_places(order, laid), laid)


class WordConnectPlacesTest(unittest.TestCase):
    POOL = ["CAT", "ACT", "TEA", "EAT", "ATE", "RAT", "ART", "TAR", "ARM", "RAM", "OWL", "LOW", "SAW", "WAS"]

    def test_a_wheel_keeps_its_level_and_its_letters_while_it_asks_two_words(self):
        places = [list("TAC"), list("WSA"), list("OLW")]
        few = ["CAT", "ACT", "OWL", "LOW", "SAW", "WAS"]
        # W,S,A stays while SAW and WAS may both be asked; without WAS it
        # gives its level to a new wheel, and with none left the wheels of
        # its size after it move up.
        for pool, dealt_out, shown in [
                (self.POOL, set(), ["T,A,C", "W,S,A", "O,L,W"]),
                (self.POOL, {"WAS"}, ["T,A,C", "E,T,A", "O,L,W"]),
                (few, {"WAS"}, ["T,A,C", "O,L,W"])]:
            with self.subTest(dealt_out=sorted(dealt_out), pool=len(pool)):
                common = set(pool) - dealt_out
                levels = wc.make_levels("ENGLISH", pool, common=common, places=places)
                self.assertEqual([l["Alphabets"] for l in levels[:len(shown)]], shown)
                self.assertTrue(all(len(l["Words"]) >= 2 for l in levels))
                again = wc.make_levels("ENGLISH", pool, common=common,
                                       places=[l["Alphabets"].split(",") for l in levels])
                self.assertEqual(again, levels)

    def test_the_packaged_english_levels_are_made_from_the_committed_wheels(self):
        places = wc.read_places("ENGLISH")
        with open(wc.level_file(os.path.join(ROOT, "assets"), "ENGLISH"), encoding="utf-8") as f:
            levels = json.load(f)
        self.assertEqual([l["Alphabets"] for l in levels], [",".join(p) for p in places],
                         "run scripts/make-wordconnect --write-places ENGLISH and commit the wheels")


def packaged_lists(language):
    lists = {}
    for L in ws.LENGTHS:
        with open(os.path.join(ROOT, "assets", ws.list_name(language, L)), encoding="utf-8") as f:
            lists[L] = ["".join(letters.split(r["AnswerWords"])) for r in json.load(f)]
    return lists


def deal(lists, counter, counts):
    """The words of one board as the game's level manager reads them from
    the counters of each length, which it moves on."""
    words = []
    for L, c in zip(ws.LENGTHS, counts):
        n = len(lists[L])
        base = counter[L]
        f = base
        for j in range(c):
            f = base + j
            if f > n:
                base, f = 0, j
            words.append(lists[L][f % n if n else 0])
        if c:
            counter[L] = f + 1
    return words


def taken(board, found, stroke):
    """The word the board's word list takes for a stroke: the first word not
    found yet that the stroke's letters begin with."""
    for w in board:
        if w not in found and stroke.startswith(w):
            return w
    return None


class PlayedBoardsTest(unittest.TestCase):
    def test_every_word_a_player_strokes_on_the_first_english_boards_is_the_word_taken(self):
        lists = packaged_lists("ENGLISH")
        counter = {L: 0 for L in ws.LENGTHS}
        boards = [deal(lists, counter, ws.GUIDED)]
        boards += [deal(lists, counter, counts) for _, _, counts in ws.level_rows()[:20]]
        boards += [deal(lists, counter, ws.CHALLENGE)] + [deal(lists, counter, m) for m in ws.MATCH_SETS]
        grammar = wordlist.everyday_words("ENGLISH")
        for n, board in enumerate(boards):
            with self.subTest(board=n, words=board):
                self.assertEqual(len(set(board)), len(board))
                self.assertEqual([w for w in board if w in grammar], [])
                # Longest first, so that a shorter word it begins would be
                # taken in its place.
                found = set()
                for w in sorted(board, key=len, reverse=True):
                    self.assertEqual(taken(board, found, w), w)
                    found.add(w)


if __name__ == "__main__":
    unittest.main()

"""Tests of what the word games deal: the ENGLISH list leaves its words of
grammar to the accepted list (scripts/make-english-words), word search deals
some of them after all its other words, and no word-search board holds a word
and a longer word it begins: the lists keep both, and the boards are dealt as
the game deals them, passing over a word that nests with one the board holds
(scripts/puzzles/wordsearch.py, the rule of scripts/check-puzzles)."""

import importlib.machinery
import importlib.util
import io
import json
import os
import shutil
import sys
import tempfile
import unittest
from contextlib import redirect_stderr, redirect_stdout

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "scripts", "puzzles"))

import contentcheck  # noqa: E402
import englishforms  # noqa: E402
import letters  # noqa: E402
import wordconnect as wc  # noqa: E402
import wordlist  # noqa: E402
import wordsearch as ws  # noqa: E402
from test_indiclists import load_checker  # noqa: E402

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

    def test_every_word_of_a_childs_first_reader_is_dealt_in_band_one_but_a_name(self):
        # An avoid-list stem must not swallow a first reader's word: RABBI
        # begins RABBIT. ROSE is said mostly as a name and is asked nowhere.
        bands = {e.word: e.band for e in wordlist.read("ENGLISH")}
        missing = sorted(w.upper() for w in self.script.CHILD_WORDS if bands.get(w.upper()) != 1)
        self.assertEqual(missing, ["ROSE"])
        self.assertEqual(bands.get("RABBIT"), 1)

    def test_a_word_that_went_out_gives_its_line_and_band_to_a_word_of_its_length(self):
        entries = wordlist.read("ENGLISH")
        listed = {e.word for e in entries}
        grammar = set(wordlist.last_words("ENGLISH"))
        # An adverb goes with its adjective, which may be a word of grammar
        # (MOSTLY of MOST).
        adverbs = englishforms.forms_on_list(listed | set(wordlist.everyday_words("ENGLISH"))
                                             | {w.upper() for w in self.script.ADVERB_PLACES})
        for old, new in sorted(self.script.REPLACED.items()) + sorted(self.script.ADVERB_PLACES.items()):
            old, new = old.upper(), new.upper()
            with self.subTest(old):
                self.assertNotIn(old, listed)
                self.assertTrue(contentcheck.avoided([old], "ENGLISH") or old.lower() in self.script.RARE_WORDS
                                or old in adverbs)
                self.assertIn(new, listed)
                self.assertEqual(len(new), len(old))
                self.assertIsNone(contentcheck.avoided([new], "ENGLISH"))
                # The deal passes over a word that begins another on its
                # board: a replacement that nested with a listed word would
                # move the boards it was meant to keep. A word longer than
                # a board's words stands on no board.
                if len(units(new)) <= max(ws.LENGTHS):
                    self.assertEqual([w for w in listed | grammar if w != new and ws.begins(units(w), units(new))
                                      or w != new and ws.begins(units(new), units(w))], [])

    def test_only_word_search_deals_words_of_grammar_after_its_others_and_every_game_takes_them(self):
        grammar = wordlist.everyday_words("ENGLISH")
        self.assertTrue({"THE", "TO", "YOU", "THAT", "WHAT", "THIS", "WITH", "FROM", "HAVE", "WERE",
                         "THEY"} <= grammar)
        listed = {e.word for e in wordlist.read("ENGLISH")}
        self.assertEqual(sorted(w for w in listed if self.script.function_word(w.lower(), self.senses,
                                                                                self.irregular)), [])
        self.assertEqual(sorted(grammar & listed), [])
        self.assertTrue(grammar <= wordlist.accepted_words("ENGLISH"))
        # Word search deals UP and ON after OX and GO, each word of grammar
        # after every other word of its length.
        last = set(wordlist.last_words("ENGLISH"))
        self.assertTrue(last <= grammar, sorted(last - grammar))
        for L, words in packaged_lists("ENGLISH").items():
            with self.subTest(length=L):
                tail = [w for w in words if w in grammar]
                self.assertEqual(tail, [w for w in wordlist.last_words("ENGLISH") if len(w) == L])
                self.assertEqual(words[len(words) - len(tail):], tail)
        self.assertEqual(packaged_lists("ENGLISH")[2][:7], ["OX", "GO", "UP", "ON", "NO", "ME", "WE"])
        dealt = set()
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
    def test_a_word_nests_with_a_word_it_begins_or_that_begins_it_only(self):
        board = [units("CAR"), units("DOG")]
        for word, nested in [("CARPET", True), ("CA", True), ("DOGMA", True), ("SCAR", False), ("ARC", False),
                             ("OSCAR", False), ("CAR", False), ("DIG", False)]:
            with self.subTest(word):
                self.assertEqual(ws.nests(units(word), board), nested)

    def test_a_board_passes_over_a_nesting_word_and_the_checker_fails_one_dealt_without_the_skip(self):
        lists = {2: [units("GO")], 3: [units("CAR"), units("SUN")],
                 4: [units("GOAT"), units("CART"), units("MILK"), units("SOAP")],
                 5: [units("HOUSE")], 6: [units("CARPET"), units("GARDEN")]}
        rows = [(1, 9, (1, 1, 1, 0, 1))]
        counter = {L: 0 for L in ws.LENGTHS}
        board = ws.deal(lists, counter, rows[0][2])
        self.assertEqual(["".join(w) for w in board], ["GO", "CAR", "MILK", "GARDEN"])
        self.assertEqual((counter[4], counter[6]), (3, 2))
        self.assertEqual(ws.nested_boards(lists, rows), [])
        faults = ws.nested_boards(lists, rows, skip=False)
        self.assertIn("quest level 1, pass 1 deals GOAT beside GO, which begins it", faults)
        self.assertIn("a challenge, pass 1 deals CARPET beside CAR, which begins it", faults)
        # The packaged lists hold such pairs; only the skip keeps them apart.
        english = {L: [units(w) for w in words] for L, words in packaged_lists("ENGLISH").items()}
        self.assertNotEqual(ws.nested_boards(english, ws.level_rows(), skip=False), [])
        self.assertEqual(ws.nested_boards(english, ws.level_rows()), [])

    def test_the_counters_go_round_each_list_as_the_game_reads_it(self):
        # A list of sixteen: from 13 three words are 13, 14 and 15; from 15
        # two are the last and the first, and the next board goes on at 1;
        # a place past the end (an older counter) is taken round too.
        lists = {2: [(chr(65 + k),) * 2 for k in range(16)]}
        for place, wanted, read, after in [(13, 3, [13, 14, 15], 16), (15, 2, [15, 0], 1), (1, 2, [1, 2], 3),
                                           (18, 1, [2], 3), (0, 0, [], 0)]:
            with self.subTest(place=place, wanted=wanted):
                counter = {2: place}
                board = ws.deal(lists, counter, (wanted, 0, 0, 0, 0))
                self.assertEqual(board, [lists[2][k] for k in read])
                self.assertEqual(counter[2], after if wanted else place)

    def test_the_lists_keep_everyday_words_that_begin_others(self):
        dealt = {w for words in packaged_lists("ENGLISH").values() for w in words}
        everyday = ("CAR", "CARROT", "CARD", "CART", "CARPET", "GO", "GOAT", "GOOD", "GOLD", "PEN", "PENCIL", "BEE")
        self.assertEqual([w for w in everyday if w not in dealt], [])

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


def taken(board, found, stroke):
    """The word the board's word list takes for a stroke: the first word not
    found yet that the stroke's letters begin with."""
    for w in board:
        if w not in found and stroke.startswith(w):
            return w
    return None


class PlayedBoardsTest(unittest.TestCase):
    def test_every_word_a_player_strokes_on_the_first_english_boards_is_the_word_taken(self):
        lists = {L: [units(w) for w in words] for L, words in packaged_lists("ENGLISH").items()}
        counter = {L: 0 for L in ws.LENGTHS}
        boards = [ws.deal(lists, counter, ws.GUIDED)]
        boards += [ws.deal(lists, counter, counts) for _, _, counts in ws.level_rows()[:20]]
        boards += [ws.deal(lists, counter, ws.CHALLENGE)] + [ws.deal(lists, counter, m) for m in ws.MATCH_SETS]
        grammar = wordlist.everyday_words("ENGLISH")
        for n, board in enumerate(boards):
            board = ["".join(w) for w in board]
            with self.subTest(board=n, words=board):
                self.assertEqual(len(set(board)), len(board))
                # Words of grammar are dealt only where the list has no
                # other word left: the two-letter boards after OX and GO.
                self.assertEqual([w for w in board if w in grammar and len(w) > 2], [])
                # Longest first, so that a shorter word it begins would be
                # taken in its place.
                found = set()
                for w in sorted(board, key=len, reverse=True):
                    self.assertEqual(taken(board, found, w), w)
                    found.add(w)


if __name__ == "__main__":
    unittest.main()


class PackagedWordSearchCheckTest(unittest.TestCase):
    """check-puzzles over a copy of the packaged word search: the copy of
    TAMIL's lists passes, and each planted word or damaged file or level
    row fails with what a player would meet."""

    LANGUAGE = "TAMIL"

    def setUp(self):
        self.dir = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.dir)
        shutil.copytree(os.path.join(ROOT, "assets", "WS_LevelData"), os.path.join(self.dir, "WS_LevelData"))
        self.checker = load_checker()

    def path(self, name):
        return os.path.join(self.dir, name)

    def check(self, use_dictionary=False):
        err = io.StringIO()
        with redirect_stdout(io.StringIO()), redirect_stderr(err):
            failed = self.checker.check_wordsearch(self.dir, [self.LANGUAGE], use_dictionary, False)
        return failed, err.getvalue()

    def edit_list(self, length, change):
        name = self.path(ws.list_name(self.LANGUAGE, length))
        with open(name, encoding="utf-8") as f:
            records = json.load(f)
        records = change(records)
        with open(name, "w", encoding="utf-8") as f:
            json.dump(records, f, ensure_ascii=False)

    def edit_table(self, old, new):
        name = self.path(ws.LEVEL_TABLE)
        with open(name, encoding="utf-8") as f:
            text = f.read()
        self.assertEqual(text.count(old), 1, old)
        with open(name, "w", encoding="utf-8") as f:
            f.write(text.replace(old, new))

    def test_the_copy_passes_and_each_planted_fault_fails(self):
        have_dictionary = contentcheck.dictionary_misses(self.LANGUAGE, ["மரம்"]) is not None
        self.assertEqual(self.check(have_dictionary), (False, ""))
        three = ws.list_name(self.LANGUAGE, 3)

        def word(k, text):
            def change(records):
                records[k]["AnswerWords"] = text
                return records
            return lambda: self.edit_list(3, change)

        def records(change):
            return lambda: self.edit_list(3, change)

        def row(old, new):
            return lambda: self.edit_table(old, new)
        cases = [
            # (what, the fault planted, what the checker says, needs the dictionary)
            ("a fight dealt", word(0, "ச,ண்,டை"), "%s word 0: சண்டை is on the avoid-list (சண்டை)" % three, False),
            ("a word of no list", word(0, "ம,ர,ம"), "%s word 0: மரம is not on words/TAMIL.txt" % three, False),
            ("a misspelling", word(0, "ம,ர,ம"), "மரம is in no dictionary of TAMIL", True),
            ("a word of four units", word(0, "மா,து,ளை,ம்"), "%s word 0: மாதுளைம் has 4 units, not 3" % three,
             False),
            ("a word twice", records(lambda r: r[:2] + [dict(r[2], AnswerWords=r[0]["AnswerWords"])] + r[3:]),
             "%s word 2: மூக்கு stands twice" % three, False),
            ("a record that is no object", records(lambda r: ["மூக்கு"] + r[1:]),
             "%s word 0: not an object with a text AnswerWords" % three, False),
            ("a list that is no array", records(lambda r: {"words": r}), "%s: the root is not an array" % three,
             False),
            ("a list too short", records(lambda r: r[:1]), "%s: 1 words, a board takes up to" % three, False),
            ("a level twice", row('<LevelInfo Level="2" ', '<LevelInfo Level="1" '),
             "level 1: the level stands twice", False),
            ("a level missing", row('<LevelInfo Level="2" ', '<LevelInfo Level="0" '),
             "no row for level 2", False),
            ("a grid the game has not", row('<LevelInfo Level="3" Grid="7"', '<LevelInfo Level="3" Grid="12"'),
             "level 3: Grid 12 is not one of", False),
            ("words of seven units", row('Level="4" Grid="7" Two="0" Three="2" Four="1" Five="0" Six="0" Seven="0"',
                                         'Level="4" Grid="7" Two="0" Three="2" Four="1" Five="0" Six="0" Seven="1"'),
             "level 4: asks for words of 7 or 8 units", False),
        ]
        pristine = os.path.join(ROOT, "assets", "WS_LevelData")
        for what, plant, message, needs_dictionary in cases:
            with self.subTest(what):
                if needs_dictionary and not have_dictionary:
                    continue
                shutil.rmtree(self.path("WS_LevelData"))
                shutil.copytree(pristine, self.path("WS_LevelData"))
                plant()
                failed, err = self.check(needs_dictionary)
                self.assertTrue(failed, what)
                self.assertIn(message, err)

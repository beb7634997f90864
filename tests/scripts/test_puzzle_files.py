"""Tests of scripts/make-puzzles and scripts/check-puzzles on a small table."""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "scripts", "puzzles"))

import puzzleformat as fmt  # noqa: E402
import wordlist  # noqa: E402

MAKE = os.path.join(ROOT, "scripts", "make-puzzles")
CHECK = os.path.join(ROOT, "scripts", "check-puzzles")

# 150 HINDI puzzles (a full file and a half one) of one to three words of
# two to five aksharas, taken from the reviewed list (the checker takes no
# other answer) with the words holding a conjunct first, clue texts that
# never hold them.
CLUE = "पहेली संख्या %d"


def fixture_puzzles():
    by_length = {n: [] for n in range(2, 6)}
    for e in wordlist.read("HINDI"):
        clue_like = any(e.word[:2] == c[:2] or e.word[-2:] == c[-2:] for c in CLUE.split()[:2])
        if len(e.units) in by_length and not clue_like:
            by_length[len(e.units)].append(e.word)
    for words in by_length.values():
        words.sort(key=lambda w: "क्ष" not in w)
    puzzles = []
    for i in range(150):
        puzzles.append([by_length[2 + (i + w) % 4].pop(0) for w in range(1 + i % 3)])
    return puzzles


def fixture_table():
    lines = ["# made by the test"]
    for i, words in enumerate(fixture_puzzles()):
        lines.append((CLUE + " | %s") % (i + 1, " ".join(words)))
    return "\n".join(lines) + "\n"


def run(cmd):
    return subprocess.run([sys.executable] + cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          universal_newlines=True)


class PuzzleFilesTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()
        self.tables = os.path.join(self.dir, "tables")
        self.assets = os.path.join(self.dir, "assets")
        os.makedirs(self.tables)
        with open(os.path.join(self.tables, "hindi.txt"), "w", encoding="utf-8") as f:
            f.write(fixture_table())
        made = run([MAKE, "--tables", self.tables, "--assets", self.assets, "--quiet", "HINDI"])
        self.assertEqual(made.returncode, 0, made.stderr)
        self.level = os.path.join(self.assets, "LevelData")
        shutil.copy(os.path.join(ROOT, "assets", "LevelData.xml"), self.assets)

    def tearDown(self):
        shutil.rmtree(self.dir)

    def check(self):
        return run([CHECK, "--assets", self.assets, "--no-dictionary", "HINDI"])

    def load(self, name):
        with open(os.path.join(self.level, name), encoding="utf-8") as f:
            return json.load(f)

    def save(self, name, value):
        with open(os.path.join(self.level, name), "w", encoding="utf-8") as f:
            json.dump(value, f, ensure_ascii=False)

    def test_generated_files_pass_and_hold_what_the_loaders_read(self):
        result = self.check()
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertEqual(len(self.load("HindiData1.json")), 100)
        self.assertEqual(len(self.load("HindiData2.json")), 50)
        first = self.load("HindiData1.json")[0]
        self.assertEqual(first["AnswerWords"], [",".join(wordlist.letters.units_of_word(fixture_puzzles()[0][0], "HINDI"))])
        self.assertEqual(first["GridSize"], 2)
        self.assertEqual(len(first["Extra"].split(",")), 2)
        # Every quest folder lists the whole pool, repeating the 150 ids.
        for folder in fmt.QUEST_FOLDERS:
            ids = self.load(folder + "hindiquestv.json")
            self.assertEqual(len(ids), fmt.POOL_SIZE["HINDI"])
            self.assertEqual(set(ids[:150]), set(range(1, 151)))
        # Rising difficulty in the normal run's folder: grid sizes never fall.
        records = self.load("HindiData1.json") + self.load("HindiData2.json")
        quest = self.load("DifficultyExperiment/var_3/hindiquestv.json")
        sizes = [records[g - 1]["GridSize"] for g in quest[:150]]
        self.assertEqual(sizes, sorted(sizes))
        # The easiest puzzle here is game id 1, which a new install counts as
        # played; the first place is offered only at the first pass, so the
        # id never stands there.
        self.assertNotEqual(quest[0], 1)
        # The match plan reads one record before its id's quest place; its
        # sections hold the difficulty order's fifths.
        multi = self.load("hindimultv.json")
        self.assertEqual(len(multi), 780)
        played = [records[(fmt.match_place(g)[0] - 1) * 100 + fmt.match_place(g)[1]]["GridSize"] for g in multi]
        self.assertLessEqual(max(played[:155]), min(played[615:]))
        # The progression levels: as many as the regions hold, three
        # questions each, every id a puzzle of the language, none twice.
        with open(os.path.join(ROOT, "assets", "LevelData", "Progression", "Regions.json"), encoding="utf-8") as f:
            capacity = sum(r["Number_of_levels"] for r in json.load(f))
        levels = self.load("Progression/Levels_HINDI.json")
        self.assertEqual([level["Level_id"] for level in levels], list(range(1, capacity + 1)))
        ids = [g for level in levels for g in level["Questions"]]
        self.assertTrue(all(len(level["Questions"]) == 3 for level in levels))
        self.assertEqual(len(set(ids)), len(ids))
        self.assertTrue(set(ids) <= set(range(1, 151)))

    def test_generation_is_deterministic(self):
        again = os.path.join(self.dir, "again")
        made = run([MAKE, "--tables", self.tables, "--assets", again, "--quiet", "HINDI"])
        self.assertEqual(made.returncode, 0, made.stderr)
        for dirpath, _, files in os.walk(self.level):
            for name in files:
                path = os.path.join(dirpath, name)
                other = os.path.join(again, "LevelData", os.path.relpath(path, self.level))
                with open(path, "rb") as a, open(other, "rb") as b:
                    self.assertEqual(a.read(), b.read(), name)

    def test_faults_are_reported(self):
        # Each row spoils one thing and names what the checker must say.
        def record(change):
            def apply():
                records = self.load("HindiData1.json")
                # A puzzle of two words whose first holds a conjunct.
                target = next(r for r in records if "क्ष" in r["AnswerWords"][0] and len(r["AnswerWords"]) == 2)
                change(target)
                self.save("HindiData1.json", records)
            return apply

        def first_word(edit):
            return lambda r: r["AnswerWords"].__setitem__(0, edit(r["AnswerWords"][0]))

        def id_list(name, ids):
            return lambda: self.save(name, ids)

        def first_record(value):
            def apply():
                records = self.load("HindiData1.json")
                records[0] = value
                self.save("HindiData1.json", records)
            return apply

        def fewer_than_the_least():
            os.remove(os.path.join(self.level, "HindiData2.json"))
            self.save("HindiData1.json", self.load("HindiData1.json")[:99])

        def first_extra(unit):
            return lambda r: r.update(Extra=",".join([unit] + r["Extra"].split(",")[1:]))

        def own_game_ids():
            # The puzzles the plan ids read, written as they are: the match
            # loader then reads the record before each of them.
            self.save("hindimultv.json", [(f - 1) * 100 + p + 1 for f, p in
                                          map(fmt.match_place, self.load("hindimultv.json"))])

        cases = [
            ("units not cut as aksharas",
             record(first_word(lambda w: w.replace("क्ष", "क,्,ष"))),
             "not cut into its letter units"),
            # The loader's split drops it, but the answer grid counts a slot per comma.
            ("trailing comma", record(first_word(lambda w: w + ",")), "empty letter unit"),
            ("comma in the middle", record(first_word(lambda w: w.replace(",", ",,", 1))), "empty letter unit"),
            ("grid not filled", record(lambda r: r.update(Extra=r["Extra"] + ",क")), "do not fill"),
            ("grid too large", record(lambda r: r.update(GridSize=6)), "GridSize 6"),
            ("no answer", record(lambda r: r.update(AnswerWords=[])), "at least one string"),
            ("record not an object", first_record("पहेली"), "puzzle 1: not an object"),
            ("game id out of place", record(lambda r: r.update(GameID=r["GameID"] + 1)), "GameID is"),
            ("another language", record(lambda r: r.update(Language="MARATHI")), "Language is 'MARATHI'"),
            ("extras not a text", record(lambda r: r.update(Extra=r["Extra"].split(","))), "Extra is not a string"),
            ("blank clue", record(lambda r: r.update(Clue="  ")), "no clue"),
            ("two letters in one extra tile", record(first_extra("कक")), "extra unit 'कक' is not one letter unit"),
            ("answers past the grid", record(lambda r: r.update(GridSize=2)), "do not fit a 2x2 grid"),
            ("file not an array", lambda: self.save("HindiData2.json", {"records": []}),
             "HindiData2.json: not an array of records"),
            ("id list of texts", id_list("hindiquestv.json", ["2"] * 900), "not an array of integers"),
            ("a puzzle left out of the pool", id_list("hindiquestv.json", list(range(2, 150)) * 7),
             "not every puzzle is in the first"),
            ("too few puzzles", fewer_than_the_least, "99 puzzles, fewer than 100"),
            ("clue gives the answer",
             record(lambda r: r.update(Clue="यह " + r["AnswerWords"][0].replace(",", ""))),
             "clue gives away"),
            ("quest list starting with the id played at install",
             id_list("hindiquestv.json", [1] + list(range(2, 151)) * 6), "the first id is 1"),
            ("quest id past the records", id_list("DifficultyExperiment/var_2/hindiquestv.json",
                                                  list(range(1, 151)) * 5 + [151] * 50),
             "id 151 has no record"),
            # Plan id 101 reads the last place of file 2, which holds only 50.
            ("match id past the half file", id_list("hindimultv.json", [101] * 780), "id 101 has no record"),
            ("short match list", id_list("hindimultv.json", [2] * 10), "the match plan reads 780"),
            ("match list of game ids", own_game_ids, "outside the section's difficulty"),
        ]
        pristine = {n: self.load(n) for n in ("HindiData1.json", "HindiData2.json", "hindimultv.json",
                                              "hindiquestv.json", "DifficultyExperiment/var_2/hindiquestv.json")}
        for name, spoil, message in cases:
            with self.subTest(name):
                for n, value in pristine.items():
                    self.save(n, value)
                spoil()
                result = self.check()
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertIn(message, result.stderr)

    def test_plan_rows_take_seven_puzzles(self):
        path = os.path.join(self.assets, "LevelData.xml")
        with open(path, encoding="utf-8") as f:
            text = f.read()
        with open(path, "w", encoding="utf-8") as f:
            f.write(text.replace('<Levelnfo Level="100" Wins="6" Section1="0"', '<Levelnfo Level="100" Wins="6" Section1="1"'))
        result = self.check()
        self.assertEqual(result.returncode, 1)
        self.assertIn("level 100 takes [1, 1, 1, 2, 3], not 7 puzzles", result.stderr)
        # (the row as written, the row planted, what the checker says)
        cases = [
            ('<Levelnfo Level="7" Wins="0"', '<Levelnfo Level="7" Wins="none"', "lacks a number"),
            ('<Levelnfo Level="7" ', '<Levelnfo Level="6" ', "levels are not 1 to 100 once each"),
        ]
        for old, new, message in cases:
            with self.subTest(message):
                self.assertEqual(text.count(old), 1, old)
                with open(path, "w", encoding="utf-8") as f:
                    f.write(text.replace(old, new))
                result = self.check()
                self.assertEqual(result.returncode, 1)
                self.assertIn(message, result.stderr)

    def test_partial_file_must_be_last(self):
        records = self.load("HindiData1.json")
        self.save("HindiData1.json", records[:99])
        result = self.check()
        self.assertEqual(result.returncode, 1)
        self.assertIn("HindiData1.json holds 99 records", result.stderr)


if __name__ == "__main__":
    unittest.main()

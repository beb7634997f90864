"""Tests of the Quilo part of scripts/check-puzzles: the packaged files of a
language pass, and each kind of damage the game's loader could not play is
reported."""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "scripts", "puzzles"))

import quilocheck  # noqa: E402

MAKE = os.path.join(ROOT, "scripts", "make-quilo-puzzles")
CHECK = os.path.join(ROOT, "scripts", "check-puzzles")


def run(cmd):
    return subprocess.run([sys.executable] + cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          universal_newlines=True)


class QuiloPuzzleFilesTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()
        made = run([MAKE, "--assets", self.dir, "--quiet"])
        self.assertEqual(made.returncode, 0, made.stderr)
        self.path = os.path.join(self.dir, "Quilo_LevelData", "F_Hindi_1.json")

    def tearDown(self):
        shutil.rmtree(self.dir)

    def check(self):
        return run([CHECK, "--assets", self.dir, "--no-dictionary", "--quilo-only", "HINDI"])

    def edit(self, change):
        with open(self.path, encoding="utf-8") as f:
            data = json.load(f)
        data = change(data) or data
        with open(self.path, "w", encoding="utf-8") as f:
            json.dump(data, f, ensure_ascii=False)

    def test_made_files_pass(self):
        result = self.check()
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_damage_is_reported(self):
        def three_units(d):
            d[10]["Words"][0] = "क,म,ल"

        def not_anagram(d):
            d[11]["Words"].append("क,म,ल,रा")

        def missing_entry(d):
            d.pop()

        def bad_id(d):
            d[3]["GameId"] = "4"

        def not_units(d):
            d[5]["Words"][0] = "न,ा,रि,यल"

        def no_language(d):
            d[2]["Language"] = None

        def words_not_texts(d):
            d[4]["Words"] = "क,म,ल,रा"

        def entry_not_object(d):
            d[6] = ["क,म,ल,रा"]

        def not_array(d):
            return {"puzzles": d}

        def unlisted(d):
            # Four units that spell no word a player means.
            d[7]["Words"] = ["क,म,ल,रा", "रा,ल,म,क"]

        cases = [(three_units, "not 4"), (not_anagram, "not an anagram"), (missing_entry, "table says"),
                 (bad_id, "GameId"), (not_units, "letter units"), (no_language, "entry 3: no Language text"),
                 (words_not_texts, "entry 5: Words is not a list of texts"), (entry_not_object, "entry 7: not an object"),
                 (not_array, "not an array"), (unlisted, "entry 8: रालमक is not on words/HINDI.txt")]
        for change, fault in cases:
            with self.subTest(fault=fault):
                self.setUp()
                self.edit(change)
                result = self.check()
                self.assertEqual(result.returncode, 1)
                self.assertIn(fault, result.stderr)

    def test_punjabi_plays_only_its_reviewed_words(self):
        # PUNJABI has Quilo and nothing else: its file is checked against its
        # list as the word-hunt languages' are.
        self.path = os.path.join(self.dir, "Quilo_LevelData", "F_Punjabi_1.json")
        check = lambda: run([CHECK, "--assets", self.dir, "--no-dictionary", "--quilo-only", "PUNJABI"])
        result = check()
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertIn("PUNJABI", result.stdout)

        def unlisted(d):
            d[0]["Words"] = ["ਪ,ਤ,ਲ,ਬ"]

        self.edit(unlisted)
        result = check()
        self.assertEqual(result.returncode, 1)
        self.assertIn("is not on words/PUNJABI.txt", result.stderr)

    def test_a_language_the_game_table_lacks_or_counts_too_few_for_a_match_fails(self):
        faults = quilocheck.check_language("HINDI", self.dir, {}, False)[0]
        self.assertEqual(faults, ["HINDI has no row in the game's language table"])
        stem, count = quilocheck.language_table()["HINDI"]
        faults = quilocheck.check_language("HINDI", self.dir, {"HINDI": (stem, 20)}, False)[0]
        self.assertIn("%d entries, the game's table says 20" % count, faults)
        self.assertIn("the match plan can draw ids the data lacks (1)", faults)

    def test_every_plan_id_lies_in_the_data(self):
        for count in (500, 470, 214, 25):
            ids = quilocheck.plan_ids(count)
            self.assertLessEqual(max(ids), count)
            self.assertEqual(min(ids), 1)


if __name__ == "__main__":
    unittest.main()

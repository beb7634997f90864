"""The layer order of cmake/Layers.cmake holds for includes: the tree has no
include from a layer to one above or beside it, and an include planted where
it runs upward or sideways is found. Run by CTest (layer_includes) with the
build tree's table in ZUZE_LAYERS."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
CHECK = os.path.join(ROOT, "scripts", "check-layers")
LAYERS = os.environ.get("ZUZE_LAYERS", os.path.join(ROOT, "build", "layers.txt"))


def run_check(root, layers=LAYERS):
    return subprocess.run([sys.executable, "-S", CHECK, layers, root], capture_output=True, text=True, timeout=120)


def first_header(folder):
    for here, dirs, files in os.walk(os.path.join(ROOT, folder)):
        dirs.sort()
        for f in sorted(files):
            if f.endswith(".h"):
                return os.path.relpath(os.path.join(here, f), ROOT)
    raise AssertionError("no header under " + folder)


class LayerIncludesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if not os.path.isfile(LAYERS):
            raise unittest.SkipTest("no layer table at %s (configure the build first)" % LAYERS)

    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="zuze-layers-test-")

    def tearDown(self):
        shutil.rmtree(self.dir)

    def planted(self, folder, text):
        """The tree seen through links, with one more file in `folder`."""
        root = os.path.join(self.dir, "tree")
        shutil.rmtree(root, ignore_errors=True)
        os.makedirs(root)
        parts = folder.split("/")
        for name in os.listdir(ROOT):
            if name != parts[0] and name != ".git":
                os.symlink(os.path.join(ROOT, name), os.path.join(root, name))
        # The planted folder and those above it are real; what they hold is linked.
        for depth in range(1, len(parts) + 1):
            real = os.path.join(root, *parts[:depth])
            os.makedirs(real, exist_ok=True)
            source = os.path.join(ROOT, *parts[:depth])
            for name in os.listdir(source):
                if depth < len(parts) and name == parts[depth]:
                    continue
                os.symlink(os.path.join(source, name), os.path.join(real, name))
        with open(os.path.join(root, folder, "Planted.h"), "w") as f:
            f.write("#pragma once\n" + text)
        return root

    def test_no_include_of_the_tree_runs_upward_or_sideways(self):
        done = run_check(ROOT)
        self.assertEqual(done.returncode, 0, done.stdout + done.stderr)

    def test_a_planted_include_that_runs_upward_or_sideways_is_found(self):
        cases = [
            ("base", first_header("hub"), "zuze_hub"),
            ("platform", first_header("common"), "zuze_common"),
            ("popups", first_header("games/wordhunt"), "zuze_games_wordhunt"),
            ("games/shared_word", first_header("games/quilo"), "zuze_games_quilo"),
            ("games/quilo", first_header("games/ludo"), "zuze_games_ludo"),
            ("engine/base", first_header("engine/render"), "zuze_render"),
            ("common", "tests/support/EngineTest.h", "a program's file"),
        ]
        for folder, include, named in cases:
            with self.subTest(folder=folder, include=include):
                root = self.planted(folder, '#include "%s"\n' % include)
                done = run_check(root)
                self.assertEqual(done.returncode, 1, done.stdout + done.stderr)
                found = [l for l in done.stdout.splitlines() if l.startswith(folder + "/Planted.h:2:")]
                self.assertEqual(len(found), 1, done.stdout)
                self.assertIn(include, found[0])
                self.assertIn(named, found[0])
                # Nothing else of the tree is blamed.
                self.assertEqual(len([l for l in done.stdout.splitlines() if ".h:" in l or ".cpp:" in l]), 1,
                                 done.stdout)

    def test_an_include_down_or_in_its_own_layer_passes(self):
        cases = [
            ("hub", first_header("base")),
            ("games/snakes", first_header("games/shared_board")),
            ("games/wordhunt/progression", first_header("games/wordhunt")),
            ("app", first_header("engine/base")),
        ]
        for folder, include in cases:
            with self.subTest(folder=folder, include=include):
                done = run_check(self.planted(folder, '#include "%s"\n' % include))
                self.assertEqual(done.returncode, 0, done.stdout + done.stderr)


if __name__ == "__main__":
    unittest.main()

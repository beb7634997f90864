"""Tests of scripts/make-art on a small art set, and of scripts/generate's
up-to-date checks on stand-in generators."""

import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import unittest
import zlib

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
MAKE_ART = os.path.join(ROOT, "scripts", "make-art")

BUTTON = """<svg xmlns="http://www.w3.org/2000/svg" width="{{w}}" height="{{h}}" viewBox="0 0 {{w}} {{h}}">
  <rect x="0" y="0" width="{{w}}" height="{{h}}" fill="#000000"/>
  <rect x="{{w*0.1}}" y="{{h*0.1 + (h*0.1 if pressed else 0)}}" width="{{w*0.8}}" height="{{h*0.7}}" fill="{{face}}"/>
</svg>
"""


def pixels(path):
    """(width, height, rows of RGBA tuples) of an 8-bit RGB or RGBA PNG as
    rsvg-convert writes it."""
    with open(path, "rb") as f:
        data = f.read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    pos, idat, width, height, n = 8, b"", 0, 0, 4
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colour in (2, 6)
            n = 4 if colour == 6 else 3
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw, stride, rows, prev = zlib.decompress(idat), width * n, [], bytearray(width * n)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - n] if i >= n else 0
            b, c = prev[i], prev[i - n] if i >= n else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x * n:x * n + n]) + ((255,) if n == 3 else ()) for x in range(width)])
        prev = line
    return width, height, rows


@unittest.skipUnless(shutil.which("rsvg-convert"), "rsvg-convert is not installed")
class MakeArtTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="make-art-test-")
        self.assets = os.path.join(self.dir, "assets")
        os.makedirs(os.path.join(self.assets, "art"))
        self.write("art/button.svg", BUTTON)
        self.write("placeholders.tsv", "# sizes\nui/Red_N.png\t40\t20\tff0000ff\nui/Red_P.png\t40\t20\n"
                                       "Green.png\t60\t30\nUnused.png\t5\t5\n")
        self.write("art/art.tsv", "# art\nui/Red_N.png\tbutton.svg\tface=#ff0000 pressed=0\n"
                                  "ui/Red_P.png\tbutton.svg\tface=#ff0000 pressed=1\n"
                                  "Green.png\tbutton.svg\tface=#00ff00 pressed=0\n")

    def tearDown(self):
        shutil.rmtree(self.dir)

    def write(self, name, text):
        with open(os.path.join(self.assets, name), "w") as f:
            f.write(text)

    def run_art(self, *extra):
        return subprocess.run([sys.executable, MAKE_ART, "--quiet", "--assets", self.assets] + list(extra),
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, universal_newlines=True)

    def picture(self, name):
        return os.path.join(self.assets, name)

    def test_a_family_renders_at_the_table_sizes_with_its_parameters(self):
        result = self.run_art()
        self.assertEqual(result.returncode, 0, result.stderr)
        w, h, red = pixels(self.picture("ui/Red_N.png"))
        self.assertEqual((w, h), (40, 20))
        self.assertEqual(red[0][0], (0, 0, 0, 255))
        self.assertEqual(red[5][20], (255, 0, 0, 255))
        # Pressed, the face sits lower: its top row is dark where the
        # normal one is already red.
        _, _, pressed = pixels(self.picture("ui/Red_P.png"))
        self.assertEqual(pressed[3][20], (0, 0, 0, 255))
        self.assertEqual(pressed[6][20], (255, 0, 0, 255))
        w, h, green = pixels(self.picture("Green.png"))
        self.assertEqual((w, h, green[15][30]), (60, 30, (0, 255, 0, 255)))
        self.assertFalse(os.path.exists(self.picture("Unused.png")), "only the art table's pictures are drawn")

    def test_reruns_render_only_what_changed_and_always_the_same_bytes(self):
        self.assertEqual(self.run_art().returncode, 0)
        with open(self.picture("Green.png"), "rb") as f:
            first = f.read()
        times = {n: os.stat(self.picture(n)).st_mtime_ns for n in ("ui/Red_N.png", "Green.png")}
        time.sleep(0.01)
        self.assertEqual(self.run_art().returncode, 0)
        for name, t in times.items():
            self.assertEqual(os.stat(self.picture(name)).st_mtime_ns, t, name)
        # A parameter edited: that picture only.
        self.write("art/art.tsv", "ui/Red_N.png\tbutton.svg\tface=#ff0000 pressed=0\n"
                                  "ui/Red_P.png\tbutton.svg\tface=#ff0000 pressed=1\n"
                                  "Green.png\tbutton.svg\tface=#0000ff pressed=0\n")
        self.assertEqual(self.run_art().returncode, 0)
        self.assertEqual(os.stat(self.picture("ui/Red_N.png")).st_mtime_ns, times["ui/Red_N.png"])
        self.assertEqual(pixels(self.picture("Green.png"))[2][15][30], (0, 0, 255, 255))
        # A picture replaced behind its back (say by a stand-in) is drawn
        # again although its sources did not change.
        with open(self.picture("ui/Red_N.png"), "wb") as f:
            f.write(b"not a picture")
        self.assertEqual(self.run_art().returncode, 0)
        self.assertEqual(pixels(self.picture("ui/Red_N.png"))[0], 40)
        self.write("art/art.tsv", "Green.png\tbutton.svg\tface=#00ff00 pressed=0\n")
        self.assertEqual(self.run_art("--force").returncode, 0)
        with open(self.picture("Green.png"), "rb") as f:
            self.assertEqual(f.read(), first)

    def test_bad_rows_and_expressions_are_errors_that_run_nothing(self):
        self.write("art/evil.svg", '<svg width="{{w}}" height="{{__import__(\'os\').system(\'touch pwned\')}}"/>')
        self.write("art/art.tsv", "Green.png\tevil.svg\n"
                                  "NoSize.png\tbutton.svg\tface=#000000 pressed=0\n"
                                  "../Escape.png\tbutton.svg\n"
                                  "ui/Red_N.png\tbutton.svg\tface=#ff0000\n"
                                  "ui/Red_P.png\tmissing.svg\n")
        result = self.run_art()
        self.assertNotEqual(result.returncode, 0)
        for said in ("Green.png (evil.svg)", "NoSize.png: not in the size table", "relative", "unknown name 'pressed'",
                     "missing.svg"):
            self.assertIn(said, result.stderr)
        self.assertFalse(os.path.exists(os.path.join(self.assets, "pwned")))
        self.assertFalse(os.path.exists(os.path.join(self.dir, "Escape.png")))


class GenerateTest(unittest.TestCase):
    """scripts/generate in a copy of the repository's scripts whose
    generators are stand-ins that count their runs."""

    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="generate-test-")
        scripts = os.path.join(self.root, "scripts")
        os.makedirs(os.path.join(scripts, "puzzles"))
        os.makedirs(os.path.join(self.root, "assets", "LevelData", "Progression"))
        shutil.copy(os.path.join(ROOT, "scripts", "generate"), scripts)
        for name in ("make-art", "make-placeholders", "make-sounds", "make-puzzles", "make-wordconnect",
                     "make-quilo-puzzles", "make-quiz"):
            self.stub(name)
        self.write("scripts/puzzles/hindi.txt", "clue | word\n")
        self.write("assets/LevelData/Progression/Regions.json", "[]")

    def tearDown(self):
        shutil.rmtree(self.root)

    def write(self, name, text):
        path = os.path.join(self.root, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(text)

    def append(self, name, text):
        with open(os.path.join(self.root, name), "a") as f:
            f.write(text)

    def stub(self, name):
        # Appends its name to a log and writes one output.
        out = {"make-puzzles": "assets/LevelData/HindiData1.json",
               "make-wordconnect": "assets/wordConnect/content/Levels_ENGLISH.json",
               "make-quilo-puzzles": "assets/Quilo_LevelData/F_Hindi_1.json",
               "make-quiz": "assets/QZ_leveldata/Q_Hindi_1.json",
               "make-sounds": "assets/Sound/sfx_button_click.mp3"}.get(name, "assets/Tile.png")
        self.write("scripts/" + name, "#!/bin/sh\necho %s >> runs.log\nmkdir -p $(dirname %s)\n"
                                      "[ -f %s ] || echo x > %s\n" % (name, out, out, out))
        os.chmod(os.path.join(self.root, "scripts", name), 0o755)

    def generate(self, *steps):
        return subprocess.run([sys.executable, os.path.join(self.root, "scripts", "generate")] + list(steps),
                              cwd=self.root, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                              universal_newlines=True)

    def runs(self):
        try:
            with open(os.path.join(self.root, "runs.log")) as f:
                return f.read().split()
        except OSError:
            return []

    def test_a_step_runs_again_only_when_its_inputs_or_outputs_changed(self):
        self.assertEqual(self.generate().returncode, 0)
        self.assertEqual(self.runs(), ["make-art", "make-placeholders", "make-sounds", "make-puzzles",
                                       "make-wordconnect", "make-quilo-puzzles", "make-quiz"])
        self.assertEqual(self.generate().returncode, 0)
        self.assertEqual(len(self.runs()), 7, "nothing changed: nothing runs")

        cases = [
            ("a table added to an input folder", lambda: self.write("scripts/puzzles/tamil.txt", "x | y\n"),
             ["make-puzzles", "make-wordconnect"]),
            ("the generator edited", lambda: self.append("scripts/make-puzzles", "# edited\n"), ["make-puzzles"]),
            ("an art source edited", lambda: self.write("assets/art/button.svg", "<svg/>"),
             ["make-art", "make-placeholders"]),
            ("a sound recipe edited", lambda: self.write("assets/sound/click.sound", "kind tap\n"), ["make-sounds"]),
            ("a sound deleted", lambda: os.unlink(os.path.join(self.root, "assets/Sound/sfx_button_click.mp3")),
             ["make-sounds"]),
            ("an output deleted", lambda: os.unlink(os.path.join(self.root, "assets/LevelData/HindiData1.json")),
             ["make-puzzles"]),
            ("a quiz table edited", lambda: self.write("scripts/quiz/hindi.tsv", "q\ta\tb\tc\td\n"), ["make-quiz"]),
        ]
        for what, change, expected in cases:
            with self.subTest(what):
                before = len(self.runs())
                change()
                self.assertEqual(self.generate().returncode, 0)
                self.assertEqual(self.runs()[before:], expected)
        before = len(self.runs())
        self.assertEqual(self.generate("puzzles").returncode, 0)
        self.assertEqual(self.runs()[before:], [])

    def test_a_failed_step_runs_again_next_time_and_an_unknown_step_is_refused(self):
        self.write("scripts/make-puzzles", "#!/bin/sh\necho make-puzzles >> runs.log\nexit 3\n")
        self.assertEqual(self.generate("puzzles").returncode, 3)
        self.assertEqual(self.generate("puzzles").returncode, 3)
        self.assertEqual(self.runs(), ["make-puzzles", "make-puzzles"])
        result = self.generate("nonsense")
        self.assertEqual(result.returncode, 2)
        self.assertIn("unknown step", result.stderr)


if __name__ == "__main__":
    unittest.main()

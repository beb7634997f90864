"""Tests of scripts/make-sounds on a small sound set: what it writes, what
it leaves alone, what it refuses, and the sound set's own recipes."""

import math
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
MAKE_SOUNDS = os.path.join(ROOT, "scripts", "make-sounds")
RATE = 44100


def lame_samples(path):
    """The samples a gapless decoder plays of a LAME-encoded MP3: the
    frames of its Info tag, less the encoder's delay and padding."""
    with open(path, "rb") as f:
        data = f.read()
    pos = data.find(b"Info")
    assert 0 < pos < 64, "no Info tag"
    flags = int.from_bytes(data[pos + 4:pos + 8], "big")
    assert flags & 1, "no frame count"
    frames = int.from_bytes(data[pos + 8:pos + 12], "big")
    at = pos + 8 + 4 * bool(flags & 1) + 4 * bool(flags & 2) + 100 * bool(flags & 4) + 4 * bool(flags & 8)
    assert data[at:at + 4] == b"LAME", "no LAME extension"
    packed = int.from_bytes(data[at + 21:at + 24], "big")
    delay, padding = packed >> 12, packed & 0xFFF
    return frames * 1152 - delay - padding


def decoded_level(path, work):
    """(RMS, peak) in dBFS of what a gapless decoder plays of an MP3, as sox
    measures it."""
    out = os.path.join(work, "level.wav")
    subprocess.run(["lame", "--decode", "--quiet", path, out], check=True)
    stats = subprocess.run(["sox", out, "-n", "stats"], capture_output=True, text=True, check=True)
    values = {}
    for line in stats.stderr.splitlines():
        fields = line.split()
        if len(fields) >= 4 and fields[:3] in (["RMS", "lev", "dB"], ["Pk", "lev", "dB"]):
            values[fields[0]] = float(fields[3])
    return values["RMS"], values["Pk"]


# The set's levels, in dBFS: every effect's RMS, the clock loops' under it,
# and the highest peak any file may have.
EFFECT_LOUDNESS = -20.0
LOOP_LOUDNESS = -36.0
HIGHEST_PEAK = -1.0


def peak_and_rms(path):
    out = subprocess.run(["sox", path, "-n", "stat"], capture_output=True, text=True, check=True)
    values = {}
    for line in out.stderr.splitlines():
        name, _, value = line.partition(":")
        values[name.strip()] = value.strip()
    return float(values["Maximum amplitude"]), float(values["RMS     amplitude"])


@unittest.skipUnless(shutil.which("sox") and shutil.which("lame"), "sox and lame are not installed")
class MakeSoundsTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="make-sounds-test-")
        self.assets = os.path.join(self.dir, "assets")
        os.makedirs(os.path.join(self.assets, "sound"))
        self.write("sound/stand-in.sound", "kind tap\nnote 0 soft A5 0.08 -6\n")
        self.write("sound/tap.sound", "# a tap\nkind tap\nnote 0 wood A6 0.05\nnote 0.02 pop F#6 0.04 -8\n")
        self.write("sound/loop.sound", "kind loop 1.0\nnote 0 wood E6 0.04\nnote 0.5 wood B5 0.04 -4\n")
        self.write("sound/cue.sound", "kind cue\nnote 0 bell C6 0.3\nnote 0.2 air 2000 0.4 -6\nnote 0.3 chip G5>C6 0.2\n")
        self.write("sound/sounds.tsv", "# sounds\nSound/tap.mp3\ttap.sound\nSound/loop.mp3\tloop.sound\n"
                                       "CUE.mp3\tcue.sound\nSound/later.mp3\n")

    def tearDown(self):
        shutil.rmtree(self.dir)

    def write(self, name, text):
        with open(os.path.join(self.assets, name), "w") as f:
            f.write(text)

    def path(self, name):
        return os.path.join(self.assets, name)

    def make(self, *extra):
        return subprocess.run([sys.executable, "-S", MAKE_SOUNDS, "--assets", self.assets, "-q"] + list(extra),
                              capture_output=True, text=True)

    def read(self, name):
        with open(self.path(name), "rb") as f:
            return f.read()

    def test_every_row_is_written_and_the_same_bytes_on_every_run(self):
        self.assertEqual(self.make().returncode, 0)
        first = {n: self.read(n) for n in ("Sound/tap.mp3", "Sound/loop.mp3", "CUE.mp3", "Sound/later.mp3")}
        for name, data in first.items():
            self.assertTrue(data.startswith(b"\xff\xfb"), name)
        self.assertEqual(self.make("--force").returncode, 0)
        for name, data in first.items():
            self.assertEqual(self.read(name), data, name)

    def test_a_row_without_a_recipe_is_stood_in_for_and_listed(self):
        self.assertEqual(self.make().returncode, 0)
        with open(self.path(".missing-sounds")) as f:
            self.assertEqual(f.read(), "Sound/later.mp3\n")
        peak, _ = peak_and_rms(self.path("Sound/later.mp3"))
        self.assertGreater(peak, 0.1)
        # Once it has a recipe it is made from it and no longer listed.
        self.write("sound/sounds.tsv", "Sound/tap.mp3\ttap.sound\nSound/later.mp3\tcue.sound\n")
        self.assertEqual(self.make().returncode, 0)
        with open(self.path(".missing-sounds")) as f:
            self.assertEqual(f.read(), "")
        self.assertEqual(self.read("Sound/later.mp3"), self.read("CUE.mp3"))

    def test_only_a_changed_recipe_or_a_replaced_file_is_made_again(self):
        self.assertEqual(self.make().returncode, 0)
        times = {n: os.stat(self.path(n)).st_mtime_ns for n in ("Sound/tap.mp3", "Sound/loop.mp3", "CUE.mp3")}
        self.write("sound/tap.sound", "kind tap\nnote 0 wood G6 0.05\n")
        with open(self.path("CUE.mp3"), "wb") as f:
            f.write(b"not a sound")
        self.assertEqual(self.make().returncode, 0)
        self.assertNotEqual(os.stat(self.path("Sound/tap.mp3")).st_mtime_ns, times["Sound/tap.mp3"])
        self.assertEqual(os.stat(self.path("Sound/loop.mp3")).st_mtime_ns, times["Sound/loop.mp3"])
        self.assertTrue(self.read("CUE.mp3").startswith(b"\xff\xfb"))

    def test_a_loop_is_exactly_its_length(self):
        self.assertEqual(self.make().returncode, 0)
        self.assertEqual(lame_samples(self.path("Sound/loop.mp3")), RATE)
        # A loop whose notes end well short of a sample count still comes
        # out exactly that long.
        self.write("sound/loop.sound", "kind loop 0.3333\nnote 0 wood E6 0.04\n")
        self.assertEqual(self.make().returncode, 0)
        self.assertEqual(lame_samples(self.path("Sound/loop.mp3")), round(0.3333 * RATE))

    def test_bad_recipes_are_refused_and_the_others_still_made(self):
        cases = [
            ("a tap that runs past half a second", "kind tap\nnote 0 wood A5 0.3\nnote 0.3 wood A5 0.2\n",
             "not before 0.5"),
            ("a loop note past the loop's end", "kind loop 0.5\nnote 0.4 wood A5 0.2\n", "past the loop's end"),
            ("a tick that rings on past a tap", "kind tick 1.0\nnote 0 wood A5 0.6\n", "a tick ends at"),
            ("a tick that rings into the next", "kind tick 0.1\nnote 0 wood A5 0.2\n", "past the next"),
            ("a timbre outside the palette", "kind tap\nnote 0 violin A5 0.1\n", "no timbre"),
            ("a pitch that is no note", "kind tap\nnote 0 wood H5 0.1\n", "no pitch"),
            ("a pitch out of hearing", "kind tap\nnote 0 wood 40000 0.1\n", "out of hearing"),
            ("no kind", "note 0 wood A5 0.1\n", "no kind"),
            ("no note", "kind cue\n", "no note"),
            ("a level above the mix", "kind tap\nnote 0 wood A5 0.1 6\n", "0 to -40 dB"),
            ("a missing field", "kind tap\nnote 0 wood A5\n", "note START"),
            # At the set's loudness its two clicks would be flattened.
            ("two knocks a second apart", "kind cue\nnote 0 wood A5 0.02\nnote 1.2 wood A5 0.02\n",
             "more body"),
        ]
        for what, recipe, said in cases:
            with self.subTest(what):
                self.write("sound/bad.sound", recipe)
                self.write("sound/sounds.tsv", "Sound/tap.mp3\ttap.sound\nSound/bad.mp3\tbad.sound\n")
                out = self.make("--force")
                self.assertEqual(out.returncode, 1)
                self.assertIn("Sound/bad.mp3", out.stderr)
                self.assertIn(said, out.stderr)
                self.assertTrue(os.path.isfile(self.path("Sound/tap.mp3")))
                self.assertFalse(os.path.exists(self.path("Sound/bad.mp3")))

    def test_sounds_of_every_shape_come_out_at_one_loudness_under_the_ceiling(self):
        shapes = {
            "Sound/tap.mp3": "kind tap\nnote 0 wood A6 0.05\nnote 0.02 pop F#6 0.04 -8\n",
            "CUE.mp3": "kind cue\nnote 0 bell C6 0.3\nnote 0.2 air 2000 0.4 -6\nnote 0.3 chip G5>C6 0.2\n",
            # A held square: its peak is hardly over its body.
            "Sound/square.mp3": "kind cue\nnote 0 chip C4 0.8\n",
            # Two sharp knocks: their peaks stand far above their body, so
            # they are limited to reach the loudness.
            "Sound/knock.mp3": "kind tap\nnote 0 wood D4 0.08\nnote 0.1 wood C4 0.1 -2\n",
            "Sound/quiet.mp3": "kind tap\nnote 0 soft A4 0.2 -40\n",
            # A clock's one knock a second.
            "Sound/tick.mp3": "kind tick 1.0\nnote 0 wood G6 0.05\n",
        }
        table = "Sound/loop.mp3\tloop.sound\n"
        for n, (name, recipe) in enumerate(shapes.items()):
            self.write("sound/shape%d.sound" % n, recipe)
            table += "%s\tshape%d.sound\n" % (name, n)
        self.write("sound/sounds.tsv", table)
        out = self.make()
        self.assertEqual(out.returncode, 0, out.stderr)
        for name in list(shapes) + ["Sound/loop.mp3"]:
            with self.subTest(name):
                rms, peak = decoded_level(self.path(name), self.dir)
                if name == "Sound/tick.mp3":
                    # One knock a second, as loud over its second as the loop.
                    rms += 10 * math.log10(lame_samples(self.path(name)) / RATE)
                clock = name in ("Sound/loop.mp3", "Sound/tick.mp3")
                self.assertAlmostEqual(rms, LOOP_LOUDNESS if clock else EFFECT_LOUDNESS, delta=1.0)
                self.assertLess(peak, HIGHEST_PEAK)

    def test_bad_table_rows_are_refused(self):
        cases = [
            ("a path out of the assets", "../out.mp3\ttap.sound\n", "not a relative .mp3 path"),
            ("another format", "Sound/tap.wav\ttap.sound\n", "not a relative .mp3 path"),
            ("a sound listed twice", "Sound/tap.mp3\ttap.sound\nSound/tap.mp3\tcue.sound\n", "listed twice"),
            ("a recipe that is not there", "Sound/tap.mp3\tgone.sound\n", "does not exist"),
        ]
        for what, table, said in cases:
            with self.subTest(what):
                self.write("sound/sounds.tsv", table)
                out = self.make()
                self.assertEqual(out.returncode, 1)
                self.assertIn(said, out.stderr)
                self.assertFalse(os.path.exists(os.path.join(self.dir, "out.mp3")))


@unittest.skipUnless(shutil.which("sox") and shutil.which("lame"), "sox and lame are not installed")
class SoundSetTest(unittest.TestCase):
    """The set the screens play, rendered from the repository's recipes."""

    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.mkdtemp(prefix="sound-set-test-")
        cls.assets = os.path.join(cls.dir, "assets")
        shutil.copytree(os.path.join(ROOT, "assets", "sound"), os.path.join(cls.assets, "sound"))
        out = subprocess.run([sys.executable, "-S", MAKE_SOUNDS, "--assets", cls.assets, "-q"],
                             capture_output=True, text=True)
        assert out.returncode == 0, out.stderr
        cls.rows = []
        with open(os.path.join(cls.assets, "sound", "sounds.tsv")) as f:
            for line in f:
                if line.strip() and not line.startswith("#"):
                    sound, _, recipe = line.rstrip("\n").partition("\t")
                    with open(os.path.join(cls.assets, "sound", recipe)) as r:
                        kind = [l.split() for l in r if l.startswith("kind")][0]
                    cls.rows.append((sound, kind))

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.dir)

    def test_every_sound_has_its_recipe(self):
        with open(os.path.join(self.assets, ".missing-sounds")) as f:
            self.assertEqual(f.read(), "")

    def test_taps_are_short_loops_exact_and_every_sound_at_the_sets_loudness(self):
        for sound, kind in self.rows:
            with self.subTest(sound):
                path = os.path.join(self.assets, sound)
                samples = lame_samples(path)
                if kind[1] in ("tap", "tick"):
                    self.assertLess(samples, RATE // 2)
                elif kind[1] == "loop":
                    self.assertEqual(samples, round(float(kind[2]) * RATE))
                rms, peak = decoded_level(path, self.dir)
                if kind[1] == "tick":
                    # Heard once a period: measured over it, as a loop is.
                    rms += 10 * math.log10(samples / (float(kind[2]) * RATE))
                # One loudness, whatever the shape: every effect within 3 dB
                # of the set's, the clocks at least 10 dB under it, no file
                # near full scale.
                if kind[1] in ("loop", "tick"):
                    self.assertLessEqual(rms, EFFECT_LOUDNESS - 10.0)
                    self.assertAlmostEqual(rms, LOOP_LOUDNESS, delta=3.0)
                else:
                    self.assertAlmostEqual(rms, EFFECT_LOUDNESS, delta=3.0)
                self.assertLess(peak, HIGHEST_PEAK)

    def test_loops_join_without_a_click(self):
        import array
        import wave
        loops = [(sound, kind) for sound, kind in self.rows if kind[1] == "loop"]
        self.assertTrue(loops)
        for sound, kind in loops:
            with self.subTest(sound):
                out = os.path.join(self.dir, "decoded.wav")
                subprocess.run(["lame", "--decode", "--quiet", os.path.join(self.assets, sound), out], check=True)
                with wave.open(out) as w:
                    self.assertEqual(w.getsampwidth(), 2)
                    samples = array.array("h", w.readframes(w.getnframes()))
                # The decoder drops the encoder's delay and padding: the
                # samples are the loop, from its first to its last.
                self.assertEqual(len(samples), round(float(kind[2]) * RATE))
                peak = max(abs(x) for x in samples)
                # Where the last sample runs into the first again, the two
                # are near silence and near each other: no step to click.
                self.assertLess(abs(samples[-1]), peak * 0.02)
                self.assertLess(abs(samples[0]), peak * 0.02)
                self.assertLess(abs(samples[-1] - samples[0]), peak * 0.02)


if __name__ == "__main__":
    unittest.main()

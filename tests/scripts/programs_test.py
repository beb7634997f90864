"""Every program of the build tree (the host, the tests, the benchmarks, the
fuzz targets) runs on the one shared game library: it loads libzuze_game.so
and holds no copy of the library's own code. A program that linked a layer
statically as well would keep a second engine, a second Director and a second
store of its own beside the library's, and put one more copy of the whole
library on disk. Run by CTest (programs_share_the_game_library) with the
list of programs in ZUZE_PROGRAMS and the library in ZUZE_GAME_LIBRARY."""

import os
import shutil
import subprocess
import tempfile
import unittest

PROGRAMS = os.environ.get("ZUZE_PROGRAMS", "")
LIBRARY = os.environ.get("ZUZE_GAME_LIBRARY", "")


def needed(path):
    out = subprocess.run(["readelf", "-d", path], capture_output=True, text=True, check=True).stdout
    return {line.split("[", 1)[1].split("]", 1)[0] for line in out.splitlines() if "(NEEDED)" in line}


def strong_code(path):
    """The functions a file defines for itself: inline and template code,
    which every user may hold, is weak and left out."""
    out = subprocess.run(["nm", "--defined-only", "--format=posix", path],
                         capture_output=True, text=True, check=True).stdout
    names = set()
    for line in out.splitlines():
        parts = line.split()
        if len(parts) >= 2 and parts[1] == "T":
            names.add(parts[0])
    return names


def copies(program, library_code):
    return sorted(strong_code(program) & library_code)


class ProgramsShareTheGameLibraryTest(unittest.TestCase):
    def test_every_program_loads_the_library_and_holds_none_of_its_code(self):
        if not (os.path.isfile(PROGRAMS) and os.path.isfile(LIBRARY)):
            raise unittest.SkipTest("no program list or library (build the tree first)")
        with open(PROGRAMS, encoding="utf-8") as f:
            programs = [line.strip() for line in f if line.strip()]
        library_code = strong_code(LIBRARY)
        library_name = os.path.basename(LIBRARY)
        checked = 0
        for program in programs:
            if not os.path.isfile(program):
                continue  # not built in this tree (a benchmark switched off)
            checked += 1
            with self.subTest(program=os.path.basename(program)):
                self.assertIn(library_name, needed(program))
                found = copies(program, library_code)
                self.assertEqual(found[:5], [], "%d of the library's functions are copied in" % len(found))
        self.assertTrue(checked, "none of the listed programs is built")

    def test_a_program_with_its_own_copy_of_a_library_function_is_found(self):
        cc = shutil.which("cc")
        if not cc:
            raise unittest.SkipTest("no C compiler")
        d = tempfile.mkdtemp(prefix="zuze-programs-test-")
        self.addCleanup(shutil.rmtree, d)
        with open(os.path.join(d, "lib.c"), "w") as f:
            f.write("int zuze_layer_call(void) { return 1; }\nint zuze_other_call(void) { return 3; }\n")
        with open(os.path.join(d, "main.c"), "w") as f:
            f.write("int zuze_other_call(void);\nint zuze_layer_call(void) { return 2; }\n"
                    "int main(void) { return zuze_layer_call() + zuze_other_call(); }\n")
        lib = os.path.join(d, "liblayer.so")
        exe = os.path.join(d, "program")
        subprocess.run([cc, "-shared", "-fPIC", "-o", lib, os.path.join(d, "lib.c")], check=True)
        subprocess.run([cc, "-o", exe, os.path.join(d, "main.c"), "-L" + d, "-llayer"], check=True)
        self.assertIn("liblayer.so", needed(exe))
        self.assertEqual(copies(exe, strong_code(lib)), ["zuze_layer_call"])


if __name__ == "__main__":
    unittest.main()

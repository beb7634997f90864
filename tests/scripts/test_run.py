"""Tests of scripts/run and scripts/build against a stand-in cmake that records
what it is asked: the run command builds the host alone (its target and what
it links), a build without a target builds every target, and the options
meant for the configuration never reach the build step."""

import os
import shutil
import stat
import subprocess
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))

# cmake: one line of arguments a call, a tab between them.
CMAKE = """#!/bin/sh
first=1
for a in "$@"; do
  if [ $first = 1 ]; then printf '%s' "$a"; first=0; else printf '\\t%s' "$a"; fi
done >> "$CMAKE_LOG"
echo >> "$CMAKE_LOG"
"""

# The set-up step is not under test: it only says it ran.
SETUP = """#!/bin/sh
echo setup >> "$CMAKE_LOG"
"""

# The host as the build would leave it: it records its arguments.
HOST = """#!/bin/sh
echo "host $*" >> "$CMAKE_LOG"
"""


def make_executable(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)
    os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR | stat.S_IXGRP | stat.S_IXOTH)


class RunBuildsTheHostTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="zuze-run-test-")
        self.repo = os.path.join(self.dir, "repo")
        os.makedirs(os.path.join(self.repo, "scripts"))
        for name in ("run", "build", "jobs"):
            shutil.copy(os.path.join(ROOT, "scripts", name), os.path.join(self.repo, "scripts", name))
        make_executable(os.path.join(self.repo, "scripts", "setup"), SETUP)
        self.bin = os.path.join(self.dir, "bin")
        make_executable(os.path.join(self.bin, "cmake"), CMAKE)
        self.log = os.path.join(self.dir, "cmake.log")

    def tearDown(self):
        shutil.rmtree(self.dir)

    def run_script(self, name, *args, host_built=True):
        if host_built:
            make_executable(os.path.join(self.repo, "build", "host", "zuze_host"), HOST)
        env = {
            "PATH": self.bin + ":/usr/bin:/bin",
            "CMAKE_LOG": self.log,
            "HOME": self.dir,
            "ZUZE_JOBS": "3",
        }
        done = subprocess.run(["bash", os.path.join(self.repo, "scripts", name), *args],
                              env=env, capture_output=True, text=True, timeout=60)
        self.assertEqual(done.returncode, 0, done.stderr)
        return done

    def calls(self):
        if not os.path.exists(self.log):
            return []
        with open(self.log) as f:
            return [line.split("\t") for line in f.read().splitlines()]

    def cmake_calls(self):
        configure = [c for c in self.calls() if c[0] == "-S"]
        build = [c for c in self.calls() if c[0] == "--build"]
        return configure, build

    @staticmethod
    def targets(build_call):
        return [build_call[i + 1] for i, a in enumerate(build_call) if a == "--target"]

    def test_run_builds_only_the_host_then_starts_it_with_its_arguments(self):
        self.run_script("run", "--fresh", "--scene", "quest")
        calls = self.calls()
        self.assertEqual(calls[0], ["setup"])
        configure, build = self.cmake_calls()
        self.assertEqual(len(configure), 1)
        # The configuration is the whole project, so scripts/test later
        # builds the tests and benchmarks in the same tree.
        self.assertNotIn("--target", configure[0])
        self.assertFalse([a for a in configure[0] if a.startswith("-DZUZE_")], configure[0])
        self.assertEqual(len(build), 1)
        self.assertEqual(build[0][1], os.path.join(self.repo, "build"))
        self.assertEqual(self.targets(build[0]), ["zuze_host"])
        self.assertEqual(calls[-1], ["host --fresh --scene quest"])

    def test_run_help_neither_sets_up_nor_builds(self):
        self.run_script("run", "--help")
        self.assertEqual(self.calls(), [["host --help"]])

    def test_build_without_a_target_builds_every_target(self):
        self.run_script("build", os.path.join(self.repo, "build-asan"), "-DZUZE_SANITIZE=ON")
        configure, build = self.cmake_calls()
        self.assertEqual(configure[0][:4], ["-S", self.repo, "-B", os.path.join(self.repo, "build-asan")])
        self.assertIn("-DZUZE_SANITIZE=ON", configure[0])
        self.assertEqual(build, [["--build", os.path.join(self.repo, "build-asan"), "-j", "3"]])

    def test_build_targets_go_to_the_build_step_and_options_to_the_configuration(self):
        cases = [
            (["--target", "zuze_host", "-DZUZE_BENCH=OFF"], ["zuze_host"]),
            (["-DZUZE_BENCH=OFF", "--target=zuze_host", "--target", "hub_tests"], ["zuze_host", "hub_tests"]),
        ]
        for args, targets in cases:
            with self.subTest(args=args):
                if os.path.exists(self.log):
                    os.remove(self.log)
                self.run_script("build", *args)
                configure, build = self.cmake_calls()
                self.assertEqual(configure[0][3], os.path.join(self.repo, "build"))
                self.assertIn("-DZUZE_BENCH=OFF", configure[0])
                self.assertFalse([a for a in configure[0] if a.startswith("--target")], configure[0])
                self.assertEqual(self.targets(build[0]), targets)
                self.assertNotIn("-DZUZE_BENCH=OFF", build[0])

    def test_a_target_without_a_name_is_refused_before_anything_is_built(self):
        env = {"PATH": self.bin + ":/usr/bin:/bin", "CMAKE_LOG": self.log, "HOME": self.dir}
        done = subprocess.run(["bash", os.path.join(self.repo, "scripts", "build"), "--target"],
                              env=env, capture_output=True, text=True, timeout=60)
        self.assertNotEqual(done.returncode, 0)
        self.assertIn("--target", done.stderr)
        self.assertEqual(self.calls(), [])


if __name__ == "__main__":
    unittest.main()

"""Tests of scripts/setup's package step, run against stand-ins of dpkg-query
and apt-get that record what they are asked: set-up installs only the
packages that are missing and never upgrades the machine's others."""

import os
import shutil
import stat
import subprocess
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SETUP = os.path.join(ROOT, "scripts", "setup")

# dpkg-query -W -f='${Package} ${Status}\n' PACKAGE...: every package is
# installed but those named in $MISSING, which it knows nothing of.
DPKG_QUERY = """#!/bin/sh
for p in "$@"; do
  case "$p" in -*) continue ;; esac
  case " $MISSING " in
    *" $p "*) echo "dpkg-query: no packages found matching $p" >&2 ;;
    *) echo "$p install ok installed" ;;
  esac
done
"""

# apt-get: one line of arguments a call.
APT_GET = """#!/bin/sh
echo "$*" >> "$APT_LOG"
"""

# The generators that follow the package step are not under test.
PYTHON3 = """#!/bin/sh
exit 0
"""


class SetupPackagesTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="zuze-setup-test-")
        os.makedirs(os.path.join(self.dir, "repo", "scripts"))
        shutil.copy(SETUP, os.path.join(self.dir, "repo", "scripts", "setup"))
        self.bin = os.path.join(self.dir, "bin")
        os.makedirs(self.bin)
        for name, text in (("dpkg-query", DPKG_QUERY), ("apt-get", APT_GET), ("python3", PYTHON3)):
            path = os.path.join(self.bin, name)
            with open(path, "w") as f:
                f.write(text)
            os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR | stat.S_IXGRP | stat.S_IXOTH)
        self.log = os.path.join(self.dir, "apt.log")

    def tearDown(self):
        shutil.rmtree(self.dir)

    def run_setup(self, missing):
        env = {
            "PATH": self.bin + ":/usr/bin:/bin",
            "MISSING": " ".join(missing),
            "APT_LOG": self.log,
            "HOME": self.dir,
        }
        # As root, so that no sudo is asked for.
        script = os.path.join(self.dir, "repo", "scripts", "setup")
        if os.geteuid() != 0:
            self.skipTest("set-up installs as root only")
        done = subprocess.run(["bash", script], env=env, capture_output=True, text=True, timeout=60)
        self.assertEqual(done.returncode, 0, done.stderr)
        if not os.path.exists(self.log):
            return []
        with open(self.log) as f:
            return [line.split() for line in f.read().splitlines()]

    def test_nothing_missing_asks_apt_for_nothing(self):
        self.assertEqual(self.run_setup([]), [])

    def test_only_the_missing_packages_are_installed_and_nothing_upgraded(self):
        calls = self.run_setup(["fonts-lohit-orya", "xdotool"])
        self.assertEqual([c[0] for c in calls if not c[0].startswith("-")], ["update", "install"])
        install = next(c for c in calls if "install" in c)
        self.assertIn("--no-upgrade", install)
        packages = [a for a in install if not a.startswith("-") and a != "install"]
        self.assertEqual(packages, ["fonts-lohit-orya", "xdotool"])
        for call in calls:
            for verb in ("upgrade", "dist-upgrade", "full-upgrade"):
                self.assertNotIn(verb, call)


if __name__ == "__main__":
    unittest.main()

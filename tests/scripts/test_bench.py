"""Tests of scripts/bench: pairing figures with their baseline rows, the table
and the exit status, on small fixed JSON outputs (no real benchmarks)."""

import copy
import io
import importlib.machinery
import importlib.util
import json
import os
import re
import stat
import subprocess
import sys
import tempfile
import textwrap
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "bench")


def load_script():
    loader = importlib.machinery.SourceFileLoader("bench_script", SCRIPT)
    spec = importlib.util.spec_from_loader("bench_script", loader)
    module = importlib.util.module_from_spec(spec)
    loader.exec_module(module)
    return module


bench = load_script()


def row(name, real, cpu=None, unit="ms", label=None, **counters):
    entry = {"name": name, "run_name": name, "run_type": "iteration", "repetitions": 1, "repetition_index": 0,
             "threads": 1, "iterations": 10, "real_time": real, "cpu_time": real if cpu is None else cpu,
             "time_unit": unit}
    if label is not None:
        entry["label"] = label
    entry.update(counters)
    return entry


def output(program, *rows):
    return {"context": {"executable": "/somewhere/build-bench/bench/" + program, "num_cpus": 4},
            "benchmarks": list(rows)}


# Two programs as Google Benchmark writes them: rows with arguments and the
# real-time suffix, a process-CPU row, counters on both sides.
HTTP = output(
    "bench_http",
    row("BM_QueuedPosts/50/512/real_time", 12.0, cpu=1.0, label="baseline=BM_Baseline_RawPostsInTurn", failures=0),
    row("BM_QueuedPosts/50/65536/real_time", 40.0, cpu=3.0, label="baseline=BM_Baseline_RawPostsInTurn", failures=0),
    row("BM_Baseline_RawPostsInTurn/50/512/real_time", 3.0, cpu=2.0, failures=0),
    row("BM_Baseline_RawPostsInTurn/50/65536/real_time", 20.0, cpu=9.0, failures=0),
)
LAUNCH = output(
    "bench_launch",
    row("BM_FirstLaunch/process_time", 90.0, cpu=30.0, label="baseline=BM_Baseline_ReadFiles", syncs=3),
    row("BM_Baseline_ReadFiles/process_time", 11.0, cpu=10.0, syncs=1, bytes=2.5e6),
    row("BM_Frame/500", 100.0, unit="us", label="baseline=BM_Baseline_FlatLoop", nodes=500, per_node=2.0e-7),
    row("BM_Frame/2000", 450.0, unit="us", label="baseline=BM_Baseline_FlatLoop", nodes=2000),
    # Sizes in the other order: pairing goes by arguments, not position.
    row("BM_Baseline_FlatLoop/2000", 90.0, unit="us"),
    row("BM_Baseline_FlatLoop/500", 0.020, unit="ms", per_node=4.0e-08),
)


def rows_of(*documents):
    out = []
    for document in documents:
        out += bench.rows_of(bench.program_of(document, "?"), document)
    return out


def table(*documents):
    pairs, _unused = bench.pair(rows_of(*documents))
    return bench.table_lines(pairs)


class PairingTest(unittest.TestCase):
    def test_each_figure_beside_its_baseline_of_the_same_arguments(self):
        lines = table(HTTP, LAUNCH)
        self.assertEqual(lines[0].split(), ["program", "figure", "time", "baseline", "time", "ratio", "counters"])
        expected = [
            # program, figure, its time, baseline, its time, ratio, counters
            (r"bench_http", r"BM_QueuedPosts/50/512/real_time", r"12\.0 ms",
             r"BM_Baseline_RawPostsInTurn/50/512/real_time", r"3\.00 ms", r"4\.00", r"failures=0 \(baseline 0\)"),
            (r"bench_http", r"BM_QueuedPosts/50/65536/real_time", r"40\.0 ms",
             r"BM_Baseline_RawPostsInTurn/50/65536/real_time", r"20\.0 ms", r"2\.00", r"failures=0 \(baseline 0\)"),
            # Process CPU time on both sides, though the baseline's wall clock differs.
            (r"bench_launch", r"BM_FirstLaunch/process_time", r"30\.0 ms cpu",
             r"BM_Baseline_ReadFiles/process_time", r"10\.0 ms cpu", r"3\.00",
             r"syncs=3 \(baseline 1\), baseline bytes=2\.5M"),
            (r"bench_launch", r"BM_Frame/500", r"100 us", r"BM_Baseline_FlatLoop/500", r"20\.0 us", r"5\.00",
             r"nodes=500, per_node=200n \(baseline 40n\)"),
            (r"bench_launch", r"BM_Frame/2000", r"450 us", r"BM_Baseline_FlatLoop/2000", r"90\.0 us", r"5\.00",
             r"nodes=2000"),
        ]
        self.assertEqual(len(lines), 2 + len(expected), "\n".join(lines))
        for line, cells in zip(lines[2:], expected):
            self.assertRegex(line, r"^" + r"\s+".join(cells) + r"$")

    def test_columns_line_up(self):
        lines = table(HTTP, LAUNCH)
        column = lines[0].index("baseline")
        self.assertEqual({line.index("BM_Baseline_") for line in lines[2:]}, {column}, "\n".join(lines))

    def test_repetitions_take_the_median(self):
        runs = [row("BM_Frame/500", t, unit="us", label="baseline=BM_Baseline_FlatLoop") for t in (100.0, 300.0, 110.0)]
        aggregates = []
        for name, t in (("mean", 170.0), ("median", 121.0), ("stddev", 90.0)):
            entry = row("BM_Frame/500", t, unit="us", label="baseline=BM_Baseline_FlatLoop")
            entry.update({"name": "BM_Frame/500_" + name, "run_type": "aggregate", "aggregate_name": name})
            aggregates.append(entry)
        base = [row("BM_Baseline_FlatLoop/500", t, unit="us") for t in (20.0, 22.0, 90.0)]
        for document, ratio in ((output("bench_frame", *(runs + aggregates + base)), "5.50"),
                                (output("bench_frame", *(runs + base)), "5.00")):
            lines = table(document)
            self.assertEqual(len(lines), 3, "\n".join(lines))
            self.assertEqual(lines[2].split()[-1], ratio, lines[2])


class ExitStatusTest(unittest.TestCase):
    def run_script(self, *documents):
        with tempfile.TemporaryDirectory() as tmp:
            paths = []
            for i, document in enumerate(documents):
                paths.append(os.path.join(tmp, "out%d.json" % i))
                with open(paths[-1], "w", encoding="utf-8") as f:
                    json.dump(document, f)
            proc = subprocess.run([sys.executable, SCRIPT, "--from-json"] + paths, capture_output=True,
                                  text=True, encoding="utf-8", env=dict(os.environ, PYTHONIOENCODING="utf-8"))
        return proc.returncode, proc.stdout

    def test_every_figure_paired(self):
        code, out = self.run_script(HTTP, LAUNCH)
        self.assertEqual(code, 0, out)
        self.assertNotIn("missing", out)
        self.assertNotIn("\u2014", out)

    def test_a_figure_without_its_baseline(self):
        def without_label(doc):
            del doc["benchmarks"][0]["label"]

        def old_style_baseline_name(doc):
            doc["benchmarks"].append(row("BM_BaselineFillFrame/540/960", 1.0))

        def no_baseline_of_those_arguments(doc):
            doc["benchmarks"].append(row("BM_QueuedPosts/8/512/real_time", 5.0,
                                         label="baseline=BM_Baseline_RawPostsInTurn"))

        def baseline_named_wrongly(doc):
            doc["benchmarks"][0]["label"] = "baseline=BM_Baseline_RawPosts"

        cases = [
            (without_label, "BM_QueuedPosts/50/512/real_time", "no baseline=BM_Baseline_<Name> label"),
            (old_style_baseline_name, "BM_BaselineFillFrame/540/960", "no baseline=BM_Baseline_<Name> label"),
            (no_baseline_of_those_arguments, "BM_QueuedPosts/8/512/real_time",
             "no row BM_Baseline_RawPostsInTurn/8/512 in the same program"),
            (baseline_named_wrongly, "BM_QueuedPosts/50/512/real_time", "no row BM_Baseline_RawPosts/50/512"),
        ]
        for change, figure, note in cases:
            with self.subTest(change.__name__):
                doc = copy.deepcopy(HTTP)
                change(doc)
                code, out = self.run_script(doc, LAUNCH)
                self.assertEqual(code, 1, out)
                line = next(l for l in out.splitlines() if l.split()[1:2] == [figure])
                self.assertEqual(line.split()[4:7], ["\u2014", "\u2014", "\u2014"], line)
                self.assertIn("missing baseline: bench_http %s: %s" % (figure, note), out)

    def test_baselines_pair_only_within_their_program(self):
        figure = output("bench_a", row("BM_Save", 5.0, label="baseline=BM_Baseline_Write"))
        baseline = output("bench_b", row("BM_Baseline_Write", 1.0))
        code, out = self.run_script(figure, baseline)
        self.assertEqual(code, 1, out)
        self.assertIn("baseline no figure names: bench_b BM_Baseline_Write", out)

    def test_a_failed_row(self):
        doc = copy.deepcopy(LAUNCH)
        doc["benchmarks"][0].update({"error_occurred": True, "error_message": "no loopback server"})
        code, out = self.run_script(HTTP, doc)
        self.assertEqual(code, 2, out)
        line = next(l for l in out.splitlines() if "BM_FirstLaunch" in l)
        self.assertRegex(line, r"\serror\s+BM_Baseline_ReadFiles/process_time\s+10\.0 ms cpu\s+\u2014\s")
        self.assertIn("row failed: bench_launch BM_FirstLaunch/process_time: no loopback server", out)


class GrowthTest(unittest.TestCase):
    def lines(self, *documents):
        return bench.growth_lines(rows_of(*documents))

    def test_cost_per_node_from_the_smallest_size_to_the_largest(self):
        doc = output(
            "bench_frame",
            # Out of order, with a middle size and a family measured at one size only.
            row("BM_Touch/32000", 4.0, unit="ms", label="baseline=BM_Baseline_Touch", per_node=1.25e-7),
            row("BM_Touch/500", 0.02, unit="ms", label="baseline=BM_Baseline_Touch", per_node=4.0e-8),
            row("BM_Touch/8000", 0.4, unit="ms", label="baseline=BM_Baseline_Touch", per_node=5.0e-8),
            row("BM_Baseline_Touch/500", 0.001, unit="ms", per_node=1.0e-9),
            row("BM_Baseline_Touch/32000", 0.1, unit="ms", per_node=3.0e-9),
            row("BM_Teardown/2000", 1.0, unit="ms", label="baseline=BM_Baseline_Teardown", per_node=5.0e-7),
            row("BM_Once/real_time", 1.0, label="baseline=BM_Baseline_Once", per_node=1.0e-6),
        )
        self.assertEqual(self.lines(doc),
                         ["bench_frame BM_Touch: 40.0 ns per node at 500, 125 ns at 32000: grows 3.12x"])

    def test_each_further_argument_is_its_own_figure_and_failed_rows_are_left_out(self):
        doc = output(
            "bench_http",
            row("BM_Posts/10/512", 1.0, label="baseline=BM_Baseline_Raw", per_node=1.0e-6),
            row("BM_Posts/40/512", 1.0, label="baseline=BM_Baseline_Raw", per_node=2.0e-6),
            row("BM_Posts/10/4096", 1.0, label="baseline=BM_Baseline_Raw", per_node=1.0e-6),
            row("BM_Posts/40/4096", 1.0, label="baseline=BM_Baseline_Raw", per_node=1.0e-6,
                error_occurred=True, error_message="server gone"),
        )
        self.assertEqual(self.lines(doc), ["bench_http BM_Posts/512: 1.00 us per node at 10, 2.00 us at 40: grows 2.00x"])

    def test_the_report_prints_them_under_the_table(self):
        doc = copy.deepcopy(LAUNCH)
        doc["benchmarks"][3]["per_node"] = 4.5e-7
        buffer = io.StringIO()
        bench.report(rows_of(doc), [], out=buffer)
        tail = buffer.getvalue().split("growth of the cost per node from the smallest size to the largest:\n")[1]
        self.assertEqual(tail.strip(), "bench_launch BM_Frame: 200 ns per node at 500, 450 ns at 2000: grows 2.25x")


# A stand-in benchmark program: it writes the rows its filter selects to
# --benchmark_out, and noise to stdout, as the real programs' logs may.
FAKE_PROGRAM = textwrap.dedent("""\
    #!%s
    import json, re, sys
    args = dict(a.split("=", 1) for a in sys.argv[1:] if "=" in a)
    rows = %r
    pattern = args.get("--benchmark_filter", ".")
    print("log line from the library, not JSON")
    with open(args["--benchmark_out"], "w") as f:
        json.dump({"context": {"executable": sys.argv[0]},
                   "benchmarks": [r for r in rows if re.search(pattern, r["name"])]}, f)
    with open(sys.argv[0] + ".calls", "a") as f:
        f.write(pattern + "\\n")
    """)


class RunTest(unittest.TestCase):
    def run_in(self, build_dir, *args):
        return subprocess.run([sys.executable, SCRIPT, "--no-build", "--build-dir", build_dir] + list(args),
                              capture_output=True, text=True, encoding="utf-8",
                              env=dict(os.environ, PYTHONIOENCODING="utf-8"))

    def add_program(self, build_dir, name, source):
        os.makedirs(os.path.join(build_dir, "bench"), exist_ok=True)
        program = os.path.join(build_dir, "bench", name)
        with open(program, "w", encoding="utf-8") as f:
            f.write(source)
        os.chmod(program, os.stat(program).st_mode | stat.S_IXUSR)
        return program

    def test_a_filter_still_brings_the_figures_baselines(self):
        with tempfile.TemporaryDirectory() as tmp:
            program = self.add_program(tmp, "bench_frame", FAKE_PROGRAM % (sys.executable, LAUNCH["benchmarks"]))
            proc = self.run_in(tmp, "--filter", "^BM_Frame/2000")
            self.assertEqual(proc.returncode, 0, proc.stdout + proc.stderr)
            lines = proc.stdout.strip().splitlines()
            # Only the selected figure, beside its one baseline row.
            self.assertEqual(len(lines), 3, proc.stdout)
            self.assertRegex(lines[2], r"BM_Frame/2000\s+450 us\s+BM_Baseline_FlatLoop/2000\s+90\.0 us\s+5\.00")
            with open(program + ".calls", encoding="utf-8") as f:
                calls = f.read().split()
            self.assertEqual(calls, ["^BM_Frame/2000", "^(BM_Baseline_FlatLoop)(/|$)"])

    def test_a_program_that_fails_is_reported_beside_the_others(self):
        with tempfile.TemporaryDirectory() as tmp:
            self.add_program(tmp, "bench_frame", FAKE_PROGRAM % (sys.executable, LAUNCH["benchmarks"]))
            self.add_program(tmp, "bench_crash", "#!%s\nimport sys\nprint('dying', file=sys.stderr)\nsys.exit(3)\n"
                             % sys.executable)
            proc = self.run_in(tmp)
            self.assertEqual(proc.returncode, 2, proc.stdout + proc.stderr)
            self.assertIn("failed: bench_crash exited with 3:\ndying", proc.stdout)
            self.assertRegex(proc.stdout, r"BM_FirstLaunch/process_time\s+30\.0 ms cpu")


    def test_rounds_keep_each_rows_fastest_run_with_that_runs_counters(self):
        # Round 1 is slow for the figure and fast for its baseline, round 2
        # the other way round; a failed row stays failed.
        source = textwrap.dedent("""\
            #!%s
            import json, os, sys
            args = dict(a.split("=", 1) for a in sys.argv[1:] if "=" in a)
            calls = sys.argv[0] + ".calls"
            n = (open(calls).read().count("x") if os.path.exists(calls) else 0) + 1
            open(calls, "a").write("x")
            def row(name, us, **extra):
                r = {"name": name, "run_name": name, "run_type": "iteration", "iterations": 5,
                     "real_time": us, "cpu_time": us, "time_unit": "us"}
                r.update(extra)
                return r
            fig = 300.0 if n == 1 else 100.0
            rows = [row("BM_Frame/500", fig, label="baseline=BM_Baseline_FlatLoop", per_node=fig * 1e-6 / 500),
                    row("BM_Baseline_FlatLoop/500", 10.0 if n == 1 else 50.0),
                    row("BM_Flaky/500", 1.0, label="baseline=BM_Baseline_FlatLoop",
                        **({"error_occurred": True, "error_message": "lost"} if n == 2 else {}))]
            json.dump({"context": {"executable": sys.argv[0]}, "benchmarks": rows}, open(args["--benchmark_out"], "w"))
            """) % sys.executable
        with tempfile.TemporaryDirectory() as tmp:
            program = self.add_program(tmp, "bench_frame", source)
            proc = self.run_in(tmp, "--rounds", "3")
            self.assertEqual(proc.returncode, 2, proc.stdout + proc.stderr)
            with open(program + ".calls", encoding="utf-8") as f:
                self.assertEqual(f.read(), "xxx")
            self.assertRegex(proc.stdout, r"BM_Frame/500\s+100 us\s+BM_Baseline_FlatLoop/500\s+10\.0 us\s+10\.00\s+"
                                          r"per_node=200n")
            self.assertIn("row failed: bench_frame BM_Flaky/500: lost", proc.stdout)


if __name__ == "__main__":
    unittest.main()

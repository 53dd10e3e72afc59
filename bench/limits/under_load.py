#!/usr/bin/env python3
"""Limits and answers on the public benchmark folder under load. Run by hand,
never by CI (minutes of all cores):

    bench/limits/under_load.py build/vorlanix BENCH_DIR [--hardest N]

BENCH_DIR holds manifest.tsv (path, logic, expected answer, z3 and cvc5
seconds). Three measurements:
1. every file with a 60 s limit, one at a time and then 8 at once: the
   answers must be the same (unknown from a limit aside);
2. time-limit-per 100, 1000, 5000 ms on the N QF_BV files z3 takes longest
   on, 8 at once: the time from the start of the first check (an echo just
   before it) to its answer, against 1.1 times the limit plus 50 ms;
3. memory-limit 200, 500, 1000 MB on the same files: peak resident size over
   the limit plus the start-up size, against 1.2.
"""
import argparse
import concurrent.futures
import csv
import os
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                ".."))
from measure import ECHO, measure  # noqa: E402


def with_mark(src, dst):
    with open(src) as fh:
        text = fh.read()
    at = text.find("(check-sat")
    with open(dst, "w") as fh:
        fh.write(text[:at] + ECHO + text[at:])


def answers_of(program, rows, bench, jobs):
    def one(row):
        r = measure([program, "--time-limit-per", "60000",
                     os.path.join(bench, row["path"])])
        return row["path"], " ".join(r.lines())
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        return dict(pool.map(one, rows))


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("vorlanix")
    ap.add_argument("bench_dir", metavar="BENCH_DIR")
    ap.add_argument("--hardest", type=int, default=8,
                    help="the QF_BV files z3 takes longest on that the limits "
                         "run on")
    args = ap.parse_args()
    program = os.path.abspath(args.vorlanix)
    bench = os.path.abspath(args.bench_dir)
    hardest = args.hardest
    with open(os.path.join(bench, "manifest.tsv")) as fh:
        rows = list(csv.DictReader(fh, delimiter="\t"))
    alone = answers_of(program, rows, bench, 1)
    loaded = answers_of(program, rows, bench, 8)
    differ = [p for p in alone
              if alone[p] != loaded[p] and "unknown" not in (alone[p], loaded[p])]
    print("answers: %d files, %d differ between 1 and 8 at once, %d unknown alone, "
          "%d unknown under load" % (len(rows), len(differ),
                                     sum("unknown" in a for a in alone.values()),
                                     sum("unknown" in a for a in loaded.values())))
    for p in differ:
        print("  DIFFER %s: %s / %s" % (p, alone[p], loaded[p]))
    qf_bv = sorted((r for r in rows if r["logic"] == "QF_BV"),
                   key=lambda r: -float(r["z3_s"] or 0))[:hardest]
    with tempfile.TemporaryDirectory(prefix="vorlanix-load-") as tmp:
        start = os.path.join(tmp, "start.smt2")
        with open(start, "w") as fh:
            fh.write("(check-sat)\n")
        base = measure([program, start]).peak_mb
        paths = []
        for i, r in enumerate(qf_bv):
            paths.append(os.path.join(tmp, "%d.smt2" % i))
            with_mark(os.path.join(bench, r["path"]), paths[-1])
        with concurrent.futures.ThreadPoolExecutor(8) as pool:
            for ms in (100, 1000, 5000):
                res = list(pool.map(lambda p: measure(
                    [program, "--time-limit-per", str(ms), p]), paths))
                checks = [r.check for r in res
                          if r.check is not None and "unknown" in r.answers()]
                worst = max(checks) if checks else 0.0
                print("time-limit-per %5d ms: %d of %d stopped, worst %.3f s (goal %.3f s)" % (
                    ms, len(checks), len(paths), worst, 1.1 * ms / 1000 + 0.05))
            for mb in (200, 500, 1000):
                res = list(pool.map(lambda p: measure(
                    [program, "--memory-limit", str(mb), "--time-limit-per",
                     "20000", p]), paths))
                worst = max(r.peak_mb or 0.0 for r in res)
                print("memory-limit %4d MB: worst peak %.1f MB, ratio %.3f (goal 1.2)" % (
                    mb, worst, worst / (mb + base)))


if __name__ == "__main__":
    main()

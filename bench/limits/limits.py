#!/usr/bin/env python3
"""How closely time-limit-per and memory-limit hold where the time goes to
bit-blasting and rewriting, measured with /usr/bin/time (Debian's `time`,
installed by scripts/setup.sh; bench/measure.py). Run by hand, never by CI:

    bench/limits/limits.py build/vorlanix [--quick]

For each script and time limit: the time from the start of the check (an
echo just before it) to its answer, over the limit (the goal: at most 1.1
times the limit plus 50 ms), and the wall time of the whole run. For each
memory limit: the peak resident size over the limit plus the start-up size
(the goal: at most 1.2).
"""
import argparse
import os
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                ".."))
from measure import ECHO, measure, ratio  # noqa: E402

CHECK = ECHO + "(check-sat)\n"


def division():
    return ("(set-logic QF_BV)\n"
            "(declare-fun x () (_ BitVec 1024)) (declare-fun a () (_ BitVec 1024))"
            " (declare-fun b () (_ BitVec 1024))\n"
            "(assert (not (= x (bvudiv a b))))\n" + CHECK)


def multiplication_chain(width=512, length=16):
    decls = "".join("(declare-const x%d (_ BitVec %d))" % (i, width)
                    for i in range(length + 1))
    term = "x0"
    for i in range(1, length + 1):
        term = "(bvmul %s x%d)" % (term, i)
    return ("(set-logic QF_BV)\n%s\n(assert (= %s (_ bv1234567 %d)))\n"
            % (decls, term, width)) + CHECK


def addition_chain(depth=100000, width=32):
    # t(i+1) = t(i) + (x * i): nested, not flat, so the depth is real.
    parts = ["(set-logic QF_BV)\n(declare-const x (_ BitVec %d))\n"
             "(declare-const y (_ BitVec %d))\n(assert (distinct y " % (width, width)]
    parts.append("(bvadd " * depth)
    parts.append("x")
    for i in range(1, depth + 1):
        parts.append(" (bvmul x (_ bv%d %d)))" % (i % (1 << width), width))
    parts.append("))\n" + CHECK)
    return "".join(parts)


def run(program, args, path, timeout=None):
    """Seconds of the check, wall seconds, peak resident MB, the answer."""
    r = measure([program] + args + [path], timeout)
    return r.check, r.wall, r.peak_mb, " ".join(r.lines())


def shown(x):
    return "-" if x is None else "%.3f" % x


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("vorlanix")
    ap.add_argument("--quick", action="store_true",
                    help="fewer time and memory limits")
    args = ap.parse_args()
    program, quick = os.path.abspath(args.vorlanix), args.quick
    time_limits = [100, 1000] if quick else [100, 1000, 5000]
    memory_limits = [200] if quick else [200, 500, 1000]
    scripts = [("udiv 1024", division()), ("mul chain 512", multiplication_chain()),
               ("add chain 1e5", addition_chain())]
    with tempfile.TemporaryDirectory(prefix="vorlanix-limits-") as tmp:
        start = os.path.join(tmp, "start.smt2")
        with open(start, "w") as fh:
            fh.write("(check-sat)\n")
        _, _, base, _ = run(program, [], start)
        print("start-up size: %.1f MB" % base)
        print("%-14s %-8s %8s %7s %8s %9s %7s  %s" % (
            "script", "limit", "check s", "ratio", "wall s", "peak MB", "ratio", "answer"))
        for name, text in scripts:
            path = os.path.join(tmp, name.replace(" ", "_") + ".smt2")
            with open(path, "w") as fh:
                fh.write(text)
            for ms in time_limits:
                check, wall, rss, answer = run(program, ["--time-limit-per", str(ms)], path)
                print("%-14s %-8s %8s %7s %8.3f %9.1f %7s  %s" % (
                    name, "%d ms" % ms, shown(check), shown(ratio(check, ms / 1000.0)), wall, rss, "",
                    answer))
            for mb in memory_limits:
                check, wall, rss, answer = run(program, ["--memory-limit", str(mb)], path)
                print("%-14s %-8s %8s %7s %8.3f %9.1f %7s  %s" % (
                    name, "%d MB" % mb, shown(check), "", wall, rss, shown(ratio(rss, mb + base)),
                    answer))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Arithmetic normalisation at scale and the limits on a large preprocessing
input, with z3 and cvc5 in the same run (run by hand, never by CI):

    bench/scale/normalize_limits.py build/vorlanix [--quick] [--timeout 60]

Inputs, generated into a temporary folder:
- chain N: N definitions (= v_k (bvadd v_k-1 (bvmul v_k-1 c_k))) over random
  32-bit constants, the last fixed to 1 (unsat), N = 5000, 20000, 50000;
- newton W: Newton's iteration for the inverse of an odd number modulo 2^W,
  W steps, asked whether a * x can differ from 1 (unsat), W = 12, 16, 20;
- limits: 200,000 chained definitions (a 20 MB script), run with
  --time-limit-per=1000 and 5000 and --memory-limit=256 and 512.

For each run: wall seconds, peak resident MB (/usr/bin/time, through
bench/measure.py) and the answer; ratios to z3 and cvc5 and, for the Newton files, of the defaults to
--no-pp-normalize. For the limit runs the time is measured from the start
of the check (an echo just before it) to its answer; the goals are at most
1.2 times the time limit plus 100 ms, and a peak within 1.2 times the
memory limit.
"""
import argparse
import os
import random
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                ".."))
from measure import ECHO, measure  # noqa: E402


def chain(n, check_mark=False, seed=1):
    rnd = random.Random(seed)
    out = ["(set-logic QF_BV)\n"]
    out += ["(declare-fun v_%d () (_ BitVec 32))\n" % k for k in range(n + 1)]
    for k in range(1, n + 1):
        # One odd constant makes the product even: v_n is never 1.
        c = rnd.getrandbits(32) | (1 if k == 1 else 0)
        out.append("(assert (= v_%d (bvadd v_%d (bvmul v_%d #x%08x))))\n"
                   % (k, k - 1, k - 1, c))
    out.append("(assert (= v_%d #x00000001))\n" % n)
    if check_mark:
        out.append(ECHO)
    out.append("(check-sat)\n(exit)\n")
    return "".join(out)


def newton(w):
    lit = lambda v: "(_ bv%d %d)" % (v, w)
    out = ["(set-logic QF_BV)\n(declare-fun a () (_ BitVec %d))\n" % w,
           "(define-fun x1 () (_ BitVec %d) (bvsub %s a))\n" % (w, lit(2))]
    for i in range(2, w + 1):
        out.append("(define-fun x%d () (_ BitVec %d) (bvmul x%d (bvsub %s "
                   "(bvmul a x%d))))\n" % (i, w, i - 1, lit(2), i - 1))
    out.append("(assert (not (or (= (bvmul a x%d) %s) (not (distinct "
               "((_ extract 0 0) a) #b0)))))\n(check-sat)\n(exit)\n"
               % (w, lit(1)))
    return "".join(out)


def run(cmd, timeout):
    """Wall seconds, peak MB, answer, seconds from the mark to the answer."""
    r = measure(cmd, timeout)
    answers = r.answers()
    answer = answers[-1] if answers else \
        "timeout" if r.wall is None else "error"
    return r.wall or timeout, r.peak_mb or 0.0, answer, r.check


def ratio(a, b):
    return "%6.2f" % (a / b) if b > 0 else "     -"


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("vorlanix")
    ap.add_argument("--quick", action="store_true",
                    help="fewer sizes and limits")
    ap.add_argument("--timeout", type=int, default=60)
    args = ap.parse_args()
    vorlanix, quick, timeout = os.path.abspath(args.vorlanix), args.quick, \
        args.timeout
    solvers = [("vorlanix", [vorlanix]),
               ("vx-no-norm", [vorlanix, "--no-pp-normalize"]),
               ("z3", ["z3", "-smt2"]), ("cvc5", ["cvc5"])]
    chains = [5000, 20000] if quick else [5000, 20000, 50000]
    widths = [12] if quick else [12, 16, 20]
    with tempfile.TemporaryDirectory() as tmp:
        files = []
        for n in chains:
            files.append(("chain %d" % n, chain(n)))
        for w in widths:
            files.append(("newton %d" % w, newton(w)))
        print("%-13s %-11s %8s %9s %-8s %8s %8s %8s %8s" % (
            "input", "solver", "seconds", "peak MB", "answer", "t/z3",
            "t/cvc5", "t/nonorm", "mb/nonorm"))
        for name, text in files:
            path = os.path.join(tmp, name.replace(" ", "_") + ".smt2")
            with open(path, "w") as f:
                f.write(text)
            res = {}
            for sname, cmd in solvers:
                res[sname] = run(cmd + [path], timeout)
            for sname, _ in solvers:
                wall, rss, answer, _ = res[sname]
                print("%-13s %-11s %8.2f %9.1f %-8s %8s %8s %8s %8s" % (
                    name, sname, wall, rss, answer,
                    ratio(wall, res["z3"][0]), ratio(wall, res["cvc5"][0]),
                    ratio(wall, res["vx-no-norm"][0]),
                    ratio(rss, res["vx-no-norm"][1])), flush=True)
        path = os.path.join(tmp, "limits.smt2")
        with open(path, "w") as f:
            f.write(chain(200000, check_mark=True))
        print("\n200,000 definitions (%.1f MB):" % (os.path.getsize(path) / 1e6))
        runs = [("--time-limit-per=1000", 1000, None),
                ("--time-limit-per=5000", 5000, None),
                ("--memory-limit=256", None, 256),
                ("--memory-limit=512", None, 512)]
        if quick:
            runs = runs[:1] + runs[2:3]
        for opt, ms, mb in runs:
            wall, rss, answer, check = run([vorlanix, opt, path], timeout)
            if ms is not None:
                goal = 1.2 * ms / 1000 + 0.1
                print("  %-22s check %6.2f s (goal <= %.2f s: %s)  answer %s"
                      "  wall %.2f s  peak %.0f MB" % (
                          opt, check or -1, goal,
                          "ok" if check is not None and check <= goal
                          else "LATE", answer, wall, rss), flush=True)
            else:
                print("  %-22s peak %6.0f MB (%.2f x limit: %s)  answer %s"
                      "  check %.2f s  wall %.2f s" % (
                          opt, rss, rss / mb, "ok" if rss <= 1.2 * mb
                          else "OVER", answer, check or -1, wall), flush=True)
        for sname, cmd in solvers:
            wall, rss, answer, check = run(cmd + [path], timeout)
            print("  %-22s no limit: answer %s  check %.2f s  wall %.2f s  "
                  "peak %.0f MB" % (sname, answer, check or -1, wall, rss),
                  flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Store chains at scale: vorlanix, z3 and cvc5 in one run, time and peak
resident size from /usr/bin/time (bench/measure.py). Run by hand, never by
CI:

    bench/scale/store_chains.py build/vorlanix [--quick] [--timeout 60]

Inputs:
- reversed: two chains that store the same N elements at the constant
  indices 0..N-1, one in reverse order, asserted different (unsat). The
  array solver needs one read-over-write lemma per index and chain, so the
  rounds grow with N; the figures give the rounds and the time per round
  (from the log at level 1: each round processes the lemmas pending).
- distinct: two 2000-store chains over 2000 index constants asserted
  pairwise distinct, the chains asserted different; the pairwise
  disequalities make two million terms. Run with --time-limit-per 1000 and
  5000: the time from the start of the check (an echo just before it) to its
  answer, over the limit (goal: at most 1.2 times the limit plus 100 ms).
"""
import argparse
import os
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                ".."))
from measure import ECHO, fmt, measure, rounds  # noqa: E402

CHECK = ECHO + "(check-sat)\n"


def reversed_chains(n, width=32):
    decls = "".join("(declare-const e%d (_ BitVec %d))\n" % (k, width) for k in range(n))

    def chain(order):
        term = "base"
        for k in order:
            term = "(store %s (_ bv%d %d) e%d)" % (term, k, width, k)
        return term

    return ("(set-logic QF_ABV)\n(declare-const base (Array (_ BitVec %d) (_ BitVec %d)))\n"
            "%s(assert (not (= %s %s)))\n" % (width, width, decls, chain(range(n)),
                                             chain(reversed(range(n))))) + CHECK


def distinct_chains(n, width=32, reverse=True):
    parts = ["(set-logic QF_ABV)\n(declare-const base (Array (_ BitVec %d) (_ BitVec %d)))\n"
             % (width, width)]
    for k in range(n):
        parts.append("(declare-const i%d (_ BitVec %d))(declare-const e%d (_ BitVec %d))\n"
                     % (k, width, k, width))
    parts.append("(assert (distinct %s))\n" % " ".join("i%d" % k for k in range(n)))

    def chain(order):
        term = "base"
        for k in order:
            term = "(store %s i%d e%d)" % (term, k, k)
        return term

    other = reversed(range(n)) if reverse else range(n)
    parts.append("(assert (not (= %s %s)))\n" % (chain(range(n)), chain(other)))
    return "".join(parts) + CHECK


def run(cmd, path, timeout):
    """Wall seconds, peak MB and the answers of one run; with its check
    seconds (from the echo before the check to the answer)."""
    r = measure(cmd + [path], timeout)
    if r.wall is None:
        return None, None, "timeout", None
    return r.wall, r.peak_mb, " ".join(r.lines()) or "none", r.check


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("vorlanix")
    ap.add_argument("--quick", action="store_true", help="fewer sizes")
    ap.add_argument("--timeout", type=float, default=60)
    args = ap.parse_args()
    program, quick, timeout = os.path.abspath(args.vorlanix), args.quick, \
        args.timeout
    sizes = [250, 500] if quick else [250, 500, 1000, 2000]
    solvers = [("vorlanix", [program]), ("z3", ["z3", "-smt2"]), ("cvc5", ["cvc5"])]
    tmp = tempfile.mkdtemp(prefix="store_chains_")

    print("reversed chains (unsat): wall s / peak MB; ratios to z3 and cvc5")
    print("%6s %18s %18s %18s %8s %8s %7s %7s %9s" % ("N", "vorlanix", "z3", "cvc5", "/z3",
                                                      "/cvc5", "rounds", "lemmas", "ms/round"))
    for n in sizes:
        path = os.path.join(tmp, "reversed_%d.smt2" % n)
        with open(path, "w") as fh:
            fh.write(reversed_chains(n))
        res = {}
        for name, cmd in solvers:
            wall, mb, answer, _ = run(cmd, path, timeout)
            if answer != "unsat":
                wall = None if answer == "timeout" else wall
            res[name] = (wall, mb, answer)
        nr, nl = rounds(program, path, timeout) if res["vorlanix"][0] else (None, None)
        v = res["vorlanix"][0]
        cells = ["%s/%s %s" % (fmt(res[s][0]), fmt(res[s][1]), res[s][2][:7]) for s, _ in solvers]
        r_z3 = v / res["z3"][0] if v and res["z3"][0] else None
        r_cvc5 = v / res["cvc5"][0] if v and res["cvc5"][0] else None
        per = 1000.0 * v / nr if v and nr else None
        print("%6d %18s %18s %18s %8s %8s %7s %7s %9s" % (n, cells[0], cells[1], cells[2],
                                                          fmt(r_z3), fmt(r_cvc5), nr or "-",
                                                          nl or "-", fmt(per)))

    print("\n2000-store chains over distinct index constants")
    path = os.path.join(tmp, "distinct_2000.smt2")
    with open(path, "w") as fh:
        fh.write(distinct_chains(2000))
    for name, cmd in solvers:
        wall, mb, answer, _ = run(cmd, path, timeout)
        print("  %-9s %s s, %s MB, %s" % (name, fmt(wall), fmt(mb), answer))
    limits = [1000] if quick else [1000, 5000]
    print("  time limits (check seconds from the echo to the answer; goal <= 1.2 x + 0.1 s)")
    for limit in limits:
        wall, mb, answer, secs = run([program, "--time-limit-per=%d" % limit],
                                     path, timeout + limit / 1000.0)
        ratio = secs / (1.2 * limit / 1000.0 + 0.1) if secs else None
        print("  -T %5d: check %s s (%s of the bound), whole run %s s, %s MB, %s"
              % (limit, fmt(secs), fmt(ratio), fmt(wall), fmt(mb), answer))


if __name__ == "__main__":
    main()

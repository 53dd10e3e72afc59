#!/usr/bin/env python3
"""Compares the sat/unsat answers of vorlanix with those of z3.

Usage: oracle.py --solver PATH [--files DIR] [--random N] [--btor2 N]
                 [--btor2-arrays] [--seed S] [-j N]
                 [--force-options='--bv-solver=prop --check-model']

Runs both solvers on every .smt2 file under DIR (files that z3 refuses or
that expect an error are left out) and on N random QF_BV scripts. Only
sat/unsat answers are compared, where z3 decides; an 'unknown' (or a
timeout) of ours is counted, not failed. Exit status 1 on any other
disagreement. Options given with --force-options are passed to vorlanix on
every run; a "check failed" warning in its output is then a disagreement
too.

The .btor2 files under DIR (but those with sorts wider than z3 takes) and
--btor2 random BTOR2 files (with arrays given --btor2-arrays) go through an
SMT-LIB translation of their own
(scripts/btor2_oracle.py): our BTOR2 answers and our answers on the
translation must agree with z3's, an 'unknown' of ours fails a file without
arrays, and z3 must not refute a model we print on the translation.
"""

import argparse
import os
import random
import re
import sys
import tempfile

import btor2_oracle
from harness import campaign, output, process, verdict
from harness import vocabulary as V

PREDICATES = V.EQUALITY + V.BV_COMPARE


class Generator:
    """Random well-sorted QF_BV scripts over a few constants."""

    def __init__(self, rng):
        self.rng = rng
        self.consts = {}
        self.bools = []

    def literal(self, w):
        return "#b" + "".join(self.rng.choice("01") for _ in range(w))

    def leaf(self, w):
        r = self.rng
        if w in self.consts and r.random() < 0.8:
            return r.choice(self.consts[w])
        wider = [v for v in self.consts if v > w]
        if wider and r.random() < 0.6:
            v = r.choice(wider)
            lo = r.randint(0, v - w)
            return "((_ extract %d %d) %s)" % (lo + w - 1, lo,
                                               r.choice(self.consts[v]))
        return self.literal(w)

    def bv(self, w, depth):
        r = self.rng
        if depth == 0 or r.random() < 0.25:
            return self.leaf(w)
        d = depth - 1
        pick = r.random()
        if pick < 0.45:
            return "(%s %s %s)" % (r.choice(V.BV_BINARY), self.bv(w, d),
                                   self.bv(w, d))
        if pick < 0.55:
            return "(%s %s)" % (r.choice(V.BV_UNARY), self.bv(w, d))
        if pick < 0.63:
            return "(ite %s %s %s)" % (self.pred(d), self.bv(w, d),
                                       self.bv(w, d))
        if pick < 0.71 and w > 1:
            a = r.randint(1, w - 1)
            return "(concat %s %s)" % (self.bv(a, d), self.bv(w - a, d))
        if pick < 0.79 and w > 1:
            k = r.randint(1, w - 1)
            ext = r.choice(V.BV_EXTEND)
            return "((_ %s %d) %s)" % (ext, k, self.bv(w - k, d))
        if pick < 0.86:
            rot = r.choice(V.BV_ROTATE)
            return "((_ %s %d) %s)" % (rot, r.randint(0, w + 1), self.bv(w, d))
        if pick < 0.90 and w == 1:
            v = r.randint(1, 16)
            return "(bvcomp %s %s)" % (self.bv(v, d), self.bv(v, d))
        if pick < 0.95 and w < 16:
            v = r.randint(w + 1, 16)
            lo = r.randint(0, v - w)
            return "((_ extract %d %d) %s)" % (lo + w - 1, lo, self.bv(v, d))
        return self.leaf(w)

    def pred(self, depth):
        r = self.rng
        if self.bools and r.random() < 0.15:
            return r.choice(self.bools)
        if depth > 0 and r.random() < 0.2:
            op = r.choice(V.CONNECTIVES)
            return "(%s %s %s)" % (op, self.pred(depth - 1),
                                   self.pred(depth - 1))
        if depth > 0 and r.random() < 0.1:
            return "(not %s)" % self.pred(depth - 1)
        w = r.choice(list(self.consts))
        return "(%s %s %s)" % (r.choice(PREDICATES), self.bv(w, depth),
                               self.bv(w, depth))

    def script(self):
        r = self.rng
        lines = ["(set-logic QF_BV)"]
        for i in range(r.randint(2, 4)):
            w = r.randint(1, 16)
            name = "x%d" % i
            self.consts.setdefault(w, []).append(name)
            lines.append("(declare-const %s (_ BitVec %d))" % (name, w))
        for i in range(r.randint(0, 2)):
            self.bools.append("p%d" % i)
            lines.append("(declare-const p%d Bool)" % i)
        for _ in range(r.randint(1, 3)):
            lines.append("(assert %s)" % self.pred(3))
        lines.append("(check-sat)")
        for _ in range(r.randint(1, 3)):
            lines.append("(push 1)")
            for _ in range(r.randint(1, 2)):
                lines.append("(assert %s)" % self.pred(2))
            lines.append("(check-sat)")
            assumptions = [self.pred(1) for _ in range(r.randint(1, 3))]
            lines.append("(check-sat-assuming (%s))" % " ".join(assumptions))
            lines.append("(pop 1)")
            lines.append("(check-sat)")
        return "\n".join(lines) + "\n"


def compare(path, solver, forced, timeout):
    """Returns (disagreements, unknowns, compared, unsupported)."""
    with open(path, encoding="utf-8") as fh:
        n = output.check_count(fh.read())
    z3 = verdict.expected(None, n, timeout, path=path)
    if z3.erred or not any(z3.answers):
        return [], 0, 0, 0
    p = process.run([solver] + forced + [path], None, timeout)
    if p is not None and p.returncode > 0 and \
            "unsupported command" in p.stderr:
        return [], 0, 0, 1
    # A forced mode (local search alone) may answer unknown where the file
    # goes on to ask for a core.
    v = verdict.judge(p, n, [z3.ref], late="unknown",
                      allowed_error=FORCED_UNKNOWN if forced else None)
    return ["%s: %s" % (path, pr) for pr in v.problems], \
        v.answers.count("unknown"), 1, 0


FORCED_UNKNOWN = re.compile(r"input formula is not unsat")


def regression_files(folder, ext=".smt2"):
    for root, _, names in os.walk(folder):
        for n in sorted(names):
            path = os.path.join(root, n)
            if not n.endswith(ext):
                continue
            with open(path, encoding="utf-8") as fh:
                text = fh.read()
            if "; EXPECT-ERROR:" not in text:
                yield path


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--solver", required=True)
    ap.add_argument("--files", action="append", default=[])
    ap.add_argument("--random", type=int, default=300)
    ap.add_argument("--btor2", type=int, default=0)
    ap.add_argument("--btor2-arrays", action="store_true")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--timeout", type=int, default=10)
    ap.add_argument("-j", type=int, default=max(1, (os.cpu_count() or 2) // 2))
    ap.add_argument("--force-options", default="",
                    help="options passed to vorlanix on every run, space "
                         "separated (write --force-options='--bv-solver=prop')")
    args = ap.parse_args()
    forced = args.force_options.split()

    with tempfile.TemporaryDirectory(prefix="vorlanix-oracle-") as tmp:
        paths = [p for d in args.files for p in regression_files(d)]
        rng = random.Random(args.seed)
        for i in range(args.random):
            path = os.path.join(tmp, "random_%04d.smt2" % i)
            with open(path, "w", encoding="utf-8") as fh:
                fh.write(Generator(rng).script())
            paths.append(path)
        btor2 = [p for d in args.files
                 for p in regression_files(d, ".btor2")]
        btor2_rng = random.Random(args.seed)
        for i in range(args.btor2):
            path = os.path.join(tmp, "random_%04d.btor2" % i)
            with open(path, "w", encoding="utf-8") as fh:
                fh.write(btor2_oracle.Generator(
                    btor2_rng, args.btor2_arrays).text())
            btor2.append(path)
        problems, unknowns, compared, unsupported = [], 0, 0, 0
        for _, (p, u, c, n) in campaign.each(
                lambda f: compare(f, args.solver, forced, args.timeout),
                args.j, paths):
            problems += p
            unknowns += u
            compared += c
            unsupported += n
        for _, (p, u, c) in campaign.each(
                lambda f: btor2_oracle.compare_btor2(
                    f, args.solver, forced, args.timeout, tmp,
                    args.btor2_arrays), args.j, btor2):
            problems += p
            unknowns += u
            compared += c
        for p in problems:
            print("oracle: " + p)
        print("oracle: %d files compared, %d unknown answers of ours (or "
              "timeouts), %d disagreements, %d files skipped for commands "
              "the front end refuses" % (compared, unknowns, len(problems),
                                         unsupported))
        if problems:
            print("oracle: failing scripts were generated with --seed %d"
                  % args.seed)
    if problems:
        return 1
    # Nothing compared is a skip, never a pass.
    return 0 if compared else 77


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""What each SAT call of a check costs: lemma loops over one large formula,
and many checks that each add a little. Runs one or more vorlanix builds,
z3 and cvc5 on the same files in one run, one file after the other, and
prints wall times, ratios to the peers and, for vorlanix, the engine's
rounds and lemmas (from the log at level 1). Run by hand, never by CI:

    bench/scale/per_call.py --vorlanix build/vorlanix
        [--vorlanix base=../base/vorlanix] [--families congruence ...]
        [--sizes congruence=50,100 ...] [--repeat 1] [--timeout 300]

`--vorlanix` takes PATH or NAME=PATH and may be repeated: the first build is
the one the ratios are taken of, each later one is also compared with it.

Families (every answer must agree between the solvers):
- congruence N: 8 functions of 3 arguments; two chains of N applications
  each, a(k+1) = f(k mod 8)(a(k), u, v), over start arguments x and y that
  are asserted equal as x <= y <= x (so that substitution cannot merge the
  chains); the applications of one chain are asserted distinct, and so are
  the ends of both chains (unsat). The function solver can only see one
  congruence step at a time, so the rounds grow with N over a formula whose
  distinct makes N^2 disequalities. Most of the time goes to the SAT
  search of each call (propagation), little to the probe for a lucky model
  at its start.
- monotone N: a quantified monotonicity axiom over a function f of 16 bits
  (x <= y implies f(x) <= f(y)) and N ground facts c(k) < c(k+1), with
  f(c(N)) < f(c(0)) (unsat): a few quantifier rounds over a formula that
  grows with N. (Variants that need an instance per fact, such as a
  disjunction of f(a(k)) > f(b(k)) over pairs a(k) < b(k), take the
  quantifier solver minutes already at N = 3: they measure instantiation,
  not the SAT calls.)
- rounds N: N rounds of (declare, assert, check-sat) without push, each
  round a fresh 32-bit constant above the one before plus a small constant,
  x(k-1) + K < x(k) (sat each; an inequality, which substitution leaves to
  the SAT solver).
"""
import argparse
import os
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                ".."))
from measure import fmt, measure, ratio, rounds as engine_rounds  # noqa: E402

DEFAULT_SIZES = {"congruence": [50, 100], "monotone": [100, 400],
                 "rounds": [1000, 2000]}


def congruence(n):
    out = ["(set-logic QF_UFBV)"]
    for i in range(8):
        out.append("(declare-fun f%d ((_ BitVec 32) (_ BitVec 32) (_ BitVec 32))"
                   " (_ BitVec 32))" % i)
    for name in ("x", "y", "u", "v"):
        out.append("(declare-const %s (_ BitVec 32))" % name)
    out.append("(assert (bvule x y))\n(assert (bvule y x))")

    def chain(start):
        term, terms = start, []
        for k in range(n):
            term = "(f%d %s u v)" % (k % 8, term)
            terms.append(term)
        return terms

    a, b = chain("x"), chain("y")
    out.append("(assert (distinct %s))" % " ".join(a))
    out.append("(assert (distinct %s %s))" % (a[-1], b[-1]))
    out.append("(check-sat)")
    return "\n".join(out) + "\n", ["unsat"]


def monotone(n):
    out = ["(set-logic UFBV)",
           "(declare-fun f ((_ BitVec 16)) (_ BitVec 16))",
           "(assert (forall ((x (_ BitVec 16)) (y (_ BitVec 16)))"
           " (=> (bvule x y) (bvule (f x) (f y)))))"]
    for k in range(n + 1):
        out.append("(declare-const c%d (_ BitVec 16))" % k)
    for k in range(n):
        out.append("(assert (bvult c%d c%d))" % (k, k + 1))
    out.append("(assert (bvult (f c%d) (f c0)))" % n)
    out.append("(check-sat)")
    return "\n".join(out) + "\n", ["unsat"]


def rounds(n):
    out = ["(set-logic QF_BV)", "(declare-const x0 (_ BitVec 32))"]
    for k in range(1, n + 1):
        out.append("(declare-const x%d (_ BitVec 32))"
                   "(assert (bvult (bvadd x%d #x%08x) x%d))(check-sat)"
                   % (k, k - 1, (k * 2654435761) & 0xffff, k))
    return "\n".join(out) + "\n", ["sat"] * n


FAMILIES = {"congruence": congruence, "monotone": monotone, "rounds": rounds}


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--vorlanix", action="append", default=[],
                    help="PATH or NAME=PATH; repeatable")
    ap.add_argument("--families", nargs="+", default=list(FAMILIES),
                    choices=list(FAMILIES))
    ap.add_argument("--sizes", nargs="+", default=[],
                    help="FAMILY=N,N,... in place of the default sizes")
    ap.add_argument("--repeat", type=int, default=1,
                    help="timed runs per solver and file; the fastest counts")
    ap.add_argument("--timeout", type=float, default=300)
    ap.add_argument("--no-rounds", action="store_true",
                    help="skip the extra vorlanix run that counts rounds")
    args = ap.parse_args()

    builds = []
    for given in args.vorlanix or ["build/vorlanix"]:
        name, _, path = given.rpartition("=")
        builds.append((name or "vorlanix" + ("" if not builds else str(len(builds))),
                       os.path.abspath(path)))
    sizes = dict(DEFAULT_SIZES)
    for given in args.sizes:
        family, _, values = given.partition("=")
        sizes[family] = [int(v) for v in values.split(",")]
    solvers = [(name, [path]) for name, path in builds]
    solvers += [("z3", ["z3", "-smt2"]), ("cvc5", ["cvc5", "--incremental"])]
    first = builds[0][0]

    failed = False
    with tempfile.TemporaryDirectory(prefix="per_call_") as tmp:
        for family in args.families:
            print("%s: wall s (fastest of %d); ratios of %s" % (family, args.repeat, first))
            head = "%6s" % "N" + "".join("%10s" % s for s, _ in solvers)
            head += "".join("%10s" % ("/" + s) for s, _ in solvers[1:])
            head += "%8s %8s" % ("rounds", "lemmas")
            print(head)
            for n in sizes[family]:
                text, expect = FAMILIES[family](n)
                path = os.path.join(tmp, "%s_%d.smt2" % (family, n))
                with open(path, "w", encoding="utf-8") as fh:
                    fh.write(text)
                times = {}
                for name, cmd in solvers:
                    best = None
                    for _ in range(args.repeat):
                        r = measure(cmd + [path], args.timeout)
                        wall, answers = r.wall, r.out.split() if r.wall \
                            is not None else ["timeout"]
                        if wall is not None and answers != expect:
                            sys.stderr.write("%s: unexpected answers on %s: %s\n"
                                             % (name, path, " ".join(answers[:5])))
                            failed = True
                            wall = None
                        if wall is None:
                            best = None
                            break
                        best = wall if best is None else min(best, wall)
                    times[name] = best
                nr, nl = (None, None) if args.no_rounds else engine_rounds(
                    builds[0][1], path, args.timeout)
                line = "%6d" % n + "".join("%10s" % fmt(times[s]) for s, _ in solvers)
                line += "".join("%10s" % fmt(ratio(times[first], times[s]))
                                for s, _ in solvers[1:])
                line += "%8s %8s" % (nr or "-", nl if nl is not None else "-")
                print(line, flush=True)
            print()
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

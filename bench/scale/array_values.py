#!/usr/bin/env python3
"""Model values of long store chains: vorlanix, z3 and cvc5 in one run.
Run by hand, never by CI:

    bench/scale/array_values.py build-release/vorlanix [--sizes 10000 30000]
        [--orders up down] [--timeout 120] [--base OTHER_VORLANIX]

Each file stores N constant elements at the constant indices 0..N-1 (order
"up") or N-1..0 (order "down") over an array constant, reads the chain once
(the check is trivial) and asks for the value of the whole chain. The time
is then that of building the value: it should grow about linearly with N.
With --base, a second vorlanix runs the same files and its printed values
must match (vorlanix prints one normal form).
Prints wall time and peak resident size per solver, then the ratios.
"""
import argparse
import os
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                ".."))
from measure import measure  # noqa: E402

WIDTH = 32


def chain_file(n, order):
    indices = range(n) if order == "up" else range(n - 1, -1, -1)
    term = "a"
    for k in indices:
        term = "(store %s #x%08x #x%08x)" % (term, k, (k * 7919 + 1) % (1 << WIDTH))
    sort = "(Array (_ BitVec %d) (_ BitVec %d))" % (WIDTH, WIDTH)
    return ("(set-option :produce-models true)\n(set-logic QF_ABV)\n"
            "(declare-const a %s)\n(define-fun b () %s %s)\n"
            "(assert (= (select b #x00000000) #x00000001))\n"
            "(check-sat)\n(get-value (b))\n" % (sort, sort, term))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("vorlanix")
    parser.add_argument("--sizes", type=int, nargs="+", default=[10000, 30000])
    parser.add_argument("--orders", nargs="+", default=["up", "down"])
    parser.add_argument("--timeout", type=float, default=120)
    parser.add_argument("--base", help="another vorlanix whose values must match")
    args = parser.parse_args()

    solvers = [("vorlanix", [args.vorlanix])]
    if args.base:
        solvers.append(("base", [args.base]))
    solvers += [("z3", ["z3"]), ("cvc5", ["cvc5"])]
    mismatches = 0
    with tempfile.TemporaryDirectory() as tmp:
        print("%-5s %7s" % ("order", "N") + "".join("  %16s" % s for s, _ in solvers)
              + "  ratios to vorlanix")
        for order in args.orders:
            for n in args.sizes:
                path = os.path.join(tmp, "chain_%s_%d.smt2" % (order, n))
                with open(path, "w") as f:
                    f.write(chain_file(n, order))
                results = {name: measure(cmd + [path], args.timeout)
                           for name, cmd in solvers}
                cells, ratios = [], []
                ours = results["vorlanix"]
                for name, _ in solvers:
                    r = results[name]
                    cells.append("  %16s" % ("timeout" if r.wall is None else
                                             "%.2fs %.0fMB" % (r.wall, r.peak_mb or 0)))
                    if name != "vorlanix" and r.wall and ours.wall:
                        ratios.append("%s %.2f" % (name, r.wall / max(ours.wall, 1e-3)))
                base = results.get("base")
                if base and ours.wall and base.wall and ours.lines() != base.lines():
                    mismatches += 1
                    ratios.append("VALUES DIFFER")
                print("%-5s %7d" % (order, n) + "".join(cells) + "  " + ", ".join(ratios),
                      flush=True)
    return 1 if mismatches else 0


if __name__ == "__main__":
    sys.exit(main())

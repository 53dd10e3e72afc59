#!/usr/bin/env python3
"""What push levels cost: deep nests of levels that each hold a little,
many empty push/pop pairs over a large base, and pushes of very many empty
levels. Runs vorlanix, z3 and cvc5 (--incremental) on the same files in one
run and prints each one's wall time and peak resident size (/usr/bin/time),
with ratios.
Run by hand, never by CI:

    bench/incremental/levels.py build/vorlanix [--timeout S] [--skip-z3-nested]
        [--peer-memory-mb M] [--repeat N]

z3 and cvc5 run under an address space limit (4096 MB by default): they
allocate per empty level and would otherwise take the host's memory.

Cases:
- nested N (1000, 4000): N levels, each `(push 1)`, a fresh constant, a
  definition over the previous constant, an equation and a check;
- base 20000 + 20000 push/pop: 20000 constants at level 0, then 20000 empty
  `(push 1)(pop 1)` pairs and one check;
- the push depth cases: `(push 4294967295) (check-sat)` without a limit;
  `(push 10000000) (check-sat)` with vorlanix's --memory-limit=256; one
  constant, `(push 1048576)`, an assertion and a check with
  --memory-limit=128 (the peers run the same scripts without the limit).
"""
import argparse
import os
import re
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                ".."))
from measure import MB, measure  # noqa: E402


def nested(n):
    lines = ["(set-logic QF_BV)", "(declare-const x_0 (_ BitVec 32))"]
    for k in range(1, n + 1):
        lines.append(
            "(push 1)(declare-const x_%d (_ BitVec 32))"
            "(define-fun d_%d () (_ BitVec 32) (bvadd (bvmul x_%d #x00000003)"
            " #x00000001))(assert (= x_%d d_%d))(check-sat)" % (k, k, k - 1, k, k))
    return "\n".join(lines) + "\n"


def base_then_pairs(n):
    lines = ["(set-logic QF_BV)"]
    lines += ["(declare-const c_%d (_ BitVec 32))" % i for i in range(n)]
    lines += ["(push 1)(pop 1)"] * n
    lines.append("(check-sat)")
    return "\n".join(lines) + "\n"


PUSH_MAX = "(set-logic QF_BV)\n(push 4294967295)\n(check-sat)\n"
PUSH_10M = "(set-logic QF_BV)\n(push 10000000)\n(check-sat)\n"
PUSH_ONE_DEEP = ("(set-logic QF_BV)\n(declare-const x (_ BitVec 8))\n"
                 "(push 1048576)\n(assert (= x #x01))\n(check-sat)\n")


def run(cmd, path, timeout, address_space_mb=0):
    """(seconds, peak RSS bytes, stdout, status) of one run. A non-zero
    address space limit keeps a peer from taking the host's memory."""
    r = measure(cmd + [path], timeout, address_space_mb=address_space_mb)
    return (timeout if r.wall is None else r.wall), (r.peak_mb or 0) * MB, \
        r.out, r.status


def summary(text):
    answers = text.split()
    if not answers:
        return "-"
    kinds = sorted(set(answers))
    return ",".join("%s x%d" % (k, answers.count(k)) for k in kinds)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("vorlanix")
    ap.add_argument("--timeout", type=float, default=60.0)
    ap.add_argument("--repeat", type=int, default=5,
                    help="runs of a case that takes less than 5 s")
    ap.add_argument("--peer-memory-mb", type=int, default=4096,
                    help="address space limit of z3 and cvc5 (0: none)")
    ap.add_argument("--skip-z3-nested", action="store_true",
                    help="z3 takes minutes on the nested files")
    args = ap.parse_args()
    vorlanix = os.path.abspath(args.vorlanix)

    cases = [
        ("nested 1000", nested(1000), []),
        ("nested 4000", nested(4000), []),
        ("base 20000 + 20000 push/pop", base_then_pairs(20000), []),
        ("push 4294967295", PUSH_MAX, []),
        ("push 10000000, limit 256", PUSH_10M, ["--memory-limit=256"]),
        ("push 1048576 + assert, limit 128", PUSH_ONE_DEEP, ["--memory-limit=128"]),
    ]
    solvers = [("vorlanix", [vorlanix]), ("z3", ["z3"]),
               ("cvc5", ["cvc5", "--incremental"])]
    results = {}
    with tempfile.TemporaryDirectory() as tmp:
        print("%-34s %-9s %9s %9s  %s" % ("case", "solver", "seconds", "peak MB",
                                         "answers"))
        for name, text, opts in cases:
            path = os.path.join(tmp, re.sub(r"[^a-z0-9]+", "_", name) + ".smt2")
            with open(path, "w", encoding="utf-8") as fh:
                fh.write(text)
            for solver, cmd in solvers:
                if solver == "z3" and args.skip_z3_nested and name.startswith("nested"):
                    continue
                full = cmd + (opts if solver == "vorlanix" else [])
                limit_mb = 0 if solver == "vorlanix" else args.peer_memory_mb
                # Short runs are repeated: the median time, the largest peak.
                runs = [run(full, path, args.timeout, limit_mb)]
                while len(runs) < args.repeat and runs[-1][0] < 5 and runs[-1][3] == 0:
                    runs.append(run(full, path, args.timeout, limit_mb))
                seconds = sorted(r[0] for r in runs)[len(runs) // 2]
                rss = max(r[1] for r in runs)
                out, status = runs[0][2], runs[0][3]
                results[(name, solver)] = (seconds, rss, status)
                tag = "" if status == 0 else " [%s]" % status
                print("%-34s %-9s %9.2f %9.1f  %s%s" % (
                    name, solver, seconds, rss / MB, summary(out), tag), flush=True)

    def ratio(name, a, b, idx):
        if (name, a) not in results or (name, b) not in results:
            return "-"
        x, y = results[(name, a)][idx], results[(name, b)][idx]
        return "%.2f" % (x / y) if y > 0 else "-"

    print("\nratios (vorlanix / peer): time, peak RSS")
    for name, _, _ in cases:
        print("%-34s vs cvc5 %6s %6s   vs z3 %6s %6s" % (
            name, ratio(name, "vorlanix", "cvc5", 0), ratio(name, "vorlanix", "cvc5", 1),
            ratio(name, "vorlanix", "z3", 0), ratio(name, "vorlanix", "z3", 1)))
    print("\ngrowth nested 1000 -> 4000 (4x levels): time, peak RSS")
    for solver, _ in solvers:
        a, b = results.get(("nested 1000", solver)), results.get(("nested 4000", solver))
        if a and b and a[2] == 0 and b[2] == 0:
            print("%-9s %6.2fx %6.2fx" % (solver, b[0] / a[0], b[1] / a[1]))


if __name__ == "__main__":
    main()

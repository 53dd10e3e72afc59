#!/usr/bin/env python3
"""Cost of push/check/pop rounds in one long incremental session.

Generates files of N rounds over two 32-bit constants x and y, each round
with fresh constants K1, K2 (every answer is sat):
  assert:   (push 1)(assert (= (bvadd (bvand x #xK1) #xK2) y))(check-sat)(pop 1)
  assuming: (check-sat-assuming ((= (bvadd (bvand x #xK1) #xK2) y)))
  hard:     (push 1)(assert (bvult (bvadd x #xK1) #xK2))(check-sat)(pop 1)
            over a hard base: x * y is a product of two 16-bit primes
            (answers sat and unsat: they must agree between the solvers;
            shows what a new SAT solver costs when checks learn much)
and runs vorlanix, z3 and cvc5 on each, one after the other per file.
Variable substitution solves these files without the SAT solver, so
vorlanix also runs without it ("vorlanix-nosubst"): that run measures the
cost of the SAT solver over many rounds. Prints wall time, peak RSS, and
the RSS after the first and after the last round (read from /proc while
the solver waits on standard input), then the ratios.

Usage: rounds.py [--vorlanix build/vorlanix] [--rounds 1000 3000]
                 [--forms assert assuming hard] [--solvers ...]
                 [--repeat 1] [--timeout 120] [--no-rss] [--keep DIR]
"""

import argparse
import os
import random
import shutil
import subprocess
import sys
import tempfile
import threading

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                ".."))
from measure import Session, measure  # noqa: E402

HEADER = (
    "(set-logic QF_BV)\n"
    "(declare-const x (_ BitVec 32))\n"
    "(declare-const y (_ BitVec 32))\n"
)
# 32749 * 65521, with both factors between 1 and 2^16.
HARD_BASE = (
    "(assert (= (bvmul x y) #x7fe0800d))\n"
    "(assert (bvult #x00000001 x))(assert (bvult #x00000001 y))\n"
    "(assert (bvult x #x00010000))(assert (bvult y #x00010000))\n"
)


def header(form):
    return HEADER + (HARD_BASE if form == "hard" else "")


def round_text(form, rng):
    k1 = rng.getrandbits(32)
    k2 = rng.getrandbits(32)
    if form == "hard":
        return (f"(push 1)(assert (bvult (bvadd x #x{k1:08x}) #x{k2:08x}))"
                "(check-sat)(pop 1)\n")
    term = f"(= (bvadd (bvand x #x{k1:08x}) #x{k2:08x}) y)"
    if form == "assert":
        return f"(push 1)(assert {term})(check-sat)(pop 1)\n"
    return f"(check-sat-assuming ({term}))\n"


def rounds_of(form, n, seed=1):
    rng = random.Random(seed)
    return [round_text(form, rng) for _ in range(n)]


def write_file(path, form, rounds):
    with open(path, "w", encoding="utf-8") as fh:
        fh.write(header(form))
        fh.writelines(rounds)
        fh.write("(exit)\n")


def timed(cmd, path, expect, count, timeout):
    """(wall seconds, None after `timeout`; peak KB; whether the answers
    and the exit status are right; the answers) of `cmd` on `path`.
    `expect`: the answers, or None for any `count` answers sat or unsat."""
    r = measure(cmd + [path], timeout)
    peak = (r.peak_mb or 0) * 1024
    if r.wall is None:
        return None, peak, True, None
    answers = r.out.split()
    if expect is None:
        right = len(answers) == count and all(
            a in ("sat", "unsat") for a in answers)
    else:
        right = answers == expect
    ok = r.status == 0 and right
    if not ok:
        sys.stderr.write(f"{cmd[0]}: unexpected answers or exit status "
                         f"{r.status} on {path}\n")
    return r.wall, peak, ok, answers


def rss_after_pops(cmd, form, rounds, timeout):
    """RSS (KB) after the first round and after the last (-1: not read)."""
    session = Session(cmd)
    timer = threading.Timer(timeout, session.proc.kill)
    timer.start()
    try:
        session.send(header(form) + rounds[0])
        first = session.sync("first")
        session.send("".join(rounds[1:]))
        last = session.sync("last")
        session.close()
        return first, last
    except (RuntimeError, BrokenPipeError):
        session.proc.kill()
        return -1, -1
    finally:
        timer.cancel()


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--vorlanix", default="build/vorlanix")
    ap.add_argument("--rounds", type=int, nargs="+", default=[1000, 3000])
    ap.add_argument("--forms", nargs="+", default=["assert", "assuming"],
                    choices=["assert", "assuming", "hard"])
    ap.add_argument("--repeat", type=int, default=1,
                    help="timed runs per solver and file; the fastest counts")
    ap.add_argument("--solvers", nargs="+", default=["vorlanix", "vorlanix-nosubst", "z3", "cvc5"])
    ap.add_argument("--timeout", type=float, default=120,
                    help="seconds per run")
    ap.add_argument("--no-rss", action="store_true",
                    help="skip the interactive runs that read RSS")
    ap.add_argument("--keep", help="write the files to this folder")
    args = ap.parse_args()

    commands = {
        "vorlanix": [args.vorlanix],
        "vorlanix-nosubst": [args.vorlanix, "--no-pp-variable-subst"],
        "z3": ["z3", "-smt2"],
        "cvc5": ["cvc5", "--incremental", "--lang=smt2"],
    }
    interactive = {
        "vorlanix": [args.vorlanix],
        "vorlanix-nosubst": [args.vorlanix, "--no-pp-variable-subst"],
        "z3": ["z3", "-smt2", "-in"],
        "cvc5": ["cvc5", "--incremental", "--lang=smt2"],
    }
    folder = args.keep or tempfile.mkdtemp(prefix="rounds-")
    os.makedirs(folder, exist_ok=True)
    times = {}
    answers_of = {}
    failed = False
    print(f"{'form':9} {'rounds':>6} {'solver':16} {'time s':>8} "
          f"{'peak MB':>8} {'rss first MB':>12} {'rss last MB':>11} "
          f"{'last/first':>10}")
    for form in args.forms:
        for n in args.rounds:
            rounds = rounds_of(form, n)
            path = os.path.join(folder, f"rounds_{form}_{n}.smt2")
            write_file(path, form, rounds)
            sat_only = form != "hard"
            for name in args.solvers:
                best = None
                for _ in range(args.repeat):
                    expect = ["sat"] * n if sat_only else answers_of.get(path)
                    wall, peak, ok, answers = timed(
                        commands[name], path, expect, n, args.timeout)
                    if ok and answers is not None:
                        answers_of.setdefault(path, answers)
                    failed |= not ok
                    if wall is None:
                        best = (None, peak)
                        break
                    if best is None or wall < best[0]:
                        best = (wall, peak)
                if best[0] is None:
                    print(f"{form:9} {n:>6} {name:16} timeout "
                          f"({args.timeout:.0f} s)", flush=True)
                    continue
                first, last = (-1, -1) if args.no_rss else rss_after_pops(
                    interactive[name], form, rounds, args.timeout)
                times[(form, n, name)] = best[0]
                def mb(kb):
                    return f"{kb / 1024:.1f}" if kb > 0 else "-"
                ratio = f"{last / first:.2f}" if first > 0 < last else "-"
                print(f"{form:9} {n:>6} {name:16} {best[0]:8.2f} "
                      f"{best[1] / 1024:8.1f} {mb(first):>12} "
                      f"{mb(last):>11} {ratio:>10}", flush=True)
    print()
    for form in args.forms:
        lo, hi = min(args.rounds), max(args.rounds)
        for name in args.solvers:
            if (form, hi, name) in times and (form, lo, name) in times:
                print(f"{form:9} {name:16} {hi}/{lo} rounds: "
                      f"{times[(form, hi, name)] / times[(form, lo, name)]:.2f}x")
        for other in ("z3", "cvc5"):
            key = (form, hi, other)
            for mine in ("vorlanix", "vorlanix-nosubst"):
                if key in times and (form, hi, mine) in times:
                    print(f"{form:9} {mine}/{other} at {hi} rounds: "
                          f"{times[(form, hi, mine)] / times[key]:.2f}x")
    if not args.keep:
        shutil.rmtree(folder)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

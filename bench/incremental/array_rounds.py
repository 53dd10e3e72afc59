#!/usr/bin/env python3
"""Long sessions whose every round makes a new store: cost per round.

Each round over 16-bit constants x, y (x > 1, y > 1) and an array A:
  levels:   (push 2)(declare-const z_i)(assert (= (select (store A z_i x) z_i)
            (bvmul x y)))(assert (= (bvmul x y) k_i))(check-sat)(pop 2)
  top:      the same with z_i declared at the top, before the push
  assuming: z_i declared at the top, both formulas as the assumptions of a
            check-sat-assuming, no push
  fresh:    as levels, over a fresh array B_i declared in the round
with k_i = a_i * b_i for random a_i, b_i in 2..249. The read is x, so the
round is sat exactly when k_i is even (x = k_i, y = 1 + 2^15); every answer
is checked against that.

Two measurements, vorlanix, z3 and cvc5 in one run:
- sessions: --session-rounds rounds (10^4 by default) through standard
  input, and for vorlanix also through the C interface (array_rounds.c,
  compiled here against the library beside --vorlanix; every handle is
  released each round; declarations there belong to no level, so `top` is
  not run). Prints the processor time per round (of the solver process,
  which a busy machine moves less than the wall time) and the resident size
  over the first and over the last --window rounds, and last/first.
- files: --sizes rounds (2000 and 4000) as one file: wall time and peak
  resident size, vorlanix/z3, vorlanix/cvc5 and the growth from the
  smallest size to the largest.

Run by hand, never by CI:

    bench/incremental/array_rounds.py --vorlanix build-release/vorlanix
        [--variants levels top assuming fresh] [--session-rounds 10000]
        [--window 100] [--sizes 2000 4000] [--solvers vorlanix z3 cvc5]
        [--no-sessions] [--no-files] [--repeat 1] [--timeout 600]
"""

import argparse
import os
import random
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                ".."))
from measure import Session, measure  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
VARIANTS = ["levels", "top", "assuming", "fresh"]
HEADER = (
    "(set-logic QF_ABV)\n"
    "(declare-const x (_ BitVec 16))(declare-const y (_ BitVec 16))\n"
    "(assert (bvugt x #x0001))(assert (bvugt y #x0001))\n"
    "(declare-const A (Array (_ BitVec 16) (_ BitVec 16)))\n"
)
BV16 = "(_ BitVec 16)"


def constants(n, seed=1):
    rng = random.Random(seed)
    return [rng.randint(2, 249) * rng.randint(2, 249) for _ in range(n)]


def expected(ks):
    return ["sat" if k % 2 == 0 else "unsat" for k in ks]


def round_text(variant, i, k):
    z = f"(declare-const z_{i} {BV16})"
    array = "A"
    if variant == "fresh":
        array = f"B_{i}"
        z += f"(declare-const {array} (Array {BV16} {BV16}))"
    first = f"(= (select (store {array} z_{i} x) z_{i}) (bvmul x y))"
    second = f"(= (bvmul x y) #x{k:04x})"
    if variant == "assuming":
        return f"{z}(check-sat-assuming ({first} {second}))\n"
    body = f"(assert {first})(assert {second})(check-sat)(pop 2)\n"
    if variant == "top":
        return f"{z}(push 2){body}"
    return f"(push 2){z}{body}"


def commands(vorlanix, interactive):
    z3 = ["z3", "-smt2"] + (["-in"] if interactive else [])
    return {"vorlanix": [vorlanix], "z3": z3,
            "cvc5": ["cvc5", "--incremental", "--lang=smt2"]}


def answers_of(lines):
    return [l for l in lines if l in ("sat", "unsat", "unknown")]


def cpu_seconds(pid):
    """The processor time of the process's main thread, in ns steps: a
    window of rounds takes tens of milliseconds, and a busy machine moves
    wall times more than that."""
    with open(f"/proc/{pid}/schedstat", encoding="utf-8") as fh:
        return int(fh.read().split()[0]) * 1e-9


class Window:
    """Wall and processor seconds and the resident size after a window."""

    def __init__(self, wall, cpu, rss_kb):
        self.wall, self.cpu, self.rss_kb = wall, cpu, rss_kb


def stdin_session(cmd, variant, ks, window, timeout):
    """(first Window, last Window, answers), None on a failure or after
    `timeout` seconds."""
    texts = [round_text(variant, i, k) for i, k in enumerate(ks)]
    session = Session(cmd)
    timer = threading.Timer(timeout, session.proc.kill)
    timer.start()

    def timed(text, mark):
        start, cpu = time.monotonic(), cpu_seconds(session.proc.pid)
        session.send(text)
        rss = session.sync(mark)
        return Window(time.monotonic() - start,
                      cpu_seconds(session.proc.pid) - cpu, rss)

    try:
        session.send(HEADER)
        session.sync("start")
        first = timed("".join(texts[:window]), "first")
        session.send("".join(texts[window:-window]))
        session.sync("middle")
        last = timed("".join(texts[-window:]), "last")
        session.close()
        return first, last, answers_of(session.lines)
    except (RuntimeError, BrokenPipeError, OSError):
        session.proc.kill()
        return None
    finally:
        timer.cancel()


def compile_driver(vorlanix, folder):
    """The C driver linked against the library beside `vorlanix`."""
    libdir = os.path.dirname(os.path.abspath(vorlanix))
    out = os.path.join(folder, "array_rounds")
    subprocess.run(["cc", "-O2", "-std=c99", "-I" + os.path.join(ROOT, "include"),
                    os.path.join(HERE, "array_rounds.c"), "-o", out,
                    "-L" + libdir, "-lvorlanix", "-Wl,-rpath," + libdir],
                   check=True)
    return out


def c_session(driver, variant, ks, window, timeout):
    variant = "levels" if variant == "top" else variant
    try:
        res = subprocess.run([driver, variant, str(window)], capture_output=True,
                             text=True, timeout=timeout,
                             input="".join(f"{k}\n" for k in ks))
    except subprocess.TimeoutExpired:
        return None
    if res.returncode != 0:
        sys.stderr.write(res.stderr)
        return None
    lines = res.stdout.split("\n")
    windows = {}
    for line in lines:
        fields = line.split()
        if len(fields) == 5 and fields[0] == "window":
            windows[fields[1]] = Window(float(fields[2]), float(fields[3]),
                                        int(fields[4]))
    return windows["first"], windows["last"], answers_of(lines)


def fmt(value, digits=2):
    return "-" if value is None else f"{value:.{digits}f}"


def sessions(args, driver):
    n, w = args.session_rounds, args.window
    ks = constants(n)
    expect = expected(ks)
    failed = False
    print(f"sessions: {n} rounds; processor ms per round and RSS MB over "
          f"the first and the last {w} rounds (wall: last/first of the wall "
          "times)")
    print(f"{'variant':9} {'solver':12} {'ms first':>9} {'ms last':>9} "
          f"{'last/first':>10} {'wall':>6} {'MB first':>9} {'MB last':>9} "
          f"{'last/first':>10}")
    cmds = commands(args.vorlanix, True)
    for variant in args.variants:
        runs = [(name, lambda name=name: stdin_session(
            cmds[name], variant, ks, w, args.timeout)) for name in args.solvers]
        if driver and variant != "top":
            runs.insert(1, ("vorlanix-c", lambda: c_session(
                driver, variant, ks, w, args.timeout)))
        for name, run in runs:
            res = run()
            if res is None:
                print(f"{variant:9} {name:12} failed or timed out", flush=True)
                failed = True
                continue
            first, last, answers = res
            if answers != expect:
                sys.stderr.write(f"{name}: wrong answers in the {variant} "
                                 "session\n")
                failed = True
            print(f"{variant:9} {name:12} {1000 * first.cpu / w:9.3f} "
                  f"{1000 * last.cpu / w:9.3f} {last.cpu / first.cpu:10.2f} "
                  f"{last.wall / first.wall:6.2f} "
                  f"{first.rss_kb / 1024:9.1f} {last.rss_kb / 1024:9.1f} "
                  f"{last.rss_kb / first.rss_kb:10.2f}", flush=True)
    print()
    return failed


def files(args, folder):
    cmds = commands(args.vorlanix, False)
    failed = False
    print("files: wall s (fastest of %d), peak MB" % args.repeat)
    head = f"{'variant':9} {'N':>5}" + "".join(
        f"{s:>10} {'MB':>6}" for s in args.solvers)
    others = [s for s in args.solvers if s != "vorlanix"]
    if "vorlanix" in args.solvers:
        head += "".join(f"{'/' + s:>8}" for s in others)
    print(head)
    times = {}
    for variant in args.variants:
        for n in args.sizes:
            ks = constants(n)
            path = os.path.join(folder, f"{variant}_{n}.smt2")
            with open(path, "w", encoding="utf-8") as fh:
                fh.write(HEADER)
                fh.writelines(round_text(variant, i, k) for i, k in enumerate(ks))
                fh.write("(exit)\n")
            line = f"{variant:9} {n:5}"
            for name in args.solvers:
                best = None
                for _ in range(args.repeat):
                    run = measure(cmds[name] + [path], args.timeout)
                    wall, peak = run.wall, run.peak_mb
                    ok = run.status == 0 and run.answers() == expected(ks)
                    failed |= not ok
                    if wall is None or not ok:
                        best = None
                        break
                    if best is None or wall < best[0]:
                        best = (wall, peak)
                times[(variant, n, name)] = best and best[0]
                line += (f"{fmt(best[0]):>10} {fmt(best[1], 1):>6}" if best
                         else f"{'-':>10} {'-':>6}")
            mine = times.get((variant, n, "vorlanix"))
            for other in others if "vorlanix" in args.solvers else []:
                theirs = times.get((variant, n, other))
                line += f"{fmt(mine / theirs if mine and theirs else None):>8}"
            print(line, flush=True)
    lo, hi = min(args.sizes), max(args.sizes)
    if lo != hi:
        print(f"\ngrowth N = {lo} -> {hi}")
        for variant in args.variants:
            line = f"{variant:9}"
            for name in args.solvers:
                a, b = times.get((variant, lo, name)), times.get((variant, hi, name))
                line += f" {name} {fmt(b / a if a and b else None)}x"
            print(line)
    print()
    return failed


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--vorlanix", default="build-release/vorlanix")
    ap.add_argument("--variants", nargs="+", default=VARIANTS, choices=VARIANTS)
    ap.add_argument("--session-rounds", type=int, default=10000)
    ap.add_argument("--window", type=int, default=100)
    ap.add_argument("--sizes", type=int, nargs="+", default=[2000, 4000])
    ap.add_argument("--solvers", nargs="+", default=["vorlanix", "z3", "cvc5"],
                    choices=["vorlanix", "z3", "cvc5"])
    ap.add_argument("--no-sessions", action="store_true")
    ap.add_argument("--no-files", action="store_true")
    ap.add_argument("--no-c", action="store_true",
                    help="skip the sessions through the C interface")
    ap.add_argument("--repeat", type=int, default=1,
                    help="timed runs per solver and file; the fastest counts")
    ap.add_argument("--timeout", type=float, default=600,
                    help="seconds per run or session")
    args = ap.parse_args()
    if args.session_rounds < 2 * args.window:
        ap.error("--session-rounds must hold two windows")
    args.vorlanix = os.path.abspath(args.vorlanix)

    failed = False
    with tempfile.TemporaryDirectory(prefix="array_rounds_") as folder:
        if not args.no_sessions:
            driver = None
            if not args.no_c and "vorlanix" in args.solvers:
                driver = compile_driver(args.vorlanix, folder)
            failed |= sessions(args, driver)
        if not args.no_files:
            failed |= files(args, folder)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

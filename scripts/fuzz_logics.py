#!/usr/bin/env python3
"""Differential runs over every supported logic, against z3 and cvc5.

Usage: fuzz_logics.py --solver PATH --generator PATH [--count N] [--seed S]
                      [-j N] [--timeout T] [--out DIR]

The scripts come from the structure-aware fuzz target's generator
(fuzz_print_scripts): declarations over Bool, bit-vectors, floating point,
rounding modes, arrays and functions as the logic allows, quantifiers in BV
and UFBV, assertions (some named) with push/pop and check-sat-assuming, and
one query at the end. Each script runs under every configuration below, with
the model and unsat core checks on. A sat/unsat answer must match z3's and
cvc5's where those two agree, and the configurations must agree among
themselves. A crash, a sanitizer report, a "check failed" warning or an
error other than a query that does not fit the last answer fails the
script; failing scripts are kept under --out.
"""

import argparse
import collections
import concurrent.futures
import os
import re
import shutil
import subprocess
import sys
import tempfile

from fuzz import answer_lines as answers, run

CONFIGS = (
    [],
    ["--bv-solver=prop"],
    ["--bv-solver=preprop"],
    ["--abstraction", "--abstraction-bv-size=2"],
    ["--rewrite-level=0"],
    ["--rewrite-level=1"],
    ["--no-preprocess"],
)
CHECKS = ["--check-model", "--check-unsat-core"]
# Errors a well-formed script may end in: its final query may not fit the
# last answer, and some inputs are refused by design.
EXPECTED_ERROR = re.compile(r"cannot get|not supported|not enabled")


def oracle(path, timeout):
    z3 = run(["z3", "-T:%d" % timeout, path], None, timeout + 5)
    cvc5 = run(["cvc5", "--incremental", "--fp-exp", "--tlimit-per=%d" %
                (timeout * 1000), path], None, timeout + 5) \
        if shutil.which("cvc5") else None
    za = answers(z3.stdout) if z3 else []
    ca = answers(cvc5.stdout) if cvc5 else za
    return [a if a == b and a != "unknown" else None
            for a, b in zip(za, ca)]


def ours(solver, path, config, timeout):
    p = run([solver, "--time-limit-per=2000"] + CHECKS + config + [path],
            None, timeout)
    if p is None:
        return None, "timeout"
    if p.returncode < 0 or "Sanitizer" in p.stderr or "runtime error" in p.stderr:
        return None, "crash %d: %s" % (p.returncode, p.stderr[-2000:])
    if "check failed" in p.stdout + p.stderr:
        return None, "check failed"
    err = [l for l in p.stderr.splitlines() if "error" in l]
    if err and not EXPECTED_ERROR.search(err[0]):
        return None, "error: " + err[0]
    return answers(p.stdout), None


def logic_of(path):
    with open(path) as f:
        m = re.search(r"\(set-logic (\S+)\)", f.read())
    return m.group(1) if m else "?"


def one(path, solver, timeout):
    expected = oracle(path, timeout)
    results = []
    for config in CONFIGS:
        got, fault = ours(solver, path, config, timeout * 2)
        if fault:
            return "%s under %s" % (fault, " ".join(config) or "defaults")
        results.append((config, got))
    for config, got in results:
        for i, a in enumerate(got):
            if a == "unknown":
                continue
            if i < len(expected) and expected[i] and expected[i] != a:
                return "answer %d: %s, z3 and cvc5 say %s (%s)" % (
                    i + 1, a, expected[i], " ".join(config) or "defaults")
            for other, theirs in results:
                if i < len(theirs) and theirs[i] not in ("unknown", a):
                    return "answer %d: %s under %s, %s under %s" % (
                        i + 1, a, " ".join(config) or "defaults", theirs[i],
                        " ".join(other) or "defaults")
    return None


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--solver", required=True)
    ap.add_argument("--generator", required=True)
    ap.add_argument("--count", type=int, default=1000)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--timeout", type=int, default=10)
    ap.add_argument("--out", default="/tmp/vorlanix-fuzz-logics")
    ap.add_argument("-j", type=int, default=4)
    args = ap.parse_args()
    if not shutil.which("z3"):
        print("fuzz_logics: skipped: z3 is not installed")
        return 77
    work = tempfile.mkdtemp(prefix="fuzz-logics-")
    subprocess.run([args.generator, str(args.seed), str(args.count), work],
                   check=True)
    paths = sorted(os.path.join(work, f) for f in os.listdir(work))
    per_logic = collections.Counter(logic_of(p) for p in paths)
    failed = 0
    with concurrent.futures.ThreadPoolExecutor(args.j) as pool:
        futures = {pool.submit(one, p, args.solver, args.timeout): p
                   for p in paths}
        for fut in concurrent.futures.as_completed(futures):
            fault = fut.result()
            if fault:
                failed += 1
                os.makedirs(args.out, exist_ok=True)
                kept = shutil.copy(futures[fut], args.out)
                print("FAIL %s: %s" % (kept, fault))
    shutil.rmtree(work)
    print("fuzz_logics: %d scripts (%s), %d failing" % (
        len(paths), ", ".join("%s %d" % kv for kv in sorted(per_logic.items())),
        failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

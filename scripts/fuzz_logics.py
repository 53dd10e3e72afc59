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
cvc5's where those two decide and agree, and the configurations must agree among
themselves. The values of every sat check are then asserted back into the
peers (with the formulas in force there), every unsat core and every set of
unsat assumptions is re-solved alone there, and both must refute one to fail
it; this probe runs under the defaults and under one more configuration,
taken in turn. A crash, a sanitizer report, a "check failed" warning or an
error other than a query that does not fit the last answer fails the
script; failing scripts are kept under --out, the options of the run that
shows the failure on their first line (scripts/reduce.py shrinks them).
"""

import collections
import os
import re
import shutil
import subprocess
import sys
import tempfile

from harness import back_check, campaign, output, peers, verdict
from harness.process import run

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
# last answer, some inputs are refused by design, and a quantified term
# whose instantiation check answers unknown has no value to give.
EXPECTED_ERROR = re.compile(r"cannot get|not supported|not enabled|"
                            r"cannot determine the value of a quantified")


def ours(solver, path, config, timeout):
    """Our run of a script under `config`, None on a timeout."""
    return run([solver, "--time-limit-per=2000"] + CHECKS + config + [path],
               None, timeout)


def label(config):
    return " ".join(config) or "defaults"


def logic_of(path):
    with open(path) as f:
        m = re.search(r"\(set-logic (\S+)\)", f.read())
    return m.group(1) if m else "?"


def check_back(path, solver, config, got, timeout, tally):
    """Asserts our values back into the peers and re-solves our cores
    alone."""
    with open(path) as f:
        cmds = output.commands(f.read())
    return back_check.check_script(
        [solver, "--time-limit-per=2000"] + config, cmds, got, timeout,
        tally, peers.installed())


def one(path, solver, timeout, turn):
    """Returns the fault of one script (or None), the options of the run
    that shows it and the back-check counts."""
    tally = collections.Counter()
    fault, config = compare(path, solver, timeout, tally, turn)
    return fault, ["--time-limit-per=2000"] + CHECKS + config, tally


def compare(path, solver, timeout, tally, turn):
    with open(path) as f:
        n = output.check_count(f.read())
    expected = verdict.expected(None, n, timeout, peers.installed(), path)
    runs = [verdict.judge(ours(solver, path, config, timeout * 2), n,
                          [expected.ref], label(config),
                          allowed_error=EXPECTED_ERROR)
            for config in CONFIGS]
    for v, config in zip(runs, CONFIGS):
        if v.problems:
            return v.problems[0], config
    # The configurations agree among themselves where they decide.
    for v, config in zip(runs, CONFIGS):
        for other, theirs in zip(CONFIGS, runs):
            v.against("under " + label(other), verdict.decided(theirs.answers))
        if v.problems:
            return v.problems[0], config
    for i in sorted({0, 1 + turn % (len(CONFIGS) - 1)}):
        fault = check_back(path, solver, CONFIGS[i], runs[i].answers,
                           timeout * 2, tally)
        if fault:
            return "%s (%s)" % (fault, label(CONFIGS[i])), CONFIGS[i]
    return None, []


def main():
    ap = campaign.arguments("/tmp/vorlanix-fuzz-logics")
    ap.add_argument("--generator", required=True)
    args = ap.parse_args()
    if not shutil.which("z3"):
        print("fuzz_logics: skipped: z3 is not installed")
        return 77
    work = tempfile.mkdtemp(prefix="fuzz-logics-")
    subprocess.run([args.generator, str(args.seed), str(args.count), work],
                   check=True)
    paths = sorted(os.path.join(work, f) for f in os.listdir(work))
    per_logic = collections.Counter(logic_of(p) for p in paths)
    failed, tally = 0, collections.Counter()
    for (i, path), (fault, opts, counts) in campaign.each(
            lambda ip: one(ip[1], args.solver, args.timeout, ip[0]), args.j,
            enumerate(paths)):
        tally += counts
        if fault:
            failed += 1
            os.makedirs(args.out, exist_ok=True)
            with open(path, encoding="utf-8") as fh:
                base = os.path.basename(path)[:-len(".smt2")]
                campaign.keep_failure(args.out, base, opts, fh.read())
            print("FAIL %s: %s" % (os.path.join(args.out, base + ".smt2"),
                                   fault), flush=True)
    shutil.rmtree(work)
    print("fuzz_logics: %d scripts (%s), %d failing" % (
        len(paths), ", ".join("%s %d" % kv for kv in sorted(per_logic.items())),
        failed))
    print("fuzz_logics: back in the peers: %s" % ", ".join(
        "%s %d" % kv for kv in sorted(tally.items())))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

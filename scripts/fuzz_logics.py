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
themselves. The values of every sat check are then asserted back into z3
(with the formulas in force there), every unsat core and every set of unsat
assumptions is re-solved alone in z3; this probe runs under the defaults and
under one more configuration, taken in turn. A crash, a sanitizer report, a
"check failed" warning or an error other than a query that does not fit the
last answer fails the script; failing scripts are kept under --out.
"""

import collections
import os
import re
import shutil
import subprocess
import sys
import tempfile

from harness import back_check, campaign, peers, process
from harness.output import answer_lines as answers, items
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
    p = run([solver, "--time-limit-per=2000"] + CHECKS + config + [path],
            None, timeout)
    if p is None:
        return None, "timeout"
    fault = process.fault(p)
    if fault:
        return None, fault
    err = [l for l in p.stderr.splitlines() if "error" in l]
    if err and not EXPECTED_ERROR.search(err[0]):
        return None, "error: " + err[0]
    return answers(p.stdout), None


def logic_of(path):
    with open(path) as f:
        m = re.search(r"\(set-logic (\S+)\)", f.read())
    return m.group(1) if m else "?"


def probe(solver, config, cmds, got, timeout):
    """Runs the script with the model asked after each sat check and the
    core and unsat assumptions after each unsat one. Returns {check:
    [replies]} for the checks answered as before, or a fault."""
    def asks(k):
        answer = got[k] if k < len(got) else ""
        if answer == "sat":
            return ["(get-model)"]
        if answer != "unsat":
            return []
        return ["(get-unsat-core)"] + (["(get-unsat-assumptions)"]
                                       if at[k].startswith("(check-sat-as")
                                       else [])

    lines = [c for c in cmds if not c.startswith("(get-")]
    at = [c for c in lines if c.startswith("(check-sat")]
    replies, _, p = back_check.probe(
        [solver, "--time-limit-per=2000"] + config, lines, asks, timeout)
    if replies is None:
        return None, "timeout of the probe"
    kept = {}
    for k, (again, reply) in replies.items():
        if again == got[k]:
            kept[k] = reply
        elif again not in ("unknown", None):
            return None, "check %d: %s, then %s in the probe" % (
                k + 1, got[k], again)
    return kept, None


def check_back(path, solver, config, got, timeout, tally):
    """Asserts our values back into z3 and re-solves our cores alone."""
    with open(path) as f:
        cmds = [c for c in items(f.read()) if c.startswith("(")]
    decls = [c for c in cmds if c.startswith(("(declare-", "(define-"))]
    replies, fault = probe(solver, config, cmds, got, timeout)
    if fault:
        return fault
    for k, (plain, named, assumed) in enumerate(
            back_check.in_force(cmds)):
        if k not in replies:
            continue
        reply = replies[k]
        if not reply or any(r.startswith("(error") for r in reply):
            return "check %d: probe replied %s" % (k + 1, reply)
        every = plain + list(named.values())
        if got[k] == "sat":
            q = back_check.model_query(decls, reply[0], every + assumed)
            tally["models"] += 1
            if peers.refutes(q, "unsat", timeout, tally,
                             keep=campaign.keep):
                return "check %d: z3 and cvc5 reject our values %s" % (
                    k + 1, reply[0][:600])
            continue
        picked = back_check.core_names(reply[0])
        if any(n not in named for n in picked):
            return "check %d: core names unknown: %s" % (k + 1, reply[0])
        sets = [("core", plain + [named[n] for n in picked] + assumed)]
        if len(reply) > 1:
            sets.append(("unsat assumptions", every + back_check.reply_items(reply[1])))
        for what, forms in sets:
            q = back_check.query(decls, forms)
            tally["cores"] += 1
            if peers.refutes(q, "sat", timeout, tally,
                             keep=campaign.keep):
                return "check %d: z3 and cvc5 find our %s sat" % (k + 1, what)
    return None


def one(path, solver, timeout, turn):
    """Returns the fault of one script (or None) and its back-check counts."""
    tally = collections.Counter()
    fault = compare(path, solver, timeout, tally, turn)
    return fault, tally


def compare(path, solver, timeout, tally, turn):
    expected = peers.agreed(None, timeout, path)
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
    for i in sorted({0, 1 + turn % (len(CONFIGS) - 1)}):
        fault = check_back(path, solver, CONFIGS[i], results[i][1],
                           timeout * 2, tally)
        if fault:
            return "%s (%s)" % (fault, " ".join(CONFIGS[i]) or "defaults")
    return None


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
    for (i, path), (fault, counts) in campaign.each(
            lambda ip: one(ip[1], args.solver, args.timeout, ip[0]), args.j,
            enumerate(paths)):
        tally += counts
        if fault:
            failed += 1
            os.makedirs(args.out, exist_ok=True)
            kept = shutil.copy(path, args.out)
            print("FAIL %s: %s" % (kept, fault), flush=True)
    shutil.rmtree(work)
    print("fuzz_logics: %d scripts (%s), %d failing" % (
        len(paths), ", ".join("%s %d" % kv for kv in sorted(per_logic.items())),
        failed))
    print("fuzz_logics: back in z3: %s" % ", ".join(
        "%s %d" % kv for kv in sorted(tally.items())))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

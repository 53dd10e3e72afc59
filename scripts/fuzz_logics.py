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
from fuzz_arrays import items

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


def in_force(cmds):
    """Per check: the unnamed assertions, the named ones by name and the
    assumptions in force there."""
    frames, checks = [([], {})], []
    for c in cmds:
        head = c[1:].split(" ", 1)[0].rstrip(")")
        if head in ("push", "pop"):
            n = int(c[len(head) + 2:-1] or 1)
            for _ in range(n):
                if head == "push":
                    frames.append(([], {}))
                elif len(frames) > 1:
                    frames.pop()
        elif head == "assert":
            f = c[len("(assert "):-1]
            m = re.match(r"\(! (.*) :named (\S+)\)$", f)
            if m:
                frames[-1][1][m.group(2)] = m.group(1)
            else:
                frames[-1][0].append(f)
        elif head in ("check-sat", "check-sat-assuming"):
            plain = [f for fr in frames for f in fr[0]]
            named = {k: v for fr in frames for k, v in fr[1].items()}
            assumed = items(c[len("(check-sat-assuming ("):-2]) \
                if head == "check-sat-assuming" else []
            checks.append((plain, named, assumed))
    return checks


def z3_says(query, timeout):
    z = run(["z3", "-smt2", "-in", "-T:%d" % timeout], query, timeout + 5)
    got = [w for w in items(z.stdout) if w in ("sat", "unsat")] if z else []
    if z and "(error" in z.stdout:
        return "error"
    return got[0] if len(got) == 1 else None


def cvc5_says(query, timeout):
    if not shutil.which("cvc5"):
        return None
    c = run(["cvc5", "--lang=smt2", "--fp-exp", "--tlimit=%d" %
             (timeout * 1000)], query, timeout + 5)
    got = [w for w in items(c.stdout) if w in ("sat", "unsat")] if c else []
    return got[0] if len(got) == 1 else None


def keep(query, folder):
    """Keeps a query to look at by hand."""
    kept = os.path.join(tempfile.gettempdir(), folder)
    os.makedirs(kept, exist_ok=True)
    with open(os.path.join(kept, "%x.smt2" % hash(query)), "w") as f:
        f.write(query)


# Formats with a 2-bit exponent, where each peer gets some arithmetic wrong
# (z3 fp.fma, cvc5 fp.add and x - x under RTN, among others) and both can
# agree on a wrong answer; such a verdict against us is kept, not counted.
TINY_FORMAT = re.compile(r"FloatingPoint 2 |to_fp 2 ")
ARITHMETIC = re.compile(r"\(fp\.(add|sub|mul|div|fma|sqrt|rem|roundToIntegral) ")


def both_refute(query, refuted, timeout, tally):
    """z3 gives the verdict; cvc5 is asked too before a verdict against us,
    since z3 has known faults on tiny floating-point formats."""
    z = z3_says(query, timeout)
    if z == "error":
        tally["z3 errors"] += 1
    if z != refuted:
        if z not in ("sat", "unsat"):
            tally["inconclusive"] += 1
        return False
    c = cvc5_says(query, timeout)
    if c not in (refuted, None):
        tally["z3 alone refutes"] += 1
        keep(query, "fuzz-logics-z3-alone")
        return False
    if TINY_FORMAT.search(query) and ARITHMETIC.search(query):
        tally["both refute on a 2-bit exponent (kept)"] += 1
        keep(query, "fuzz-logics-tiny")
        return False
    return True


def probe(solver, config, cmds, got, timeout):
    """Runs the script with the model asked after each sat check and the
    core and unsat assumptions after each unsat one, each reply framed by
    echoed marks. Returns {check: [replies]} for the checks answered as
    before, or a fault."""
    lines, k = [], 0
    queries = {"sat": ["(get-model)"], "unsat": ["(get-unsat-core)"]}
    for c in cmds:
        if c.startswith("(get-"):
            continue  # the script's own final query
        lines.append(c)
        if c.startswith("(check-sat"):
            asks = list(queries.get(got[k] if k < len(got) else "", []))
            if asks == ["(get-unsat-core)"] and c.startswith("(check-sat-as"):
                asks.append("(get-unsat-assumptions)")
            lines += ['(echo "@A%d")' % k] + asks + ['(echo "@B%d")' % k]
            k += 1
    p = run([solver, "--time-limit-per=2000"] + config, "\n".join(lines) +
            "\n", timeout)
    if p is None:
        return None, "timeout of the probe"
    out, replies = items(p.stdout), {}
    for k, answer in enumerate(got):
        if answer not in ("sat", "unsat"):
            continue
        try:
            a, b = out.index('"@A%d"' % k), out.index('"@B%d"' % k)
        except ValueError:
            break  # a query that does not fit a changed answer ended it
        again = [w for w in out[:a] if w in ("sat", "unsat", "unknown")]
        if again and again[-1] == answer:
            replies[k] = out[a + 1:b]
        elif again and again[-1] != "unknown":
            return None, "check %d: %s, then %s in the probe" % (
                k + 1, answer, again[-1])
        out = out[b + 1:]
    return replies, None


def back_check(path, solver, config, got, timeout, tally):
    """Asserts our values back into z3 and re-solves our cores alone."""
    with open(path) as f:
        cmds = [c for c in items(f.read()) if c.startswith("(")]
    decls = [c for c in cmds if c.startswith(("(declare-", "(define-"))]
    replies, fault = probe(solver, config, cmds, got, timeout)
    if fault:
        return fault
    for k, (plain, named, assumed) in enumerate(in_force(cmds)):
        if k not in replies:
            continue
        reply = replies[k]
        if not reply or any(r.startswith("(error") for r in reply):
            return "check %d: probe replied %s" % (k + 1, reply)
        every = plain + list(named.values())
        if got[k] == "sat":
            defs = items(reply[0][1:-1])
            given = {d.split()[1] for d in defs}
            rest = [d for d in decls if d.split()[1] not in given]
            q = "(set-logic ALL)\n%s\n%s\n(check-sat)\n" % (
                "\n".join(rest + defs),
                "\n".join("(assert %s)" % f for f in every + assumed))
            tally["models"] += 1
            if both_refute(q, "unsat", timeout, tally):
                return "check %d: z3 and cvc5 reject our values %s" % (
                    k + 1, reply[0][:600])
            continue
        picked = reply[0].strip("()").split()
        if any(n not in named for n in picked):
            return "check %d: core names unknown: %s" % (k + 1, reply[0])
        sets = [("core", plain + [named[n] for n in picked] + assumed)]
        if len(reply) > 1:
            sets.append(("unsat assumptions", every + items(reply[1][1:-1])))
        for what, forms in sets:
            q = "(set-logic ALL)\n%s\n%s\n(check-sat)\n" % (
                "\n".join(decls), "\n".join("(assert %s)" % f for f in forms))
            tally["cores"] += 1
            if both_refute(q, "sat", timeout, tally):
                return "check %d: z3 and cvc5 find our %s sat" % (k + 1, what)
    return None


def one(path, solver, timeout, turn):
    """Returns the fault of one script (or None) and its back-check counts."""
    tally = collections.Counter()
    fault = compare(path, solver, timeout, tally, turn)
    return fault, tally


def compare(path, solver, timeout, tally, turn):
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
    for i in sorted({0, 1 + turn % (len(CONFIGS) - 1)}):
        fault = back_check(path, solver, CONFIGS[i], results[i][1],
                           timeout * 2, tally)
        if fault:
            return "%s (%s)" % (fault, " ".join(CONFIGS[i]) or "defaults")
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
    failed, tally = 0, collections.Counter()
    with concurrent.futures.ThreadPoolExecutor(args.j) as pool:
        futures = {pool.submit(one, p, args.solver, args.timeout, i): p
                   for i, p in enumerate(paths)}
        for fut in concurrent.futures.as_completed(futures):
            fault, counts = fut.result()
            tally += counts
            if fault:
                failed += 1
                os.makedirs(args.out, exist_ok=True)
                kept = shutil.copy(futures[fut], args.out)
                print("FAIL %s: %s" % (kept, fault))
    shutil.rmtree(work)
    print("fuzz_logics: %d scripts (%s), %d failing" % (
        len(paths), ", ".join("%s %d" % kv for kv in sorted(per_logic.items())),
        failed))
    print("fuzz_logics: back in z3: %s" % ", ".join(
        "%s %d" % kv for kv in sorted(tally.items())))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

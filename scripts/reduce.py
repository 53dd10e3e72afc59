#!/usr/bin/env python3
"""Shrinks a failing script line by line while its failure stays.

Usage: reduce.py --solver PATH FILE [--out FILE] [--options OPTS]
                 [--peers z3,cvc5] [--peer-file FILE] [--timeout T] [-j N]
                 [--allowed-error REGEX] [--test CMD]

FILE is a script as a campaign keeps it: one command a line, its options in
a first line ";; options: ..." (or given with --options). The failure is
what the campaigns' verdict (scripts/harness/verdict.py) finds on it: a
crash, a sanitizer report, a failed self-check, an error, an answer the
peers contradict, a model or core they refute (checked back as
fuzz_logics.py does); errors that a well-formed script may end in (a final
query that does not fit the last answer) are none. Lines are dropped, in
ever smaller chunks, as long as the first failure of FILE is still found,
down to a script from which no single line can go. fuzz.py and
fuzz_options.py keep a script in z3's syntax beside their own (FILE with
.z3.smt2 for .smt2, or --peer-file): the peers run on it, with the same
lines dropped. With --test, CMD (run with the candidate file's path
appended; exit status 0 while it fails) says instead whether a candidate
fails. The result goes to --out (FILE.reduced.smt2 by default), the peers'
script beside it.
"""

import argparse
import collections
import concurrent.futures
import os
import re
import shlex
import sys
import tempfile

import fuzz_logics
from harness import back_check, output, peers, process, verdict

OPTIONS = ";; options:"
# A problem's kind: what stays of it without check numbers, values and the
# options it ran under, so that a smaller script fails the same way.
KINDS = (
    (re.compile(r"^check \d+: ours (\w+), (.*) (\w+)(?: \(.*\))?$"),
     r"ours \1, \2 \3"),
    (re.compile(r"^failed rc=\d+: (?:\S+: )?error: (?:[^:\s]*:\d+:\d+: )?"
                r"(.*?)(?: \(.*\))?$"), r"error: \1"),
    (re.compile(r"^(crash \(signal \d+\))"), r"\1"),
    (re.compile(r"^(timeout)"), r"\1"),
    (re.compile(r"^\d+ answers for \d+ checks"), "answer count"),
    (re.compile(r"^check \d+: (.* reject our values)"), r"\1"),
    (re.compile(r"^check \d+: (.* find our (?:core|unsat assumptions)) "),
     r"\1"),
    (re.compile(r"^check \d+: (\w+), then (\w+) in the probe"),
     r"\1, then \2 in the probe"),
    (re.compile(r"^check \d+: (core names unknown|probe replied)"), r"\1"),
)
SELF_CHECK = re.compile(r"\[vorx\] warning: ([^\n]*?check failed)")


def kind(problem):
    m = SELF_CHECK.search(problem)
    if m:
        return "check failed: " + m.group(1).strip()
    for pattern, name in KINDS:
        m = pattern.match(problem)
        if m:
            return m.expand(name)
    return re.sub(r"\d+", "N", problem.split("\n")[0])[:200]


class Judge:
    """The kinds of failure of a script under the campaigns' verdict."""

    def __init__(self, solver, opts, asked, timeout, allowed_error):
        self.solver, self.opts, self.asked = solver, opts, asked
        self.timeout, self.allowed_error = timeout, allowed_error

    def __call__(self, ours, theirs, deep=True):
        """The kinds and the problems; the check back in the peers only
        `deep` and where the run itself shows none."""
        n = output.check_count(ours)
        expected = verdict.expected(theirs, n, self.timeout, self.asked)
        p = process.run([self.solver] + self.opts, ours, self.timeout)
        v = verdict.judge(p, n, [expected.ref], " ".join(self.opts),
                          allowed_error=self.allowed_error)
        problems = v.problems
        if not problems and deep:
            probe = [o for o in self.opts if not o.startswith("--check-")]
            probe += ["--produce-models", "--produce-unsat-cores",
                      "--produce-unsat-assumptions"]
            fault = back_check.check_script(
                [self.solver] + probe, output.commands(ours), v.answers,
                self.timeout, collections.Counter(), self.asked,
                output.commands(theirs))
            problems = [fault] if fault else []
        return [kind(pr) for pr in problems], problems


class Test:
    """A failure told by a command: exit status 0 on the candidate."""

    def __init__(self, command, timeout):
        self.command, self.timeout = shlex.split(command), timeout

    def __call__(self, ours, theirs, deep=True):
        with tempfile.NamedTemporaryFile("w", suffix=".smt2") as fh:
            fh.write(ours)
            fh.flush()
            p = process.run(self.command + [fh.name], None, self.timeout)
        failed = p is not None and p.returncode == 0
        return (["test"], ["the test command"]) if failed else ([], [])


def text(header, lines, keep):
    return "".join(header + [lines[i] for i in keep])


def shrink(ours, theirs, header, fails, jobs):
    """ddmin over line indices: the complement of each chunk in turn, the
    chunks halved until single lines; returns the lines kept and the
    number of tests run."""
    keep, n, tests = list(range(len(ours))), 2, 0
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        while len(keep) >= 2:
            size = -(-len(keep) // n)
            cands = [keep[:i] + keep[i + size:]
                     for i in range(0, len(keep), size)]
            found = None
            for at in range(0, len(cands), jobs):
                batch = cands[at:at + jobs]
                tests += len(batch)
                got = list(pool.map(lambda c: fails(
                    text(header, ours, c), text([], theirs, c)), batch))
                found = next((c for c, f in zip(batch, got) if f), None)
                if found is not None:
                    break
            if found is not None:
                keep, n = found, max(n - 1, 2)
            elif n >= len(keep):
                break
            else:
                n = min(2 * n, len(keep))
    return keep, tests


def main():
    ap = argparse.ArgumentParser(
        description=__doc__.split("\n\n")[0],
        epilog="The failure is the first one the verdict finds on FILE.")
    ap.add_argument("file", metavar="FILE")
    ap.add_argument("--solver", help="the vorlanix program (not with --test)")
    ap.add_argument("--out", help="where the result goes")
    ap.add_argument("--options", help="options in place of FILE's own line")
    ap.add_argument("--peers", default=",".join(peers.installed()),
                    help="the peers asked, comma separated (default: z3 "
                         "and cvc5, where installed)")
    ap.add_argument("--peer-file", help="the script in the peers' syntax")
    ap.add_argument("--timeout", type=int, default=10)
    ap.add_argument("-j", type=int, default=4)
    ap.add_argument("--allowed-error",
                    default=fuzz_logics.EXPECTED_ERROR.pattern,
                    help="errors that are no failure (default: those a "
                         "well-formed script of fuzz_logics.py may end in; "
                         "'' for none)")
    ap.add_argument("--test", help="a command that exits 0 while a "
                                   "candidate (its path appended) fails")
    args = ap.parse_args()
    if not args.test and not args.solver:
        ap.error("--solver or --test is needed")
    with open(args.file, encoding="utf-8") as fh:
        lines = fh.read().splitlines(True)
    header = lines[:1] if lines and lines[0].startswith(OPTIONS) else []
    body = lines[len(header):]
    opts = (args.options if args.options is not None else
            header[0][len(OPTIONS):] if header else "").split()
    peer_file = args.peer_file
    if peer_file is None and args.file.endswith(".smt2") and \
            os.path.exists(args.file[:-5] + ".z3.smt2"):
        peer_file = args.file[:-5] + ".z3.smt2"
    theirs = body
    if peer_file:
        with open(peer_file, encoding="utf-8") as fh:
            theirs = fh.read().splitlines(True)
        if len(theirs) != len(body):
            ap.error("%s has %d lines, %s %d: they must match line for line"
                     % (peer_file, len(theirs), args.file, len(body)))
    judge = Test(args.test, args.timeout * 3) if args.test else Judge(
        args.solver, opts, tuple(p for p in args.peers.split(",") if p),
        args.timeout, re.compile(args.allowed_error) if args.allowed_error
        else None)
    kinds, problems = judge(text(header, body, range(len(body))),
                            text([], theirs, range(len(body))))
    if not kinds:
        print("reduce: %s does not fail (give --test to say how it fails)"
              % args.file)
        return 1
    print("reduce: the failure: %s" % problems[0][:300], flush=True)
    # A failure the run shows needs no check back in the peers.
    deep = not judge(text(header, body, range(len(body))),
                     text([], theirs, range(len(body))), False)[0]
    keep, tests = shrink(body, theirs, header,
                         lambda o, t: kinds[0] in judge(o, t, deep)[0],
                         args.j)
    out = args.out or (args.file[:-5] if args.file.endswith(".smt2")
                       else args.file) + ".reduced.smt2"
    with open(out, "w", encoding="utf-8") as fh:
        fh.write(text(header, body, keep))
    if peer_file:
        with open(out[:-5] + ".z3.smt2", "w", encoding="utf-8") as fh:
            fh.write(text([], theirs, keep))
    print("reduce: %d lines to %d in %d tests (%s); written to %s" % (
        len(body), len(keep), tests, kinds[0], out))
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Checks the models and values that vorlanix prints back in z3.

Usage: check_replies.py --solver PATH --files DIR [--files DIR ...] [-j N]

Runs every .smt2 file under each DIR that asks for a model or a value
(get-model, get-value), with a get-model added after each get-value, and
gives z3 each reply with the assertions (and assumptions) in force at the
check before it: the model's definitions in place of the declarations must
leave them satisfiable, and so must each term of a get-value asserted equal
to its value, together with the model printed right after. Files that
expect an error are left out. Exit status 1 on a reply z3 refutes, 77 when
no reply was checked.
"""

import argparse
import os
import re
import sys

from harness import back_check, campaign, output, peers, process
from harness.process import run

QUERIES = ("get-model", "get-value")
DECLS = ("declare-", "define-")


def commands(text):
    """The commands of a script, comments left out."""
    text = re.sub(r';[^\n|"]*(?=\n|$)', "", text)
    return [c for c in output.items(text) if c.startswith("(")]


def head(command):
    return command[1:].split(" ", 1)[0].rstrip(")")


def probe(cmd, cmds, timeout):
    """Our run with the replies to the queries framed by echoed marks;
    returns [(query index, answer of the check before it, reply items)]
    or a text saying why there are none."""
    text, asked = [], []
    for i, c in enumerate(cmds):
        if head(c) in QUERIES:
            more = [c] + (["(get-model)"] if head(c) == "get-value" else [])
            text += ['(echo "@A%d")' % i] + more + ['(echo "@B%d")' % i]
            asked.append(i)
        else:
            text.append(c)
    if not asked:
        return []
    p = run(cmd, "\n".join(text) + "\n", timeout)
    if p is None:
        return "timeout"
    if p.returncode != 0 or process.fault(p):
        return "failed (%s): %s" % (" ".join(cmd[1:]) or "plain",
                                    (p.stdout + p.stderr).strip()[-400:])
    out, replies = output.items(p.stdout), []
    for i in asked:
        try:
            a, b = out.index('"@A%d"' % i), out.index('"@B%d"' % i)
        except ValueError:
            break
        answers = [w for w in out[:a] if w in output.ANSWERS]
        replies.append((i, answers[-1] if answers else None, out[a + 1:b]))
        out = out[b + 1:]
    return replies


def problems_of(path, solver, timeout):
    """Returns (problems, replies checked), plain and with the model
    check (which must neither fail nor change what is printed)."""
    with open(path, encoding="utf-8") as fh:
        text = fh.read()
    if "; EXPECT-ERROR:" in text or not any(q in text for q in QUERIES):
        return [], 0
    problems, checked = [], 0
    for opts in ([], ["--check-model"]):
        p, c = replies_hold(path, [solver] + opts, commands(text), timeout)
        problems += p
        checked += c
    return problems, checked


def replies_hold(path, cmd, cmds, timeout):
    """Returns (problems, replies checked) of one run."""
    replies = probe(cmd, cmds, timeout)
    if isinstance(replies, str):
        return ["%s: %s" % (path, replies)], 0
    checks = back_check.in_force(cmds)
    problems, checked = [], 0
    for i, answer, reply in replies:
        if answer != "sat" or not reply:
            continue
        before = cmds[:i]
        k = sum(1 for c in before if head(c).startswith("check-sat")) - 1
        if k < 0 or any(r.startswith("(error") for r in reply):
            continue
        plain, named, assumed = checks[k]
        formulas = plain + list(named.values()) + assumed
        decls = [c for c in before if head(c).startswith(DECLS)]
        model = reply[-1]
        values = reply[0] if head(cmds[i]) == "get-value" else None
        pairs = output.items(values.strip()[1:-1]) if values else []
        pinned = ["(= %s)" % pr.strip()[1:-1] for pr in pairs]
        query = back_check.model_query(decls, model, formulas + pinned)
        checked += 1
        if peers.z3_verdict(query, timeout) == "unsat":
            problems.append("%s: %s after check %d%s: z3 refutes %s" % (
                path, head(cmds[i]), k + 1, " (%s)" % " ".join(cmd[1:])
                if cmd[1:] else "",
                " ".join((values or "") .split() + model.split())[:600]))
    return problems, checked


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--solver", required=True)
    ap.add_argument("--files", action="append", required=True)
    ap.add_argument("--timeout", type=int, default=10)
    ap.add_argument("-j", type=int, default=4)
    args = ap.parse_args()
    paths = sorted(os.path.join(root, n) for d in args.files
                   for root, _, names in os.walk(d) for n in names
                   if n.endswith(".smt2"))
    problems, checked = [], 0
    for _, (p, c) in campaign.each(
            lambda f: problems_of(f, args.solver, args.timeout), args.j,
            paths):
        problems += p
        checked += c
    for p in problems:
        print("check-replies: " + p)
    print("check-replies: %d replies checked in z3, %d refuted" % (
        checked, len(problems)))
    if problems:
        return 1
    return 0 if checked else 77


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Checks the models and values that vorlanix prints back in z3.

Usage: check_replies.py --solver PATH --files DIR [--files DIR ...] [-j N]

Runs every .smt2 file under each DIR that asks for a model or a value
(get-model, get-value) right after a check, with a get-model added after
each get-value, and gives z3 each reply with the assertions (and
assumptions) in force at that check: the model's definitions in place of the declarations must
leave them satisfiable, and so must each term of a get-value asserted equal
to its value, together with the model printed right after. Files that
expect an error are left out. Exit status 1 on a reply z3 refutes, 77 when
no reply was checked.
"""

import argparse
import os
import re
import sys

from harness import back_check, campaign, output, process, verdict

QUERIES = ("get-model", "get-value")
DECLS = ("declare-", "define-")


def commands(text):
    """The commands of a script, comments left out."""
    text = re.sub(r';[^\n|"]*(?=\n|$)', "", text)
    return [c for c in output.items(text) if c.startswith("(")]


def head(command):
    return command[1:].split(" ", 1)[0].rstrip(")")


def queries_after_checks(cmds):
    """The commands without the queries, and per check the queries that
    follow it before the assertions change (a get-model after each
    get-value)."""
    rest, after, k = [], {}, -1
    for c in cmds:
        if head(c) in QUERIES:
            if k >= 0 and rest[-1].startswith(("(check-sat", "(echo")):
                after.setdefault(k, []).append(c)
                if head(c) == "get-value":
                    after[k].append("(get-model)")
            continue
        if head(c).startswith("check-sat"):
            k += 1
        rest.append(c)
    return rest, after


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
    rest, after = queries_after_checks(cmds)
    replies, _, p = back_check.probe(cmd, rest, lambda k: after.get(k, []),
                                     timeout)
    if replies is None:
        return ["%s: timeout (%s)" % (path, " ".join(cmd[1:]))], 0
    if p is not None and (p.returncode != 0 or process.fault(p)):
        return ["%s: failed (%s): %s" % (path, " ".join(cmd[1:]) or "plain",
                                         (p.stdout + p.stderr)[-400:])], 0
    checks = back_check.in_force(rest)
    decls = [c for c in rest if head(c).startswith(DECLS)]
    problems, checked = [], 0
    for k, (answer, reply) in sorted(replies.items()):
        if answer != "sat" or any(r.startswith("(error") for r in reply):
            continue
        plain, named, assumed = checks[k]
        formulas = plain + list(named.values()) + assumed
        asked = after[k]
        for i, q in enumerate(asked):
            if head(q) != "get-model" or i >= len(reply):
                continue
            values = reply[i - 1] if i > 0 and head(asked[i - 1]) == \
                "get-value" else None
            pairs = output.items(values.strip()[1:-1]) if values else []
            pinned = ["(= %s)" % pr.strip()[1:-1] for pr in pairs]
            query = back_check.model_query(decls, reply[i], formulas + pinned)
            checked += 1
            if verdict.refuted(query, "unsat", timeout):
                problems.append("%s: replies after check %d%s: z3 refutes "
                                "%s" % (path, k + 1, " (%s)" % " ".join(
                                    cmd[1:]) if cmd[1:] else "",
                                    " ".join(((values or "") + " " +
                                              reply[i]).split())[:600]))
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

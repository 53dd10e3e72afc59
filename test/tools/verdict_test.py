#!/usr/bin/env python3
"""The campaigns' verdict (scripts/harness/verdict.py) keeps its one peer
policy: a peer's unknown, a missing answer or a reply after an error is no
claim on that check alone; it never fails our answer and never stands for
another peer's. The peers are stand-ins on PATH that print the answers a
case gives them and log each call."""
import collections
import os
import subprocess
import sys
import tempfile

root = sys.argv[1]
sys.path.insert(0, os.path.join(root, "scripts"))
from harness import verdict  # noqa: E402

failures = []


def check(cond, msg):
    if not cond:
        failures.append(msg)


def peers_say(z3=None, cvc5=None):
    """The stand-ins' replies (None: that peer is not installed)."""
    for name, reply in (("z3", z3), ("cvc5", cvc5)):
        path = os.path.join(BIN, name)
        if reply is None:
            if os.path.exists(path):
                os.remove(path)
            continue
        with open(path, "w") as fh:
            fh.write('#!/bin/sh\n/bin/cat > /dev/null\necho %s >> "$PEER_LOG"\n'
                     "printf '%%s\\n' %s\n" % (name, reply))
        os.chmod(path, 0o755)
    open(LOG, "w").close()


def calls():
    with open(LOG) as fh:
        return fh.read().split()


def ours(out, rc=0, err=""):
    return subprocess.CompletedProcess([], rc, out, err)


BIN = tempfile.mkdtemp(prefix="peers-")
LOG = os.path.join(BIN, "log")
# The stand-ins alone: a peer installed here must not answer.
os.environ["PATH"] = BIN
os.environ["PEER_LOG"] = LOG

# What the peers claim per check of three: (z3's lines, cvc5's lines or
# None where it is not installed, asked, claims, erred).
EXPECTED = (
    ("sat unknown unsat", "sat sat sat", ("z3", "cvc5"),
     ["sat", None, None], False),
    ("sat", None, ("z3",), ["sat", None, None], False),
    ("sat unsat unsat", None, ("z3", "cvc5"), [None, None, None], False),
    ("sat '(error \"line 3\")' unsat", None, ("z3",),
     ["sat", None, None], True),
    ("timeout", None, ("z3",), [None, None, None], False),
)
for z3, cvc5, asked, want, erred in EXPECTED:
    peers_say(z3, cvc5)
    got = verdict.expected("(check-sat)\n" * 3, 3, 5, asked)
    check(got.answers == want and got.erred == erred,
          "expected %s / %s: %s, erred %s" % (z3, cvc5, got.answers,
                                              got.erred))

# Our run against claims [sat, None, unsat]: (output, exit status, stderr,
# keyword arguments of judge, the problems' beginnings).
CLAIMS = [("z3", ["sat", None, "unsat"])]
JUDGED = (
    ("sat\nunsat\nunknown\n", 0, "", {}, []),
    ("sat\nunsat\nunknown\n", 0, "", {"decide": True},
     ["check 2: ours unknown, z3 unsat"]),
    ("unsat\nsat\nunsat\n", 0, "", {}, ["check 0: ours unsat, z3 sat"]),
    ("sat\nsat\n", 0, "", {}, ["2 answers for 3 checks"]),
    ("sat\n", 1, "vorlanix: error: <stdin>:4:1: cannot get value",
     {"allowed_error": verdict.re.compile("cannot get")}, []),
    ("sat\n", 1, "vorlanix: error: <stdin>:2:9: undefined symbol 'y'", {},
     ["failed rc=1: vorlanix: error: <stdin>:2:9: undefined symbol"]),
    ("sat\n", -11, "", {}, ["crash (signal 11)"]),
    ("sat\n[vorx] warning: model check failed\nsat\nunsat\n", 0, "", {},
     ["check failed"]),
)
for out, rc, err, kwargs, want in JUDGED:
    v = verdict.judge(ours(out, rc, err), 3, CLAIMS, **kwargs)
    check(len(v.problems) == len(want) and all(
        p.startswith(w) for p, w in zip(v.problems, want)),
        "judge %r %s: %s" % (out, kwargs, v.problems))
for late, problems, skipped in (("fail", ["timeout"], None),
                                ("skip", [], "slow for both"),
                                ("unknown", [], None)):
    v = verdict.judge(None, 3, CLAIMS, late=late)
    check(v.problems == problems and v.skipped == skipped and
          v.answers == ["unknown"] * 3, "late %s: %s" % (late, v.problems))

# A query of one check, our model refuted by "unsat": (z3, cvc5, asked,
# keyword arguments, refuted, the peers run, the tally).
QUERY = "(declare-const x (_ BitVec 2))\n(assert (= x #b01))\n(check-sat)\n"
TINY = "(declare-const x (_ FloatingPoint 2 3))\n" \
       "(assert (fp.isNaN (fp.add RNE x x)))\n(check-sat)\n"
REFUTED = (
    ("unsat", "unsat", ("z3", "cvc5"), {}, True, ["z3", "cvc5"], {}),
    ("unsat", "unknown", ("z3", "cvc5"), {}, False, ["z3", "cvc5"],
     {"inconclusive": 1}),
    ("unknown", "unsat", ("z3", "cvc5"), {}, False, ["z3"],
     {"inconclusive": 1}),
    ("sat", "unsat", ("z3", "cvc5"), {}, False, ["z3"], {"confirmed": 1}),
    ("unsat", "sat", ("z3", "cvc5"), {}, False, ["z3", "cvc5"],
     {"z3 alone refutes": 1}),
    ("unsat", None, ("z3", "cvc5"), {}, False, ["z3"], {"inconclusive": 1}),
    ("'(error \"x\")'", None, ("z3",), {}, False, ["z3"], {"z3 errors": 1}),
    ("'(error \"x\")'", None, ("z3",), {"refusal_refutes": True}, True,
     ["z3"], {"z3 errors": 1}),
)
for z3, cvc5, asked, kwargs, want, ran, tally_want in REFUTED:
    peers_say(z3, cvc5)
    tally = collections.Counter()
    got = verdict.refuted(QUERY, "unsat", 5, tally, asked, keep=None,
                          **kwargs)
    check(got == want and calls() == ran and tally == tally_want,
          "refuted %s / %s %s: %s, ran %s, %s" % (
              z3, cvc5, kwargs, got, calls(), dict(tally)))
peers_say("unsat", "unsat")
kept = []
got = verdict.refuted(TINY, "unsat", 5, None, ("z3", "cvc5"),
                      keep=lambda q, folder: kept.append(folder))
check(not got and kept == ["tiny"], "2-bit exponent: %s %s" % (got, kept))

for f in failures:
    print("FAIL " + f)
print("%d passed, %d failed" % (len(EXPECTED) + len(JUDGED) + 3 +
                                len(REFUTED) + 1 - len(failures),
                                len(failures)))
sys.exit(1 if failures else 0)

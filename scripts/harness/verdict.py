"""The verdict on a campaign's runs, one for every campaign: `judge` on a
run of ours against the answers expected per check (the peers' and those of
our other runs), `refuted` on the peers' replies to a query of one check
(a model asserted back, a core alone).

A verdict rests on decided answers alone. Each answer a peer gives is a
claim about the formulas in force at its own check; its unknown there, a
missing answer (its time limit or an error ended the run before) or any
reply but sat and unsat is no claim, on that check only. It never fails an
answer of ours and never stands in for another peer's: where several peers
are asked, a check or a query is judged where all of them decide the same.
Blaming us where a peer could not decide would report the peer's
incompleteness (z3 on wide divisions, cvc5 on quantifiers) as our fault,
taking a lone peer's answer where two are asked would trust what each gets
wrong alone (both err on tiny floating-point formats), and dropping a whole
script for one unknown would leave its other checks unjudged for nothing.
"""

import collections
import re
import time

from . import campaign, output, peers, process

DECIDED = ("sat", "unsat")


def decided(answers):
    """The answers as claims: sat and unsat stay, anything else is None."""
    return [a if a in DECIDED else None for a in answers]


def agreed(lists, n):
    """Per check of `n`, the answer every list claims there, else None."""
    out = []
    for k in range(n):
        got = {l[k] if k < len(l) else None for l in lists}
        one = got.pop() if len(got) == 1 else None
        out.append(one if one in DECIDED else None)
    return out


class Expected:
    """What the peers claim per check of a script. `name` names them,
    `answers` holds a claim or None per check, `erred` tells that a peer
    refused a command (its answers after that are no claims), `ran` that
    every peer's run ended, `seconds` their time."""

    def __init__(self, name, answers, erred, ran, seconds):
        self.name, self.answers = name, answers
        self.erred, self.ran, self.seconds = erred, ran, seconds

    def all_decided(self):
        return all(a is not None for a in self.answers)

    @property
    def ref(self):
        return self.name, self.answers


def claims(p):
    """The answers of a peer's run that are claims: those before its first
    error reply; (answers, erred)."""
    if p is None:
        return [], False
    lines = p.stdout.splitlines()
    cut = next((i for i, l in enumerate(lines) if l.startswith("(error")),
               len(lines))
    return output.answer_lines("\n".join(lines[:cut])), cut < len(lines)


def expected(text, n, timeout, asked=("z3",), path=None):
    """The answers `asked` (peer names) claim on the `n` checks of a script
    (its text, or the file `path`). A peer not installed claims nothing."""
    start, lists, erred, ran = time.time(), [], False, True
    for name in asked:
        p = peers.run(name, text, timeout, path)
        ran &= p is not None
        got, refused = claims(p)
        erred |= refused
        lists.append(got)
    return Expected(" and ".join(asked), agreed(lists, n), erred, ran,
                    time.time() - start)


class Verdict:
    """A run of ours judged: `problems` fail the script, `answers` are the
    run's, `judged` counts the checks compared, `skipped` tells why the
    script says nothing (None when it does)."""

    def __init__(self, under):
        self.problems, self.answers, self.judged = [], [], 0
        self.skipped = None
        self.tail = " (%s)" % under if under else ""

    def against(self, name, claims_, decide=False):
        """Compares the answers with `claims_` (one per check, None where
        there is none); with `decide`, our unknown is a fault where the
        check has a claim."""
        for k, (a, e) in enumerate(zip(self.answers, claims_)):
            if e is None or (a == "unknown" and not decide):
                continue
            self.judged += 1
            if a != e:
                self.problems.append("check %d: ours %s, %s %s%s" % (
                    k, a, name, e, self.tail))


def error_of(p):
    """The error a run of ours ended in (its first error line), or None."""
    if p.returncode == 0 and "(error" not in p.stdout:
        return None
    lines = [l for l in (p.stderr + p.stdout).splitlines() if "error" in l]
    return lines[0] if lines else (p.stdout + p.stderr).strip()[-400:]


def judge(p, n, refs=(), under="", late="fail", allowed_error=None,
          decide=False, read=output.answer_lines):
    """The verdict on a run of ours (a process, None after its time limit)
    on a script of `n` checks, against `refs`: (name, a claim or None per
    check), an Expected's `ref` or our other runs' `decided` answers.

    `under` names the run (its options) in the problems; `late` says what
    the time limit means: "fail", "skip" (the script says nothing) or
    "unknown" (every check unknown); `allowed_error` matches the errors a
    well-formed script may end in; with `decide` our unknown fails a check
    that has a claim; `read` reads the answers out of the output."""
    v = Verdict(under)
    if p is None:
        v.answers = ["unknown"] * n
        if late == "fail":
            v.problems.append("timeout" + v.tail)
        elif late == "skip":
            v.skipped = "slow for both"
        return v
    fault = process.fault(p)
    if fault:
        v.problems.append(fault + v.tail)
    err = None if p.returncode < 0 else error_of(p)
    allowed = err is not None and allowed_error is not None and \
        allowed_error.search(err)
    if err is not None and not allowed:
        v.problems.append("failed rc=%d: %s%s" % (p.returncode, err, v.tail))
    v.answers = read(p.stdout)
    for name, claimed in refs:
        v.against(name, claimed, decide)
    if not v.problems and err is None and len(v.answers) != n:
        v.problems.append("%d answers for %d checks%s" % (
            len(v.answers), n, v.tail))
    return v


# Formats with a 2-bit exponent, where each peer gets some arithmetic wrong
# (z3 fp.fma, cvc5 fp.add and x - x under RTN, among others) and both can
# agree on a wrong answer.
TINY_FORMAT = re.compile(r"FloatingPoint 2 |to_fp 2 ")
FP_ARITHMETIC = re.compile(
    r"\(fp\.(add|sub|mul|div|fma|sqrt|rem|roundToIntegral) ")


def refuted(query, refuting, timeout, tally=None, asked=("z3",),
            keep=campaign.keep, refusal_refutes=False):
    """Whether the peers `asked` all answer `refuting` on `query` (a script
    of one check). They are asked in turn, and no further once one does
    not. A verdict on a 2-bit exponent with arithmetic is kept aside
    (`keep(query, folder)`), not counted. With `refusal_refutes`, a peer's
    error refutes as well (the query holds our output as it was printed).
    `tally` counts the queries the first peer confirms and those not
    judged."""
    tally = collections.Counter() if tally is None else tally
    if not asked:
        return False
    for i, name in enumerate(asked):
        got = peers.verdict(peers.run(name, query, timeout))
        if got == "error":
            tally["%s errors" % name] += 1
            if refusal_refutes:
                return True
        if got == refuting:
            continue
        if got in DECIDED and i == 0:
            tally["confirmed"] += 1
        elif got in DECIDED:
            tally["%s alone refutes" % " and ".join(asked[:i])] += 1
            if keep:
                keep(query, "z3-alone")
        elif got != "error":
            tally["inconclusive"] += 1
        return False
    if TINY_FORMAT.search(query) and FP_ARITHMETIC.search(query):
        tally["refuted on a 2-bit exponent (kept)"] += 1
        if keep:
            keep(query, "tiny")
        return False
    return True

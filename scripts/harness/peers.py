"""z3's and cvc5's answers on a script, and their verdict on a query of one
check (a model asserted back, a core alone)."""

import re
import shutil

from . import output
from .process import run


def z3(text, timeout, path=None):
    """z3's run on `text` (or on the file `path`), None on a timeout."""
    cmd = ["z3", "-smt2", "-T:%d" % timeout]
    return run(cmd + ([path] if path else ["-in"]), None if path else text,
               timeout + 5)


def cvc5(text, timeout, path=None, incremental=False):
    """cvc5's run, None on a timeout or where cvc5 is not installed."""
    if not shutil.which("cvc5"):
        return None
    cmd = ["cvc5", "--lang=smt2", "--fp-exp"]
    cmd += ["--incremental", "--tlimit-per=%d" % (timeout * 1000)] \
        if incremental else ["--tlimit=%d" % (timeout * 1000)]
    return run(cmd + ([path] if path else []), None if path else text,
               timeout + 5)


def answers(p):
    """The answers of a peer's run; None where it failed or erred."""
    if p is None or "(error" in p.stdout:
        return None
    return output.answer_lines(p.stdout)


def agreed(text, timeout, path=None):
    """Per check, the answer z3 and cvc5 both give (cvc5 left out where it is
    not installed), None where they differ or give none."""
    z = z3(text, timeout, path)
    za = output.answer_lines(z.stdout) if z else []
    c = cvc5(text, timeout, path, incremental=True) \
        if shutil.which("cvc5") else None
    ca = output.answer_lines(c.stdout) if c else za
    return [a if a == b and a != "unknown" else None for a, b in zip(za, ca)]


def verdict(run_of):
    """The one sat/unsat answer of a query run, "error", or None."""
    if run_of is None:
        return None
    if "(error" in run_of.stdout:
        return "error"
    got = [w for w in output.items(run_of.stdout) if w in ("sat", "unsat")]
    return got[0] if len(got) == 1 else None


def z3_verdict(query, timeout):
    return verdict(z3(query, timeout))


def cvc5_verdict(query, timeout):
    v = verdict(cvc5(query, timeout))
    return None if v == "error" else v


# Formats with a 2-bit exponent, where each peer gets some arithmetic wrong
# (z3 fp.fma, cvc5 fp.add and x - x under RTN, among others) and both can
# agree on a wrong answer.
TINY_FORMAT = re.compile(r"FloatingPoint 2 |to_fp 2 ")
FP_ARITHMETIC = re.compile(
    r"\(fp\.(add|sub|mul|div|fma|sqrt|rem|roundToIntegral) ")


def refutes(query, refuted, timeout, tally, confirm=True, keep=None):
    """Whether the peers answer `refuted` on `query`: z3 gives the verdict
    and, with `confirm`, cvc5 must not contradict it, and a verdict on a
    2-bit exponent with arithmetic is kept aside (`keep(query, folder)`),
    not counted. `tally` counts the inconclusive cases."""
    z = z3_verdict(query, timeout)
    if z == "error":
        tally["z3 errors"] += 1
    if z != refuted:
        if z not in ("sat", "unsat"):
            tally["inconclusive"] += 1
        return False
    if not confirm:
        return True
    c = cvc5_verdict(query, timeout)
    if c not in (refuted, None):
        tally["z3 alone refutes"] += 1
        if keep:
            keep(query, "z3-alone")
        return False
    if TINY_FORMAT.search(query) and FP_ARITHMETIC.search(query):
        tally["both refute on a 2-bit exponent (kept)"] += 1
        if keep:
            keep(query, "tiny")
        return False
    return True

"""How z3 and cvc5 run on a script, and the one answer of a query of one
check (a model asserted back, a core alone); verdict.py judges with them."""

import shutil

from . import output, process


def z3(text, timeout, path=None):
    """z3's run on `text` (or on the file `path`), None on a timeout."""
    cmd = ["z3", "-smt2", "-T:%d" % timeout]
    return process.run(cmd + ([path] if path else ["-in"]),
                       None if path else text, timeout + 5)


def cvc5(text, timeout, path=None):
    """cvc5's run (incremental, the limit per check), None on a timeout or
    where cvc5 is not installed."""
    if not shutil.which("cvc5"):
        return None
    cmd = ["cvc5", "--lang=smt2", "--fp-exp", "--incremental",
           "--tlimit-per=%d" % (timeout * 1000)]
    return process.run(cmd + ([path] if path else []), None if path else text,
                       timeout + 5)


def run(name, text, timeout, path=None):
    """The run of the peer `name`, z3 or cvc5."""
    return (cvc5 if name == "cvc5" else z3)(text, timeout, path)


def installed(names=("z3", "cvc5")):
    """The peers of `names` installed here."""
    return tuple(n for n in names if shutil.which(n))


def verdict(run_of):
    """The one sat/unsat answer of a query run, "error", or None."""
    if run_of is None:
        return None
    if "(error" in run_of.stdout:
        return "error"
    got = [w for w in output.items(run_of.stdout) if w in ("sat", "unsat")]
    return got[0] if len(got) == 1 else None

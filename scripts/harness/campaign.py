"""Runs the scripts of a campaign side by side and reports the failing ones."""

import argparse
import concurrent.futures
import os
import sys
import tempfile


def each(work, jobs, inputs):
    """Yields (input, work(input)) in the order of `inputs`, `jobs` at once."""
    inputs = list(inputs)
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        yield from zip(inputs, pool.map(work, inputs))


def report(seed, problems, prefix="seed"):
    """Prints the problems of one failing script; returns 1 if it failed."""
    for pr in problems:
        print("%s %s: %s" % (prefix, seed, pr), flush=True)
    return 1 if problems else 0


def keep(query, folder):
    """Keeps a query to look at by hand, under the temporary folder."""
    kept = os.path.join(tempfile.gettempdir(), "vorlanix-" + folder)
    os.makedirs(kept, exist_ok=True)
    with open(os.path.join(kept, "%x.smt2" % (hash(query) & (2 ** 64 - 1))),
              "w") as f:
        f.write(query)


def keep_failure(out, base, opts, text, others=()):
    """Writes a failing script to `out`/`base`.smt2 with its options in a
    comment on top, and each (suffix, text) of `others` beside it."""
    path = os.path.join(out, base)
    with open(path + ".smt2", "w") as fh:
        fh.write(";; options: %s\n" % " ".join(opts))
        fh.write(text)
    for suffix, other in others:
        with open(path + suffix, "w") as fh:
            fh.write(other)


def levels(r, first, assertion, check, assuming, push, pop):
    """The shape of a script's commands: `first` assertions at most and a
    check, then up to three levels pushed (one or two at once) with one or
    two assertions a level below, a check, `assuming()` (which may add a
    check under assumptions), a pop of some of them and maybe a check."""
    for _ in range(r.randint(1, first)):
        assertion(0)
    check()
    for _ in range(r.randint(0, 3)):
        n = r.randint(1, 2)
        push(n)
        for _ in range(r.randint(1, 2)):
            assertion(1)
        check()
        assuming()
        m = r.randint(1, n)
        pop(m)
        if r.random() < 0.5:
            check()


def arguments(out, count=1000, jobs=4):
    """The arguments every campaign takes; a campaign adds its own."""
    ap = argparse.ArgumentParser()
    ap.add_argument("--solver", required=True)
    ap.add_argument("--count", type=int, default=count)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--timeout", type=int, default=10)
    ap.add_argument("--out", default=out)
    ap.add_argument("-j", type=int, default=jobs)
    return ap


def module_main(doc, run_by):
    """What a campaign's module answers when run alone: its usage, which
    names the command that runs it; exit status 0 for --help, else 2."""
    ap = argparse.ArgumentParser(
        usage="%s (a module, run by %s)" % (os.path.basename(sys.argv[0]),
                                            run_by),
        description=doc, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.parse_args()
    ap.print_usage(sys.stderr)
    return 2

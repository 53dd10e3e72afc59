#!/usr/bin/env python3
"""Random QF_BV scripts under option sets drawn per script from the
solver's own registry (its --help): every option that changes how a check
is decided (engines, abstraction and its sub-options, local search,
preprocessing, rewrite level, relevant terms, self-checks), each value
from its range.

Usage: fuzz_options.py --solver PATH [--count N] [--seed S] [-j N]
                       [--out DIR] [--seconds T]
                       [--generator PATH | --sessions]

The script and both option sets come from the seed alone. Each script runs
under two option sets; every sat/unsat answer must match z3's (and cvc5's,
where installed, where the two agree) and the other set's on the same
check; a failed self-check ("model check failed", "unsat core check
failed"), a crash or an error fails the script, and the values and cores
of the first set are checked back in z3 as fuzz.py does (with
--generator: scripts of every logic from fuzz_print_scripts, checked back
as fuzz_logics.py does). A failure prints the command line that reproduces
it, on the script kept under --out.
--seconds ends the campaign early (no new script starts after it) and says
how many ran.

With --sessions: long incremental sessions (harness/sessions.py: many
rounds of push and pop, definitions guarded on pushed levels, definitions
of one constant by another, divisions, remainders, floating-point terms)
under option sets in which every preprocessing and abstraction option that
is off by default is on at one half (small abstraction widths among them),
with the model self-check on; checked back as with --generator.
"""

import collections
import os
import random
import subprocess
import sys
import tempfile
import time

import fuzz
import fuzz_logics
from harness import back_check, campaign, output, peers, process, registry
from harness import sessions, verdict
from harness.output import items

# Local search alone proves no unsat and may search long; a limit per
# check turns that into unknown.
LIMIT = ["--time-limit-per=2000"]


def every_logic(generator, seed):
    """The script of fuzz_print_scripts for `seed`, without its final
    query (which may not fit the last answer)."""
    with tempfile.TemporaryDirectory(prefix="fuzz-options-") as tmp:
        subprocess.run([generator, str(seed), "1", tmp], check=True)
        with open(os.path.join(tmp, "%d.smt2" % seed)) as fh:
            cmds = [c for c in items(fh.read()) if c.startswith("(")]
    return "\n".join(c for c in cmds if not c.startswith("(get-")) + "\n"


def check_back(text, solver, opts, got, timeout, counts):
    """fuzz_logics' check back in the peers, on a script text."""
    return back_check.check_script([solver] + opts, output.commands(text),
                                   got, timeout, counts, peers.installed())


def option_sets(r, opts, subs):
    return registry.draw(r, opts, subs), registry.draw(r, opts, subs)


# The families a session's options are drawn from apart from the rest.
SESSION_FAMILIES = ("pp-", "abstraction")
# Abstraction widths: the small ones let the abstraction reach every term.
SESSION_ABSTRACTION_SIZES = (0, 1, 2, 3, 4, 5, 6, 8, 16)


def session_set(r, opts, subs):
    """One set for a session: the abstraction on at one half; each
    preprocessing option, and each abstraction option when the abstraction
    is on, away from its default at one half if it is off by default and at
    0.15 if it is on; the abstraction width always (mostly small), the
    other numeric ones at 0.3; the remaining options as registry.draw
    draws them, at a lower rate; the model self-check on."""
    mine = [o for o in opts if o.name.startswith(SESSION_FAMILIES)]
    names = {o.name for o in mine}
    rest = [o for o in opts if o.name not in names]
    rest_subs = {k: [p for p in v if p.name not in names]
                 for k, v in subs.items() if k not in names}
    flags = [f for f in registry.draw(r, rest, rest_subs, rate=0.1)
             if f != "--check-model"] + ["--check-model"]
    abstraction = r.random() < 0.5
    for o in mine:
        if o.name.startswith("abstraction") and not abstraction:
            continue
        if o.name == "abstraction":
            flags.append(o.flag(True))
        elif o.name == "abstraction-bv-size":
            flags.append(o.flag(r.choice(SESSION_ABSTRACTION_SIZES)))
        elif o.kind == "bool":
            if r.random() < (0.15 if o.default else 0.5):
                flags.append(o.flag(not o.default))
        elif r.random() < 0.3:
            flags.append(o.flag(o.draw(r)))
    return flags


def one(seed, solver, opts, subs, timeout, out, generator=None,
        session=False):
    """(problems, counts) of one script: a QF_BV script of fuzz.py, of
    every logic from `generator` (fuzz_print_scripts), or a session."""
    r = random.Random(seed)
    if generator or session:
        ours = sessions.script(r) if session else every_logic(generator,
                                                              seed)
        theirs, checks = ours, [c for c in items(ours)
                                if c.startswith("(check-sat")]
    else:
        gen = fuzz.Generator(r, r.random() < 0.5, 4)
        ours, theirs, checks, names, probe = gen.script()
    sets = (session_set(r, opts, subs), session_set(r, opts, subs)) \
        if session else option_sets(r, opts, subs)
    counts = collections.Counter()
    n = len(checks)
    expected = verdict.expected(theirs, n, timeout, peers.installed())
    allowed = fuzz_logics.EXPECTED_ERROR if generator else None
    runs = []
    for s in sets:
        p = process.run([solver] + LIMIT + s, ours, timeout * 2)
        counts["timeouts"] += p is None
        runs.append(verdict.judge(p, n, [expected.ref], late="unknown",
                                  allowed_error=allowed))
    # The first set that fails alone is the one to reproduce with.
    culprit = next((i for i, v in enumerate(runs) if v.problems), 0)
    runs[0].against("set 2", verdict.decided(runs[1].answers))
    got = [v.answers for v in runs]
    problems = ["set %d: %s" % (i + 1, pr) for i, v in enumerate(runs)
                for pr in v.problems]
    counts["checks"] += n
    counts["decided"] += sum(len([a for a in g[:n] if a != "unknown"])
                             for g in got)
    if not problems and (generator or session):
        fault = check_back(ours, solver, LIMIT + sets[0], got[0], timeout * 2,
                           counts)
        problems += [fault] if fault else []
    elif not problems and len(got[0]) == len(checks):
        vopts = [o for o in LIMIT + sets[0] if not o.startswith("--check-")]
        problems += fuzz.check_values(ours, got[0], checks, names, probe,
                                      solver, vopts, timeout * 2,
                                      gen.core_info, limited=True)
    if problems:
        path = "%s/options_%d.smt2" % (out, seed)
        campaign.keep_failure(out, "options_%d" % seed, LIMIT + sets[culprit],
                              ours, [] if theirs == ours else
                              [(".z3.smt2", theirs)])
        problems.append("reproduce: %s %s %s" % (
            solver, " ".join(LIMIT + sets[culprit]), path))
        problems.append("other set: %s" % " ".join(sets[1 - culprit]))
        problems.append("again: scripts/fuzz_options.py --solver %s --seed %d"
                        " --count 1%s" % (solver, seed, " --generator %s" %
                                          generator if generator else
                                          " --sessions" if session else ""))
    return problems, counts


def main():
    ap = campaign.arguments("/tmp/vorlanix-fuzz-options", count=200)
    ap.add_argument("--generator",
                    help="fuzz_print_scripts: scripts of every logic instead "
                         "of QF_BV ones")
    ap.add_argument("--sessions", action="store_true",
                    help="long incremental sessions under the preprocessing "
                         "and abstraction options instead of QF_BV scripts")
    ap.add_argument("--seconds", type=float, default=0,
                    help="start no script after this many seconds (0: no "
                         "limit)")
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    opts = registry.deciding(args.solver)
    subs = registry.sub_options(opts)
    start = time.time()

    def work(seed):
        if args.seconds and time.time() - start > args.seconds:
            return None
        return one(seed, args.solver, opts, subs, args.timeout, args.out,
                   args.generator, args.sessions)

    seeds = range(args.seed, args.seed + args.count)
    ran = fails = 0
    total = collections.Counter()
    for seed, res in campaign.each(work, args.j, seeds):
        if res is None:
            continue
        ran += 1
        total += res[1]
        fails += campaign.report(seed, res[0])
    print("fuzz_options: %d of %d scripts (%d options drawn from), %d checks,"
          " %d answers decided, %d runs timed out, %d failing, %.0f s" % (
              ran, args.count, len(opts), total["checks"], total["decided"],
              total["timeouts"], fails, time.time() - start))
    return 1 if fails else 0


if __name__ == "__main__":
    sys.exit(main())

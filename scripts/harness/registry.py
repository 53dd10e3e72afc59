"""The solver's options as its --help lists them, and option sets drawn
from their ranges: the registry is the program's, nothing is listed here
but the options that do not change how a check is decided."""

import re

from .process import run

# Output, resources and what the campaign sets itself: none of them changes
# the answer of a check (a limit can only make it unknown).
NOT_DECIDING = {
    "log-level", "verbosity", "time-limit-per", "memory-limit", "nthreads",
    "produce-models", "produce-unsat-cores", "produce-unsat-assumptions",
    "dbg-rw-node-thresh", "dbg-pp-node-thresh",
}
ROW = re.compile(r"^\s+(?:-\S+, )?--([a-z0-9-]+)(?: <([^>]+)>)? "
                 r"\[default: ([^,\]]+)(?:, (\d+)\.\.(\d+))?\]")
# Values drawn from a range wider than this come from near its ends and
# its default, where the behaviour changes.
WIDE = 1000


class Option:
    def __init__(self, name, kind, default, values=(), lo=0, hi=0):
        self.name, self.kind, self.default = name, kind, default
        self.values, self.lo, self.hi = list(values), lo, hi

    def flag(self, value):
        if self.kind == "bool":
            return "--%s" % self.name if value else "--no-%s" % self.name
        return "--%s=%s" % (self.name, value)

    def draw(self, r):
        """A value other than the default where there is one."""
        if self.kind == "bool":
            return not self.default
        if self.kind == "mode":
            others = [v for v in self.values if v != self.default]
            return r.choice(others or self.values)
        if self.hi - self.lo <= WIDE:
            return r.randint(self.lo, self.hi)
        d = self.default
        near = [self.lo + i for i in range(5)] + [d // 2, d, 2 * d, d + 1]
        near = [v for v in near if self.lo <= v <= self.hi]
        return r.choice(near + [r.randint(self.lo, self.lo + 4 * max(d, 16))])


def parse_help(text):
    """The solver options of a --help text, in its order."""
    opts = []
    for line in text.splitlines():
        m = ROW.match(line)
        if not m:
            continue
        name, arg, default, lo, hi = m.groups()
        if arg is None:
            opts.append(Option(name, "bool", default == "true"))
        elif arg == "n":
            opts.append(Option(name, "numeric", int(default), (), int(lo),
                               int(hi)))
        else:
            opts.append(Option(name, "mode", default, arg.split("|")))
    return opts


TRIVIAL = "(set-logic QF_BV)\n(declare-const x (_ BitVec 2))\n" \
          "(assert (= x #b01))\n(check-sat)\n"


def deciding(solver):
    """The options that change how a check is decided, without the mode
    values this build refuses (a back end not compiled in)."""
    p = run([solver, "--help"], None, 30)
    opts = [o for o in parse_help(p.stdout + p.stderr)
            if o.name not in NOT_DECIDING]
    for o in opts:
        if o.kind == "mode":
            o.values = [v for v in o.values if v == o.default or _runs(
                solver, o.flag(v))]
    return opts


def _runs(solver, flag):
    p = run([solver, flag], TRIVIAL, 30)
    return p is not None and p.returncode == 0


def sub_options(opts):
    """Per option, the options named after it or after one of its modes
    (abstraction: abstraction-bv-size, ...; bv-solver: prop-nprops, ...)."""
    subs = {}
    for o in opts:
        heads = [o.name] + ([v for v in o.values if v != o.default]
                            if o.kind == "mode" else [])
        subs[o.name] = [p for p in opts if p is not o and any(
            p.name.startswith(h + "-") for h in heads)]
    return subs


def draw(r, opts, subs, rate=0.25):
    """An option set: each option away from its default at `rate`, an
    option with sub-options at twice that, and each of its sub-options then
    at one half; self-checks (check-*) on at three quarters."""
    chosen = {}
    owned = {p.name for ps in subs.values() for p in ps}
    for o in opts:
        # Sub-options are drawn with their option, a lone mode not at all.
        if o.name in chosen or o.name in owned or \
                o.kind == "mode" and len(o.values) < 2:
            continue
        if o.name.startswith("check-"):
            if r.random() < 0.75:
                chosen[o.name] = True
            continue
        if r.random() >= (2 * rate if subs.get(o.name) else rate):
            continue
        chosen[o.name] = o.draw(r)
        for p in subs.get(o.name, []):
            if p.name not in chosen and r.random() < 0.5 and \
                    not (p.kind == "mode" and len(p.values) < 2):
                chosen[p.name] = p.draw(r)
    by_name = {o.name: o for o in opts}
    return [by_name[n].flag(v) for n, v in chosen.items()]

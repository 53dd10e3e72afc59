"""Random quantified scripts for fuzz.py --quant (run by hand and, with a
fixed seed, by oracle.sh).

A script declares bit-vector constants of 1 to 8 bits, Booleans, a
function and an array, and asserts, on push/pop levels, formulas with one
to three bound variables in nested and alternating binders whose bodies
apply the function and read the array. With narrow bound variables (1 to 4
bits) each quantifier can be expanded over all values of its variables (a
conjunction, a disjunction for exists): our answer on the script must
agree with z3's, with z3's on the expansion and with ours on the expansion
where they decide, and z3 must not find the expansion false under a model
we print. With wide bound variables (8 to 32 bits) z3 on the script is the
oracle, z3 must not find the script false under a model, and where cvc5
disagrees with z3 it is counted.
"""

import itertools
import random
import sys

from harness import back_check, campaign, output, verdict
from harness import vocabulary as V
from harness.process import run

PREDS = V.EQUALITY + V.BV_COMPARE
# Products of the values of an assertion's bound variables stay below this
# many instances in an expansion.
MAX_BOUND_BITS = 9


def lit(v, w):
    return "#b" + format(v, "0%db" % w)


class Gen:
    """Terms are strings (leaves) or tuples: (op, [args]) or
    (binder, [(name, width)], body)."""

    def __init__(self, rng, wide):
        self.rng = rng
        self.wide = wide
        self.consts = {}          # width -> names
        self.bools = []
        self.scope = []           # bound (name, width) visible now
        self.nvars = 0
        r = rng
        # Half the scripts are over bit-vectors alone.
        self.uf = r.random() < 0.5
        self.fun = ("f", r.randint(1, 6), r.randint(1, 6))
        self.arr = ("a", r.randint(1, 4), r.randint(1, 6))

    def bound_width(self):
        if self.wide:
            return self.rng.choice((8, 12, 16, 24, 32))
        return self.rng.randint(1, 4)

    def convert(self, t, v, w):
        """A term of width w from t of width v."""
        if v == w:
            return t
        if v > w:
            lo = self.rng.randint(0, v - w)
            return ("(_ extract %d %d)" % (lo + w - 1, lo), [t])
        ext = self.rng.choice(("zero_extend", "sign_extend"))
        return ("(_ %s %d)" % (ext, w - v), [t])

    def leaf(self, w):
        r = self.rng
        bound = [n for n, v in self.scope if v == w]
        if bound and r.random() < 0.6:
            return r.choice(bound)
        if self.scope and r.random() < 0.4:
            n, v = r.choice(self.scope)
            return self.convert(n, v, w)
        if w in self.consts and r.random() < 0.7:
            return r.choice(self.consts[w])
        if r.random() < 0.5:
            v = r.choice(list(self.consts))
            return self.convert(r.choice(self.consts[v]), v, w)
        return lit(r.getrandbits(w), w)

    def bv(self, w, d):
        r = self.rng
        if d <= 0 or r.random() < 0.25:
            return self.leaf(w)
        pick = r.random()
        if pick < 0.45:
            return (r.choice(V.BV_BINARY), [self.bv(w, d - 1), self.bv(w, d - 1)])
        if pick < 0.55:
            return (r.choice(V.BV_UNARY), [self.bv(w, d - 1)])
        if pick < 0.65:
            return ("ite", [self.bool(d - 1), self.bv(w, d - 1),
                            self.bv(w, d - 1)])
        if pick < 0.8 and self.uf:
            name, wi, wo = self.fun
            return self.convert((name, [self.bv(wi, d - 1)]), wo, w)
        if pick < 0.95 and self.uf:
            name, wi, we = self.arr
            return self.convert(("select", [name, self.bv(wi, d - 1)]), we, w)
        v = r.randint(1, 8)
        return self.convert(self.bv(v, d - 1), v, w)

    def atom(self, d):
        r = self.rng
        if self.bools and r.random() < 0.15:
            return r.choice(self.bools)
        widths = [v for _, v in self.scope] + list(self.consts)
        w = r.choice(widths)
        return (r.choice(PREDS), [self.bv(w, d), self.bv(w, d)])

    def bool(self, d):
        r = self.rng
        if d <= 0 or r.random() < 0.3:
            return self.atom(max(d, 1))
        pick = r.random()
        if pick < 0.2:
            return ("not", [self.bool(d - 1)])
        if pick < 0.6:
            op = r.choice(V.CONNECTIVES + ("=",))
            return (op, [self.bool(d - 1), self.bool(d - 1)])
        if pick < 0.7:
            return ("ite", [self.bool(d - 1), self.bool(d - 1),
                            self.bool(d - 1)])
        return self.atom(d)

    def quantified(self, nvars, bits, d):
        """A formula binding nvars more variables, bits bits in all."""
        r = self.rng
        if nvars == 0:
            return self.bool(d)
        k = r.randint(1, nvars)
        vs = []
        for _ in range(k):
            self.nvars += 1
            w = bits.pop()
            vs.append(("v%d" % self.nvars, w))
        self.scope += vs
        inner = self.quantified(nvars - k, bits, d)
        if r.random() < 0.5:
            op = r.choice(("and", "or", "=>"))
            side = self.bool(d - 1)
            body = (op, [inner, side] if r.random() < 0.5 else [side, inner])
        else:
            body = inner
        del self.scope[len(self.scope) - k:]
        q = (r.choice(("forall", "exists")), vs, body)
        return ("not", [q]) if r.random() < 0.2 else q

    def assertion(self, d):
        r = self.rng
        if r.random() < 0.25:
            return self.bool(d)
        nvars = r.randint(1, 3)
        while True:
            bits = [self.bound_width() for _ in range(nvars)]
            if self.wide or sum(bits) <= MAX_BOUND_BITS:
                break
        return self.quantified(nvars, bits, d)

    def declarations(self):
        r = self.rng
        decls = []
        for i in range(r.randint(1, 3)):
            w = r.randint(1, 8)
            self.consts.setdefault(w, []).append("x%d" % i)
            decls.append("(declare-const x%d (_ BitVec %d))" % (i, w))
        for i in range(r.randint(0, 2)):
            self.bools.append("p%d" % i)
            decls.append("(declare-const p%d Bool)" % i)
        if not self.uf:
            return decls
        name, wi, wo = self.fun
        decls.append("(declare-fun %s ((_ BitVec %d)) (_ BitVec %d))"
                     % (name, wi, wo))
        name, wi, we = self.arr
        decls.append("(declare-const %s (Array (_ BitVec %d) (_ BitVec %d)))"
                     % (name, wi, we))
        return decls

    def script(self):
        """(declarations, commands): a command is ('assert', term),
        ('push',), ('pop',) or ('check',)."""
        r = self.rng
        decls = self.declarations()
        d = r.randint(2, 3)
        cmds = [("assert", self.assertion(d)) for _ in range(r.randint(1, 2))]
        cmds.append(("check",))
        depth = 0
        for _ in range(r.randint(0, 3)):
            if depth > 0 and r.random() < 0.4:
                cmds.append(("pop",))
                depth -= 1
            else:
                cmds.append(("push",))
                depth += 1
            cmds += [("assert", self.assertion(d))
                     for _ in range(r.randint(1, 2))]
            cmds.append(("check",))
        return decls, cmds


def show(t):
    if isinstance(t, str):
        return t
    if t[0] in ("forall", "exists"):
        vs = " ".join("(%s (_ BitVec %d))" % v for v in t[1])
        return "(%s (%s) %s)" % (t[0], vs, show(t[2]))
    return "(%s %s)" % (t[0], " ".join(show(a) for a in t[1]))


def expand(t, env):
    """t with each quantifier replaced by the instances of its body."""
    if isinstance(t, str):
        return env.get(t, t)
    if t[0] in ("forall", "exists"):
        ranges = [range(1 << w) for _, w in t[1]]
        parts = []
        for values in itertools.product(*ranges):
            inner = dict(env)
            for (n, w), v in zip(t[1], values):
                inner[n] = lit(v, w)
            parts.append(expand(t[2], inner))
        return ("and" if t[0] == "forall" else "or", parts) \
            if len(parts) > 1 else parts[0]
    return (t[0], [expand(a, env) for a in t[1]])


def text(decls, cmds, form, logic):
    out = ["(set-logic %s)" % logic] + decls
    for c in cmds:
        if c[0] == "assert":
            out.append("(assert %s)" % show(form(c[1])))
        elif c[0] == "check":
            out.append("(check-sat)")
        else:
            out.append("(%s 1)" % c[0])
    return "\n".join(out) + "\n"


def held(cmds, k):
    """The assertions that hold at the k-th check."""
    stack, n = [[]], 0
    for c in cmds:
        if c[0] == "assert":
            stack[-1].append(c[1])
        elif c[0] == "push":
            stack.append([])
        elif c[0] == "pop":
            stack.pop()
        else:
            if n == k:
                return [a for level in stack for a in level]
            n += 1
    return []


def answers(p, n):
    got = [] if p is None else output.answer_lines(p.stdout)
    return got + ["unknown"] * (n - len(got))


def models(decls, cmds, oans, solver, opts, timeout):
    """Our printed model after each sat check as {name: define-fun}, None
    where it failed or was not asked, ("changed", answer) where the model
    run answered sat against unsat; or None and what failed."""
    lines = ["(set-logic ALL)", "(set-option :produce-models true)"] + decls
    for c in cmds:
        if c[0] == "assert":
            lines.append("(assert %s)" % show(c[1]))
        elif c[0] == "check":
            lines.append("(check-sat)")
        else:
            lines.append("(%s 1)" % c[0])
    replies, stopped, p = back_check.probe(
        [solver] + opts, lines,
        lambda k: ["(get-model)"] if oans[k] == "sat" else [],
        timeout * len(oans))
    if stopped:
        # The time limit ended a check of this run sooner than the first.
        return [None] * len(oans), None
    if replies is None or p.returncode != 0:
        return None, "model run failed: %s" % (
            "timeout" if p is None else (p.stdout + p.stderr)[-300:])
    result = []
    for k, a in enumerate(oans):
        if k not in replies:
            result.append(None)
            continue
        again, reply = replies[k]
        if again != a:
            # A time limit may end either run sooner; sat against unsat is
            # a contradiction.
            result.append(None if "unknown" in (a, again)
                          else ("changed", again))
            continue
        defs = output.items(reply[0][1:-1]) if reply else []
        result.append({back_check.declared_name(d): d for d in defs})
    return result, None


def one(seed, solver, wide, timeout, limit_ms, out):
    """(problems, unknowns, compared, cvc5 disagreements) of one script."""
    r = random.Random(seed)
    gen = Gen(r, wide)
    decls, cmds = gen.script()
    nchecks = sum(1 for c in cmds if c[0] == "check")
    opts = ["--time-limit-per=%d" % limit_ms,
            "--rewrite-level=%d" % r.choice((0, 1, 2))]
    if r.random() < 0.5:
        opts += ["--produce-models", "--check-model"]
    if r.random() < 0.2:
        opts.append("--no-preprocess")
    original = text(decls, cmds, lambda t: t, "ALL")
    expanded = None if wide else text(decls, cmds,
                                      lambda t: expand(t, {}), "ALL")
    p = run([solver] + opts, original, timeout * nchecks + 5)
    refs = [verdict.expected(original, nchecks, timeout).ref]
    if expanded is not None:
        refs.append(("z3 on the expansion", verdict.expected(
            expanded, nchecks, timeout).answers))
        refs.append(("ours on the expansion", verdict.decided(answers(run(
            [solver] + opts, expanded, timeout * nchecks + 5), nchecks))))
    v = verdict.judge(p, nchecks, refs)
    problems = v.problems
    oans = answers(p, nchecks)
    cvc5_off = 0
    if wide:
        c = verdict.expected(original, nchecks, timeout, ("cvc5",)).answers
        cvc5_off = sum(1 for a, b in zip(c, refs[0][1])
                       if None not in (a, b) and a != b)
    # Expansions that disagree among the references say nothing of ours.
    unknowns = oans.count("unknown")
    if not problems and "sat" in oans:
        problems += check_models(decls, cmds, oans, solver, opts, timeout,
                                 wide)
    if problems:
        campaign.keep_failure(
            out, "quant_fail_%d" % seed, opts, original,
            [(".expanded.smt2", expanded)] if expanded is not None else [])
    return problems, unknowns, nchecks, cvc5_off


def check_models(decls, cmds, oans, solver, opts, timeout, wide):
    """Under each model, its definitions in place of the declarations, z3
    does not find the held assertions (expanded at narrow widths) false."""
    vopts = [o for o in opts if o != "--check-model"]
    found, err = models(decls, cmds, oans, solver, vopts, timeout)
    if err:
        return [err]
    problems = []
    names = [back_check.declared_name(d) for d in decls]
    for k, defs in enumerate(found):
        if defs is None:
            continue
        if isinstance(defs, tuple):
            problems.append("check %d: answer %s when asked for models"
                            % (k, defs[1]))
            continue
        missing = [n for n in names if n not in defs]
        if missing:
            problems.append("check %d: model lacks %s" % (k, missing))
            continue
        form = (lambda t: t) if wide else (lambda t: expand(t, {}))
        script = back_check.query(
            [defs[n] for n in names], [show(form(a)) for a in held(cmds, k)])
        if verdict.refuted(script, "unsat", timeout):
            problems.append("check %d: z3 answers unsat on our model" % k)
    return problems


if __name__ == "__main__":
    sys.exit(campaign.module_main(__doc__, "fuzz.py --quant"))

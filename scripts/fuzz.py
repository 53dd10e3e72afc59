#!/usr/bin/env python3
"""Soundness campaign of vorlanix against z3, run by hand (not in CI).

Usage: fuzz.py --solver PATH [--count N] [--seed S] [-j N] [--out DIR]
               [--passes] [--fp] [--quant [--quant-wide] [--quant-limit MS]]
               [--force-options='--bv-solver=prop --check-model']

Generates random QF_BV scripts over every operator of the parser (derived
ones too), wide widths, lets, push/pop, check-sat-assuming and get-value.
Each script is run with random options named and ranged by the solver's
registry (rewrite level, model and core checks, engines, preprocessing);
the sat/unsat answers are compared with z3's where z3 decides, every value
of a satisfiable check is asserted back into z3 (which must not find it
unsatisfiable), and a "check failed" warning, a crash or an error is a
failure (harness/verdict.py judges). z3 lacks some of our operators, so
each term is written twice: in our syntax and expanded for z3. Failing scripts are
kept under --out. Options given with --force-options are passed on every
run and replace any random choice of the same option.

With --fp: random QF_BVFP scripts over every floating-point operator and
formats from (2, 3) to Float64; answers are compared only where z3 and cvc5
agree, and the values of each sat check are asserted back into both.
"""

import os
import random
import sys

import fuzz_fp
import fuzz_quant
from harness import back_check, campaign, registry, verdict
from harness import vocabulary as V
from harness.output import answer_lines
from harness.process import run

PREDICATES = V.EQUALITY + V.BV_COMPARE


def same(s):
    return (s, s)


def num(v, w):
    return "(_ bv%d %d)" % (v, w)


def top_bits_differ(s, w):
    """z3 form: bits w and w-1 of the (w+1)-bit term s differ."""
    return "(distinct ((_ extract %d %d) %s) ((_ extract %d %d) %s))" % (
        w, w, s, w - 1, w - 1, s)


def overflow_ref(op, a, b, w):
    z1 = "((_ zero_extend 1) %s)"
    s1 = "((_ sign_extend 1) %s)"
    if op == "bvuaddo":
        return "(= ((_ extract %d %d) (bvadd %s %s)) #b1)" % (
            w, w, z1 % a, z1 % b)
    if op == "bvsaddo":
        return top_bits_differ("(bvadd %s %s)" % (s1 % a, s1 % b), w)
    if op == "bvssubo":
        return top_bits_differ("(bvsub %s %s)" % (s1 % a, s1 % b), w)
    if op == "bvusubo":
        return "(bvult %s %s)" % (a, b)
    if op == "bvumulo":
        return "(distinct ((_ extract %d %d) (bvmul ((_ zero_extend %d) %s) "\
               "((_ zero_extend %d) %s))) %s)" % (2 * w - 1, w, w, a, w, b,
                                                  num(0, w))
    if op == "bvsmulo":
        p = "(bvmul ((_ sign_extend %d) %s) ((_ sign_extend %d) %s))" % (
            w, a, w, b)
        return "(distinct %s ((_ sign_extend %d) ((_ extract %d 0) %s)))" % (
            p, w, w - 1, p)
    assert op == "bvsdivo"
    return "(and (= %s %s) (= %s %s))" % (a, num(1 << (w - 1), w), b,
                                          num((1 << w) - 1, w))


class Generator:
    """Random well-sorted QF_BV scripts, each term as (ours, z3's)."""

    def __init__(self, rng, wide, depth=5, passes=False):
        self.rng = rng
        self.max_depth = depth
        self.wide = wide
        self.consts = {}
        self.bools = []
        self.lets = 0
        self.scope = []  # let-bound names visible now: (name, width|None)
        self.passes = passes
        self.funs = []   # defined functions: (name, width, arity)
        self.pairs = {}  # width -> division operand pairs used so far
        self.defs = ([], [])  # define-fun commands, ours and z3's

    def width(self):
        r = self.rng.random()
        if self.wide and r < 0.15:
            return self.rng.randint(65, 128)
        if self.wide and r < 0.45:
            return self.rng.randint(17, 64)
        return self.rng.randint(1, 16)

    def literal(self, w):
        r = self.rng
        v = r.getrandbits(w)
        if r.random() < 0.3:
            v = r.choice((0, 1, (1 << w) - 1, 1 << (w - 1),
                          (1 << (w - 1)) - 1))
        pick = r.random()
        if pick < 0.4 and w % 4 == 0:
            return same("#x%0*x" % (w // 4, v))
        if pick < 0.7:
            return same(num(v, w))
        return same("#b" + format(v, "0%db" % w))

    def leaf(self, w):
        r = self.rng
        bound = [n for n, v in self.scope if v == w]
        if bound and r.random() < 0.5:
            return same(r.choice(bound))
        if w in self.consts and r.random() < 0.8:
            return same(r.choice(self.consts[w]))
        wider = [v for v in self.consts if v > w]
        if wider and r.random() < 0.6:
            v = r.choice(wider)
            lo = r.randint(0, v - w)
            return same("((_ extract %d %d) %s)" % (
                lo + w - 1, lo, r.choice(self.consts[v])))
        return self.literal(w)

    def bv(self, w, depth):
        r = self.rng
        if depth <= 0 or r.random() < 0.2:
            return self.leaf(w)
        d = depth - 1
        if self.passes and r.random() < 0.3:
            return self.pass_bv(w, d)
        pick = r.random()
        if pick < 0.30:
            op = r.choice(V.BV_BINARY)
            a, b = self.bv(w, d), self.bv(w, d)
            return ("(%s %s %s)" % (op, a[0], b[0]),
                    "(%s %s %s)" % (op, a[1], b[1]))
        if pick < 0.36:
            op = r.choice(V.BV_UNARY)
            a = self.bv(w, d)
            return ("(%s %s)" % (op, a[0]), "(%s %s)" % (op, a[1]))
        if pick < 0.40:
            op = r.choice(V.BV_STEP)
            a = self.bv(w, d)
            ref = "bvadd" if op == "bvinc" else "bvsub"
            return ("(%s %s)" % (op, a[0]),
                    "(%s %s %s)" % (ref, a[1], num(1, w)))
        if pick < 0.44:
            return self.rotate(w, d)
        if pick < 0.50:
            c, a, b = self.pred(d), self.bv(w, d), self.bv(w, d)
            return ("(ite %s %s %s)" % (c[0], a[0], b[0]),
                    "(ite %s %s %s)" % (c[1], a[1], b[1]))
        if pick < 0.56 and w > 1:
            k = r.randint(1, w - 1)
            a, b = self.bv(k, d), self.bv(w - k, d)
            return ("(concat %s %s)" % (a[0], b[0]),
                    "(concat %s %s)" % (a[1], b[1]))
        if pick < 0.61 and w > 1:
            k = r.randint(1, w - 1)
            ext = r.choice(V.BV_EXTEND)
            a = self.bv(w - k, d)
            return ("((_ %s %d) %s)" % (ext, k, a[0]),
                    "((_ %s %d) %s)" % (ext, k, a[1]))
        if pick < 0.64:
            divs = [n for n in range(1, w + 1) if w % n == 0]
            n = r.choice(divs)
            a = self.bv(w // n, d)
            return ("((_ repeat %d) %s)" % (n, a[0]),
                    "((_ repeat %d) %s)" % (n, a[1]))
        if pick < 0.68:
            rot = r.choice(V.BV_ROTATE)
            k = r.randint(0, 2 * w + 1)
            a = self.bv(w, d)
            return ("((_ %s %d) %s)" % (rot, k, a[0]),
                    "((_ %s %d) %s)" % (rot, k, a[1]))
        if pick < 0.74 and w == 1:
            return self.one_bit(d)
        if pick < 0.80:
            v = r.randint(w + 1, w + 20)
            lo = r.randint(0, v - w)
            a = self.bv(v, d)
            return ("((_ extract %d %d) %s)" % (lo + w - 1, lo, a[0]),
                    "((_ extract %d %d) %s)" % (lo + w - 1, lo, a[1]))
        if pick < 0.86:
            return self.let(lambda dd: self.bv(w, dd), d)
        return self.leaf(w)

    def rotate(self, w, d):
        r = self.rng
        op = r.choice(V.BV_ROTATE_BY_TERM)
        a, b = self.bv(w, d), self.bv(w, d)
        ours = "(%s %s %s)" % (op, a[0], b[0])
        # z3: a shifted by b mod w one way, by w - (b mod w) the other.
        if w == 1:
            return ours, a[1]
        m = "(bvurem %s %s)" % (b[1], num(w, w))
        there, back = ("bvshl", "bvlshr") if op == "bvrol" else \
            ("bvlshr", "bvshl")
        ref = "(let ((a! %s) (m! %s)) (bvor (%s a! m!) (%s a! (bvsub %s m!))))" \
            % (a[1], m, there, back, num(w, w))
        return ours, ref

    def one_bit(self, d):
        r = self.rng
        v = r.choice((1, 2, 3, 8, 13, 32, 64, 65, 100))
        pick = r.random()
        if pick < 0.4:
            a, b = self.bv(v, d), self.bv(v, d)
            return ("(bvcomp %s %s)" % (a[0], b[0]),
                    "(bvcomp %s %s)" % (a[1], b[1]))
        a = self.bv(v, d)
        op = r.choice(V.BV_REDUCE)
        if op == "bvredor":
            ref = "(ite (= %s %s) #b0 #b1)" % (a[1], num(0, v))
        elif op == "bvredand":
            ref = "(ite (= %s %s) #b1 #b0)" % (a[1], num((1 << v) - 1, v))
        else:
            bits = " ".join("((_ extract %d %d) r!)" % (i, i)
                            for i in range(v))
            ref = "(let ((r! %s)) %s)" % (
                a[1], bits if v == 1 else "(bvxor %s)" % bits)
            if v > 2:  # bvxor is binary in z3's older versions
                terms = ["((_ extract %d %d) r!)" % (i, i) for i in range(v)]
                acc = terms[0]
                for t in terms[1:]:
                    acc = "(bvxor %s %s)" % (acc, t)
                ref = "(let ((r! %s)) %s)" % (a[1], acc)
        return "(%s %s)" % (op, a[0]), ref

    def let(self, body, d):
        r = self.rng
        n = r.randint(1, 2)
        binds_o, binds_z, names = [], [], []
        for _ in range(n):
            self.lets += 1
            name = "l%d" % self.lets
            if r.random() < 0.3:
                t, w = self.pred(d), None
            else:
                w = r.choice(list(self.consts))
                t = self.bv(w, d)
            binds_o.append("(%s %s)" % (name, t[0]))
            binds_z.append("(%s %s)" % (name, t[1]))
            names.append((name, w))
        self.scope += names
        b = body(d)
        del self.scope[len(self.scope) - n:]
        return ("(let (%s) %s)" % (" ".join(binds_o), b[0]),
                "(let (%s) %s)" % (" ".join(binds_z), b[1]))

    def pred(self, depth):
        r = self.rng
        if self.passes and depth > 0 and r.random() < 0.25:
            return self.pass_pred(depth - 1)
        bound = [n for n, v in self.scope if v is None]
        if bound and r.random() < 0.2:
            return same(r.choice(bound))
        if self.bools and r.random() < 0.15:
            return same(r.choice(self.bools))
        if depth > 0:
            d = depth - 1
            pick = r.random()
            if pick < 0.2:
                op = r.choice(V.CONNECTIVES + V.EQUALITY)
                n = 2 if op in ("xor", "=>") else r.randint(2, 3)
                args = [self.pred(d) for _ in range(n)]
                if op == "xor" and r.random() < 0.5:
                    args.append(self.pred(d))
                    return ("(xor (xor %s %s) %s)" % tuple(a[0] for a in args),
                            "(xor (xor %s %s) %s)" % tuple(a[1] for a in args))
                return ("(%s %s)" % (op, " ".join(a[0] for a in args)),
                        "(%s %s)" % (op, " ".join(a[1] for a in args)))
            if pick < 0.28:
                a = self.pred(d)
                return "(not %s)" % a[0], "(not %s)" % a[1]
            if pick < 0.32:
                c, a, b = self.pred(d), self.pred(d), self.pred(d)
                return ("(ite %s %s %s)" % (c[0], a[0], b[0]),
                        "(ite %s %s %s)" % (c[1], a[1], b[1]))
            if pick < 0.38:
                return self.let(self.pred, d)
        w = r.choice(list(self.consts))
        pick = r.random()
        if pick < 0.15:
            op = r.choice(V.BV_OVERFLOW)
            a, b = self.bv(w, depth), self.bv(w, depth)
            return ("(%s %s %s)" % (op, a[0], b[0]),
                    overflow_ref(op, a[1], b[1], w))
        if pick < 0.18:
            a = self.bv(w, depth)
            return ("(bvnego %s)" % a[0],
                    "(= %s %s)" % (a[1], num(1 << (w - 1), w)))
        op = r.choice(PREDICATES)
        n = r.randint(2, 3) if op in ("=", "distinct") else 2
        args = [self.bv(w, depth) for _ in range(n)]
        return ("(%s %s)" % (op, " ".join(a[0] for a in args)),
                "(%s %s)" % (op, " ".join(a[1] for a in args)))

    def pass_bv(self, w, d):
        """A bit-vector term shaped for a preprocessing pass."""
        r = self.rng
        pick = r.random()
        funs = [f for f in self.funs if f[1] == w]
        if pick < 0.3 and funs:
            name, _, arity = r.choice(funs)
            args = [self.bv(w, d) for _ in range(arity)]
            return ("(%s %s)" % (name, " ".join(a[0] for a in args)),
                    "(%s %s)" % (name, " ".join(a[1] for a in args)))
        if pick < 0.6:
            # Pairs are shared only where no bound name is visible.
            shared = None if self.scope else self.pairs.setdefault(w, [])
            if shared and r.random() < 0.6:
                a, b = r.choice(shared)
            else:
                a, b = self.bv(w, d), self.bv(w, d)
                if shared is not None:
                    shared.append((a, b))
            op = r.choice(("bvudiv", "bvurem"))
            return ("(%s %s %s)" % (op, a[0], b[0]),
                    "(%s %s %s)" % (op, a[1], b[1]))
        if pick < 0.8:
            t = self.bv(w, d)
            n = ("(bvnot %s)" % t[0], "(bvnot %s)" % t[1])
            if r.random() < 0.5:
                u = self.bv(w, d)
                n = ("(bvand %s %s)" % (u[0], n[0]),
                     "(bvand %s %s)" % (u[1], n[1]))
            return ("(bvand %s %s)" % (t[0], n[0]),
                    "(bvand %s %s)" % (t[1], n[1]))
        wider = [v for v in self.consts if v >= w]
        if not wider:
            return self.leaf(w)
        v = r.choice(wider)
        lo = r.randint(0, v - w)
        return same("((_ extract %d %d) %s)" % (lo + w - 1, lo,
                                                r.choice(self.consts[v])))

    def pass_pred(self, d):
        """A formula shaped for a preprocessing pass."""
        r = self.rng
        pick = r.random()
        if pick < 0.3:
            args = [self.pred(d) for _ in range(r.randint(2, 3))]
            return ("(and %s)" % " ".join(a[0] for a in args),
                    "(and %s)" % " ".join(a[1] for a in args))
        if pick < 0.5 and self.bools:
            p = r.choice(self.bools)
            f = self.pred(d)
            op = r.choice(("or", "and", "=>", "="))
            return ("(%s %s %s)" % (op, p, f[0]), "(%s %s %s)" % (op, p, f[1]))
        w = r.choice(list(self.consts))
        a, b = self.pass_bv(w, d), self.bv(w, d)
        op = r.choice(("=", "bvult", "bvule", "distinct"))
        return ("(%s %s %s)" % (op, a[0], b[0]), "(%s %s %s)" % (op, a[1], b[1]))

    def define_funs(self):
        """define-fun commands with one or two parameters; later bodies may
        apply earlier functions."""
        r = self.rng
        for i in range(r.randint(1, 3)):
            w = r.choice(list(self.consts))
            arity = r.randint(1, 2)
            params = [("y%d_%d" % (i, k), w) for k in range(arity)]
            self.scope += params
            body = self.bv(w, 2)
            del self.scope[len(self.scope) - arity:]
            sig = " ".join("(%s (_ BitVec %d))" % (n, w) for n, _ in params)
            for side in (0, 1):
                self.defs[side].append("(define-fun f%d (%s) (_ BitVec %d) %s)"
                                       % (i, sig, w, body[side]))
            self.funs.append(("f%d" % i, w, arity))

    def assumption_literals(self, emit, stack, stack_o):
        """Fresh literals for a check under assumptions, each implying a
        formula asserted at the current level."""
        r = self.rng
        lits = []
        for _ in range(r.randint(1, 3)):
            q = r.choice(self.assumables)
            f = self.pred(1)
            emit("(assert (=> %s %s))" % (q, f[0]),
                 "(assert (=> %s %s))" % (q, f[1]))
            stack[-1].append("(=> %s %s)" % (q, f[1]))
            stack_o[-1].append("(=> %s %s)" % (q, f[0]))
            lit = q if r.random() < 0.7 else "(not %s)" % q
            if lit not in lits:
                lits.append(lit)
        return lits

    def script(self):
        """Returns (ours, z3's, checks, names).

        checks lists per check the z3 forms of the formulas that hold
        there; the scripts mark each check with a line "(check-sat)" or
        "(check-sat-assuming ...)" followed by ";; CHECK k".
        """
        r = self.rng
        depth = r.randint(2, self.max_depth)
        ours = ["(set-logic QF_BV)"]
        names = []
        for i in range(r.randint(1, 5)):
            w = self.width()
            name = "x%d" % i
            self.consts.setdefault(w, []).append(name)
            ours.append("(declare-const %s (_ BitVec %d))" % (name, w))
            names.append(name)
        for i in range(r.randint(0, 2)):
            self.bools.append("p%d" % i)
            ours.append("(declare-const p%d Bool)" % i)
            names.append("p%d" % i)
        self.assumables = []
        if self.passes:
            for i in range(3):
                self.assumables.append("q%d" % i)
                ours.append("(declare-const q%d Bool)" % i)
                names.append("q%d" % i)
        theirs = list(ours)
        if self.passes:
            self.define_funs()
            ours += self.defs[0]
            theirs += self.defs[1]
        stack = [[]]
        named_stack = [{}]
        stack_o = [[]]  # our forms, for solving cores again
        named_stack_o = [{}]
        self.core_info = []
        checks = []

        def emit(o, z=None):
            ours.append(o)
            theirs.append(o if z is None else z)

        def check(extra_o=None, extra_z=None):
            k = len(checks)
            held = [f for level in stack for f in level] + (extra_z or [])
            checks.append(held)
            named = {}
            for level in named_stack:
                named.update(level)
            plain = [f for f in held if f not in named.values()]
            held_o = [f for level in stack_o for f in level] + (extra_o or [])
            named_o = {}
            for level in named_stack_o:
                named_o.update(level)
            plain_o = [f for f in held_o if f not in named_o.values()]
            self.core_info.append({
                "plain": plain, "named": named, "plain_o": plain_o,
                "named_o": named_o,
                "assumed": list(zip(extra_o or [], extra_z or []))})
            if extra_o is None:
                emit("(check-sat)")
            else:
                emit("(check-sat-assuming (%s))" % " ".join(extra_o),
                     "(check-sat-assuming (%s))" % " ".join(extra_z))
            emit(";; CHECK %d" % k)

        def assertion(d):
            f = self.pred(d)
            if self.passes and self.bools and r.random() < 0.2:
                p = r.choice(self.bools)
                f = same(p if r.random() < 0.7 else "(not %s)" % p)
            stack[-1].append(f[1])
            stack_o[-1].append(f[0])
            if r.random() < 0.5:
                name = "a%d" % len(ours)
                named_stack[-1][name] = f[1]
                named_stack_o[-1][name] = f[0]
                emit("(assert (! %s :named %s))" % (f[0], name),
                     "(assert %s)" % f[1])
            else:
                emit("(assert %s)" % f[0], "(assert %s)" % f[1])

        def push(n):
            for _ in range(n):
                stack.append([])
                named_stack.append({})
                stack_o.append([])
                named_stack_o.append({})
            emit("(push %d)" % n)

        def pop(m):
            del stack[len(stack) - m:]
            del named_stack[len(named_stack) - m:]
            del stack_o[len(stack_o) - m:]
            del named_stack_o[len(named_stack_o) - m:]
            emit("(pop %d)" % m)

        def assuming():
            if self.passes:
                if r.random() < 0.6:
                    lits = self.assumption_literals(emit, stack, stack_o)
                    check(lits, lits)
            elif r.random() < 0.6:
                fs = [self.pred(depth - 2) for _ in range(r.randint(1, 3))]
                check([f[0] for f in fs], [f[1] for f in fs])

        campaign.levels(r, 3, lambda below: assertion(depth - below), check,
                        assuming, push, pop)
        probe = self.bv(r.choice(list(self.consts)), 2) \
            if r.random() < 0.7 else None
        return ("\n".join(ours) + "\n", "\n".join(theirs) + "\n", checks,
                names, probe)


class Options:
    """The campaign's option sets, named and ranged by the solver's registry
    (its --help): the rewrite level, the model and core self-checks, the
    engines other than the default, and each preprocessing pass and the
    abstraction switched away from its default."""

    def __init__(self, solver):
        self.by_name = {o.name: o for o in registry.deciding(solver)}
        self.passes = [o for o in self.by_name.values()
                       if o.kind == "bool" and o.name.startswith("pp-")]
        self.switched = [o for o in self.by_name.values() if o.kind == "bool"
                         and (o.name in ("preprocess", "abstraction")
                              or o.name.startswith("pp-"))]
        self.pass_configs = pass_configs(self.passes)

    def value(self, r, name):
        return self.by_name[name].flag(self.by_name[name].draw(r))

    def checks(self, r, model_rate, core_rate):
        opts = [self.value(r, "rewrite-level")]
        if r.random() < model_rate:
            opts += ["--produce-models", "--check-model"]
        if r.random() < core_rate:
            opts += ["--produce-unsat-cores", "--check-unsat-core"]
        return opts

    def random(self, r):
        opts = self.checks(r, 0.6, 0.5)
        engine = self.by_name["bv-solver"]
        if r.random() < 0.2:
            mode = engine.draw(r)
            opts.append(engine.flag(mode))
            if mode == "prop":
                # Local search alone proves no unsat: a step limit makes it
                # answer unknown instead of running into the timeout.
                opts.append(self.by_name["prop-nprops"].flag(20000))
        for o in self.switched:
            if r.random() < 0.07:
                opts.append(o.flag(not o.default))
        return opts

    def for_passes(self, r):
        return list(r.choice(self.pass_configs)) + self.checks(r, 0.5, 0.5)


def pass_configs(passes):
    """--passes: preprocessing off but for one pass (each alone, each with
    one of its sub-options switched, each with a sub-option that is off by
    default and every pass that is), and every pass and sub-option that is
    off by default on top of the defaults. Rewriting and lambda elimination
    always run."""
    subs = registry.sub_options(passes)
    owned = {o.name for group in subs.values() for o in group}
    alone = [o for o in passes if o.name not in owned]
    off = [o.flag(True) for o in alone if not o.default]
    configs = [["--no-preprocess"]]
    for o in alone:
        configs.append(["--no-preprocess", o.flag(True)])
        for sub in subs[o.name]:
            configs.append(["--no-preprocess", o.flag(True),
                            sub.flag(not sub.default)])
        for sub in subs[o.name]:
            if not sub.default:
                configs.append(["--no-preprocess", o.flag(True),
                                sub.flag(True)] + off)
    configs.append(off)
    configs.append(off + [o.flag(True) for o in passes
                          if o.name in owned and not o.default])
    return configs


def option_name(opt):
    name = opt.split("=")[0]
    return name[5:] if name.startswith("--no-") else name[2:]


def with_forced(opts, forced):
    """The random options without those the forced ones set, then these."""
    names = {option_name(o) for o in forced}
    return [o for o in opts if option_name(o) not in names] + forced


def one(seed, solver, wide, timeout, out, depth, forced, passes, options):
    r = random.Random(seed)
    gen = Generator(r, wide, depth, passes)
    ours, theirs, checks, names, probe = gen.script()
    opts = with_forced(options.for_passes(r) if passes else options.random(r),
                       forced)
    if "--bv-solver=prop" in opts:
        # Local search may answer unknown where it answered before once an
        # option changes the input: the run that asks values and cores must
        # see the same options.
        opts += [o for o in ("--produce-models", "--produce-unsat-cores")
                 if o not in opts]
    z3 = verdict.expected(theirs, len(checks), timeout)
    if not z3.ran or z3.erred:
        return [], 0, 0, "z3 failed" if z3.erred else None
    p = run([solver] + opts, ours, timeout)
    # Our time limit is a fault where z3 decided every check quickly.
    late = "fail" if z3.seconds < 1.0 and z3.all_decided() else "skip"
    v = verdict.judge(p, len(checks), [z3.ref], " ".join(opts), late)
    if v.skipped:
        return [], 0, 1, v.skipped
    problems = v.problems
    if not problems:
        problems += check_values(ours, v.answers, checks, names, probe,
                                 solver, opts, timeout, gen.core_info,
                                 gen.defs, passes)
    if problems:
        campaign.keep_failure(out, "fail_%d" % seed, opts, ours,
                              [(".z3.smt2", theirs)])
    return problems, v.answers.count("unknown"), 1, None


def check_values(ours, oans, checks, names, probe, solver, opts, timeout,
                 core_info, defs=((), ()), passes=False, limited=False):
    """Asks values after each sat check and asserts them into z3; asks
    the core after each unsat check, which must be unsat in z3. With
    `passes`, cores and unsat assumptions must also be unsat for vorlanix
    without preprocessing. `limited` runs have a time limit per check: one
    may answer otherwise in this run, which ends it at the query."""
    def asks(k):
        if oans[k] == "sat":
            return ["(get-value (%s))" % " ".join(names)] + (
                ["(get-value (%s))" % probe[0]] if probe is not None else [])
        if oans[k] == "unsat":
            return ["(get-unsat-core)"] + (
                ["(get-unsat-assumptions)"]
                if passes and core_info[k]["assumed"] else [])
        return []

    vopts = [o for o in opts if o not in ("--check-model",
                                          "--check-unsat-core")]
    vopts += [o for o in ("--produce-models", "--produce-unsat-cores")
              if o not in vopts]
    if passes:
        vopts.append("--produce-unsat-assumptions")
    replies, stopped, p = back_check.probe([solver] + vopts,
                                           ours.splitlines(), asks, timeout)
    if replies is None:
        # Each check of a limited run may take its limit: only an
        # unlimited run has to end in time.
        return [] if limited else ["timeout in get-value run (%s)" %
                                   " ".join(vopts)]
    if p is not None and (p.returncode != 0 or "(error" in p.stdout) and \
            not (limited and stopped):
        return ["get-value run failed: %s (%s)" % (
            (p.stdout + p.stderr).strip()[-400:], " ".join(vopts))]
    decls = [l for l in ours.splitlines() if l.startswith("(declare")]
    problems = []

    def query(forms, side):
        return back_check.query(decls, forms, "QF_BV", defs[side])

    def unsat_for_both(k, what, ours_forms, z3_forms):
        if verdict.refuted(query(z3_forms, 1), "sat", timeout):
            problems.append("check %d: z3 finds our %s sat" % (k, what))
        if not passes:
            return
        v = run([solver, "--no-preprocess"], query(ours_forms, 0), timeout)
        if v is not None and answer_lines(v.stdout) == ["sat"]:
            problems.append("check %d: our %s is sat without preprocessing"
                            % (k, what))

    for k, (again, reply) in sorted(replies.items()):
        if again != oans[k]:
            if again not in ("unknown", None):
                problems.append("check %d: %s, then %s in the get-value run"
                                % (k, oans[k], again))
            continue
        if oans[k] == "sat":
            problems += check_sat_values(k, reply, checks[k], names, probe,
                                         query, timeout)
            continue
        info = core_info[k]
        core = reply[0] if reply else "()"
        picked = back_check.core_names(core)
        if any(n not in info["named"] for n in picked):
            problems.append("check %d: core names unknown: %s" % (k, core))
            continue
        unsat_for_both(k, "core %s" % core,
                       info["plain_o"] + [info["named_o"][n] for n in picked],
                       info["plain"] + [info["named"][n] for n in picked])
        if len(reply) < 2:
            continue
        lits = reply[1]
        picked = back_check.reply_items(lits)
        lit_forms = [z for _, z in info["assumed"]]
        if any(l not in lit_forms for l in picked):
            problems.append("check %d: unsat assumptions unknown: %s"
                            % (k, lits))
            continue
        held_o = info["plain_o"] + list(info["named_o"].values())
        held_z = info["plain"] + list(info["named"].values())
        rest_o = [f for f in held_o if f not in lit_forms] + picked
        rest_z = [f for f in held_z if f not in lit_forms] + picked
        unsat_for_both(k, "unsat assumptions %s" % lits, rest_o, rest_z)
    return problems


def check_sat_values(k, reply, held, names, probe, query, timeout):
    """The values of a sat check (and of the probe term), asserted with the
    formulas in force, are not unsatisfiable for z3."""
    eqs = back_check.value_equalities(reply[0]) if reply else []
    if len(eqs) != len(names):
        return ["check %d: values not parsed: %s" % (k, reply[:1])]
    if probe is not None and len(reply) > 1:
        pv = back_check.VALUE.findall(reply[1].replace(probe[0], "P!", 1))
        if pv:
            eqs.append("(= %s %s)" % (probe[1], pv[0][1]))
    if verdict.refuted(query(held + eqs, 1), "unsat", timeout,
                       refusal_refutes=True):
        return ["check %d: z3 rejects our values %s" % (k, " ".join(eqs))]
    return []


def main():
    ap = campaign.arguments("/tmp/vorlanix-fuzz")
    ap.add_argument("--narrow", action="store_true",
                    help="widths up to 16 only")
    ap.add_argument("--depth", type=int, default=5,
                    help="largest term depth")
    ap.add_argument("--passes", action="store_true",
                    help="terms shaped for the preprocessing passes, each "
                         "pass alone or all of them")
    ap.add_argument("--force-options", default="",
                    help="options passed on every run, space separated "
                         "(write --force-options='--bv-solver=prop')")
    ap.add_argument("--fp", action="store_true",
                    help="random floating-point scripts against z3 and cvc5")
    ap.add_argument("--quant", action="store_true",
                    help="quantified scripts (see scripts/fuzz_quant.py)")
    ap.add_argument("--quant-wide", action="store_true",
                    help="with --quant: bound variables of 8 to 32 bits")
    ap.add_argument("--quant-limit", type=int, default=2000,
                    help="with --quant: our time limit per check in ms")
    args = ap.parse_args()
    if args.fp:
        os.makedirs(args.out, exist_ok=True)
        return fuzz_fp.campaign(args)
    forced = args.force_options.split()
    os.makedirs(args.out, exist_ok=True)
    if args.quant:
        return main_quant(args)
    seeds = range(args.seed, args.seed + args.count)
    options = Options(args.solver)
    total, unknowns, fails, skipped = 0, 0, 0, 0
    for seed, (probs, u, c, skip) in campaign.each(
            lambda s: one(s, args.solver, not args.narrow, args.timeout,
                          args.out, args.depth, forced, args.passes, options),
            args.j, seeds):
        total += c
        unknowns += u
        skipped += 1 if skip else 0
        fails += campaign.report(seed, probs)
    print("fuzz: %d scripts, %d skipped (z3), %d unknown answers, %d failing"
          % (total, skipped, unknowns, fails))
    return 1 if fails else 0


def main_quant(args):
    seeds = range(args.seed, args.seed + args.count)
    checks, unknowns, fails, cvc5_off = 0, 0, 0, 0
    for seed, (probs, u, n, c) in campaign.each(
            lambda s: fuzz_quant.one(s, args.solver, args.quant_wide,
                                     args.timeout, args.quant_limit,
                                     args.out), args.j, seeds):
        checks += n
        unknowns += u
        cvc5_off += c
        fails += campaign.report(seed, probs)
    print("fuzz: %d quantified scripts, %d checks, %d unknown answers, "
          "%d failing%s" % (len(seeds), checks, unknowns, fails,
                            ", %d answers where cvc5 disagrees with z3"
                            % cvc5_off if args.quant_wide else ""))
    return 1 if fails else 0


if __name__ == "__main__":
    sys.exit(main())

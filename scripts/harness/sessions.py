"""Long incremental sessions for the option campaign: many rounds of push
and pop over a few shared constants, with the definitions that the
preprocessing passes and the abstraction module act on across checks:
definitions guarded by a Boolean on pushed levels, guards that earlier
assertions force, definitions of one constant by another that earlier
checks already hold, products, divisions and remainders (signed ones
too), concatenations and extracts, if-then-else terms and, in some
sessions, floating-point terms over small formats. Named assertions,
checks under assumptions and pops of one level or several. Only standard
SMT-LIB, so that the peers read the same text."""

from . import vocabulary as V

WIDTHS = (4, 5, 8, 12, 16, 24, 32, 64)
FORMATS = ((3, 5), (2, 4), (4, 6), (5, 11))
DIVISIONS = ("bvudiv", "bvurem", "bvsdiv", "bvsrem", "bvsmod")
ARITH = ("bvmul", "bvadd", "bvsub") + DIVISIONS
BITWISE = ("bvand", "bvor", "bvxor", "bvshl", "bvlshr", "bvashr")


class Session:
    """One script, drawn from `r`: `text()` after `build()`."""

    def __init__(self, r):
        self.r = r
        # Mostly short enough for a campaign slice, some much longer.
        self.rounds = r.randint(10, 40) if r.random() < 0.85 else \
            r.randint(60, 150)
        self.cores = r.random() < 0.7
        self.fp = r.random() < 0.35
        self.arrays = not self.fp and r.random() < 0.3
        self.widths = sorted(set(r.sample(WIDTHS[:5], 2)
                                 + [r.choice(WIDTHS)]))
        self.formats = [r.choice(FORMATS[:3])] + (
            [FORMATS[3]] if r.random() < 0.2 else [])
        self.lines = []
        self.bv = {w: [] for w in self.widths}
        self.bools, self.floats, self.modes = [], {}, []
        self.count, self.names, self.level = 0, 0, 0
        self.outer = 0  # where the outermost open push is
        self.seen = set()  # constants some assertion already holds
        self.formulas = []

    # Declarations.
    def fresh(self, sort, prefix):
        """A new constant, declared on level 0 (before the outermost open
        push), so that a pop does not take it away."""
        self.count += 1
        name = "%s%d" % (prefix, self.count)
        decl = "(declare-fun %s () %s)" % (name, sort)
        if self.level == 0:
            self.lines.append(decl)
        else:
            self.lines.insert(self.outer, decl)
            self.outer += 1
        return name

    def declare(self):
        r = self.r
        w = r.choice(self.widths)
        pick = r.random()
        if pick < 0.55:
            self.bv[w].append(self.fresh("(_ BitVec %d)" % w, "x"))
        elif pick < 0.8:
            self.bools.append(self.fresh("Bool", "g"))
        elif self.fp:
            f = r.choice(self.formats)
            self.floats.setdefault(f, []).append(
                self.fresh("(_ FloatingPoint %d %d)" % f, "f"))
            if not self.modes:
                self.modes.append(self.fresh("RoundingMode", "r"))
        else:
            self.bv[w].append(self.fresh("(_ BitVec %d)" % w, "d"))

    # Bit-vector terms.
    def literal(self, w):
        r = self.r
        v = r.choice((0, 1, (1 << w) - 1, 1 << (w - 1), r.getrandbits(w)))
        return "#b" + format(v, "0%db" % w) if w % 4 else \
            "#x%0*x" % (w // 4, v)

    def const(self, w):
        if not self.bv.get(w):
            return None
        c = self.r.choice(self.bv[w])
        self.seen.add(c)
        return c

    def leaf(self, w):
        r = self.r
        c = self.const(w) if r.random() < 0.85 else None
        if c:
            return c
        wider = [v for v in self.widths if v > w and self.bv[v]]
        if wider and r.random() < 0.5:
            v = r.choice(wider)
            lo = r.randint(0, v - w)
            return "((_ extract %d %d) %s)" % (lo + w - 1, lo, self.const(v))
        return self.literal(w)

    def term(self, w, depth):
        r = self.r
        if depth <= 0 or r.random() < 0.25:
            return self.leaf(w)
        d = depth - 1
        pick = r.random()
        if pick < 0.4:
            return "(%s %s %s)" % (r.choice(ARITH), self.term(w, d),
                                   self.term(w, d))
        if pick < 0.5:
            return "(%s %s %s)" % (r.choice(BITWISE), self.term(w, d),
                                   self.term(w, d))
        if pick < 0.62:
            return "(ite %s %s %s)" % (self.pred(d), self.term(w, d),
                                       self.term(w, d))
        if pick < 0.74 and w > 1:
            k = r.randint(1, w - 1)
            return "(concat %s %s)" % (self.term(k, d), self.term(w - k, d))
        if pick < 0.8 and w > 1:
            k = r.randint(1, w - 1)
            return "((_ %s %d) %s)" % (
                r.choice(("zero_extend", "sign_extend")), k,
                self.term(w - k, d))
        if pick < 0.86:
            v = r.choice([v for v in WIDTHS if v > w] or [w + 4])
            lo = r.randint(0, v - w)
            return "((_ extract %d %d) %s)" % (lo + w - 1, lo,
                                               self.term(v, d))
        if pick < 0.89 and self.arrays and w == 8:
            return "(select a %s)" % self.term(8, d)
        if pick < 0.92 and self.arrays and w == 8:
            return "(select (store a %s %s) %s)" % (
                self.term(8, d), self.term(8, d), self.term(8, d))
        if pick < 0.96 and self.arrays and w == 8:
            return "(h %s)" % self.term(8, d)
        if self.fp and self.floats and r.random() < 0.5:
            f = r.choice(list(self.floats))
            return "(ite %s %s %s)" % (self.fp_pred(f, d), self.term(w, d),
                                       self.term(w, d))
        return self.leaf(w)

    # Floating-point terms.
    def mode(self):
        if self.modes and self.r.random() < 0.6:
            return self.r.choice(self.modes)
        return self.r.choice(V.FP_ROUNDING)

    def fp_leaf(self, f):
        r = self.r
        e, s = f
        if self.floats.get(f) and r.random() < 0.7:
            return r.choice(self.floats[f])
        if r.random() < 0.3:
            return "(_ %s %d %d)" % (r.choice(("+oo", "-oo", "NaN", "+zero",
                                               "-zero")), e, s)
        return "(fp #b%d #b%s #b%s)" % (r.getrandbits(1), format(
            r.getrandbits(e), "0%db" % e), format(r.getrandbits(s - 1),
                                                  "0%db" % (s - 1)))

    def fp_term(self, f, depth):
        r = self.r
        if depth <= 0 or r.random() < 0.3:
            return self.fp_leaf(f)
        d = depth - 1
        e, s = f
        pick = r.random()
        if pick < 0.3:
            return "(%s %s %s %s)" % (
                r.choice(("fp.add", "fp.sub", "fp.mul", "fp.div")),
                self.mode(), self.fp_term(f, d), self.fp_term(f, d))
        if pick < 0.42:
            return "(fp.rem %s %s)" % (self.fp_term(f, d), self.fp_term(f, d))
        if pick < 0.52:
            return "(%s %s %s)" % (r.choice(("fp.sqrt",
                                             "fp.roundToIntegral")),
                                   self.mode(), self.fp_term(f, d))
        if pick < 0.58:
            return "(%s %s)" % (r.choice(("fp.neg", "fp.abs")),
                                self.fp_term(f, d))
        if pick < 0.78:
            w = r.choice(self.widths[:2])
            return "((_ %s %d %d) %s %s)" % (
                r.choice(("to_fp", "to_fp_unsigned")), e, s, self.mode(),
                self.term(w, d))
        if pick < 0.86 and len(self.formats) > 1:
            g = r.choice([g for g in self.formats if g != f])
            return "((_ to_fp %d %d) %s %s)" % (e, s, self.mode(),
                                                self.fp_term(g, d))
        return "(ite %s %s %s)" % (self.pred(d), self.fp_term(f, d),
                                   self.fp_term(f, d))

    def fp_pred(self, f, depth):
        r = self.r
        if r.random() < 0.3:
            return "(%s %s)" % (r.choice(V.FP_CLASSIFY),
                                self.fp_term(f, depth))
        return "(%s %s %s)" % (r.choice(V.FP_COMPARE + ("=",)),
                               self.fp_term(f, depth), self.fp_term(f, depth))

    # Formulas.
    def pred(self, depth):
        r = self.r
        pick = r.random()
        if self.bools and pick < 0.2:
            return r.choice(self.bools)
        if depth > 0 and pick < 0.3:
            return "(%s %s %s)" % (r.choice(("and", "or", "=>", "xor")),
                                   self.pred(depth - 1), self.pred(depth - 1))
        if depth > 0 and pick < 0.35:
            return "(not %s)" % self.pred(depth - 1)
        if self.fp and self.floats and pick < 0.5:
            return self.fp_pred(r.choice(list(self.floats)), depth)
        w = r.choice(self.widths)
        op = r.choice(V.BV_COMPARE + V.EQUALITY)
        return "(%s %s %s)" % (op, self.term(w, depth), self.term(w, depth))

    def guard(self):
        if not self.bools or self.r.random() < 0.2:
            self.bools.append(self.fresh("Bool", "g"))
        return self.r.choice(self.bools)

    def definition(self):
        """c = t for a constant c, maybe by another constant of its width,
        one that earlier assertions hold where there is one."""
        r = self.r
        w = r.choice(self.widths)
        if not self.bv[w] or r.random() < 0.25:
            self.bv[w].append(self.fresh("(_ BitVec %d)" % w, "d"))
        c = r.choice(self.bv[w])
        old = [o for o in self.bv[w] if o in self.seen and o != c]
        if r.random() < 0.35 and len(self.bv[w]) > 1:
            other = r.choice(old or [o for o in self.bv[w] if o != c])
            self.seen.add(other)
            t = other
        elif self.fp and self.floats and r.random() < 0.3:
            f = r.choice(list(self.floats))
            c = r.choice(self.floats[f])
            t = self.fp_term(f, 3)
        else:
            t = self.term(w, r.randint(1, 3))
        self.seen.add(c)
        return "(= %s %s)" % ((c, t) if r.random() < 0.5 else (t, c))

    def shaped(self):
        """The shapes the normal forms of substitution and the other passes
        look for: a linear equation, a concatenation equation, a bound, a
        Boolean disequality, an earlier formula again inside an or, a
        contradicting conjunction."""
        r = self.r
        w = r.choice(self.widths)
        x = self.const(w) or self.literal(w)
        pick = r.random()
        if pick < 0.25:
            k = r.choice((1, 3, 5, (1 << w) - 1, 2))
            return "(= (bvadd (bvmul %s %s) %s) %s)" % (
                self.literal(w) if k == 2 else "(_ bv%d %d)" % (
                    k % (1 << w), w), x, self.term(w, 1), self.term(w, 1))
        if pick < 0.45 and w > 1:
            k = r.randint(1, w - 1)
            return "(= (concat %s %s) %s)" % (self.term(k, 1),
                                              self.term(w - k, 1), x)
        if pick < 0.65:
            op = r.choice(("bvult", "bvslt"))
            pair = (x, self.literal(w)) if r.random() < 0.7 else \
                (self.literal(w), x)
            f = "(%s %s %s)" % ((op,) + pair)
            return "(not %s)" % f if r.random() < 0.4 else f
        if pick < 0.75:
            return "(not (= %s %s))" % (self.guard(), self.pred(1))
        if pick < 0.9 and self.formulas:
            return "(or %s %s)" % (r.choice(self.formulas), self.pred(1))
        a = self.pred(1)
        return "(or %s (and %s %s (not %s)))" % (self.guard(), a,
                                                 self.pred(0), a)

    def fresh_guard(self):
        self.bools.append(self.fresh("Bool", "g"))
        return self.bools[-1]

    def kept(self):
        """A formula for level 0, which no pop takes back: satisfiable
        whatever level 0 holds, through a constant new to it."""
        r = self.r
        pick = r.random()
        if pick < 0.35:
            w = r.choice(self.widths)
            c = self.fresh("(_ BitVec %d)" % w, "d")
            t = self.const(w) if r.random() < 0.3 else \
                self.term(w, r.randint(1, 3))
            self.bv[w].append(c)
            self.seen.add(c)
            return "(= %s %s)" % ((c, t) if r.random() < 0.5 else (t, c))
        if pick < 0.7:
            return "(=> %s %s)" % (self.fresh_guard(), self.formula(True))
        return "(or %s %s)" % (self.fresh_guard(), self.formula(True))

    def formula(self, pushed):
        r = self.r
        if not pushed:
            return self.kept()
        pick = r.random()
        if pick < 0.3:
            return "(=> %s %s)" % (self.guard(), self.definition())
        if pick < 0.42:
            return self.definition()
        if pick < 0.5:
            return self.shaped()
        if pick < 0.58:
            # A guard that the assertion forces, once rewriting sees that
            # the conjunction is false.
            w = r.choice(self.widths)
            a = self.const(w) or self.literal(w)
            return "(or %s (and (bvsge %s %s) (bvugt %s %s)))" % (
                self.guard(), a, a, a, a)
        if pick < 0.66:
            return "(=> %s (not %s))" % (self.guard(), self.guard())
        if pick < 0.76:
            return "(or %s %s)" % (self.guard(), self.pred(1))
        return self.pred(r.randint(0, 2))

    def assertion(self, pushed):
        f = self.formula(pushed)
        self.formulas.append(f)
        if self.r.random() < 0.4:
            self.names += 1
            f = "(! %s :named n%d)" % (f, self.names)
        self.lines.append("(assert %s)" % f)

    def check(self):
        r = self.r
        if self.bools and r.random() < 0.2:
            picked = r.sample(self.bools, min(len(self.bools),
                                              r.randint(1, 2)))
            lits = [b if r.random() < 0.5 else "(not %s)" % b
                    for b in picked]
            self.lines.append("(check-sat-assuming (%s))" % " ".join(lits))
        else:
            self.lines.append("(check-sat)")

    # The session.
    def build(self):
        r = self.r
        logic = "QF_%sBV%s" % ("AUF" if self.arrays else "",
                               "FP" if self.fp else "")
        self.lines += ["(set-logic %s)" % logic,
                       "(set-option :produce-models true)"]
        if self.cores:
            self.lines += ["(set-option :produce-unsat-cores true)",
                           "(set-option :produce-unsat-assumptions true)"]
        if self.arrays:
            self.lines += ["(declare-fun a () (Array (_ BitVec 8) "
                           "(_ BitVec 8)))",
                           "(declare-fun h ((_ BitVec 8)) (_ BitVec 8))"]
            if 8 not in self.widths:
                self.widths.append(8)
                self.bv[8] = []
        for w in self.widths:
            for _ in range(2):
                self.bv[w].append(self.fresh("(_ BitVec %d)" % w, "x"))
        for _ in range(r.randint(1, 5)):
            self.declare()
        for _ in range(r.randint(1, 3)):
            self.assertion(False)
        self.check()
        for _ in range(self.rounds):
            self.round()
        return self

    def round(self):
        r = self.r
        pick = r.random()
        if self.level == 0 and pick < 0.15:
            for _ in range(r.randint(1, 2)):
                self.declare()
            self.assertion(False)
        elif self.level > 0 and pick < 0.45:
            n = r.randint(1, self.level)
            self.lines.append("(pop %d)" % n)
            self.level -= n
            if r.random() < 0.5:
                return
        elif self.level < 4 and pick < 0.85:
            n = 1 if r.random() < 0.8 else 2
            if self.level == 0:
                self.outer = len(self.lines)
            self.lines.append("(push %d)" % n)
            self.level += n
            for _ in range(r.randint(1, 3)):
                self.assertion(True)
        else:
            self.assertion(self.level > 0)
        self.check()

    def text(self):
        return "\n".join(self.lines) + "\n"


def script(r):
    """The text of one session drawn from `r`."""
    return Session(r).build().text()

#!/usr/bin/env python3
"""Random scripts over arrays and uninterpreted functions, against z3.

Usage: fuzz_arrays.py --solver PATH [--count N] [--seed S] [-j N] [--out DIR]

Scripts declare arrays (index sorts Bool and bit-vectors of 1 to 3 bits, so
that reads can cover every index, and wider ones; Bool, bit-vector and
array elements), bit-vector constants and functions of 1 to 3 bit-vector and
array arguments, and assert formulas over stores, constant arrays, ite over
arrays, array equalities and disequalities, reads of arrays of arrays and
applications, with push/pop and check-sat-assuming. Half of the scripts
have another shape: 3-bit arrays and arrays of them under 2-bit indices,
store chains of up to five stores into both with outer indices computed
from 3-bit terms, equalities and disequalities of such chains, functions
that return arrays and functions that take them. Each script runs with
the random options of fuzz.py; sat/unsat answers are compared with z3's
where z3 decides (under logic ALL, since z3 refuses constant arrays under
QF_AUFBV). After every sat answer the printed model (one define-fun per
declaration) replaces the declarations, the values that get-value gives for
a few stores and reads are asserted beside it, and z3 must not find the
formulas that hold there unsatisfiable, nor refuse the model; after every
unsat answer z3 must not find the unsat core alone satisfiable. A "check
failed" warning, a crash or an error fails the script. Failing scripts are
kept under --out.
"""

import os
import random
import sys

import fuzz
from harness import back_check, campaign, output, peers, verdict
from harness import vocabulary as V
from harness.process import run

BOOL = ("Bool",)


def bv(w):
    return ("BV", w)


def array(i, e):
    return ("Array", i, e)


def sort_text(s):
    if s[0] == "Bool":
        return "Bool"
    if s[0] == "BV":
        return "(_ BitVec %d)" % s[1]
    return "(Array %s %s)" % (sort_text(s[1]), sort_text(s[2]))


class Generator:
    """Random well-sorted scripts; every term is valid for both solvers."""

    def __init__(self, rng, depth):
        self.rng = rng
        self.max_depth = depth
        self.consts = {}  # sort -> names
        self.funs = []  # (name, argument sorts, result sort)
        self.decls = []
        self.queries = []  # per check: the terms whose values are asked

    def index_sort(self):
        r = self.rng.random()
        if r < 0.1:
            return BOOL
        if r < 0.8:
            return bv(self.rng.randint(1, 3))
        return bv(self.rng.choice((4, 5, 8, 16, 32)))

    def element_sort(self, nested=True):
        r = self.rng.random()
        if r < 0.2:
            return BOOL
        if nested and r < 0.32:
            return array(bv(self.rng.randint(1, 2)), self.element_sort(False))
        return bv(self.rng.randint(1, 8))

    def declare(self, name, s):
        self.consts.setdefault(s, []).append(name)
        self.decls.append("(declare-const %s %s)" % (name, sort_text(s)))

    def declarations(self):
        r = self.rng
        sorts = [array(self.index_sort(), self.element_sort())
                 for _ in range(r.randint(1, 3))]
        n = 0
        for s in sorts:
            for _ in range(r.randint(1, 3)):
                self.declare("a%d" % n, s)
                n += 1
        scalars = set()
        for s in sorts:
            for part in (s[1], s[2]):
                if part[0] == "BV":
                    scalars.add(part)
                elif part[0] == "Array":
                    scalars.update(p for p in part[1:] if p[0] == "BV")
        scalars = sorted(scalars) or [bv(4)]
        for i in range(r.randint(2, 5)):
            self.declare("x%d" % i, r.choice(scalars))
        for i in range(r.randint(0, 2)):
            self.declare("p%d" % i, BOOL)
        for i in range(r.randint(0, 3)):
            args = [r.choice(scalars + sorts) for _ in range(r.randint(1, 3))]
            res = r.choice(scalars + [BOOL] + ([r.choice(sorts)]
                                               if r.random() < 0.2 else []))
            name = "f%d" % i
            self.funs.append((name, args, res))
            self.decls.append("(declare-fun %s (%s) %s)" % (
                name, " ".join(sort_text(a) for a in args), sort_text(res)))
        self.sorts = sorts
        self.scalars = scalars

    def literal(self, s):
        r = self.rng
        if s[0] == "Bool":
            return r.choice(("true", "false"))
        if s[0] == "BV":
            return "#b" + format(r.getrandbits(s[1]), "0%db" % s[1])
        return "((as const %s) %s)" % (sort_text(s), self.literal(s[2]))

    def leaf(self, s):
        names = self.consts.get(s)
        # Few constant arrays: a true equality between one and an array
        # constant is refused (unknown).
        if names and self.rng.random() < (0.95 if s[0] == "Array" else 0.8):
            return self.rng.choice(names)
        return self.literal(s)

    def term(self, s, d):
        r = self.rng
        if d <= 0 or r.random() < 0.2:
            return self.leaf(s)
        d -= 1
        pick = r.random()
        funs = [f for f in self.funs if f[2] == s]
        if pick < 0.12 and funs:
            name, args, _ = r.choice(funs)
            return "(%s %s)" % (name, " ".join(self.term(a, d) for a in args))
        if pick < 0.22:
            return "(ite %s %s %s)" % (self.formula(d), self.term(s, d),
                                       self.term(s, d))
        if s[0] == "Array":
            return self.array_term(s, d)
        if pick < 0.55:
            return self.select(s, d)
        if s[0] == "Bool":
            return self.formula(d)
        w = s[1]
        if pick < 0.75:
            op = r.choice(V.BV_BINARY)
            return "(%s %s %s)" % (op, self.term(s, d), self.term(s, d))
        if pick < 0.82:
            return "(bvnot %s)" % self.term(s, d)
        wider = [t for t in self.scalars if t[1] > w]
        if wider and pick < 0.9:
            v = r.choice(wider)[1]
            lo = r.randint(0, v - w)
            return "((_ extract %d %d) %s)" % (lo + w - 1, lo,
                                               self.term(bv(v), d))
        return self.leaf(s)

    def select(self, s, d):
        """A read returning sort s, from a declared array sort if any."""
        r = self.rng
        cands = [a for a in self.sorts if a[2] == s]
        cands += [a[2] for a in self.sorts if a[2][0] == "Array"
                  and a[2][2] == s]
        a = r.choice(cands) if cands and r.random() < 0.9 else \
            array(self.index_sort() if r.random() < 0.3 else
                  bv(r.randint(1, 2)), s)
        return "(select %s %s)" % (self.term(a, d), self.term(a[1], d))

    def array_term(self, s, d):
        r = self.rng
        pick = r.random()
        if pick < 0.55:
            return "(store %s %s %s)" % (self.term(s, d), self.term(s[1], d),
                                         self.term(s[2], d))
        if pick < 0.65:
            return "((as const %s) %s)" % (sort_text(s), self.term(s[2], d))
        outer = [a for a in self.sorts if a[2] == s]
        if outer and pick < 0.8:
            a = r.choice(outer)
            return "(select %s %s)" % (self.term(a, d), self.term(a[1], d))
        return self.leaf(s)

    def formula(self, d):
        r = self.rng
        if d <= 0:
            names = self.consts.get(BOOL)
            if names and r.random() < 0.5:
                return r.choice(names)
            s = r.choice(self.scalars)
            return "(= %s %s)" % (self.leaf(s), self.leaf(s))
        d -= 1
        pick = r.random()
        if pick < 0.25:
            s = r.choice(self.sorts + [a[2] for a in self.sorts
                                       if a[2][0] == "Array"])
            op = "=" if r.random() < 0.6 else "distinct"
            return "(%s %s %s)" % (op, self.term(s, d), self.term(s, d))
        if pick < 0.5:
            s = r.choice(self.scalars + [BOOL])
            return "(= %s %s)" % (self.term(s, d), self.term(s, d))
        if pick < 0.6:
            s = r.choice(self.scalars)
            return "(%s %s %s)" % (r.choice(V.BV_COMPARE),
                                   self.term(s, d), self.term(s, d))
        if pick < 0.7:
            return self.select(BOOL, d)
        if pick < 0.78 and any(f[2] == BOOL for f in self.funs):
            return self.term(BOOL, d + 1)
        if pick < 0.9:
            op = r.choice(V.CONNECTIVES)
            return "(%s %s %s)" % (op, self.formula(d), self.formula(d))
        return "(not %s)" % self.formula(d)

    def chain(self, s, d):
        """A store chain of one to five stores over an array of sort s."""
        t = self.term(s, d)
        for _ in range(self.rng.randint(1, 5)):
            t = "(store %s %s %s)" % (t, self.term(s[1], d),
                                      self.term(s[2], d))
        return t

    def value_terms(self):
        """Stores and reads whose values are asked after a sat check."""
        r = self.rng
        terms = []
        for _ in range(r.randint(1, 2)):
            s = r.choice(self.sorts)
            store = self.chain(s, 1)
            terms += [store, "(select %s %s)" % (store, self.term(s[1], 1))]
        return terms

    def script(self):
        """Returns (script, checks, core info); each check is marked by a
        line ";; CHECK k" after it, checks[k] lists the formulas that hold
        there, core info the plain and the named ones."""
        r = self.rng
        self.declarations()
        depth = r.randint(2, self.max_depth)
        lines = ["(set-logic ALL)"] + self.decls
        stack, named_stack = [[]], [{}]
        checks, core_info = [], []

        def check(assumptions=None):
            k = len(checks)
            held = [f for level in stack for f in level] + (assumptions or [])
            named = {}
            for level in named_stack:
                named.update(level)
            checks.append(held)
            core_info.append(([f for f in held if f not in named.values()],
                              named))
            self.queries.append(self.value_terms())
            if assumptions is None:
                lines.append("(check-sat)")
            else:
                lines.append("(check-sat-assuming (%s))" %
                             " ".join(assumptions))
            lines.append(";; CHECK %d" % k)

        def assertion(d):
            f = self.formula(d)
            stack[-1].append(f)
            if r.random() < 0.5:
                name = "n%d" % len(lines)
                named_stack[-1][name] = f
                lines.append("(assert (! %s :named %s))" % (f, name))
            else:
                lines.append("(assert %s)" % f)

        def push(n):
            for _ in range(n):
                stack.append([])
                named_stack.append({})
            lines.append("(push %d)" % n)

        def pop(m):
            del stack[len(stack) - m:]
            del named_stack[len(named_stack) - m:]
            lines.append("(pop %d)" % m)

        def assuming():
            if r.random() < 0.5:
                check([self.formula(depth - 2)
                       for _ in range(r.randint(1, 2))])

        campaign.levels(r, 4, lambda below: assertion(depth - below), check,
                        assuming, push, pop)
        return "\n".join(lines) + "\n", checks, core_info


class NestedGenerator(Generator):
    """Scripts over 3-bit arrays and arrays of them: store chains into both
    with computed outer indices, equalities and disequalities of the
    chains, functions returning arrays and taking them."""

    def declarations(self):
        r = self.rng
        flat = array(bv(3), bv(3))
        nested = array(bv(2), flat)
        for i in range(r.randint(2, 4)):
            self.declare("a%d" % i, flat)
        for i in range(r.randint(1, 2)):
            self.declare("n%d" % i, nested)
        for i in range(r.randint(2, 4)):
            self.declare("x%d" % i, bv(3))
        for i in range(r.randint(0, 2)):
            self.declare("p%d" % i, BOOL)
        funs = [("h", [bv(3)], flat), ("g", [flat], bv(3)),
                ("k", [flat, bv(3)], flat), ("m", [bv(2)], nested)]
        for name, args, res in r.sample(funs, r.randint(0, 3)):
            self.funs.append((name, args, res))
            self.decls.append("(declare-fun %s (%s) %s)" % (
                name, " ".join(sort_text(a) for a in args), sort_text(res)))
        self.sorts = [flat, nested]
        self.scalars = [bv(2), bv(3)]

    def leaf(self, s):
        # No constant arrays of arrays: their equalities are refused.
        if s[0] == "Array" and s[2][0] == "Array" and s in self.consts:
            return self.rng.choice(self.consts[s])
        return Generator.leaf(self, s)

    def formula(self, d):
        r = self.rng
        if d > 0 and r.random() < 0.4:
            s = r.choice(self.sorts)
            sub = min(d - 1, 1)
            left = self.chain(s, sub) if r.random() < 0.8 else \
                self.term(s, sub)
            op = "=" if r.random() < 0.7 else "distinct"
            return "(%s %s %s)" % (op, left, self.chain(s, sub))
        return Generator.formula(self, d)


def one(seed, solver, timeout, out, depth, options):
    """Returns (problems, answers, scripts compared, skip reason); answers
    counts the answers by kind and the warnings by text."""
    r = random.Random(seed)
    gen = (NestedGenerator if r.random() < 0.5 else Generator)(r, depth)
    script, checks, core_info = gen.script()
    opts = options.random(r)
    z3 = verdict.expected(script, len(checks), timeout)
    if not z3.ran or z3.erred:
        return [], {}, 0, "z3 failed"
    p = run([solver] + opts, script, timeout)
    v = verdict.judge(p, len(checks), [z3.ref], " ".join(opts),
                      "fail" if z3.all_decided() else "skip")
    if v.skipped:
        return [], {}, 0, v.skipped
    problems = v.problems
    counts = {}
    for w in [] if p is None else v.answers:
        counts[w] = counts.get(w, 0) + 1
    for w in output.warnings("" if p is None else p.stdout):
        counts["warning: " + w] = counts.get("warning: " + w, 0) + 1
    if not problems and p is not None:
        problems += check_models(script, v.answers, checks, core_info,
                                 gen.decls, solver, opts, timeout, gen.queries)
    if problems:
        campaign.keep_failure(out, "fail_%d" % seed, opts, script)
    return problems, counts, 1, None


def check_models(script, oans, checks, core_info, decls, solver, opts,
                 timeout, queries):
    """Asks the model and the values of `queries[k]` after every sat check
    k and the core after every unsat one; z3 must accept the models with
    the values and refute the cores."""

    def query(k):
        if oans[k] == "sat":
            return ["(get-model)", "(get-value (%s))" % " ".join(queries[k])]
        return ["(get-unsat-core)"] if oans[k] == "unsat" else []
    vopts = [o for o in opts if not o.startswith("--check-")]
    vopts += [o for o in ("--produce-models", "--produce-unsat-cores")
              if o not in vopts]
    replies, stopped, p = back_check.probe(
        [solver] + vopts, script.splitlines(), query, timeout)
    if replies is None:
        return ["timeout of the model run (%s)" % " ".join(vopts)]
    if p is None:
        return []
    # A query after a check that answered otherwise in this run ends it;
    # the checks before it are still compared.
    if p.returncode != 0 and not stopped:
        return ["model run failed: %s" % (p.stdout + p.stderr)[-400:]]
    problems = []
    for k, answer in enumerate(oans):
        if answer not in ("sat", "unsat"):
            continue
        if k not in replies:
            if stopped:
                return problems
            return problems + ["model run: no reply for check %d" % k]
        again, reply = replies[k]
        if again != answer:
            if again not in ("unknown", None):
                problems.append("check %d: %s, then %s" % (k, answer, again))
            continue
        if len(reply) != len(query(k)) or any(
                r.startswith("(error") for r in reply):
            problems.append("check %d: reply %s" % (k, reply))
            continue
        if answer == "sat":
            pinned = ["(= %s)" % pr.strip()[1:-1]
                      for pr in output.items(reply[1].strip()[1:-1])]
            if verdict.refuted(back_check.model_query([], reply[0],
                                                      checks[k] + pinned),
                               "unsat", timeout, refusal_refutes=True):
                problems.append("check %d: z3 rejects our model %s with "
                                "the values %s" % (k, reply[0][:600],
                                                   reply[1][:600]))
            continue
        reply = reply[0]
        plain, named = core_info[k]
        picked = back_check.core_names(reply)
        if any(n not in named for n in picked):
            problems.append("check %d: core names unknown: %s" % (k, reply))
            continue
        core = plain + [named[n] for n in picked]
        q = back_check.query(decls, core)
        if verdict.refuted(q, "sat", timeout) and \
                z3_model_holds(q, core, timeout):
            problems.append("check %d: z3 finds our core %s sat" % (k, reply))
    return problems


def z3_model_holds(query, formulas, timeout):
    """Whether z3's model of a query it finds sat makes the formulas true in
    z3's own evaluation: z3 4.8.12 answers sat on some equalities between
    stores over constant arrays of different elements, with a model that
    refutes them."""
    z = peers.z3(query + "(get-value (%s))\n" % " ".join(formulas), timeout)
    if z is None or "(error" in z.stdout:
        return True
    replies = output.items(z.stdout)
    if not replies or not replies[-1].startswith("("):
        return True
    return not any(pair.endswith(" false)")
                   for pair in output.items(replies[-1].strip()[1:-1]))


def main():
    ap = campaign.arguments("/tmp/vorlanix-fuzz-arrays")
    ap.add_argument("--depth", type=int, default=4, help="largest term depth")
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    seeds = range(args.seed, args.seed + args.count)
    options = fuzz.Options(args.solver)
    total = fails = skipped = 0
    counts = {}
    for seed, (probs, u, c, skip) in campaign.each(
            lambda s: one(s, args.solver, args.timeout, args.out,
                          args.depth, options), args.j, seeds):
        total += c
        for key, n in u.items():
            counts[key] = counts.get(key, 0) + n
        skipped += 1 if skip else 0
        fails += campaign.report(seed, probs)
    for key in sorted(counts):
        if key.startswith("warning"):
            print("  %6d  %s" % (counts[key], key))
    print("fuzz-arrays: %d scripts, %d skipped (z3), answers %d sat, %d unsat, "
          "%d unknown; %d failing" % (
              total, skipped, counts.get("sat", 0), counts.get("unsat", 0),
              counts.get("unknown", 0), fails))
    return 1 if fails else 0


if __name__ == "__main__":
    sys.exit(main())

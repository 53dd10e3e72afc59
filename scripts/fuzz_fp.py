"""Random QF_BVFP scripts for fuzz.py --fp: every floating-point operator,
formats from (2, 3) to Float64; answers are compared only where z3 and cvc5
agree, and the values of each sat check are asserted back into both."""

import collections
import random
import sys

from harness import back_check, campaign as harness_campaign, verdict
from harness.campaign import each as campaign_each, keep_failure, report
from harness import vocabulary as V
from harness.process import run

FP_FORMATS = ((2, 3), (3, 4), (4, 5), (5, 11), (8, 24), (11, 53))


class FpGenerator:
    """Random QF_BVFP scripts over every floating-point operator, in the
    standard syntax that z3 and cvc5 read as well."""

    def __init__(self, rng, depth):
        self.rng = rng
        self.depth = depth
        self.formats = rng.sample(FP_FORMATS, rng.randint(1, 2))
        self.consts = [("x%d" % i, rng.choice(self.formats))
                       for i in range(rng.randint(1, 3))]

    def sort(self, f):
        return "(_ FloatingPoint %d %d)" % f

    def rm(self, d):
        r = self.rng
        if r.random() < 0.3:
            return "r"
        if d > 0 and r.random() < 0.1:
            return "(ite %s %s %s)" % (self.pred(d - 1), self.rm(d - 1),
                                       self.rm(d - 1))
        return r.choice(V.FP_ROUNDING)

    def literal(self, f):
        r = self.rng
        e, s = f
        pick = r.random()
        if pick < 0.15:
            return "(_ %s %d %d)" % (r.choice(("+zero", "-zero", "+oo", "-oo",
                                               "NaN")), e, s)
        if pick < 0.3:
            return "((_ to_fp %d %d) %s %s)" % (e, s, self.rm(0), r.choice(
                ("1.0", "0.5", "3.25", "0.1", "1000.0", "7.0")))
        return "(fp #b%d #b%s #b%s)" % (r.getrandbits(1), format(
            r.getrandbits(e), "0%db" % e), format(r.getrandbits(s - 1),
                                                  "0%db" % (s - 1)))

    def fp(self, f, d):
        r = self.rng
        same_fmt = [n for n, g in self.consts if g == f]
        if d <= 0 or r.random() < 0.2:
            if same_fmt and r.random() < 0.7:
                return r.choice(same_fmt)
            return self.literal(f)
        e, s = f
        x = lambda: self.fp(f, d - 1)
        pick = r.randint(0, 17)
        if pick < 2:
            return "(%s %s)" % (r.choice(V.FP_UNARY), x())
        if pick < 6:
            return "(%s %s %s %s)" % (r.choice(V.FP_ROUNDED_BINARY), self.rm(d - 1),
                                      x(), x())
        if pick == 6:
            return "(fp.fma %s %s %s %s)" % (self.rm(d - 1), x(), x(), x())
        if pick == 7:
            return "(%s %s %s)" % (r.choice(V.FP_ROUNDED_UNARY),
                                   self.rm(d - 1), x())
        if pick == 8:
            return "(%s %s %s)" % (r.choice(V.FP_BINARY),
                                   x(), x())
        if pick == 9:
            return "(ite %s %s %s)" % (self.pred(d - 1), x(), x())
        if pick == 10:
            g = r.choice(FP_FORMATS)
            return "((_ to_fp %d %d) %s %s)" % (e, s, self.rm(d - 1),
                                                self.fp(g, d - 1))
        if pick == 11:
            return "((_ to_fp %d %d) %s)" % (e, s, self.bv(e + s, d - 1))
        if pick == 12:
            w = r.randint(1, 40)
            return "((_ %s %d %d) %s %s)" % (
                r.choice(V.FP_FROM_BV), e, s, self.rm(d - 1),
                self.bv(w, d - 1))
        return x()

    def bv(self, w, d):
        r = self.rng
        if d <= 0 or r.random() < 0.3:
            return "#b" + format(r.getrandbits(w), "0%db" % w)
        if r.random() < 0.6:
            f = r.choice(self.formats)
            return "((_ %s %d) %s %s)" % (r.choice(V.FP_TO_BV),
                                          w, self.rm(d - 1), self.fp(f, d - 1))
        return "(bvadd %s %s)" % (self.bv(w, d - 1), self.bv(w, d - 1))

    def pred(self, d):
        r = self.rng
        f = r.choice(self.formats)
        x = lambda: self.fp(f, d - 1)
        if d <= 0:
            return "(fp.isNaN %s)" % self.fp(f, 0)
        pick = r.randint(0, 11)
        if pick < 2:
            return "(%s %s)" % (r.choice(V.FP_CLASSIFY), x())
        if pick < 6:
            return "(%s %s %s)" % (r.choice(V.FP_COMPARE + V.EQUALITY), x(), x())
        if pick == 6:
            return "(= %s %s)" % (self.rm(d - 1), self.rm(d - 1))
        if pick == 7:
            w = r.randint(1, 16)
            return "(%s %s %s)" % (r.choice(("=", "bvult")), self.bv(w, d - 1),
                                   self.bv(w, d - 1))
        if pick == 8:
            return "(not %s)" % self.pred(d - 1)
        return "(%s %s %s)" % (r.choice(("and", "or", "=>")),
                               self.pred(d - 1), self.pred(d - 1))

    def script(self):
        """Text, and per check the assertions it covers."""
        r = self.rng
        lines = ["(set-logic QF_BVFP)"]
        lines += ["(declare-const %s %s)" % (n, self.sort(f))
                  for n, f in self.consts]
        lines.append("(declare-const r RoundingMode)")
        held, checks = [], []
        for _ in range(r.randint(1, 3)):
            held.append(self.pred(self.depth))
            lines.append("(assert %s)" % held[-1])
        lines.append("(check-sat)")
        checks.append(list(held))
        if r.random() < 0.6:
            lines.append("(push 1)")
            extra = self.pred(self.depth - 1)
            lines.append("(assert %s)" % extra)
            lines.append("(check-sat)")
            checks.append(held + [extra])
            lines.append("(pop 1)")
            lines.append("(check-sat)")
            checks.append(list(held))
        return "\n".join(lines) + "\n", checks


def one(seed, solver, timeout, out, depth):
    """(problems, counts) of one random floating-point script."""
    r = random.Random(seed)
    gen = FpGenerator(r, depth)
    text, checks = gen.script()
    counts = {"checks": len(checks), "agreed": 0, "unknown": 0,
              "values": 0}
    opts = ["--rewrite-level=%d" % r.choice((0, 1, 2))]
    if r.random() < 0.5:
        opts += ["--check-model"]
    names = [n for n, _ in gen.consts] + ["r"]
    p = run([solver] + opts, text, timeout)
    if p is None:
        return [], dict(counts, unknown=len(checks))
    # Each peer gets some floating-point arithmetic wrong alone: both must
    # agree, and neither stands for the other where it is not installed.
    peers = verdict.expected(text, len(checks), timeout, ("z3", "cvc5"))
    v = verdict.judge(p, len(checks), [peers.ref], " ".join(opts))
    counts["unknown"] = v.answers.count("unknown")
    counts["agreed"] = v.judged
    problems = v.problems + check_values(text, v.answers, checks, names,
                                         solver, opts, timeout, counts)
    if problems:
        keep_failure(out, "fp_fail_%d" % seed, opts, text)
    return problems, counts


def check_values(text, ours, checks, names, solver, opts, timeout, counts):
    """The values of each sat check, asserted back with that check's
    assertions, are not refuted by z3 and cvc5 both; `counts` counts those
    z3 confirms."""
    def asks(k):
        sat = k < len(ours) and ours[k] == "sat"
        return ["(get-value (%s))" % " ".join(names)] if sat else []

    replies, _, _ = back_check.probe([solver, "--produce-models"] + opts,
                                     text.splitlines(), asks, timeout)
    decls = [l for l in text.splitlines() if l.startswith("(declare")]
    problems = []
    for i, (again, reply) in sorted((replies or {}).items()):
        if again != ours[i] or not reply:
            continue
        eqs = back_check.value_equalities(reply[0], back_check.FP_VALUE)
        if len(eqs) != len(names):
            problems.append("check %d: values not parsed: %s" % (i, reply[0]))
            continue
        query = back_check.query(decls, checks[i] + eqs, "QF_BVFP")
        tally = collections.Counter()
        if verdict.refuted(query, "unsat", timeout, tally, ("z3", "cvc5")):
            problems.append("check %d: z3 and cvc5 reject our values %s" % (
                i, " ".join(eqs)))
        counts["values"] += tally["confirmed"]
    return problems


def campaign(args):
    seeds = range(args.seed, args.seed + args.count)
    total = {"checks": 0, "agreed": 0, "unknown": 0, "values": 0}
    fails = 0
    for seed, (probs, counts) in campaign_each(
            lambda s: one(s, args.solver, args.timeout, args.out,
                          args.depth), args.j, seeds):
        for k in total:
            total[k] += counts[k]
        fails += report(seed, probs)
    print("fuzz --fp: %d scripts, %d checks, %d compared where z3 and cvc5 "
          "agree, %d unknown answers of ours, %d models confirmed by z3, "
          "%d failing" % (args.count, total["checks"], total["agreed"],
                          total["unknown"], total["values"], fails))
    return 1 if fails else 0


if __name__ == "__main__":
    sys.exit(harness_campaign.module_main(__doc__, "fuzz.py --fp"))

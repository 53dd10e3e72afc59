"""Random BTOR2 files and their SMT-LIB translation, for scripts/oracle.py.

The translation reads BTOR2 text on its own (it shares nothing with the
library's parser) and writes every node as a bit-vector term: a Boolean is
a vector of width 1, so the library's mixing of Booleans and width-1
vectors is checked against plain bit-vector semantics. What z3 lacks
(overflow predicates, inc and dec, reductions, rotations by a term) is
written out. A check runs per bad property between (push 1) and (pop 1),
or once without bad properties.

compare_btor2() runs one file three ways (our BTOR2 run, our run on the
translation, z3 on the translation); ours must agree with z3's where z3
decides, and no model of the BTOR2 run, asserted into the translation, may
be unsatisfiable for z3.
"""

import os
import re
import sys

from harness import campaign, output, process, verdict

# Operators by how their arguments are read.
UNARY = ("not", "neg", "inc", "dec", "redand", "redor", "redxor", "nego")
SAME_WIDTH = ("add", "and", "nand", "nor", "or", "xor", "xnor", "mul", "sub",
              "rol", "ror", "sdiv", "srem", "smod", "udiv", "urem", "sll",
              "srl", "sra")
PREDICATES = ("slt", "slte", "sgt", "sgte", "ult", "ulte", "ugt", "ugte",
              "saddo", "ssubo", "smulo", "sdivo", "uaddo", "usubo", "umulo")
BINARY = SAME_WIDTH + PREDICATES + ("concat", "iff", "implies", "eq", "neq")
# Wider sorts are left out: z3 refuses them ("Overflow encountered when
# expanding vector"), and the translation writes constants bit by bit.
MAX_WIDTH = 1 << 16
WIDTH = re.compile(r"^\s*\d+\s+sort\s+bitvec\s+(\d+)", re.M)
CONSTANTS = ("const", "constd", "consth")
SPECIALS = ("zero", "one", "ones")

SMT_SAME_WIDTH = {
    "add": "bvadd", "and": "bvand", "nand": "bvnand", "nor": "bvnor",
    "or": "bvor", "xor": "bvxor", "xnor": "bvxnor", "mul": "bvmul",
    "sub": "bvsub", "sdiv": "bvsdiv", "srem": "bvsrem", "smod": "bvsmod",
    "udiv": "bvudiv", "urem": "bvurem", "sll": "bvshl", "srl": "bvlshr",
    "sra": "bvashr",
}
SMT_COMPARE = {
    "slt": "bvslt", "slte": "bvsle", "sgt": "bvsgt", "sgte": "bvsge",
    "ult": "bvult", "ulte": "bvule", "ugt": "bvugt", "ugte": "bvuge",
    "usubo": "bvult",
}

def bits(value, w):
    return "#b" + format(value % (1 << w), "0%db" % w)


def bit(cond):
    """A Boolean SMT-LIB term as a vector of width 1."""
    return "(ite %s #b1 #b0)" % cond


def smt_sort(t):
    if t[0] == "bv":
        return "(_ BitVec %d)" % t[1]
    return "(Array %s %s)" % (smt_sort(t[1]), smt_sort(t[2]))


class Translation:
    """The SMT-LIB script of one BTOR2 text, built line by line."""

    def __init__(self):
        self.sorts = {}
        self.nodes = {}     # id -> (term, type)
        self.inputs = {}    # id -> (name, type)
        self.out = ["(set-logic ALL)"]
        self.bads = []      # (id, term)

    def arg(self, text):
        i = int(text)
        term, t = self.nodes[abs(i)]
        if i < 0:
            assert t[0] == "bv", "negated array"
            term = "(bvnot %s)" % term
        return term, t

    def define(self, i, term, t):
        name = "n%d" % i
        self.out.append("(define-fun %s () %s %s)" % (name, smt_sort(t), term))
        self.nodes[i] = (name, t)

    def line(self, line):
        tok = line.split(";")[0].split()
        if not tok:
            return
        i, op = int(tok[0]), tok[1]
        if op == "sort":
            if tok[2] == "bitvec":
                self.sorts[i] = ("bv", int(tok[3]))
            else:
                self.sorts[i] = ("arr", self.sorts[int(tok[3])],
                                 self.sorts[int(tok[4])])
            return
        if op in ("constraint", "bad"):
            term, t = self.arg(tok[2])
            assert t == ("bv", 1), "property of width %s" % (t,)
            if op == "constraint":
                self.out.append("(assert (= %s #b1))" % term)
            else:
                self.bads.append((i, term))
            return
        sort = self.sorts[int(tok[2])]
        term, t = self.node(op, sort, tok[3:])
        if op == "input":
            name = "v%d" % i
            self.out.append("(declare-const %s %s)" % (name, smt_sort(sort)))
            self.inputs[i] = (name, sort)
            term = name
        self.define(i, term, t)

    def node(self, op, sort, rest):
        """The term of a node line and its type."""
        if op == "input":
            return None, sort
        if op in CONSTANTS:
            base = {"const": 2, "constd": 10, "consth": 16}[op]
            return bits(int(rest[0], base), sort[1]), sort
        if op in SPECIALS:
            w = sort[1]
            return bits({"zero": 0, "one": 1, "ones": -1}[op], w), sort
        if op in ("sext", "uext"):
            a, t = self.arg(rest[0])
            n = int(rest[1])
            ext = "sign_extend" if op == "sext" else "zero_extend"
            return "((_ %s %d) %s)" % (ext, n, a), ("bv", t[1] + n)
        if op == "slice":
            a, _ = self.arg(rest[0])
            u, l = int(rest[1]), int(rest[2])
            return "((_ extract %d %d) %s)" % (u, l, a), ("bv", u - l + 1)
        if op in UNARY:
            a, t = self.arg(rest[0])
            return self.unary(op, a, t[1])
        if op == "ite":
            c, _ = self.arg(rest[0])
            a, t = self.arg(rest[1])
            b, _ = self.arg(rest[2])
            return "(ite (= %s #b1) %s %s)" % (c, a, b), t
        if op == "read":
            a, t = self.arg(rest[0])
            j, _ = self.arg(rest[1])
            return "(select %s %s)" % (a, j), t[2]
        if op == "write":
            a, t = self.arg(rest[0])
            j, _ = self.arg(rest[1])
            e, _ = self.arg(rest[2])
            return "(store %s %s %s)" % (a, j, e), t
        a, t = self.arg(rest[0])
        b, u = self.arg(rest[1])
        return self.binary(op, a, b, t, u)

    def unary(self, op, a, w):
        bv = ("bv", w)
        one_bit = ("bv", 1)
        if op == "not":
            return "(bvnot %s)" % a, bv
        if op == "neg":
            return "(bvneg %s)" % a, bv
        if op == "inc":
            return "(bvadd %s %s)" % (a, bits(1, w)), bv
        if op == "dec":
            return "(bvsub %s %s)" % (a, bits(1, w)), bv
        if op == "redand":
            return bit("(= %s %s)" % (a, bits(-1, w))), one_bit
        if op == "redor":
            return bit("(distinct %s %s)" % (a, bits(0, w))), one_bit
        if op == "redxor":
            if w == 1:
                return a, one_bit
            parts = ["((_ extract %d %d) %s)" % (k, k, a) for k in range(w)]
            return "(bvxor %s)" % " ".join(parts), one_bit
        # nego: only the minimum has no negation
        return bit("(= %s %s)" % (a, bits(1 << (w - 1), w))), one_bit

    def binary(self, op, a, b, t, u):
        one_bit = ("bv", 1)
        if op == "concat":
            return "(concat %s %s)" % (a, b), ("bv", t[1] + u[1])
        if op in ("eq", "iff"):
            return bit("(= %s %s)" % (a, b)), one_bit
        if op == "neq":
            return bit("(distinct %s %s)" % (a, b)), one_bit
        if op == "implies":
            return "(bvor (bvnot %s) %s)" % (a, b), one_bit
        w = t[1]
        if op in SMT_SAME_WIDTH:
            return "(%s %s %s)" % (SMT_SAME_WIDTH[op], a, b), t
        if op in ("rol", "ror"):
            # rotation by b mod w: two shifts; a shift by w gives 0
            r = "(bvurem %s %s)" % (b, bits(w, w))
            first, second = ("bvshl", "bvlshr") if op == "rol" else (
                "bvlshr", "bvshl")
            return "(bvor (%s %s %s) (%s %s (bvsub %s %s)))" % (
                first, a, r, second, a, bits(w, w), r), t
        if op in SMT_COMPARE:
            return bit("(%s %s %s)" % (SMT_COMPARE[op], a, b)), one_bit
        return bit(self.overflow(op, a, b, w)), one_bit

    @staticmethod
    def overflow(op, a, b, w):
        z = lambda n, x: "((_ zero_extend %d) %s)" % (n, x)
        s = lambda n, x: "((_ sign_extend %d) %s)" % (n, x)
        if op == "uaddo":
            return "(= ((_ extract %d %d) (bvadd %s %s)) #b1)" % (
                w, w, z(1, a), z(1, b))
        if op == "umulo":
            return "(distinct ((_ extract %d %d) (bvmul %s %s)) %s)" % (
                2 * w - 1, w, z(w, a), z(w, b), bits(0, w))
        if op == "sdivo":
            return "(and (= %s %s) (= %s %s))" % (
                a, bits(1 << (w - 1), w), b, bits(-1, w))
        wide = {"saddo": ("bvadd", 1), "ssubo": ("bvsub", 1),
                "smulo": ("bvmul", w)}[op]
        fn, n = wide
        return "(distinct (%s %s %s) %s)" % (
            fn, s(n, a), s(n, b), s(n, "(%s %s %s)" % (fn, a, b)))

    def script(self, extra=None):
        """The checks; extra maps a check's index to assertions in its level."""
        extra = extra or {}
        res = list(self.out)
        if not self.bads:
            res += extra.get(0, []) + ["(check-sat)"]
        for k, (_, term) in enumerate(self.bads):
            res += ["(push 1)", "(assert (= %s #b1))" % term]
            res += extra.get(k, []) + ["(check-sat)", "(pop 1)"]
        return "\n".join(res) + "\n"


def translate(text):
    tr = Translation()
    for line in text.splitlines():
        tr.line(line)
    return tr


class Generator:
    """Random combinational BTOR2 over widths 1 to 8, every operator used."""

    OPS = (UNARY + BINARY + CONSTANTS + SPECIALS
           + ("input", "ite", "sext", "uext", "slice"))
    KEYWORD_SYMBOLS = ("add", "bad", "input", "sort", "x", "y_1", "in.2")

    def __init__(self, rng, arrays=False):
        self.rng = rng
        self.arrays = arrays
        self.lines = []
        self.id = 0
        self.sorts = {}
        self.by_width = {}
        self.by_array = {}

    def new_id(self):
        r = self.rng
        self.id += 1 if r.random() < 0.8 else r.randint(2, 50)
        return self.id

    def emit(self, text):
        self.lines.append(text)
        if self.rng.random() < 0.05:
            self.lines.append("; a comment")

    def sort(self, t):
        if t not in self.sorts:
            if t[0] == "bv":
                body = "bitvec %d" % t[1]
            else:
                body = "array %d %d" % (self.sort(t[1]), self.sort(t[2]))
            i = self.new_id()
            self.emit("%d sort %s" % (i, body))
            self.sorts[t] = i
        return self.sorts[t]

    def add(self, op, t, args, symbol=None):
        i = self.new_id()
        line = "%d %s %d" % (i, op, self.sort(t))
        if args:
            line += " " + " ".join(str(a) for a in args)
        if symbol:
            line += " " + symbol
        self.emit(line)
        (self.by_width.setdefault(t[1], []) if t[0] == "bv"
         else self.by_array.setdefault(t, [])).append(i)
        return i

    def input(self, w):
        r = self.rng
        sym = r.choice(self.KEYWORD_SYMBOLS) if r.random() < 0.5 else None
        return self.add("input", ("bv", w), [], sym)

    def pick(self, w, negate=True):
        r = self.rng
        have = self.by_width.get(w, [])
        if not have or r.random() < 0.1:
            if r.random() < 0.7:
                return self.input(w)
            return self.constant(w)
        i = r.choice(have)
        return -i if negate and r.random() < 0.2 else i

    def constant(self, w):
        r = self.rng
        op = r.choice(CONSTANTS + SPECIALS)
        v = r.randrange(1 << w)
        if op == "const":
            arg = [format(v, "0%db" % w)]
        elif op == "constd":
            neg = v >= 1 << (w - 1) and r.random() < 0.5
            arg = [str(v - (1 << w) if neg else v)]
        elif op == "consth":
            arg = [format(v, "x" if r.random() < 0.5 else "X")]
        else:
            arg = []
        return self.add(op, ("bv", w), arg)

    def array(self):
        r = self.rng
        t = ("arr", ("bv", r.randint(1, 4)), ("bv", r.randint(1, 4)))
        have = self.by_array.get(t, [])
        if have and r.random() < 0.7:
            return r.choice(have), t
        if r.random() < 0.5 or not have:
            return self.add("input", t, [], r.choice(("a", "mem", None))), t
        a = r.choice(have)
        return self.add("write", t, [a, self.pick(t[1][1]),
                                     self.pick(t[2][1])]), t

    def node(self):
        r = self.rng
        if self.arrays and r.random() < 0.15:
            return self.array_node()
        op = r.choice(self.OPS)
        w = r.randint(1, 8)
        bv, b1 = ("bv", w), ("bv", 1)
        if op in CONSTANTS + SPECIALS:
            return self.constant(w)
        if op == "input":
            return self.input(w)
        if op in UNARY:
            one = op.startswith("red") or op == "nego"
            return self.add(op, b1 if one else bv, [self.pick(w)])
        if op in SAME_WIDTH:
            return self.add(op, bv, [self.pick(w), self.pick(w)])
        if op in PREDICATES or op in ("eq", "neq"):
            return self.add(op, b1, [self.pick(w), self.pick(w)])
        if op in ("iff", "implies"):
            return self.add(op, b1, [self.pick(1), self.pick(1)])
        if op == "concat":
            a = r.randint(1, 7)
            b = r.randint(1, 8 - a)
            return self.add(op, ("bv", a + b), [self.pick(a), self.pick(b)])
        if op == "ite":
            return self.add(op, bv, [self.pick(1), self.pick(w), self.pick(w)])
        if op in ("sext", "uext"):
            a = r.randint(1, w)
            return self.add(op, bv, [self.pick(a), w - a])
        a = r.randint(w, 8)
        lo = r.randint(0, a - w)
        return self.add("slice", bv, [self.pick(a), lo + w - 1, lo])

    def array_node(self):
        r = self.rng
        a, t = self.array()
        pick = r.random()
        if pick < 0.4:
            return self.add("read", t[2], [a, self.pick(t[1][1])])
        if pick < 0.6:
            b, _ = self.array_of(t)
            return self.add(r.choice(("eq", "neq")), ("bv", 1), [a, b])
        if pick < 0.8:
            b, _ = self.array_of(t)
            return self.add("ite", t, [self.pick(1), a, b])
        return self.add("write", t, [a, self.pick(t[1][1]),
                                     self.pick(t[2][1])])

    def array_of(self, t):
        have = self.by_array.get(t, [])
        if have and self.rng.random() < 0.6:
            return self.rng.choice(have), t
        return self.add("input", t, []), t

    def text(self):
        r = self.rng
        for _ in range(r.randint(4, 25)):
            self.node()
        for _ in range(r.randint(0, 2)):
            self.emit("%d constraint %d" % (self.new_id(), self.pick(1)))
        for k in range(r.choice((0, 1, 2, 3, 4))):
            sym = " p%d" % self.id if r.random() < 0.5 else ""
            i = self.new_id()
            if k > 0 and r.random() < 0.1:
                i = 2147483647 - k
            self.emit("%d bad %d%s" % (i, self.pick(1), sym))
        return "\n".join(self.lines) + "\n"


PROPERTY = re.compile(r"^Bad property (-?\d+)( \(.*\))? "
                      r"(satisfiable|unsatisfiable|unknown)\.$")
BV_LINE = re.compile(r"^(-?\d+) ([01]+)( .*)?$")
ARRAY_LINE = re.compile(r"^(-?\d+)\[([01]+|\*)\] ([01]+)( .*)?$")


def btor2_answers(out):
    """Answers of a BTOR2 run and, per answer, its model lines."""
    answers, models = [], []
    for line in out.splitlines():
        line = line.strip()
        if line.startswith("[vorx]") or not line:
            continue
        m = PROPERTY.match(line)
        if m:
            word = {"satisfiable": "sat", "unsatisfiable": "unsat"}.get(
                m.group(3), "unknown")
            answers.append(word)
            models.append([])
        elif line in output.ANSWERS:
            answers.append(line)
            models.append([])
        elif models:
            models[-1].append(line)
        else:
            answers.append("junk: " + line)
    return answers, models


def model_assertions(tr, lines):
    """The model lines of one answer as assertions over the translation."""
    res, arrays = [], {}
    for line in lines:
        m = ARRAY_LINE.match(line)
        if m:
            arrays.setdefault(int(m.group(1)), []).append(
                (m.group(2), m.group(3)))
            continue
        m = BV_LINE.match(line)
        if not m:
            raise ValueError("model line '%s'" % line)
        name, t = tr.inputs[int(m.group(1))]
        if t != ("bv", len(m.group(2))):
            raise ValueError("model line '%s' of the wrong width" % line)
        res.append("(assert (= %s #b%s))" % (name, m.group(2)))
    for i, entries in arrays.items():
        name, t = tr.inputs[i]
        value = None
        for idx, elem in reversed(entries):
            if idx == "*":
                value = "((as const %s) #b%s)" % (smt_sort(t), elem)
            else:
                value = "(store %s #b%s #b%s)" % (value, idx, elem)
        res.append("(assert (= %s %s))" % (name, value))
    missing = [i for i, (_, t) in tr.inputs.items() if t[0] == "bv"
               and not any(BV_LINE.match(l) and int(l.split()[0]) == i
                           for l in lines)]
    if missing:
        raise ValueError("no model line for input %s" % missing[0])
    return res


def compare_btor2(path, solver, forced, timeout, tmp, arrays_solved):
    """Returns (problems, unknowns, compared)."""
    with open(path, encoding="utf-8") as fh:
        text = fh.read()
    if any(int(w) > MAX_WIDTH for w in WIDTH.findall(text)):
        return [], 0, 0
    tr = translate(text)
    smt_path = os.path.join(tmp, os.path.basename(path) + ".smt2")
    with open(smt_path, "w", encoding="utf-8") as fh:
        fh.write(tr.script())
    n = len(tr.bads) or 1
    z3 = verdict.expected(None, n, timeout, path=smt_path)
    if z3.erred:
        return ["%s: z3 refuses the translation" % path], 0, 1
    if not any(z3.answers):
        return [], 0, 0
    has_arrays = any(t[0] == "arr" for _, t in tr.inputs.values())
    # Without arrays (or with them solved) every check is decided, unless
    # forced options (local search alone) may answer unknown.
    decide = not forced and (arrays_solved or not has_arrays)
    p = process.run([solver, "--produce-models"] + forced + [path], None,
                    timeout)
    runs = [("btor2", verdict.judge(
        p, n, [z3.ref], decide=decide,
        read=lambda out: btor2_answers(out)[0]))]
    runs.append(("translation", verdict.judge(
        process.run([solver] + forced + [smt_path], None, timeout), n,
        [z3.ref], decide=decide)))
    problems = ["%s: %s: %s" % (path, name, pr) for name, v in runs
                for pr in v.problems]
    unknowns = sum(v.answers.count("unknown") for _, v in runs)
    if p is None or runs[0][1].problems:
        return problems, unknowns, 1
    extra = {}
    answers, models = btor2_answers(p.stdout)
    for k, (a, lines) in enumerate(zip(answers, models)):
        if a != "sat":
            continue
        try:
            extra[k] = model_assertions(tr, lines)
        except (ValueError, KeyError) as e:
            problems.append("%s: model of answer %d: %s" % (path, k + 1, e))
    if extra:
        checked = os.path.join(tmp, os.path.basename(path) + ".model.smt2")
        with open(checked, "w", encoding="utf-8") as fh:
            fh.write(tr.script(extra))
        back = verdict.expected(None, n, timeout, path=checked)
        if back.erred:
            problems.append("%s: z3 refuses the models" % path)
        for k in extra:
            if back.answers[k] == "unsat":
                problems.append("%s: model of answer %d is refuted by z3"
                                % (path, k + 1))
    return problems, unknowns, 1


if __name__ == "__main__":
    sys.exit(campaign.module_main(__doc__, "oracle.py --btor2"))

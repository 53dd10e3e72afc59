#!/usr/bin/env python3
"""The lemma schema tools: the printed definitions hold for the true product
(checked with z3 where it is installed), and a score block is consistent."""
import re
import shutil
import subprocess
import sys

tool = sys.argv[1]
failures = []


def check(cond, msg):
    if not cond:
        failures.append(msg)


def run(*args):
    return subprocess.run([tool, *args], capture_output=True, text=True,
                          timeout=120)


out = run("print")
lines = out.stdout.splitlines()
names = ["MUL_POW2_%s%d" % (c, i) for i in range(1, 5) for c in ("", "c")]
names += ["MUL_NEG_POW2_%s%d" % (c, i) for i in range(1, 4) for c in ("", "c")]
names += ["MUL_IC", "MUL_IC_c", "MUL_ODD", "MUL_ODD_c"]
check(out.returncode == 0, "print failed")
check(len(lines) == 18, "print: %d lines" % len(lines))
head = " ((x (_ BitVec 4)) (s (_ BitVec 4)) (t (_ BitVec 4))) Bool "
for name, line in zip(names, lines):
    check(line.startswith("(define-fun lemma_" + name + head),
          "print: unexpected line " + line)
if shutil.which("z3") and len(lines) == 18:
    script = ["(declare-const x (_ BitVec 4))", "(declare-const s (_ BitVec 4))",
              "(declare-const t (_ BitVec 4))"] + lines
    for name in names:
        script += ["(push)", "(assert (= t (bvmul x s)))",
                   "(assert (not (lemma_%s x s t)))" % name, "(check-sat)",
                   "(pop)"]
    z3 = subprocess.run(["z3", "-in"], input="\n".join(script),
                        capture_output=True, text=True, timeout=60)
    check(z3.stdout.split() == ["unsat"] * len(names),
          "z3 finds a printed lemma invalid: " + z3.stdout + z3.stderr)

out = run("score", "BV_UDIV", "3")
lines = out.stdout.splitlines()
check(out.returncode == 0, "score failed")
check(lines[:1] == ["lemma score (worst: 512, best: 64)"], "score header")
body = lines[1:-2]
check(len(body) == 37, "score: %d schema lines" % len(body))
previous = 512
pattern = re.compile(r"^(\w+): (\d+)/512 \(final: (\d+), diff: (-?\d+), "
                     r"(-?\d+\.\d{6})%\)$")
for line in body:
    m = pattern.match(line)
    check(m is not None, "score: malformed line " + line)
    if not m:
        continue
    final, diff = int(m.group(3)), int(m.group(4))
    check(final == previous + diff and diff <= 0, "score: counts " + line)
    check(64 <= final, "score: a correct triple excluded " + line)
    check(int(m.group(2)) >= 64, "score: holds on fewer than the true " + line)
    previous = final
m = re.match(r"^final score:   (\d+) \d+\.\d{6}% \(wrong results: (\d+)\)$",
             lines[-2] if len(lines) > 2 else "")
check(m is not None and int(m.group(1)) == previous
      and int(m.group(2)) == previous - 64, "score: final line")
check(lines[-1:] == ["optimal score: 64 12.500000%"], "score: optimal line")

out = run("score", "BV_ADD", "3")
check(out.returncode == 1 and out.stdout == ""
      and out.stderr.strip() == "no lemma list for BV_ADD",
      "missing list: %r %r" % (out.stdout, out.stderr))

for f in failures:
    print(f)
sys.exit(1 if failures else 0)

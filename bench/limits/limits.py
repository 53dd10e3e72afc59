#!/usr/bin/env python3
"""How closely time-limit-per and memory-limit hold where the time goes to
bit-blasting and rewriting, measured with /usr/bin/time -v (Debian's `time`,
installed by scripts/setup.sh). Run by hand, never by CI:

    bench/limits/limits.py build/vorlanix [--quick]

For each script and time limit: the time from the start of the check (an
echo just before it) to its answer, over the limit (the goal: at most 1.1
times the limit plus 50 ms), and the wall time of the whole run. For each
memory limit: the peak resident size over the limit plus the start-up size
(the goal: at most 1.2).
"""
import os
import re
import subprocess
import sys
import tempfile
import time

CHECK = '(echo "checking")\n(check-sat)\n'
MARK = '"checking"'


def division():
    return ("(set-logic QF_BV)\n"
            "(declare-fun x () (_ BitVec 1024)) (declare-fun a () (_ BitVec 1024))"
            " (declare-fun b () (_ BitVec 1024))\n"
            "(assert (not (= x (bvudiv a b))))\n" + CHECK)


def multiplication_chain(width=512, length=16):
    decls = "".join("(declare-const x%d (_ BitVec %d))" % (i, width)
                    for i in range(length + 1))
    term = "x0"
    for i in range(1, length + 1):
        term = "(bvmul %s x%d)" % (term, i)
    return ("(set-logic QF_BV)\n%s\n(assert (= %s (_ bv1234567 %d)))\n"
            % (decls, term, width)) + CHECK


def addition_chain(depth=100000, width=32):
    # t(i+1) = t(i) + (x * i): nested, not flat, so the depth is real.
    parts = ["(set-logic QF_BV)\n(declare-const x (_ BitVec %d))\n"
             "(declare-const y (_ BitVec %d))\n(assert (distinct y " % (width, width)]
    parts.append("(bvadd " * depth)
    parts.append("x")
    for i in range(1, depth + 1):
        parts.append(" (bvmul x (_ bv%d %d)))" % (i % (1 << width), width))
    parts.append("))\n" + CHECK)
    return "".join(parts)


def measure(program, args, path):
    """Seconds of the check, wall seconds, peak resident MB, the answer."""
    start = time.monotonic()
    proc = subprocess.Popen(["/usr/bin/time", "-v", program] + args + [path],
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    marks, answers = {}, []
    for line in proc.stdout:
        line = line.strip()
        marks.setdefault(line, time.monotonic())
        if line != MARK:
            answers.append(line)
    err = proc.stderr.read()
    proc.wait()
    wall = time.monotonic() - start
    rss = int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", err).group(1))
    check = None
    if MARK in marks and answers:
        check = marks[answers[-1]] - marks[MARK]
    return check, wall, rss / 1024.0, " ".join(answers)


def main():
    program = os.path.abspath(sys.argv[1])
    quick = "--quick" in sys.argv
    time_limits = [100, 1000] if quick else [100, 1000, 5000]
    memory_limits = [200] if quick else [200, 500, 1000]
    scripts = [("udiv 1024", division()), ("mul chain 512", multiplication_chain()),
               ("add chain 1e5", addition_chain())]
    with tempfile.TemporaryDirectory(prefix="vorlanix-limits-") as tmp:
        start = os.path.join(tmp, "start.smt2")
        with open(start, "w") as fh:
            fh.write("(check-sat)\n")
        _, _, base, _ = measure(program, [], start)
        print("start-up size: %.1f MB" % base)
        print("%-14s %-8s %8s %7s %8s %9s %7s  %s" % (
            "script", "limit", "check s", "ratio", "wall s", "peak MB", "ratio", "answer"))
        for name, text in scripts:
            path = os.path.join(tmp, name.replace(" ", "_") + ".smt2")
            with open(path, "w") as fh:
                fh.write(text)
            for ms in time_limits:
                check, wall, rss, answer = measure(program, ["--time-limit-per", str(ms)], path)
                print("%-14s %-8s %8.3f %7.3f %8.3f %9.1f %7s  %s" % (
                    name, "%d ms" % ms, check, check / (ms / 1000.0), wall, rss, "", answer))
            for mb in memory_limits:
                check, wall, rss, answer = measure(program, ["--memory-limit", str(mb)], path)
                print("%-14s %-8s %8.3f %7s %8.3f %9.1f %7.3f  %s" % (
                    name, "%d MB" % mb, check, "", wall, rss, rss / (mb + base), answer))


if __name__ == "__main__":
    main()

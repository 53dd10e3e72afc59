#!/usr/bin/env python3
"""Out of memory, time and memory limits, as a user of the program meets
them: no run ends by a signal, each stops soon, the limit holds.

usage: resource_test.py PROGRAM [--sanitized]

With --sanitized the address-space limits are left out (the sanitizer's
shadow memory needs more address space than any limit here); the unit
tests of allocation failures cover that build.
"""
import os
import resource
import subprocess
import sys
import tempfile
import time

DIV = ("(set-logic QF_BV)\n"
       "(declare-fun x () (_ BitVec 1024)) (declare-fun a () (_ BitVec 1024))"
       " (declare-fun b () (_ BitVec 1024))\n")
# Too big for the address space: the check answers unknown, and after the
# pop a small check is answered again.
DIV_THEN_SMALL = (DIV + "(push 1)\n(assert (not (= x (bvudiv a b))))\n"
                  "(check-sat)\n(pop 1)\n(declare-const z (_ BitVec 4))\n"
                  "(assert (= (bvmul z #x3) #x9))\n(check-sat)\n(get-value (z))\n")
DIV_CHECK = DIV + "(assert (not (= x (bvudiv a b))))\n(check-sat)\n"
REPEAT = ("(set-logic QF_BV)(declare-const x (_ BitVec 1))(declare-const y (_ BitVec 1))"
          "(assert (= ((_ repeat 100000000) x) ((_ repeat 100000000) y)))(check-sat)\n")
PUSH = "(push 4294967295)\n(check-sat)\n"
# Levels cost only what they hold, at any depth: a check deep down stays
# within its memory limit.
DEEP = [
    ("empty levels", "(push 10000000)\n(check-sat)\n", 256, "sat\n"),
    ("one assertion deep down",
     "(declare-const x (_ BitVec 8))\n(push 1048576)\n(assert (= x #x01))\n"
     "(check-sat)\n(pop 1048576)\n(assert (= x #x02))\n(check-sat)\n", 128,
     "sat\nsat\n"),
]

OOM = "[vorx] warning: out of memory\nunknown\n"
MB = 1 << 20

# Each overflow predicate over two inputs of the widest width: answered, or
# out of memory like any check of that width; never a refused width.
WIDEST = 2147483647
PREDICATES = ["nego", "uaddo", "saddo", "usubo", "ssubo", "umulo", "smulo", "sdivo"]


def widest_smt2(op):
    args = "a" if op == "nego" else "a b"
    return ("(declare-const a (_ BitVec %d))(declare-const b (_ BitVec %d))"
            "(assert (bv%s %s))(check-sat)\n" % (WIDEST, WIDEST, op, args))


def widest_btor2(op):
    args = "2" if op == "nego" else "2 3"
    return ("1 sort bitvec %d\n2 input 1\n3 input 1\n4 sort bitvec 1\n"
            "5 %s 4 %s\n6 bad 5\n" % (WIDEST, op, args))


def run(program, args, text, address_space, suffix=".smt2"):
    """Exit status, stdout and stderr of a run in a limited address space."""
    with tempfile.NamedTemporaryFile("w", suffix=suffix, delete=False) as fh:
        fh.write(text)
        path = fh.name

    def limit():
        resource.setrlimit(resource.RLIMIT_AS, (address_space, address_space))

    try:
        proc = subprocess.run([program] + args + [path], capture_output=True,
                              text=True, preexec_fn=limit, timeout=120)
    finally:
        os.unlink(path)
    return proc.returncode, proc.stdout, proc.stderr


def run_measured(program, args, text):
    """As run, with the peak RSS of this one child (wait4)."""
    with tempfile.NamedTemporaryFile("w", suffix=".smt2", delete=False) as fh:
        fh.write(text)
        path = fh.name
    start = time.monotonic()
    pid = os.fork()
    if pid == 0:
        devnull = os.open(os.devnull, os.O_WRONLY)
        out = os.open(path + ".out", os.O_WRONLY | os.O_CREAT | os.O_TRUNC)
        os.dup2(out, 1)
        os.dup2(devnull, 2)
        os.execv(program, [program] + args + [path])
    _, status, usage = os.wait4(pid, 0)
    seconds = time.monotonic() - start
    with open(path + ".out", encoding="utf-8") as fh:
        out = fh.read()
    os.unlink(path + ".out")
    os.unlink(path)
    return os.waitstatus_to_exitcode(status), out, seconds, usage.ru_maxrss * 1024


def main():
    program = os.path.abspath(sys.argv[1])
    sanitized = "--sanitized" in sys.argv[2:]
    problems = []
    passed = 0

    def expect(name, ok, detail):
        nonlocal passed
        if ok:
            passed += 1
        else:
            problems.append("%s: %s" % (name, detail))

    if not sanitized:
        for name, text, limit_mb, want_out, want_status, want_err in [
            ("division, then a small check", DIV_THEN_SMALL, 400,
             OOM + "sat\n((z #b0011))\n", 0, ""),
            ("repeat of 10^8 bits", REPEAT, 250, OOM, 0, ""),
            ("push 4294967295", PUSH, 100, "sat\n", 0, ""),
        ]:
            status, out, err = run(program, ["-m"], text, limit_mb * MB)
            expect(name, status == want_status and out == want_out and want_err in err,
                   "status %d, stdout %r, stderr %r" % (status, out, err))
        for op in PREDICATES:
            for suffix, text, answers in [
                (".smt2", widest_smt2(op), ["sat\n", "unsat\n", OOM]),
                (".btor2", widest_btor2(op),
                 ["Bad property 6 satisfiable.\n", "Bad property 6 unsatisfiable.\n",
                  "[vorx] warning: out of memory\nBad property 6 unknown.\n"]),
            ]:
                status, out, err = run(program, [], text, 1500 * MB, suffix)
                expect("%s at width %d%s" % (op, WIDEST, suffix),
                       status == 0 and out in answers and err == "",
                       "status %d, stdout %r, stderr %r" % (status, out, err))

    # Limits stop the check where the time goes: bit-blasting, rewriting.
    for name, text in [("division", DIV_CHECK), ("repeat", REPEAT)]:
        status, out, seconds, _ = run_measured(program, ["--time-limit-per", "300"], text)
        expect("time limit, " + name, status == 0 and out == "unknown\n" and seconds < 5,
               "status %d, stdout %r, %.2f s" % (status, out, seconds))

    _, _, _, base = run_measured(program, [], "(check-sat)\n")
    status, out, seconds, rss = run_measured(program, ["--memory-limit", "100"], DIV_CHECK)
    bound = 1.2 * 100 * MB + base
    expect("memory limit", status == 0 and out == "unknown\n"
           and (sanitized or rss <= bound),
           "status %d, stdout %r, peak %d MB, bound %d MB"
           % (status, out, rss // MB, bound // MB))

    for name, text, limit_mb, want_out in DEEP:
        # The limit counts the whole process, and a sanitized one starts
        # larger than some of these limits.
        if sanitized:
            limit_mb += base // MB
        status, out, seconds, rss = run_measured(
            program, ["--memory-limit", str(limit_mb)], text)
        bound = 1.2 * limit_mb * MB + base
        expect("memory limit, " + name, status == 0 and out == want_out
               and seconds < 5 and (sanitized or rss <= bound),
               "status %d, stdout %r, %.2f s, peak %d MB, bound %d MB"
               % (status, out, seconds, rss // MB, bound // MB))

    for p in problems:
        print("FAIL " + p)
    print("%d passed, %d failed" % (passed, len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())

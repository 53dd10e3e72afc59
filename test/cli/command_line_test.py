#!/usr/bin/env python3
"""The argument rules of the command-line program, as a table of runs.

usage: command_line_test.py PROGRAM
"""
import os
import subprocess
import sys
import tempfile

SAT = "(declare-const x (_ BitVec 8))(assert (= x #x05))(check-sat)(get-value (x))\n"
# The product of the primes 2971018279 and 4167250037: far too hard for a
# few milliseconds, so a time limit shows as unknown.
FACTOR = ("(set-logic QF_BV)(declare-const a (_ BitVec 64))"
          "(declare-const b (_ BitVec 64))"
          "(assert (= (bvmul a b) #xabd1b6da4e8e5bd3))"
          "(assert (bvult a #x0000000100000000))(assert (bvult b #x0000000100000000))"
          "(assert (bvugt a #x0000000000000001))(assert (bvugt b #x0000000000000001))"
          "(check-sat)\n")
COMMENT_LAST = "(check-sat)\n; the end, no newline"
BTOR2 = "1 sort bitvec 4\n2 input 1 x\n3 constd 1 5\n4 eq 1 2 3\n5 bad 4 p\n"
BTOR2_MODEL = "Bad property 5 (p) satisfiable.\n2 0101 x\n"

# (arguments, standard input or None, exit status, stdout ("~" + text: stdout
# contains the text), text in stderr)
CASES = [
    (["--produce-models", "sat.smt2"], None, 0, "sat\n((x #b00000101))\n", ""),
    (["sat.smt2", "--produce-models"], None, 0, "sat\n((x #b00000101))\n", ""),
    (["--produce-models", "true", "sat.smt2"], None, 0, "sat\n((x #b00000101))\n", ""),
    (["--produce-models=true", "sat.smt2"], None, 0, "sat\n((x #b00000101))\n", ""),
    (["-m", "sat.smt2"], None, 0, "sat\n((x #b00000101))\n", ""),
    (["--produce-models", "false", "sat.smt2"], None, 1, "sat\n",
     "model generation is not enabled"),
    (["--no-produce-models", "sat.smt2"], None, 1, "sat\n",
     "model generation is not enabled"),
    # A numeric value is never the file: standard input is read.
    (["--seed", "5", "--produce-models"], SAT, 0, "sat\n((x #b00000101))\n", ""),
    (["--seed=5", "-m"], SAT, 0, "sat\n((x #b00000101))\n", ""),
    (["--time-limit-per", "1000", "-m", "sat.smt2"], None, 0,
     "sat\n((x #b00000101))\n", ""),
    (["--time-limit-per", "50", "factor.smt2"], None, 0, "unknown\n", ""),
    (["--verbosity", "1", "-m"], SAT, 0, "~[vorx] parsed 4 commands", ""),
    (["-m", "--", "sat.smt2"], None, 0, "sat\n((x #b00000101))\n", ""),
    (["-m", "-"], SAT, 0, "sat\n((x #b00000101))\n", ""),
    (["comment.smt2"], None, 0, "sat\n", ""),
    # BTOR2 by extension or by --lang; with models on, each satisfiable
    # property prints its model.
    (["sat.btor2"], None, 0, "Bad property 5 (p) satisfiable.\n", ""),
    (["-m", "sat.btor2"], None, 0, BTOR2_MODEL, ""),
    (["-m", "sat.btor"], None, 0, BTOR2_MODEL, ""),
    (["--lang", "btor2", "-m"], BTOR2, 0, BTOR2_MODEL, ""),
    (["--lang", "btor2", "sat.smt2"], None, 1, "",
     "sat.smt2:1:1: expected decimal number"),
    ([], COMMENT_LAST, 0, "sat\n", ""),
    # Refusals: nothing is opened, nothing is answered.
    (["--seed", "sat.smt2"], None, 1, "",
     "invalid value '' for numeric option '--seed'"),
    (["--bv-solver", "sat.smt2"], None, 1, "",
     "invalid mode 'sat.smt2' for option '--bv-solver'"),
    (["--bv-solver"], "", 1, "", "missing value for '--bv-solver'"),
    (["--lang"], "", 1, "", "missing value for '--lang'"),
    (["--lang", "c", "sat.smt2"], None, 1, "", "invalid language 'c'"),
    (["sat.smt2", "comment.smt2"], None, 1, "",
     "more than one input file: 'sat.smt2' and 'comment.smt2'"),
    (["--nosuch", "sat.smt2"], None, 1, "", "invalid option '--nosuch'"),
    (["missing.smt2"], None, 1, "", "failed to open 'missing.smt2'"),
]


def run_case(program, case):
    args, stdin, status, out, err = case
    proc = subprocess.run([program] + args, input=stdin if stdin is not None else "",
                          capture_output=True, text=True, timeout=60)
    problems = []
    if proc.returncode != status:
        problems.append("exit status %d, expected %d" % (proc.returncode, status))
    if out.startswith("~"):
        if out[1:] not in proc.stdout:
            problems.append("stdout %r lacks %r" % (proc.stdout, out[1:]))
    elif proc.stdout != out:
        problems.append("stdout %r, expected %r" % (proc.stdout, out))
    if err and err not in proc.stderr:
        problems.append("stderr %r lacks %r" % (proc.stderr, err))
    if "invalid call to" in proc.stderr:
        problems.append("stderr shows a signature: %r" % proc.stderr)
    return problems


def main():
    program = os.path.abspath(sys.argv[1])
    failed = 0
    with tempfile.TemporaryDirectory(prefix="vorlanix-cli-") as tmp:
        for name, text in [("sat.smt2", SAT), ("factor.smt2", FACTOR),
                           ("comment.smt2", COMMENT_LAST),
                           ("sat.btor2", BTOR2), ("sat.btor", BTOR2)]:
            with open(os.path.join(tmp, name), "w", encoding="utf-8") as fh:
                fh.write(text)
        os.chdir(tmp)
        for case in CASES:
            problems = run_case(program, case)
            if problems:
                failed += 1
                print("FAIL vorlanix %s: %s" % (" ".join(case[0]), "; ".join(problems)))
    print("%d passed, %d failed" % (len(CASES) - failed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

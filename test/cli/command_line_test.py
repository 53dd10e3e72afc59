#!/usr/bin/env python3
"""The argument rules of the command-line program, as a table of runs.

usage: command_line_test.py PROGRAM [SOURCE_DIR]

With SOURCE_DIR, the checkout the program was built from, --version must
name its current commit.
"""
import os
import re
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
# The limit holds per check: after two checks that reach it, a third that
# needs a little search is still answered.
PER_CHECK = (FACTOR.replace("(check-sat)\n", "(check-sat)(check-sat)(reset-assertions)")
             + "(declare-const z (_ BitVec 4))(assert (= (bvmul z #x3) #x9))(check-sat)\n")
COMMENT_LAST = "(check-sat)\n; the end, no newline"
# An error stops the run: the second check is never answered.
ERROR_MIDWAY = ("(declare-const x (_ BitVec 4))(check-sat)(assert (= x y))"
                "(check-sat)\n")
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
    (["-T", "50", "per_check.smt2"], None, 0, "unknown\nunknown\nsat\n", ""),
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
    ([], ERROR_MIDWAY, 1, "sat\n", "error: "),
    # The help states what the exit status means and that -T is per check.
    (["--help"], None, 0, "~Exit status: 0 when the input was read to its end", ""),
    (["--help"], None, 0, "~1 on an error", ""),
    (["--help"], None, 0,
     "~-T (--time-limit-per) holds for each satisfiability check on its own", ""),
    (["-h", "sat.smt2"], None, 0, "~usage: vorlanix", ""),
    # The help names the SAT solvers the build refuses, as they are refused.
    (["--help"], None, 0,
     "~SAT solvers: this build has cadical; --sat-solver refuses cms and kissat.\n"
     "-j (--nthreads) has no effect in this build", ""),
    (["--sat-solver", "cms", "sat.smt2"], None, 1, "", "CryptoMiniSat not compiled in"),
    (["--sat-solver", "kissat", "sat.smt2"], None, 1, "", "Kissat not compiled in"),
]

RELEASE = re.compile(r"^(\d+\.\d+\.\d+)-\S*?-(\S+)\n$")


def project_version(source_dir):
    with open(os.path.join(source_dir, "CMakeLists.txt"), encoding="utf-8") as fh:
        match = re.search(r"project\(vorlanix VERSION (\d+\.\d+\.\d+)", fh.read())
    return match.group(1) if match else None


def git_commit(source_dir):
    try:
        proc = subprocess.run(["git", "-C", source_dir, "rev-parse", "--short=12", "HEAD"],
                              capture_output=True, text=True, timeout=60)
    except OSError:
        return None
    return proc.stdout.strip() if proc.returncode == 0 else None


def version_problems(program, source_dir):
    """--version prints the library's version alone and exits 0, whatever
    else is on the command line; the file is not run."""
    problems = []
    for args in (["--version"], ["--version", "sat.smt2"], ["-m", "--version"]):
        proc = subprocess.run([program] + args, input="", capture_output=True,
                              text=True, timeout=60)
        match = RELEASE.match(proc.stdout)
        if proc.returncode != 0 or proc.stderr or not match:
            problems.append("%s: status %d, stdout %r, stderr %r"
                            % (" ".join(args), proc.returncode, proc.stdout, proc.stderr))
            continue
        if source_dir is None:
            continue
        release, revision = match.groups()
        if release != project_version(source_dir):
            problems.append("release %s, the project's is %s"
                            % (release, project_version(source_dir)))
        commit = git_commit(source_dir)
        expected = "@" + commit if commit else "unknown"
        if not revision.endswith(expected):
            problems.append("revision %r does not end with %r" % (revision, expected))
    return problems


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
    source_dir = os.path.abspath(sys.argv[2]) if len(sys.argv) > 2 else None
    failed = 0
    with tempfile.TemporaryDirectory(prefix="vorlanix-cli-") as tmp:
        for name, text in [("sat.smt2", SAT), ("factor.smt2", FACTOR), ("per_check.smt2", PER_CHECK),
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
        problems = version_problems(program, source_dir)
        if problems:
            failed += 1
            print("FAIL vorlanix --version: %s" % "; ".join(problems))
    print("%d passed, %d failed" % (len(CASES) + 1 - failed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

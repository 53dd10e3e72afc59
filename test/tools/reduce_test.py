#!/usr/bin/env python3
"""scripts/reduce.py shrinks a campaign's kept failure while it fails the
same way. The faults are injected: a stand-in solver runs the real one and
then crashes where the input reads an array at a pushed level and the run
answered, or (with z3 installed) turns its second sat into unsat. The
scripts come from the array campaign's and the QF_BV campaign's
generators, kept as the campaigns keep them."""
import os
import random
import shutil
import subprocess
import sys
import tempfile

solver, root = os.path.abspath(sys.argv[1]), sys.argv[2]
sys.path.insert(0, os.path.join(root, "scripts"))
import fuzz  # noqa: E402
import fuzz_arrays  # noqa: E402
from harness import campaign, output  # noqa: E402

FAULTY = '''#!/usr/bin/env python3
import os, signal, subprocess, sys
args = sys.argv[1:]
text = open(args[-1]).read() if args and os.path.isfile(args[-1]) \\
    else sys.stdin.read()
p = subprocess.run([%r] + args, input=None if args and os.path.isfile(
    args[-1]) else text, capture_output=True, text=True)
out = p.stdout
if %r == "flip":
    lines = out.split("\\n")
    at = [i for i, l in enumerate(lines) if l in ("sat", "unsat", "unknown")]
    if len(at) > 1 and lines[at[1]] == "sat":
        lines[at[1]] = "unsat"
    out = "\\n".join(lines)
sys.stdout.write(out)
sys.stderr.write(p.stderr)
sys.stdout.flush()
if %r == "crash" and p.returncode == 0 and "(push" in text and \\
        "(select" in text and out.split():
    os.kill(os.getpid(), signal.SIGSEGV)
sys.exit(p.returncode)
'''
failures = []


def check(cond, msg):
    if not cond:
        failures.append(msg)


def faulty(tmp, mode):
    path = os.path.join(tmp, "vorlanix-" + mode)
    with open(path, "w") as fh:
        fh.write(FAULTY % (solver, mode, mode))
    os.chmod(path, 0o755)
    return path


def reduce(tmp, kept, *args):
    out = os.path.join(tmp, "reduced.smt2")
    p = subprocess.run([sys.executable, os.path.join(root, "scripts",
                                                     "reduce.py"), kept,
                        "--out", out, "-j", "4"] + list(args),
                       capture_output=True, text=True, timeout=600)
    check(p.returncode == 0, "reduce.py %s: %s" % (args, p.stdout + p.stderr))
    if p.returncode != 0:
        return None, None
    with open(out) as fh:
        return out, fh.read()


def in_order(small, big):
    """Every line of `small` is a line of `big`, in the same order."""
    rest = iter(big.splitlines())
    return all(any(l == b for b in rest) for l in small.splitlines())


def run(cmd, path):
    return subprocess.run(cmd + [path], capture_output=True, text=True,
                          timeout=60)


def crash_case(tmp):
    """An array campaign's script, the crash kept by the reducer's verdict
    and by a test command alike."""
    bad = faulty(tmp, "crash")
    for seed in range(1, 200):
        gen = fuzz_arrays.Generator(random.Random(seed), 4)
        script, _, _ = gen.script()
        p = subprocess.run([bad], input=script, capture_output=True,
                           text=True, timeout=60)
        if p.returncode < 0 and len(script.splitlines()) > 15:
            break
    campaign.keep_failure(tmp, "fail_%d" % seed, ["--rewrite-level=1"],
                          script)
    kept = os.path.join(tmp, "fail_%d.smt2" % seed)
    test = "%s %s" % (sys.executable, os.path.join(tmp, "crashes.py"))
    with open(os.path.join(tmp, "crashes.py"), "w") as fh:
        fh.write("import subprocess, sys\nsys.exit(0 if subprocess.run("
                 "[%r, sys.argv[1]]).returncode < 0 else 1)\n" % bad)
    for args in (["--solver", bad, "--peers", ""], ["--test", test]):
        path, small = reduce(tmp, kept, *args)
        if path is None:
            continue
        body = small.split("\n", 1)[1] if small.startswith(";;") else small
        good = run([solver, "--rewrite-level=1"], path)
        check(run([bad], path).returncode == -11,
              "%s: the reduced script does not crash" % args[0])
        check(good.returncode == 0 and output.answer_lines(good.stdout),
              "%s: the reduced script is no script: %s" % (
                  args[0], good.stderr))
        check(small.startswith(";; options: --rewrite-level=1\n"),
              "%s: the options line is lost" % args[0])
        check(len(output.commands(body)) <= 6 < len(script.splitlines()),
              "%s: %d commands left of %d:\n%s" % (
                  args[0], len(output.commands(body)),
                  len(script.splitlines()), small))
        check(in_order(body, script), "%s: lines not of the original"
              % args[0])


def answer_case(tmp):
    """A QF_BV campaign's script and its z3 form: a wrong answer kept
    against z3, the two files shrunk line for line."""
    bad = faulty(tmp, "flip")
    for seed in range(1, 200):
        gen = fuzz.Generator(random.Random(seed), False, 4)
        ours, theirs, checks, _, _ = gen.script()
        p = subprocess.run([bad], input=ours, capture_output=True,
                           text=True, timeout=60)
        got = output.answer_lines(p.stdout)
        if len(checks) > 2 and got[1:2] == ["unsat"] and \
                ours != theirs and "bvsdivo" not in ours:
            z3 = subprocess.run(["z3", "-in"], input=theirs,
                                capture_output=True, text=True, timeout=60)
            if output.answer_lines(z3.stdout)[1:2] == ["sat"]:
                break
    campaign.keep_failure(tmp, "fail_%d" % seed, [], ours,
                          [(".z3.smt2", theirs)])
    path, small = reduce(tmp, os.path.join(tmp, "fail_%d.smt2" % seed),
                         "--solver", bad, "--peers", "z3")
    if path is None:
        return
    with open(path[:-5] + ".z3.smt2") as fh:
        small_theirs = fh.read()
    mine = output.answer_lines(run([bad], path).stdout)
    z3 = output.answer_lines(run(["z3"], path[:-5] + ".z3.smt2").stdout)
    check(any("unknown" not in (a, b) and a != b for a, b in zip(mine, z3)),
          "the reduced pair no longer disagrees: %s, z3 %s" % (mine, z3))
    body = small.split("\n", 1)[1]
    check(len(body.splitlines()) == len(small_theirs.splitlines()) and
          in_order(small_theirs, theirs) and in_order(body, ours),
          "the two files are not shrunk line for line")
    check(len(output.commands(body)) < len(output.commands(ours)) / 2,
          "%d commands left of %d" % (len(output.commands(body)),
                                      len(output.commands(ours))))


def main():
    with tempfile.TemporaryDirectory(prefix="reduce-") as tmp:
        crash_case(tmp)
        if shutil.which("z3"):
            answer_case(tmp)
        else:
            print("reduce_test: z3 is not installed: the wrong answer case "
                  "is skipped")
    for f in failures:
        print("FAIL " + f)
    print("reduce_test: %d failures" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Every script under bench/ and scripts/ (the harness package aside: its
modules run only inside it) answers --help and -h with its usage and exit
status 0, and starts no work: the programs a script starts to install,
build or solve are stand-ins here that record each call, and the script
runs in an empty folder that must stay empty. A script with a shebang line
is executable."""
import concurrent.futures
import os
import stat
import subprocess
import sys
import tempfile

root = sys.argv[1]
STAND_INS = ("apt-get", "sudo", "dpkg-query", "cmake", "ninja", "ctest",
             "make", "clang", "clang++", "z3", "cvc5", "vorlanix", "java")


def scripts():
    for top in ("bench", "scripts"):
        for folder, dirs, names in os.walk(os.path.join(root, top)):
            dirs[:] = [d for d in dirs if d not in ("harness", "__pycache__")]
            for n in sorted(names):
                if n.endswith((".py", ".sh")):
                    yield os.path.join(folder, n)


def check(path, flag, bin_dir):
    rel = os.path.relpath(path, root)
    with tempfile.TemporaryDirectory(prefix="help-") as cwd:
        log = os.path.join(cwd, ".calls")
        env = dict(os.environ, PATH=bin_dir + os.pathsep + os.environ["PATH"],
                   STAND_IN_LOG=log)
        shell = "python3" if path.endswith(".py") else "bash"
        try:
            p = subprocess.run([shell, path, flag], cwd=cwd, env=env,
                               capture_output=True, text=True, timeout=30)
        except subprocess.TimeoutExpired:
            return ["%s %s: still running after 30 s" % (rel, flag)]
        problems = []
        if p.returncode != 0:
            problems.append("%s %s: exit status %d: %s" % (
                rel, flag, p.returncode, (p.stdout + p.stderr)[-300:]))
        if "usage" not in p.stdout.lower():
            problems.append("%s %s: no usage on standard output" % (rel, flag))
        if os.path.exists(log):
            with open(log) as fh:
                problems.append("%s %s: started %s" % (
                    rel, flag, fh.read().strip().replace("\n", "; ")))
        left = [n for n in os.listdir(cwd) if n != ".calls"]
        if left:
            problems.append("%s %s: wrote %s" % (rel, flag, left))
    return problems


def main():
    failures = []
    with tempfile.TemporaryDirectory(prefix="stand-ins-") as bin_dir:
        for name in STAND_INS:
            path = os.path.join(bin_dir, name)
            with open(path, "w") as fh:
                fh.write('#!/bin/sh\necho "%s $*" >> "$STAND_IN_LOG"\n'
                         'exit 1\n' % name)
            os.chmod(path, 0o755)
        paths = list(scripts())
        for path in paths:
            with open(path) as fh:
                shebang = fh.readline().startswith("#!")
            if shebang and not os.stat(path).st_mode & stat.S_IXUSR:
                failures.append("%s: a shebang, not executable"
                                % os.path.relpath(path, root))
        runs = [(p, f) for p in paths for f in ("--help", "-h")]
        with concurrent.futures.ThreadPoolExecutor(4) as pool:
            for problems in pool.map(lambda pf: check(*pf, bin_dir), runs):
                failures += problems
    for f in failures:
        print("FAIL " + f)
    print("%d scripts, %d failures" % (len(paths), len(failures)))
    return 1 if failures or not paths else 0


if __name__ == "__main__":
    sys.exit(main())

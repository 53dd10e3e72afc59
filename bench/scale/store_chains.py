#!/usr/bin/env python3
"""Store chains at scale: vorlanix, z3 and cvc5 in one run, time and peak
resident size from /usr/bin/time -v. Run by hand, never by CI:

    bench/scale/store_chains.py build/vorlanix [--quick] [--timeout 60]

Inputs:
- reversed: two chains that store the same N elements at the constant
  indices 0..N-1, one in reverse order, asserted different (unsat). The
  array solver needs one read-over-write lemma per index and chain, so the
  rounds grow with N; the figures give the rounds and the time per round
  (from the log at level 1: each round processes the lemmas pending).
- distinct: two 2000-store chains over 2000 index constants asserted
  pairwise distinct, the chains asserted different; the pairwise
  disequalities make two million terms. Run with --time-limit-per 1000 and
  5000: the time from the start of the check (an echo just before it) to its
  answer, over the limit (goal: at most 1.2 times the limit plus 100 ms).
"""
import os
import re
import signal
import subprocess
import sys
import tempfile
import time

CHECK = '(echo "checking")\n(check-sat)\n'
MARK = '"checking"'


def reversed_chains(n, width=32):
    decls = "".join("(declare-const e%d (_ BitVec %d))\n" % (k, width) for k in range(n))

    def chain(order):
        term = "base"
        for k in order:
            term = "(store %s (_ bv%d %d) e%d)" % (term, k, width, k)
        return term

    return ("(set-logic QF_ABV)\n(declare-const base (Array (_ BitVec %d) (_ BitVec %d)))\n"
            "%s(assert (not (= %s %s)))\n" % (width, width, decls, chain(range(n)),
                                             chain(reversed(range(n))))) + CHECK


def distinct_chains(n, width=32, reverse=True):
    parts = ["(set-logic QF_ABV)\n(declare-const base (Array (_ BitVec %d) (_ BitVec %d)))\n"
             % (width, width)]
    for k in range(n):
        parts.append("(declare-const i%d (_ BitVec %d))(declare-const e%d (_ BitVec %d))\n"
                     % (k, width, k, width))
    parts.append("(assert (distinct %s))\n" % " ".join("i%d" % k for k in range(n)))

    def chain(order):
        term = "base"
        for k in order:
            term = "(store %s i%d e%d)" % (term, k, k)
        return term

    other = reversed(range(n)) if reverse else range(n)
    parts.append("(assert (not (= %s %s)))\n" % (chain(range(n)), chain(other)))
    return "".join(parts) + CHECK


def measure(cmd, path, timeout):
    """Wall seconds, peak MB, answer; its own process group, so that a
    timeout stops the solver and not only /usr/bin/time."""
    start = time.monotonic()
    proc = subprocess.Popen(["/usr/bin/time", "-v"] + cmd + [path], stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, text=True, start_new_session=True)
    try:
        out, err = proc.communicate(timeout=timeout)
    except subprocess.TimeoutExpired:
        os.killpg(proc.pid, signal.SIGKILL)
        proc.communicate()
        return None, None, "timeout"
    wall = time.monotonic() - start
    answers = [l.strip() for l in out.splitlines()
               if l.strip() and l.strip().strip('"') != MARK.strip('"')]
    rss = re.search(r"Maximum resident set size \(kbytes\): (\d+)", err)
    mb = int(rss.group(1)) / 1024.0 if rss else None
    return wall, mb, " ".join(answers) or "none"


def check_seconds(cmd, path, timeout):
    """Seconds from the echo before the check to the answer, read live."""
    proc = subprocess.Popen(cmd + [path], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                            text=True, start_new_session=True)
    begin, end, answer = None, None, "none"
    deadline = time.monotonic() + timeout
    for line in proc.stdout:
        line = line.strip()
        if line.strip('"') == MARK.strip('"'):
            begin = time.monotonic()
        elif line:
            end, answer = time.monotonic(), line
            break
        if time.monotonic() > deadline:
            break
    os.killpg(proc.pid, signal.SIGKILL)
    proc.wait()
    if begin is None or end is None:
        return None, answer
    return end - begin, answer


def rounds(program, path, timeout):
    """SAT rounds of the engine and lemmas sent, from the log at level 1:
    every round starts by processing the pending lemmas."""
    try:
        res = subprocess.run([program, "-l", "1", path], capture_output=True, text=True,
                             timeout=timeout)
    except subprocess.TimeoutExpired:
        return None, None
    counts = [int(m.group(1)) for m in re.finditer(r"Processing (\d+) lemmas", res.stdout)]
    if not counts:
        return None, None
    return len(counts), sum(counts)


def fmt(x, unit=""):
    return "-" if x is None else ("%.2f%s" % (x, unit))


def main():
    program = os.path.abspath(sys.argv[1])
    quick = "--quick" in sys.argv
    timeout = 60
    if "--timeout" in sys.argv:
        timeout = float(sys.argv[sys.argv.index("--timeout") + 1])
    sizes = [250, 500] if quick else [250, 500, 1000, 2000]
    solvers = [("vorlanix", [program]), ("z3", ["z3", "-smt2"]), ("cvc5", ["cvc5"])]
    tmp = tempfile.mkdtemp(prefix="store_chains_")

    print("reversed chains (unsat): wall s / peak MB; ratios to z3 and cvc5")
    print("%6s %18s %18s %18s %8s %8s %7s %7s %9s" % ("N", "vorlanix", "z3", "cvc5", "/z3",
                                                      "/cvc5", "rounds", "lemmas", "ms/round"))
    for n in sizes:
        path = os.path.join(tmp, "reversed_%d.smt2" % n)
        with open(path, "w") as fh:
            fh.write(reversed_chains(n))
        res = {}
        for name, cmd in solvers:
            wall, mb, answer = measure(cmd, path, timeout)
            if answer != "unsat":
                wall = None if answer == "timeout" else wall
            res[name] = (wall, mb, answer)
        nr, nl = rounds(program, path, timeout) if res["vorlanix"][0] else (None, None)
        v = res["vorlanix"][0]
        cells = ["%s/%s %s" % (fmt(res[s][0]), fmt(res[s][1]), res[s][2][:7]) for s, _ in solvers]
        r_z3 = v / res["z3"][0] if v and res["z3"][0] else None
        r_cvc5 = v / res["cvc5"][0] if v and res["cvc5"][0] else None
        per = 1000.0 * v / nr if v and nr else None
        print("%6d %18s %18s %18s %8s %8s %7s %7s %9s" % (n, cells[0], cells[1], cells[2],
                                                          fmt(r_z3), fmt(r_cvc5), nr or "-",
                                                          nl or "-", fmt(per)))

    print("\n2000-store chains over distinct index constants")
    path = os.path.join(tmp, "distinct_2000.smt2")
    with open(path, "w") as fh:
        fh.write(distinct_chains(2000))
    for name, cmd in solvers:
        wall, mb, answer = measure(cmd, path, timeout)
        print("  %-9s %s s, %s MB, %s" % (name, fmt(wall), fmt(mb), answer))
    limits = [1000] if quick else [1000, 5000]
    print("  time limits (check seconds from the echo to the answer; goal <= 1.2 x + 0.1 s)")
    for limit in limits:
        secs, answer = check_seconds([program, "--time-limit-per=%d" % limit], path,
                                     timeout + limit / 1000.0)
        wall, mb, _ = measure([program, "--time-limit-per=%d" % limit], path,
                              timeout + limit / 1000.0)
        ratio = secs / (1.2 * limit / 1000.0 + 0.1) if secs else None
        print("  -T %5d: check %s s (%s of the bound), whole run %s s, %s MB, %s"
              % (limit, fmt(secs), fmt(ratio), fmt(wall), fmt(mb), answer))


if __name__ == "__main__":
    main()

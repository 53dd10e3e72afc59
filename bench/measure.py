"""How the Python benchmarks under bench/ measure a solver run, one way for
all: the wall seconds, the peak resident size of the solver alone (from
/usr/bin/time, so that the measuring process is not counted), its output
and exit status, and the seconds from an echoed mark to the first answer
after it; and a session, a solver that reads commands from a pipe. A
timeout stops the solver's whole process group. A benchmark in
a folder below imports it with `sys.path` given the parent folder:

    sys.path.insert(0, os.path.join(os.path.dirname(
        os.path.abspath(__file__)), ".."))
    from measure import measure, fmt
"""

import argparse
import os
import re
import resource
import signal
import subprocess
import sys
import tempfile
import threading
import time

MB = 1 << 20
ANSWERS = ("sat", "unsat", "unknown")
# A script echoes this just before the check to time; the solver prints it
# as MARK (z3 without the quotes).
ECHO = '(echo "checking")\n'
MARK = '"checking"'


def is_mark(line):
    return line.strip().strip('"') == MARK.strip('"')


class Run:
    """One measured run: `wall` seconds (None after the timeout), `peak_mb`
    (None where it was not read), `out` and `err` the output, `status` the
    exit status or "timeout", `check` the seconds from the mark to the
    first answer after it (None without one)."""

    def __init__(self, wall, peak_mb, out, err, status, check):
        self.wall, self.peak_mb, self.out, self.err = wall, peak_mb, out, err
        self.status, self.check = status, check

    def lines(self):
        """The output's lines that are not empty and not the mark."""
        return [l.strip() for l in self.out.splitlines()
                if l.strip() and not is_mark(l)]

    def answers(self):
        return [l for l in self.lines() if l in ANSWERS]


def measure(cmd, timeout=None, address_space_mb=0):
    """Runs `cmd` (no standard input) and measures it; a non-zero
    `address_space_mb` limits the run's address space (a peer that would
    take the host's memory)."""
    def limit():
        if address_space_mb:
            lim = address_space_mb * MB
            resource.setrlimit(resource.RLIMIT_AS, (lim, lim))

    with tempfile.NamedTemporaryFile("r", suffix=".time") as times:
        start = time.monotonic()
        proc = subprocess.Popen(
            ["/usr/bin/time", "-o", times.name, "-f", "%M"] + cmd,
            stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
            stderr=subprocess.PIPE, text=True, start_new_session=True,
            preexec_fn=limit)
        marks, out, err = {}, [], []

        def read_out():
            for line in proc.stdout:
                out.append(line)
                if is_mark(line):
                    marks.setdefault("mark", time.monotonic())
                elif line.strip() in ANSWERS and "mark" in marks:
                    marks.setdefault("answer", time.monotonic())

        readers = [threading.Thread(target=read_out), threading.Thread(
            target=lambda: err.extend(proc.stderr))]
        for t in readers:
            t.start()
        try:
            status = proc.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            os.killpg(proc.pid, signal.SIGKILL)
            proc.wait()
            status = "timeout"
        wall = time.monotonic() - start
        for t in readers:
            t.join()
        kb = times.read().split()
    peak = int(kb[-1]) / 1024.0 if kb and kb[-1].isdigit() else None
    check = marks["answer"] - marks["mark"] if "answer" in marks else None
    return Run(None if status == "timeout" else wall, peak, "".join(out),
               "".join(err), status, check)


def rss_kb(pid):
    with open(f"/proc/{pid}/status", encoding="utf-8") as fh:
        for line in fh:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return -1


class Session:
    """A solver reading commands from a pipe; `sync` waits until it has
    answered everything sent so far."""

    def __init__(self, cmd):
        self.proc = subprocess.Popen(cmd, stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL, text=True,
                                     bufsize=1)
        self.lines = []
        self.cond = threading.Condition()
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        for line in self.proc.stdout:
            with self.cond:
                self.lines.append(line.strip())
                self.cond.notify_all()
        with self.cond:
            self.lines.append(None)
            self.cond.notify_all()

    def send(self, text):
        self.proc.stdin.write(text)
        self.proc.stdin.flush()

    def sync(self, mark):
        self.send(f'(echo "{mark}")\n')
        with self.cond:
            while not any(l is None or mark in l for l in self.lines):
                self.cond.wait()
            if self.lines and self.lines[-1] is None:
                raise RuntimeError("solver ended early")
        return rss_kb(self.proc.pid)

    def close(self):
        self.send("(exit)\n")
        self.proc.stdin.close()
        self.proc.wait()


def rounds(program, path, timeout):
    """SAT rounds of the engine and lemmas sent, from the log at level 1:
    every round starts by processing the pending lemmas."""
    run = measure([program, "-l", "1", path], timeout)
    counts = [int(m.group(1)) for m in
              re.finditer(r"Processing (\d+) lemmas", run.out)]
    if run.wall is None or not counts:
        return None, None
    return len(counts), sum(counts)


def fmt(x, unit=""):
    return "-" if x is None else ("%.2f%s" % (x, unit))


def ratio(a, b):
    """a / b, None where either is missing or b is 0."""
    return a / b if a is not None and b else None


if __name__ == "__main__":
    ap = argparse.ArgumentParser(
        usage="measure.py (a module of the benchmarks under bench/)",
        description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.parse_args()
    ap.print_usage(sys.stderr)
    sys.exit(2)

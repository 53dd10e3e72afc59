"""Runs one solver process with a wall-clock limit."""

import subprocess


def run(cmd, stdin=None, timeout=10):
    """The completed process, or None when it ran past `timeout` seconds.
    `stdin` is the script text; None leaves the input closed (a file named
    in `cmd`)."""
    try:
        return subprocess.run(cmd, input=stdin, capture_output=True,
                              text=True, timeout=timeout,
                              stdin=subprocess.DEVNULL if stdin is None
                              else None)
    except subprocess.TimeoutExpired:
        return None


def fault(p):
    """The text of a crash, a sanitizer report or a failed self-check in a
    run of ours, or None."""
    if p is None:
        return None
    text = p.stdout + p.stderr
    if p.returncode < 0:
        return "crash (signal %d): %s" % (-p.returncode, text.strip()[-400:])
    for mark in SELF_CHECK_FAILED + ("runtime error", "Sanitizer"):
        if mark in text:
            return "%s: %s" % (mark, text.strip()[-400:])
    return None


# A self-check that failed prints a warning with one of these and goes on.
SELF_CHECK_FAILED = ("check failed",)

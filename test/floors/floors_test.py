#!/usr/bin/env python3
"""The floors of the sources under src/ and include/: every quoted include
goes to a file on the same floor or a lower one, and a floor that stands on
named floors only reaches those. An include that crosses otherwise is one of
the seams listed below, each with its reason. Fails on such an include that
no seam explains, on a seam that no include uses any more, and on a file
that no floor holds.

    floors_test.py SOURCE_DIR

The floors follow the layering of the subsystems: the C and Java interfaces
call the public interface and the parser; the parser calls the public
interface and the utilities; the public interface drives the solving
context, which runs preprocessing and the engine; the engine drives the
theory solvers over the solver base; the bit-vector solver stands on the
SAT solver, the graphs and local search; all of them on the rewriter, which
the environment owns, and on terms, values and utilities.
"""
import os
import re
import sys
import tempfile

# Bottom to top: name, the paths it holds (a folder ends in "/"; the longest
# match places a file), and the floors it stands on when not all lower ones.
FLOORS = [
    ("utilities", ["util/"], None),
    ("values and options", ["bv/", "option/"], None),
    ("terms, environment, backtracking and printer",
     ["type/", "fp/", "node/", "backtrack/", "printer/", "env/"], None),
    ("rewriter", ["rewrite/"], None),
    ("SAT solver, graphs and local search", ["sat/", "bitblast/", "ls/"],
     None),
    ("theory solver base",
     ["solver/solver.h", "solver/solver.cpp", "solver/solver_state.h",
      "solver/solver_state.cpp", "solver/unsupported.h",
      "solver/compute_value_exception.h"], None),
    ("theory solvers",
     ["solver/bv/", "solver/fp/", "solver/abstract/", "solver/array/",
      "solver/fun/", "solver/quant/"], None),
    ("preprocessing", ["preprocess/"], None),
    ("engine and solving context", ["solver/", "check/"], None),
    ("public interface", ["api/cpp/", "vorlanix/"], None),
    ("parser", ["parser/"], ["public interface", "utilities"]),
    ("C and Java interfaces", ["api/c/", "api/java/", "vorlanix/c/"],
     ["public interface", "parser"]),
]

# Includes that cross the floors: the including path (a folder ends in "/"),
# the included file, and why.
SEAMS = [
    ("env/env.cpp", "rewrite/rewriter.h",
     "the environment owns the rewriter and builds it"),
    ("solver/solver_state.cpp", "solver/solver_engine.h",
     "the facade of the theory solvers forwards to the engine behind it"),
    ("preprocess/preprocessor.cpp", "solver/solving_context.h",
     "the preprocessor reads the assertions and levels of its context"),
    ("solver/quant/", "solver/solving_context.h",
     "model-based instantiation decides its candidates in a sub-context"),
    ("parser/", "bv/bitvector.h",
     "the width check of sorts and literals against the values' limit"),
]

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCE_SUFFIXES = (".h", ".cpp")


def sources(root):
    """Path (as includes name it) to file, for src/ and include/."""
    found = {}
    for top in ("src", "include"):
        base = os.path.join(root, top)
        for folder, _, files in os.walk(base):
            for name in files:
                if name.endswith(SOURCE_SUFFIXES):
                    path = os.path.join(folder, name)
                    found[os.path.relpath(path, base)] = path
    return found


def floor_of(path, floors):
    """The index of the floor with the longest path that holds `path`."""
    best, best_len = None, -1
    for index, (_, paths, _) in enumerate(floors):
        for p in paths:
            holds = path.startswith(p) if p.endswith("/") else path == p
            if holds and len(p) > best_len:
                best, best_len = index, len(p)
    return best


def allowed(src, dst, floors):
    if src == dst:
        return True
    on = floors[src][2]
    if on is not None:
        return floors[dst][0] in on
    return dst < src


def is_seam(path, target, seam):
    where, what, _ = seam
    holds = path.startswith(where) if where.endswith("/") else path == where
    return holds and target == what


def check(root, floors, seams):
    """Lists of (path, target) that cross unexplained, the seams no include
    uses, and the paths no floor holds."""
    files = sources(root)
    crossing, unplaced, used = [], [], set()
    for path in sorted(files):
        src = floor_of(path, floors)
        if src is None:
            unplaced.append(path)
            continue
        with open(files[path], encoding="utf-8", errors="replace") as f:
            targets = [m.group(1) for m in map(INCLUDE.match, f) if m]
        for target in targets:
            # Generated headers and those of other libraries.
            if target not in files:
                continue
            dst = floor_of(target, floors)
            if dst is None or allowed(src, dst, floors):
                continue
            explained = [s for s in seams if is_seam(path, target, s)]
            if explained:
                used.update(id(s) for s in explained)
            else:
                crossing.append((path, target))
    stale = [s for s in seams if id(s) not in used]
    return crossing, stale, unplaced


def self_test():
    """The check finds what is planted in a small tree."""
    floors = [
        ("low", ["low/"], None),
        ("mid", ["mid/", "top/base.h"], None),
        ("top", ["top/"], None),
        ("side", ["side/"], ["low"]),
    ]
    files = {
        "src/low/a.h": '#include "low/b.h"\n#include <vector>\n',
        "src/low/b.h": '#include "mid/m.h"\n',  # climbs
        "src/mid/m.h": '#include "low/a.h"\n#include "gen.h"\n',
        "src/top/base.h": '#include "mid/m.h"\n',
        "src/top/t.cpp": '#include "top/base.h"\n  #  include "low/a.h"\n',
        "src/side/s.cpp": '#include "low/a.h"\n#include "mid/m.h"\n',
        "src/side/seam.cpp": '#include "mid/m.h"\n',
        "src/stray/x.h": "",
        "include/low/p.h": '#include "top/t.cpp"\n',  # climbs
    }
    seams = [("side/seam.cpp", "mid/m.h", "planted"),
             ("top/", "low/b.h", "never used")]
    with tempfile.TemporaryDirectory() as root:
        for rel, text in files.items():
            path = os.path.join(root, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
        crossing, stale, unplaced = check(root, floors, seams)
    expect = ([("low/b.h", "mid/m.h"), ("low/p.h", "top/t.cpp"),
               ("side/s.cpp", "mid/m.h")], [seams[1]], ["stray/x.h"])
    if (crossing, stale, unplaced) != expect:
        print("self-test: found", (crossing, stale, unplaced))
        print("self-test: expected", expect)
        return False
    return True


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    root = sys.argv[1]
    if not self_test():
        print("1 passed, 1 failed")
        return 1
    crossing, stale, unplaced = check(root, FLOORS, SEAMS)
    for path, target in crossing:
        src, dst = floor_of(path, FLOORS), floor_of(target, FLOORS)
        print(f"{path} includes {target}: from floor '{FLOORS[src][0]}' "
              f"to floor '{FLOORS[dst][0]}', and no seam explains it")
    for where, what, why in stale:
        print(f"seam {where} -> {what} ({why}): no include uses it")
    for path in unplaced:
        print(f"{path}: no floor holds it")
    failed = bool(crossing or stale or unplaced)
    print(f"{1 if failed else 2} passed, {1 if failed else 0} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

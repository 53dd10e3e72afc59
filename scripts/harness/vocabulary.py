"""The operators the generators draw from, one table for the C++ generator
and the Python campaigns: test/fuzz/vocabulary.def, read here as text."""

import os
import re

_PATH = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                     "test", "fuzz", "vocabulary.def")
_ROW = re.compile(r"^VORX_VOCABULARY\((\w+),([^)]*)\)", re.M)


def _read():
    with open(_PATH, encoding="utf-8") as fh:
        text = fh.read()
    return {m.group(1): tuple(re.findall(r'"([^"]*)"', m.group(2)))
            for m in _ROW.finditer(text)}


_GROUPS = _read()
globals().update(_GROUPS)

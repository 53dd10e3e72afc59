"""Reads answers and s-expressions out of a solver's output."""

ANSWERS = ("sat", "unsat", "unknown")
WARNING = "[vorx] warning: "


def answer_lines(out):
    """The sat/unsat/unknown lines of an output, in order."""
    return [l.strip() for l in out.splitlines() if l.strip() in ANSWERS]


def items(text):
    """The top-level words and parenthesised expressions of an output (white
    space folded), warnings left out."""
    text = "\n".join(l for l in text.splitlines()
                     if not l.startswith("[vorx]"))
    out, depth, start, word = [], 0, 0, ""
    for i, c in enumerate(text):
        if depth == 0 and c not in "() \t\r\n":
            word += c
            continue
        if word:
            out.append(word)
            word = ""
        if c == "(":
            if depth == 0:
                start = i
            depth += 1
        elif c == ")":
            depth -= 1
            if depth == 0:
                out.append(" ".join(text[start:i + 1].split()))
    if word:
        out.append(word)
    return out


def warnings(out):
    """The warning texts of an output, one per line."""
    return [l[len(WARNING):] for l in out.splitlines()
            if l.startswith(WARNING)]

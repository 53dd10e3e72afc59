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


def commands(text):
    """The top-level commands of an SMT-LIB script, comments left out (a
    ';' in a string or a quoted symbol is no comment), each as written."""
    out, depth, start, i, n = [], 0, 0, 0, len(text)
    while i < n:
        c = text[i]
        if c == ";":
            i = text.find("\n", i)
            i = n if i < 0 else i
            continue
        if c in "\"|":
            end = text.find(c, i + 1)
            while c == '"' and end >= 0 and text.startswith('""', end):
                end = text.find(c, end + 2)
            i = n if end < 0 else end + 1
            continue
        if c == "(":
            start = i if depth == 0 else start
            depth += 1
        elif c == ")" and depth > 0:
            depth -= 1
            if depth == 0:
                out.append(text[start:i + 1])
        i += 1
    return out


def check_count(text):
    """How many checks a script asks for (an exit ends it)."""
    n = 0
    for c in commands(text):
        head = c[1:].split(None, 1)[0].rstrip(")") if len(c) > 2 else ""
        if head == "exit":
            break
        n += head in ("check-sat", "check-sat-assuming")
    return n

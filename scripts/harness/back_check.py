"""Answers checked back in the peers: the values of a sat check asserted
with the formulas in force there, an unsat core and a set of unsat
assumptions solved again alone.

The probe runs a script again with queries after its checks, each reply
framed by echoed marks, so that a check that answers otherwise in that run
(unknown under a time limit, say) cannot shift the replies of the others.
"""

import re

from . import output, verdict
from .process import run


def probe(cmd, lines, asks, timeout):
    """Runs `lines` (the script's commands, one a line) through `cmd` with
    `asks(k)` (a list of commands, maybe empty) after the k-th check.
    Returns (replies, stopped, p): replies maps each check that was asked
    to (the answer of this run, the reply items); stopped tells that a
    query that did not fit a changed answer ended the run; p is the run
    (None on a timeout)."""
    text, k, asked = [], 0, []
    for line in lines:
        text.append(line)
        if line.startswith(("(check-sat ", "(check-sat)",
                            "(check-sat-assuming")):
            more = asks(k)
            if more:
                text += ['(echo "@A%d")' % k] + more + ['(echo "@B%d")' % k]
                asked.append(k)
            k += 1
    if not asked:
        return {}, False, None
    p = run(cmd, "\n".join(text) + "\n", timeout)
    if p is None:
        return None, False, None
    stopped = p.returncode != 0 and "cannot get " in p.stderr
    out, replies = output.items(p.stdout), {}
    for k in asked:
        try:
            a, b = out.index('"@A%d"' % k), out.index('"@B%d"' % k)
        except ValueError:
            break
        again = [w for w in out[:a] if w in output.ANSWERS]
        replies[k] = (again[-1] if again else None, out[a + 1:b])
        out = out[b + 1:]
    return replies, stopped, p


def query(decls, formulas, logic="ALL", defs=()):
    """A script of one check: the declarations, definitions and formulas."""
    return "(set-logic %s)\n%s\n%s\n%s\n(check-sat)\n" % (
        logic, "\n".join(decls), "\n".join(defs),
        "\n".join("(assert %s)" % f for f in formulas))


def declared_name(command):
    m = re.match(r"\((?:declare|define)-\S+ (\S+)", command)
    return m.group(1) if m else None


def model_query(decls, model, formulas, logic="ALL"):
    """The formulas over a printed model (get-model's reply): its
    definitions replace the declarations of the names it gives."""
    defs = output.items(model.strip()[1:-1])
    given = {declared_name(d) for d in defs}
    rest = [d for d in decls if declared_name(d) not in given]
    return query(rest + defs, formulas, logic)


VALUE = re.compile(r"\(([^\s()]+) (#b[01]+|#x[0-9a-fA-F]+|\(_ bv\d+ \d+\)|true|"
                   r"false)\)")
FP_VALUE = re.compile(r"\((\S+) (\(fp #b[01]+ #b[01]+ #b[01]+\)|\(_ [^()]+\)|"
                      r"RNE|RNA|RTP|RTN|RTZ|roundNearestTiesToEven|"
                      r"roundNearestTiesToAway|roundTowardPositive|"
                      r"roundTowardNegative|roundTowardZero)\)")


def value_equalities(reply, pattern=VALUE):
    """A get-value reply as equalities of each term to its value."""
    return ["(= %s %s)" % m for m in pattern.findall(reply)]


def core_names(reply):
    """The names of a get-unsat-core reply."""
    return reply.strip("()").split()


def reply_items(reply):
    """The items of a parenthesised reply (get-unsat-assumptions)."""
    return output.items(reply.strip()[1:-1])


def in_force(cmds):
    """Per check: the unnamed assertions, the named ones by name and the
    assumptions in force there."""
    frames, checks = [([], {})], []
    for c in cmds:
        head = c[1:].split(" ", 1)[0].rstrip(")")
        if head in ("push", "pop"):
            n = int(c[len(head) + 2:-1] or 1)
            for _ in range(n):
                if head == "push":
                    frames.append(([], {}))
                elif len(frames) > 1:
                    frames.pop()
        elif head == "assert":
            f = c[len("(assert "):-1]
            m = re.match(r"\(! (.*) :named (\S+)\)$", f)
            if m:
                frames[-1][1][m.group(2)] = m.group(1)
            else:
                frames[-1][0].append(f)
        elif head in ("check-sat", "check-sat-assuming"):
            plain = [f for fr in frames for f in fr[0]]
            named = {k: v for fr in frames for k, v in fr[1].items()}
            assumed = output.items(c[len("(check-sat-assuming ("):-2]) \
                if head == "check-sat-assuming" else []
            checks.append((plain, named, assumed))
    return checks


def _replies(cmd, lines, got, timeout):
    """The probe of a script's `lines` (its get- commands left out) with
    the model asked after each sat check and the core and unsat
    assumptions after each unsat one: {check: replies} for the checks
    answered as in `got`, or a problem."""
    at = [c for c in lines if c.startswith("(check-sat")]

    def asks(k):
        answer = got[k] if k < len(got) else ""
        if answer == "sat":
            return ["(get-model)"]
        if answer != "unsat":
            return []
        return ["(get-unsat-core)"] + (["(get-unsat-assumptions)"]
                                       if at[k].startswith("(check-sat-as")
                                       else [])

    replies, _, p = probe(cmd, lines, asks, timeout)
    if replies is None:
        return None, "timeout of the probe"
    kept = {}
    for k, (again, reply) in replies.items():
        if again == got[k]:
            kept[k] = reply
        elif again not in ("unknown", None):
            return None, "check %d: %s, then %s in the probe" % (
                k, got[k], again)
    return kept, None


def check_script(cmd, cmds, got, timeout, tally, asked, peer_cmds=None):
    """Checks the answers `got` of a script (its commands `cmds`, run by
    `cmd`) back in the peers `asked`: each model asserted with the formulas
    in force at its check must not be refuted, nor each unsat core or set
    of unsat assumptions solved alone. `peer_cmds` are the script in the
    peers' syntax, command for command (`cmds` by default). Returns the
    first problem or None; `tally` counts the queries."""
    theirs = [c for c in (peer_cmds or cmds) if not c.startswith("(get-")]
    decls = [c for c in theirs if c.startswith(("(declare-", "(define-"))]
    replies, fault = _replies(
        cmd, [c for c in cmds if not c.startswith("(get-")], got, timeout)
    if fault:
        return fault
    for k, (plain, named, assumed) in enumerate(in_force(theirs)):
        if k not in replies:
            continue
        reply = replies[k]
        if not reply or any(r.startswith("(error") for r in reply):
            return "check %d: probe replied %s" % (k, reply)
        every = plain + list(named.values())
        if got[k] == "sat":
            q = model_query(decls, reply[0], every + assumed)
            tally["models"] += 1
            if verdict.refuted(q, "unsat", timeout, tally, asked):
                return "check %d: %s reject our values %s" % (
                    k, " and ".join(asked), reply[0][:600])
            continue
        picked = core_names(reply[0])
        if any(n not in named for n in picked):
            return "check %d: core names unknown: %s" % (k, reply[0])
        sets = [("core", plain + [named[n] for n in picked] + assumed)]
        if len(reply) > 1:
            sets.append(("unsat assumptions", every + reply_items(reply[1])))
        for what, forms in sets:
            tally["cores"] += 1
            if verdict.refuted(query(decls, forms), "sat", timeout, tally,
                               asked):
                return "check %d: %s find our %s sat" % (
                    k, " and ".join(asked), what)
    return None

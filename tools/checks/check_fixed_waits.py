#!/usr/bin/env python3
"""Checks that no test waits for a fixed time.

A test that sleeps or runs the event loop for a set number of milliseconds is slow when the
time is generous and flaky when it is not. Tests wait for the condition they need instead
(tests/support/wait.h: waitUntil, runQueuedWork, awaitTask, and holdsFor for checks that
nothing happens). tests/support/wait.cpp implements those waits and is exempt.

A wait that cannot be helped goes into fixed_waits_allowed.txt, one per line:
`path: text of the call -- why`. An entry allows the fixed waits on the lines of that file that
contain the text, wherever the lines move; an entry that allows nothing is reported too, so the
list only shrinks. Prints file:line of each fixed wait and exits non-zero when there is one.
"""
import pathlib
import re
import sys

import report

FOLDER = 'tests'
EXEMPT = {'tests/support/wait.cpp'}
ALLOW_LIST = pathlib.Path(__file__).resolve().parent / 'fixed_waits_allowed.txt'
FIXED_WAIT = re.compile(
    r'\b(?:qWait|qSleep|msleep|usleep|sleep|sleep_for|sleep_until)\s*\(')


def fixed_waits(text):
    """The line numbers and lines of the fixed waits in one source text, comments left out."""
    for number, line in enumerate(text.splitlines(), start=1):
        code = line.split('//', 1)[0]
        if FIXED_WAIT.search(code):
            yield number, line.strip()


def read_allowed(text):
    """The (path, call text) pairs of an allow-list text; blank lines and # comments skipped."""
    allowed = []
    for number, line in enumerate(text.splitlines(), start=1):
        line = line.strip()
        if not line or line.startswith('#'):
            continue
        path, separator, rest = line.partition(': ')
        call = rest.split(' -- ', 1)[0].strip()
        if not separator or not call or ' -- ' not in rest:
            raise ValueError(f'line {number}: expected "path: text of the call -- why"')
        allowed.append((path.strip(), call))
    return allowed


def unallowed(found, allowed):
    """The fixed waits in `found` ((path, line number, line) triples) that no entry allows, and
    the entries that allow none of them."""
    used = set()
    refused = []
    for path, number, line in found:
        entry = next((e for e in allowed if e[0] == path and e[1] in line), None)
        if entry is None:
            refused.append((path, number, line))
        else:
            used.add(entry)
    return refused, [entry for entry in allowed if entry not in used]


def found_in(root):
    for relative, text in report.sources(root, (FOLDER,)):
        if relative in EXEMPT:
            continue
        for number, line in fixed_waits(text):
            yield relative, number, line


def violations(root):
    allowed = read_allowed(ALLOW_LIST.read_text(encoding='utf-8'))
    refused, stale = unallowed(list(found_in(root)), allowed)
    for path, number, line in refused:
        yield f'{path}:{number}: a fixed wait; wait for the condition instead: {line}'
    for path, call in stale:
        yield f'{ALLOW_LIST.name}: "{path}: {call}" allows no fixed wait any more'


if __name__ == '__main__':
    sys.exit(report.run(violations, 'fixed wait(s) or stale allowance(s)'))

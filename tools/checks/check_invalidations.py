#!/usr/bin/env python3
"""Checks that pages leave their refreshes to the change notices.

A write's holder announces what it changed, and every build that reads it is rebuilt; a page that
invalidates a holder by hand as well reloads twice, and one that invalidates instead of writing
through the holder misses the readers it does not know. `invalidate(` in src/presentation/
stands only in a retry or refresh handler (the word retry or refresh within the lines just above
it, or on its line) or beside a comment starting "Kept:" that says why the notice does not cover
it. Files not yet mended are listed in invalidations_listed.txt (`path  # why`), a list that
only shrinks. Prints file:line of each and exits non-zero when there is one.
"""
import pathlib
import re
import sys

import report

FOLDER = 'src/presentation'
LISTED = pathlib.Path(__file__).with_name('invalidations_listed.txt')
INVALIDATE = re.compile(r'\binvalidate\(')
REASON = re.compile(r'retry|Retry|refresh|Refresh|Kept:')
# How many lines above an invalidation its handler's name or its reason may stand.
WINDOW = 6


def hand_invalidations(text):
    """The line numbers of the invalidations in one text that no handler or reason covers."""
    lines = text.splitlines()
    for index, line in enumerate(lines):
        if not INVALIDATE.search(line.split('//', 1)[0]):
            continue
        if not REASON.search('\n'.join(lines[max(0, index - WINDOW):index + 1])):
            yield index + 1


def violations(root):
    listed = report.read_listed(LISTED)
    found = {}
    for relative, text in report.sources(root, (FOLDER,)):
        numbers = list(hand_invalidations(text))
        if numbers:
            found[relative] = numbers
    for relative, numbers in found.items():
        if relative not in listed:
            for number in numbers:
                yield (f'{relative}:{number}: a refresh by hand; leave it to the change notice,'
                       ' or say why beside "Kept:"')
    yield from report.stale_entries(LISTED, listed, found)


if __name__ == '__main__':
    sys.exit(report.run(violations, 'refresh(es) by hand'))

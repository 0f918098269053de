#!/usr/bin/env python3
"""Checks that pages leave their refreshes to the change notices.

A write's holder announces what it changed, and every build that reads it is rebuilt; a page that
invalidates a holder by hand as well reloads twice, and one that invalidates instead of writing
through the holder misses the readers it does not know. `invalidate(` in src/presentation/
stands only in a retry or refresh handler (a function or lambda whose signature, the text from the
statement before its brace, names a retry, a refresh or a reload) or beside a comment starting "Kept:" that
says why the notice does not cover it, on its line or just above. A page that has a notifier
read again (`notifier->loadTickets()`, `_scope.notifier(provider)->load()`) refreshes by hand
just as well, and stands under the same rule; asking a paged notifier for its next page
(`loadNextPage`, `loadMore`) reads more, not again. Files not yet mended are listed in invalidations_listed.txt (`path  # why`), a list that
only shrinks. Prints file:line of each and exits non-zero when there is one.
"""
import pathlib
import re
import sys

import report

FOLDER = 'src/presentation'
LISTED = pathlib.Path(__file__).with_name('invalidations_listed.txt')
INVALIDATE = re.compile(
    r'\binvalidate\(|(?:\bnotifier(?:\w*|\([^;]*?\))|\b(?:holder|held)\w*)\s*(?:->|\.)\s*'
    r'load(?!NextPage\b|More\b)\w*\(')
HANDLER = re.compile(r'retry|Retry|refresh|Refresh|reload|Reload')
KEPT = re.compile(r'Kept:')
# How many lines above an invalidation its "Kept:" reason may stand.
WINDOW = 6


def enclosing_signatures(text, offset):
    """The signatures of the blocks around one offset, innermost first: for each brace still open
    there, the text since the statement or brace before it."""
    open_braces = []
    for index in range(offset):
        if text[index] == '{':
            open_braces.append(index)
        elif text[index] == '}' and open_braces:
            open_braces.pop()
    for brace in reversed(open_braces):
        start = max(text.rfind(';', 0, brace), text.rfind('}', 0, brace), text.rfind('{', 0, brace))
        yield text[start + 1:brace]


def in_handler(text, offset):
    return any(HANDLER.search(signature) for signature in enclosing_signatures(text, offset))


def hand_invalidations(text):
    """The line numbers of the invalidations in one text that no handler or reason covers."""
    lines = text.splitlines(keepends=True)
    offset = 0
    for index, line in enumerate(lines):
        line_start = offset
        offset += len(line)
        call = INVALIDATE.search(line.split('//', 1)[0])
        if not call:
            continue
        if KEPT.search(''.join(lines[max(0, index - WINDOW):index + 1])):
            continue
        if not in_handler(text, line_start + call.start()):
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

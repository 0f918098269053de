#!/usr/bin/env python3
"""Checks that a page shows a holder's failure only through a HolderArea.

A failed read shown by hand takes a form of its own: another text for the same failure than the
one a refused write gets (`apiErrorUserMessage`), a retry that asks again for something else, or
content that stays beside the failure. HolderArea (presentation/common/widgets/page/) shows the
failure in the one text, with its retry, in place of the content. Refused in
src/presentation/, outside the generic widgets: a failure view made by hand (`ErrorState`,
`ErrorStateOptions`), and a watched value's failure put into words (`friendlyErrorMessage(x.error())`,
`apiErrorUserMessage(x.error(), ...)`). Pages not yet moved onto a HolderArea are listed in
holder_failures_listed.txt (`path  # why`), a list that only shrinks. Prints file:line of each
and exits non-zero when there is one.
"""
import pathlib
import re
import sys

import report

FOLDER = 'src/presentation'
KIT = 'src/presentation/common/widgets/'
LISTED = pathlib.Path(__file__).with_name('holder_failures_listed.txt')
BY_HAND = re.compile(
    r'\bErrorState(?:Options)?\b'
    r'|\b(?:friendlyErrorMessage|apiErrorUserMessage)\(\s*[\w.>()-]*?(?:\.|->)error\(\)')
COMMENT = re.compile(r'//[^\n]*|/\*.*?\*/', re.DOTALL)


def failures_by_hand(text):
    """The line numbers of one text where a failure is shown by hand."""
    code = COMMENT.sub(lambda match: re.sub(r'[^\n]', ' ', match.group(0)), text)
    for number, line in enumerate(code.splitlines(), start=1):
        if BY_HAND.search(line):
            yield number


def violations(root):
    listed = report.read_listed(LISTED)
    found = {}
    for relative, text in report.sources(root, (FOLDER,)):
        if relative.startswith(KIT):
            continue
        numbers = list(failures_by_hand(text))
        if numbers:
            found[relative] = numbers
    for relative, numbers in found.items():
        if relative not in listed:
            for number in numbers:
                yield (f'{relative}:{number}: a failure shown by hand; show the holder through a'
                       ' HolderArea')
    yield from report.stale_entries(LISTED, listed, found)


if __name__ == '__main__':
    sys.exit(report.run(violations, 'failure(s) shown by hand'))

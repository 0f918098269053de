#!/usr/bin/env python3
"""Checks that screens and widgets lay out on the theme's grid.

A margin or spacing written as a number is a distance of its own: pages drift apart by a pixel
here and two there, and a change of the grid misses it. Margins and spacings of layouts in
src/presentation/ come from the theme's Spacing tokens (platform/ui/theme.h), through
ui::column and ui::row where a layout is built. Refused: a number other than 0 in a call to
setContentsMargins, setSpacing, addSpacing, setHorizontalSpacing or setVerticalSpacing. Files
not yet moved onto the tokens are listed in literal_spacings_listed.txt (`path  # why`), a list
that only shrinks. Prints file:line of each and exits non-zero when there is one.
"""
import pathlib
import re
import sys

import report

FOLDER = 'src/presentation'
LISTED = pathlib.Path(__file__).with_name('literal_spacings_listed.txt')
SPACING_CALL = re.compile(
    r'\b(?:setContentsMargins|setSpacing|addSpacing|setHorizontalSpacing|setVerticalSpacing)'
    r'\(([^;]*?)\);')
# A number standing alone: not a part of a name, nor of a member such as spacing.xs.
NUMBER = re.compile(r'(?<![\w.])[1-9]\d*(?![\w.])')


def literal_spacings(text):
    """The line numbers of the calls in one text that write a distance as a number."""
    for match in SPACING_CALL.finditer(text):
        if NUMBER.search(match.group(1)):
            yield text.count('\n', 0, match.start()) + 1


def violations(root):
    listed = report.read_listed(LISTED)
    found = {}
    for relative, text in report.sources(root, (FOLDER,)):
        numbers = list(literal_spacings(text))
        if numbers:
            found[relative] = numbers
    for relative, numbers in found.items():
        if relative not in listed:
            for number in numbers:
                yield f'{relative}:{number}: a distance written as a number; use a Spacing token'
    yield from report.stale_entries(LISTED, listed, found)


if __name__ == '__main__':
    sys.exit(report.run(violations, 'literal spacing(s)'))

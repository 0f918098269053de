#!/usr/bin/env python3
"""Checks that a holder watching a repository or data source says what it reads.

A build that watches a repository, a data source or the client and declares no `reads(...)` is
rebuilt by no change notice: after a write elsewhere it shows what it read first. So is a holder
whose own method fetches (`loadTickets()` asks its data source and keeps the answer as its
state). A holder whose reads need no notice says why in a comment starting "Kept:". Prints each such holder and exits
non-zero when there is one; holders not yet mended are listed in holder_reads_listed.txt
(`path  # why`), a list that only shrinks.
"""
import pathlib
import sys

import presentation_roles
import report

FOLDER = 'src/presentation'
LISTED = pathlib.Path(__file__).with_name('holder_reads_listed.txt')


def holders_without_reads(root):
    for relative, text in report.sources(root, (FOLDER,)):
        if not presentation_roles.is_holder(relative):
            continue
        reads_data = presentation_roles.build_reads_data(text) \
            or presentation_roles.method_fetches_data(text)
        if reads_data and 'reads(' not in text and 'Kept:' not in text:
            yield relative


def violations(root):
    listed = report.read_listed(LISTED)
    found = set(holders_without_reads(root))
    for relative in sorted(found - set(listed)):
        yield (f'{relative}: reads a repository or data source but declares no reads(...);'
               ' declare them, or say why not beside "Kept:"')
    yield from report.stale_entries(LISTED, listed, found)


if __name__ == '__main__':
    sys.exit(report.run(violations, 'holder(s) reading without reads(...)'))

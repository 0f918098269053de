#!/usr/bin/env python3
"""Checks that screens, dialogs, cards and sheets reach the backend through holders.

A widget that includes a repository, a data source or the API client reads or writes by itself:
its read is refreshed by nothing and its write refreshes nothing, and its failure takes a form of
its own. Only holders (files named *_provider, *_notifier, *_holder, *_manager) of
src/presentation/ include them. A widget not yet moved onto its holder is listed in
page_data_listed.txt (`path  # why`); a listed file that no longer includes one is reported, so
the list only shrinks. Prints each include and exits non-zero when there is one.
"""
import pathlib
import sys

import presentation_roles
import report

FOLDER = 'src/presentation'
LISTED = pathlib.Path(__file__).with_name('page_data_listed.txt')


def data_includes(root):
    """{path: [included header, ...]} for each non-holder presentation file reaching data."""
    found = {}
    for relative, text in report.sources(root, (FOLDER,)):
        if presentation_roles.is_holder(relative):
            continue
        headers = presentation_roles.DATA_INCLUDE.findall(text)
        if headers:
            found[relative] = headers
    return found


def violations(root):
    listed = report.read_listed(LISTED)
    found = data_includes(root)
    for relative, headers in found.items():
        if relative not in listed:
            for header in headers:
                yield f'{relative}: includes {header}; read and write through a holder instead'
    yield from report.stale_entries(LISTED, listed, found)


if __name__ == '__main__':
    sys.exit(report.run(violations, 'widget(s) reaching the backend themselves'))

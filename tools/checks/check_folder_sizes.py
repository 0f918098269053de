#!/usr/bin/env python3
"""Checks that no folder of the sources grows past about forty sources.

A folder of a hundred files sorted by kind holds every page's pieces side by side, and a reader
finds one page's files in three places. A folder is cut into folders of pages, or of parts of a
page, before it passes LIMIT sources (.cpp files) in src/, platform/ and backend/. A folder still
to be cut is listed in folder_sizes_listed.txt (`path  # why`), a list that only shrinks.
Prints each folder above the limit and exits non-zero when there is one.
"""
import pathlib
import sys

import report

FOLDERS = ('src', 'platform', 'backend')
LISTED = pathlib.Path(__file__).with_name('folder_sizes_listed.txt')
LIMIT = 40


def source_counts(root):
    counts = {}
    for path in report.source_paths(root, FOLDERS):
        if path.suffix == '.cpp':
            folder = path.parent.relative_to(root).as_posix()
            counts[folder] = counts.get(folder, 0) + 1
    return counts


def violations(root):
    listed = report.read_listed(LISTED)
    over = {folder: count for folder, count in source_counts(root).items() if count > LIMIT}
    for folder, count in sorted(over.items()):
        if folder not in listed:
            yield f'{folder}: {count} sources, above {LIMIT}; cut it into folders of pages or parts'
    yield from report.stale_entries(LISTED, listed, over)


if __name__ == '__main__':
    sys.exit(report.run(violations, 'folder(s) above the limit'))

#!/usr/bin/env python3
"""Checks that every C++ source of the tree is laid out as .clang-format says.

Runs clang-format in dry-run mode over src/, platform/, backend/, tests/ and bench/ and prints
each file it would change with the first line it would change there. Reformat one with
`clang-format -i FILE`; the whole tree with
`git ls-files '*.h' '*.cpp' | xargs clang-format -i`.
"""
import concurrent.futures
import os
import re
import shutil
import subprocess
import sys

import report

FOLDERS = ('src', 'platform', 'backend', 'tests', 'bench')
BATCH = 40
# clang-format's dry run names each change as "<file>:<line>:<column>: warning: ...".
CHANGE = re.compile(r'^(.+?):(\d+):\d+: (?:warning|error):')


def first_changes(root, batch):
    """The first line clang-format would change in each file of the batch that it would change."""
    result = subprocess.run(['clang-format', '--dry-run', *map(str, batch)], cwd=root,
                            capture_output=True, text=True, check=False)
    first = {}
    for line in result.stderr.splitlines():
        match = CHANGE.match(line)
        if match:
            first.setdefault(match.group(1), int(match.group(2)))
    return first


def violations(root):
    if shutil.which('clang-format') is None:
        yield 'clang-format is not installed (scripts/install-deps installs it)'
        return
    files = list(report.source_paths(root, FOLDERS))
    batches = [files[i:i + BATCH] for i in range(0, len(files), BATCH)]
    changed = {}
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        for first in pool.map(lambda batch: first_changes(root, batch), batches):
            changed.update(first)
    for path in files:
        line = changed.get(str(path))
        if line is not None:
            yield f'{path.relative_to(root).as_posix()}:{line}: not laid out as .clang-format says'


if __name__ == '__main__':
    sys.exit(report.run(violations, 'file(s) off format'))

#!/usr/bin/env python3
"""Checks that no catch-all swallows a failure without a word.

A `catch (...)` whose block holds nothing but whitespace and comments hides every failure that
reaches it. Such a block either logs what it ignores (logIgnoredFailure with a context, in the
application) or does something explicit, such as a return, with a comment saying why ignoring is
right. Looks at src/, platform/ and tests/; prints file:line of each empty catch-all and exits
non-zero when there is one.
"""
import re
import sys

import report

FOLDERS = ('src', 'platform', 'tests')
EMPTY_CATCH_ALL = re.compile(
    r'\bcatch\s*\(\s*\.\.\.\s*\)\s*\{(?:\s|//[^\n]*|/\*.*?\*/)*\}', re.DOTALL)


def empty_catches(text):
    """The line numbers of the empty catch-alls in one source text."""
    for match in EMPTY_CATCH_ALL.finditer(text):
        yield text.count('\n', 0, match.start()) + 1


def violations(root):
    for relative, text in report.sources(root, FOLDERS):
        for line in empty_catches(text):
            yield f'{relative}:{line}: catch (...) swallows the failure without a word'


if __name__ == '__main__':
    sys.exit(report.run(violations, 'empty catch-all(s)'))

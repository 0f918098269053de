#!/usr/bin/env python3
"""Checks that the application reads the time from its own clock, not the machine's.

A date the user sees (a picker's today and its limits, a document's date, a file's name) is the
user's day: the application clock's instant in the zone the user's dates are shown in
(presentation/common/settings/user_clock.h: userNow, userToday; the AppClock under it is the one
a test moves). The machine's clock is in the machine's zone, and a Chicago user on a UTC machine
would get tomorrow's date from six in the evening on.

The clock itself (src/core/utils/time/app_clock.cpp) and the DateTime type's own current-time
functions (src/core/utils/time/date_time.cpp) read the machine's clock and are exempt. A read
that is right where it stands (a log line's stamp, a timer's start, a random seed) goes into
machine_clock_allowed.txt, one per line: `path: text of the call -- why`. An entry allows the
reads on the lines of that file that contain the text; an entry that allows nothing is reported
too, so the list only shrinks. Prints file:line of each read and exits non-zero when there is
one.
"""
import pathlib
import re
import sys

import check_fixed_waits
import report

FOLDER = 'src'
EXEMPT = {'src/core/utils/time/app_clock.cpp', 'src/core/utils/time/date_time.cpp'}
HERE = pathlib.Path(__file__).resolve().parent
ALLOWED = HERE / 'machine_clock_allowed.txt'
MACHINE_CLOCK = re.compile(
    r'\b(?:QDateTime::(?:currentDateTime|currentDateTimeUtc|currentMSecsSinceEpoch'
    r'|currentSecsSinceEpoch)|QDate::currentDate|QTime::currentTime'
    r'|DateTime::(?:currentUtc|currentLocal))\s*\(')


def machine_clock_reads(text):
    """The line numbers and lines that read the machine's clock in one source text, comments
    left out."""
    for number, line in enumerate(text.splitlines(), start=1):
        code = line.split('//', 1)[0]
        if MACHINE_CLOCK.search(code):
            yield number, line.strip()


def found_in(root):
    for relative, text in report.sources(root, (FOLDER,)):
        if relative in EXEMPT:
            continue
        for number, line in machine_clock_reads(text):
            yield relative, number, line


def violations(root):
    allowed = check_fixed_waits.read_allowed(ALLOWED.read_text(encoding='utf-8'))
    refused, stale = check_fixed_waits.unallowed(list(found_in(root)), allowed)
    for path, number, line in refused:
        yield (f'{path}:{number}: reads the machine\'s clock; read userNow/userToday or the '
               f'AppClock instead: {line}')
    for entry in stale:
        yield f'{ALLOWED.name}: "{entry[0]}: {entry[1]}" allows no machine clock read any more'


if __name__ == '__main__':
    sys.exit(report.run(violations, 'machine clock read(s) or stale allowance(s)'))

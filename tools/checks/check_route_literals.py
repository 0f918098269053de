#!/usr/bin/env python3
"""Checks that a page's path is written only in its typed id, in a `*_route_ids.h`.

Collects the paths the `*_route_ids.h` files of src/ declare, then refuses, anywhere else in src/,
a string literal that is one of them, that starts with one followed by `?` or `/`, or that starts
with `/` and whose first segment is the first segment of a declared path: such a text is a
location of the application and is written with `locationOf(routeids::...)` or the id's path.

Backend request paths share their first segments with pages (`/projects/...`), so the folders and
files that build and read them are not looked at, and neither is a literal appended to another text (the tail
of a request path, a file path or an address). The bare `/` is every path's separator. Prints
file:line of each literal and exits non-zero when there is one.
"""
import re
import sys

import report

IDS_SUFFIX = '_route_ids.h'
# Where the requests to the backend and the outside services are written; the screen tracker's
# rows, in services/, also name page families and other clients' pages by their path.
REQUEST_PATH_FOLDERS = ('src/data/', 'src/core/constants/', 'src/core/network/', 'src/core/services/')
# State providers fetch from the backend and never navigate.
REQUEST_PATH_NAMES = ('_provider.cpp', '_notifier.cpp')

TOKEN = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:[^"\\\n]|\\.)*"|\'(?:[^\'\\\n]|\\.)*\'', re.DOTALL)
DECLARED_PATH = re.compile(r'\bRouteId\s+\w+\s*\{\s*u"([^"]*)"')


def literals(text):
    """Each string literal of a source text as (line number, its text, the code before it)."""
    for match in TOKEN.finditer(text):
        token = match.group(0)
        if token.startswith('"'):
            line = text.count('\n', 0, match.start()) + 1
            yield line, token[1:-1], text[max(0, match.start() - 16):match.start()]


def appended(before):
    """Whether the literal is added to a text before it, as in `origin + u"/path"`."""
    return re.sub(r'(u8|u|U|L)$', '', before).rstrip().endswith('+')


def static_prefix(path):
    """The part of a path pattern before its first ":name" segment."""
    return path.split('/:', 1)[0]


def first_segment(path):
    return path.lstrip('/').split('/', 1)[0].split('?', 1)[0]


def declared_paths(root):
    paths = set()
    for path in (root / 'src').rglob('*' + IDS_SUFFIX):
        for match in DECLARED_PATH.finditer(path.read_text(encoding='utf-8')):
            if match.group(1).startswith('/') and match.group(1) != '/':
                paths.add(static_prefix(match.group(1)))
    return paths


def is_location(text, paths, segments):
    if not text.startswith('/') or text == '/':
        return False
    if any(text == path or text.startswith((path + '?', path + '/')) for path in paths):
        return True
    return first_segment(text) in segments


def checked(relative):
    return not (relative.endswith(IDS_SUFFIX) or relative.startswith(REQUEST_PATH_FOLDERS)
                or relative.endswith(REQUEST_PATH_NAMES))


def violations(root):
    paths = declared_paths(root)
    segments = {first_segment(path) for path in paths}
    for relative, text in report.sources(root, ('src',)):
        if not checked(relative):
            continue
        for line, literal, before in literals(text):
            if not appended(before) and is_location(literal, paths, segments):
                yield f'{relative}:{line}: "{literal}" is a route path; use its id'


if __name__ == '__main__':
    sys.exit(report.run(violations, 'route path literal(s)'))

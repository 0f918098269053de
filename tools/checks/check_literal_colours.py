#!/usr/bin/env python3
"""Checks that screens and widgets take their colours from the theme.

A colour written out in src/presentation/ looks right in the theme it was tried in and nowhere
else, and a change of the brand palette misses it. Colours come from the colour scheme of
platform/ui or from the named colours of src/core/theme. Refused, outside comments: a hex colour
text ("#rgb", "#rrggbb", "#aarrggbb") or an rgb()/rgba() or named colour in a string literal,
a QColor built from numbers, and the global colours Qt::white, Qt::black, ... (Qt::transparent
is no colour choice and passes). Prints file:line of each and exits non-zero when there is one.
"""
import re
import sys

import report

FOLDER = 'src/presentation'

# A string or character literal, a comment, or anything else up to the next of those.
TOKEN = re.compile(r'''
      (?P<string>"(?:\\.|[^"\\\n])*")
    | (?P<char>'(?:\\.|[^'\\\n])*')
    | (?P<line_comment>//[^\n]*)
    | (?P<block_comment>/\*.*?\*/)
    | (?P<code>[^"'/]+|/)
''', re.VERBOSE | re.DOTALL)

HEX_TEXT = re.compile(r'#(?:[0-9A-Fa-f]{8}|[0-9A-Fa-f]{6}|[0-9A-Fa-f]{3})(?![0-9A-Za-z_])')
STYLE_FUNCTION = re.compile(r'\brgba?\s*\(')
CSS_NAMED = re.compile(
    r'\b(?:color|background(?:-color)?|border(?:-[a-z]+)*)\s*:[^;"]*?'
    r'\b(?:white|black|red|green|blue|yellow|orange|gray|grey|silver|navy|purple|cyan|magenta)\b')
NUMERIC_QCOLOR = re.compile(
    r'\bQColor(?:\s*::\s*from\w+|\s+\w+)?\s*[({]\s*[-+]?(?:0[xX][0-9A-Fa-f]|\d|\.\d)')
GLOBAL_COLOUR = re.compile(
    r'\bQt\s*::\s*(?:color0|color1|black|white|darkGray|gray|lightGray|red|green|blue|cyan|'
    r'magenta|yellow|darkRed|darkGreen|darkBlue|darkCyan|darkMagenta|darkYellow)\b')


def pieces(text):
    """(kind, line, piece) for each string literal and each stretch of code, comments left out."""
    line = 1
    for match in TOKEN.finditer(text):
        piece = match.group()
        if match.lastgroup in ('string', 'code'):
            yield match.lastgroup, line, piece
        line += piece.count('\n')


def literal_colours(text):
    """(line, what) for each literal colour in one source text, in the order of the lines."""
    return sorted(found_colours(text))


def found_colours(text):
    for kind, line, piece in pieces(text):
        if kind == 'string':
            checks = ((HEX_TEXT, 'hex colour text'), (STYLE_FUNCTION, 'rgb() in a style sheet'),
                      (CSS_NAMED, 'named colour in a style sheet'))
        else:
            checks = ((NUMERIC_QCOLOR, 'QColor from numbers'), (GLOBAL_COLOUR, 'Qt global colour'))
        for pattern, what in checks:
            for match in pattern.finditer(piece):
                yield line + piece.count('\n', 0, match.start()), f'{what} "{match.group()}"'


def violations(root):
    for relative, text in report.sources(root, (FOLDER,)):
        for line, what in literal_colours(text):
            yield f'{relative}:{line}: {what}: take the colour from the theme'


if __name__ == '__main__':
    sys.exit(report.run(violations, 'literal colour(s)'))

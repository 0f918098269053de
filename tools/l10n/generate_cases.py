#!/usr/bin/env python3
"""Writes a table of test cases from the catalogue's data files.

For every message that takes parameters or is a list, the table holds calls of its generated
accessor with chosen arguments and the text each language must give, worked out here from the
template itself: a count is tried at 0, 1, 2 and -1, a choice by text at each of its keys, at the
empty text and at a key it does not know, every other parameter at a marked value. The test
program compares what the accessors answer with these texts, so a fault in the code that the
catalogue generator writes (a branch in the wrong order, a literal cut short, a parameter put in
the wrong place) shows as the message and language that went wrong.
"""
import argparse
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import generate_catalogue as catalogue  # noqa: E402

UNKNOWN_KEY = 'notAKnownKey'
OTHER_COUNT = 2
PLAIN_COUNT = 7


def choices(nodes):
    """The choice nodes of a template, nested ones too."""
    found = []
    for node in nodes:
        if node[0] == 'choice':
            found.append(node)
            for _, body in node[3]:
                found.extend(choices(body))
    return found


def plain_value(name, kind):
    if kind == 'int':
        return PLAIN_COUNT
    return f'<{name}>'


def tried_values(message):
    """Per parameter, the values worth trying: those that pick each branch of a choice on it."""
    kinds = dict(message.params)
    values = {name: [plain_value(name, kind)] for name, kind in message.params}
    for template in message.templates:
        for _, name, how, branches in choices(template):
            if how == 'plural':
                values[name] = [0, 1, OTHER_COUNT, -1]
                continue
            keys = values[name] if values[name] != [plain_value(name, kinds[name])] else []
            for selector, _ in branches:
                key = '' if selector == '=""' else selector
                if selector != 'other' and key not in keys:
                    keys.append(key)
            if UNKNOWN_KEY not in keys:
                keys.append(UNKNOWN_KEY)
            values[name] = keys
    return values


def argument_sets(message):
    """One set with every parameter at its first value, then one more for each other value of
    each parameter, the rest kept at their first: every branch is reached without trying every
    combination."""
    values = tried_values(message)
    names = [name for name, _ in message.params]
    first = {name: values[name][0] for name in names}
    sets = [dict(first)]
    for name in names:
        for value in values[name][1:]:
            sets.append({**first, name: value})
    return sets


def render(nodes, arguments):
    out = []
    for node in nodes:
        if node[0] == 'text':
            out.append(node[1])
        elif node[0] == 'param':
            out.append(str(arguments[node[1]]))
        else:
            _, name, how, branches = node
            value = arguments[name]
            chosen = dict(branches)['other']
            for selector, body in branches[:-1]:
                if how == 'plural':
                    wanted = 1 if selector == 'one' else int(selector[1:])
                    hit = value == wanted
                elif selector == '=""':
                    hit = str(value) == ''
                else:
                    hit = str(value) == selector
                if hit:
                    chosen = body
                    break
            out.append(render(chosen, arguments))
    return ''.join(out)


def cpp_argument(value, kind):
    if kind == 'int':
        return str(value)
    text = catalogue.cpp_literal(str(value)) + '_s'
    return f'QVariant({text})' if kind == 'any' else text


def describe(message, arguments):
    if not arguments:
        return message.key
    shown = ', '.join(f'{name}={arguments[name]!r}' for name, _ in message.params)
    return f'{message.key}({shown})'


def case_rows(message):
    if message.is_list:
        call = f'texts::{message.member}(l).join(u" || "_s)'
        yield describe(message, {}), call, message.texts
        return
    for arguments in argument_sets(message):
        passed = ''.join(', ' + cpp_argument(arguments[name], kind)
                         for name, kind in message.params)
        call = f'texts::{message.member}(l{passed})'
        expected = [render(template, arguments) for template in message.templates]
        yield describe(message, arguments), call, expected


def write_cases(groups):
    """The cases as a constant table of plain rows (a function pointer and texts with their
    lengths), so that no code runs and no cleanup is written per case; the cases' list is made
    from it on first use."""
    tested = [(area, message) for area, messages in groups for message in messages
              if (message.params or message.is_list) and not message.private]
    areas = sorted({area for area, _ in tested})
    lines = ['// Generated by tools/l10n/generate_cases.py from src/l10n/data; do not edit.\n',
             '#include "catalogue_cases.h"\n\n',
             '#include "l10n/app_localizations.h"\n']
    lines.extend(f'#include "l10n/texts/{area}.h"\n' for area in areas)
    lines.append('\n#include <QStringList>\n#include <QStringView>\n#include <QVariant>\n\n'
                 '#include <iterator>\n\n'
                 'using namespace Qt::StringLiterals;\n\nnamespace l10ncases {\n\n'
                 'namespace {\n\n'
                 'using L = AppLocalizations;\n\n'
                 'struct GeneratedCase {\n'
                 '    const char *call;\n'
                 '    QString (*message)(const L &);\n'
                 '    QStringView english;\n'
                 '    QStringView portuguese;\n'
                 '    QStringView spanish;\n'
                 '};\n\n'
                 'constexpr GeneratedCase kGeneratedCases[] {\n')
    for _, message in tested:
        for name, call, expected in case_rows(message):
            texts = ', '.join(catalogue.cpp_text(text) for text in expected)
            lines.append(f'    {{ {catalogue.cpp_literal(name)[1:]}, '
                         f'[](const L &l) {{ return {call}; }}, {texts} }},\n')
    lines.append('};\n\n} // namespace\n\n'
                 'const std::vector<CatalogueCase> &catalogueCases()\n{\n'
                 '    static const std::vector<CatalogueCase> cases = [] {\n'
                 '        std::vector<CatalogueCase> made;\n'
                 '        made.reserve(std::size(kGeneratedCases));\n'
                 '        for (const GeneratedCase &c : kGeneratedCases)\n'
                 '            made.push_back({ c.call, c.message, c.english.toString(),\n'
                 '                c.portuguese.toString(), c.spanish.toString() });\n'
                 '        return made;\n'
                 '    }();\n'
                 '    return cases;\n}\n\n} // namespace l10ncases\n')
    return ''.join(lines)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--output', required=True, type=pathlib.Path, help='the source to write')
    parser.add_argument('data', nargs='+', type=pathlib.Path)
    args = parser.parse_args(argv)
    try:
        groups = catalogue.read_catalogue(sorted(args.data))
    except catalogue.CatalogueError as error:
        print(f'catalogue: {error}', file=sys.stderr)
        return 1
    args.output.parent.mkdir(parents=True, exist_ok=True)
    args.output.write_text(write_cases(groups), encoding='utf-8')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))

#!/usr/bin/env python3
"""Writes the message catalogue's accessors from its data files.

Each data file (src/l10n/data/*.tsv) holds one message a line, the three languages side by side:

    key<TAB>English<TAB>Portuguese<TAB>Spanish
    key(name:int, other:text)<TAB>...

    key[]<TAB>...      (a fixed list of texts, joined by " || " in each language)

Blank lines and lines starting with '#' are skipped. In the texts, \\n, \\t and \\\\ stand for a
line break, a tab and a backslash. A message without parameters is taken literally, braces
included. In a message with parameters, {name} inserts a parameter, and
{name, plural, =0{...} one{...} other{...}} or {name, select, key{...} =""{...} other{...}} choose
a wording by a count (=0 and one are optional) or by a text (=\"\" matches the empty text).
Parameter kinds: int (a count, written as plain digits), text (inserted unchanged) and any
(a value inserted by its text form).

The generator refuses, and so fails the build, when a message lacks a language, when the
languages of a message use different parameters, or when a template does not parse. It writes
one header per data file (l10n/texts/<file name>.h) declaring that file's messages as functions of
namespace texts, a fixed number of sources that share the definitions out by whole data files (so
the catalogue compiles in parallel, and a new data file adds no source) and a summary with the
number of messages per language. A file whose content is unchanged keeps its time stamp, so a new
message recompiles only the files that include its data file's header and the one source that
defines its data file's texts.
"""
import argparse
import pathlib
import re
import sys

KINDS = {'int': 'qint64', 'text': 'const QString &', 'any': 'const QVariant &'}
LANGUAGES = ('English', 'Portuguese', 'Spanish')
CPP_KEYWORDS = {
    'alignas', 'alignof', 'and', 'and_eq', 'asm', 'auto', 'bitand', 'bitor', 'bool', 'break',
    'case', 'catch', 'char', 'class', 'compl', 'concept', 'const', 'consteval', 'constexpr',
    'constinit', 'const_cast', 'continue', 'co_await', 'co_return', 'co_yield', 'decltype',
    'default', 'delete', 'do', 'double', 'dynamic_cast', 'else', 'enum', 'explicit', 'export',
    'extern', 'false', 'float', 'for', 'friend', 'goto', 'if', 'inline', 'int', 'long',
    'mutable', 'namespace', 'new', 'noexcept', 'not', 'not_eq', 'nullptr', 'operator', 'or',
    'or_eq', 'private', 'protected', 'public', 'register', 'reinterpret_cast', 'requires',
    'return', 'short', 'signed', 'sizeof', 'static', 'static_assert', 'static_cast', 'struct',
    'switch', 'template', 'this', 'thread_local', 'throw', 'true', 'try', 'typedef', 'typeid',
    'typename', 'union', 'unsigned', 'using', 'virtual', 'void', 'volatile', 'wchar_t', 'while',
    'xor', 'xor_eq', 'signals', 'slots', 'emit', 'foreach', 'forever'}
# Names of the hand-written frame (src/l10n/app_localizations.h); a message may not take them.
FRAME_NAMES = {
    'of', 'current', 'isSupported', 'canonicalLanguageCode', 'languageCode', 'countryCode',
    'isPortuguese', 'isSpanish', 'isPortugueseOrSpanish', 'isEnglish', 'translateProjectType',
    'catalogueLanguage', 'catalogQuoteSearchSku', 'catalogQuotePasteListHint',
    'formatShortDate', 'notifDueOffset'}
KEY = re.compile(r'^_?[a-z][A-Za-z0-9_]*$')
SIGNATURE = re.compile(r'^(?P<key>[A-Za-z0-9_]+)(?:\((?P<params>[^)]*)\)|(?P<list>\[\]))?$')
LIST_SEPARATOR = ' || '
PARAMETER = re.compile(r'^([a-z][A-Za-z0-9]*):(int|text|any)$')


class CatalogueError(Exception):
    pass


def unescape(text, where):
    out = []
    i = 0
    while i < len(text):
        c = text[i]
        if c == '\\':
            if i + 1 >= len(text) or text[i + 1] not in 'nt\\':
                raise CatalogueError(f'{where}: unknown escape in {text!r}')
            out.append({'n': '\n', 't': '\t', '\\': '\\'}[text[i + 1]])
            i += 2
        else:
            out.append(c)
            i += 1
    return ''.join(out)


# A parsed template is a list of nodes: ('text', s), ('param', name) or
# ('choice', name, kind, [(selector, nodes), ...]).
class TemplateParser:
    def __init__(self, text, where):
        self.text = text
        self.pos = 0
        self.where = where

    def fail(self, why):
        raise CatalogueError(f'{self.where}: {why} at {self.pos} in {self.text!r}')

    def parse(self):
        nodes = self.nodes(top=True)
        if self.pos != len(self.text):
            self.fail('unbalanced "}"')
        return nodes

    def nodes(self, top=False):
        nodes = []
        literal = []
        while self.pos < len(self.text):
            c = self.text[self.pos]
            if c == '}':
                if top:
                    self.fail('unbalanced "}"')
                break
            if c == '{':
                if literal:
                    nodes.append(('text', ''.join(literal)))
                    literal = []
                nodes.append(self.placeholder())
                continue
            literal.append(c)
            self.pos += 1
        if literal:
            nodes.append(('text', ''.join(literal)))
        return nodes

    def placeholder(self):
        self.pos += 1
        match = re.compile(r'\s*([a-z][A-Za-z0-9]*)\s*(\}|,\s*(plural|select)\s*,)').match(
            self.text, self.pos)
        if not match:
            self.fail('bad placeholder')
        self.pos = match.end()
        name = match.group(1)
        if match.group(2) == '}':
            return ('param', name)
        kind = match.group(3)
        branches = []
        while True:
            while self.pos < len(self.text) and self.text[self.pos] == ' ':
                self.pos += 1
            if self.pos < len(self.text) and self.text[self.pos] == '}':
                self.pos += 1
                break
            selector = re.compile(r'(=""|=-?\d+|[A-Za-z0-9_.\-]+)\{').match(self.text, self.pos)
            if not selector:
                self.fail('bad choice branch')
            self.pos = selector.end()
            body = self.nodes()
            if self.pos >= len(self.text):
                self.fail('unterminated choice branch')
            self.pos += 1
            branches.append((selector.group(1), body))
        selectors = [s for s, _ in branches]
        if not selectors or selectors[-1] != 'other' or selectors.count('other') != 1:
            self.fail(f'the choice on "{name}" must end with one "other" branch')
        if len(set(selectors)) != len(selectors):
            self.fail(f'the choice on "{name}" repeats a branch')
        if kind == 'plural' and any(s not in ('=0', 'one', 'other') for s in selectors):
            self.fail('a plural takes only =0, one and other')
        return ('choice', name, kind, branches)


def used_names(nodes):
    names = set()
    for node in nodes:
        if node[0] == 'param':
            names.add(node[1])
        elif node[0] == 'choice':
            names.add(node[1])
            for _, body in node[3]:
                names |= used_names(body)
    return names


class Message:
    def __init__(self, key, params, texts, where, is_list=False):
        self.key = key
        self.params = params            # [(name, kind)]
        self.texts = texts              # [en, pt, es], unescaped
        self.where = where
        self.is_list = is_list          # each text holds items joined by LIST_SEPARATOR
        self.templates = None
        if params:
            self.templates = [TemplateParser(t, f'{where} ({lang})').parse()
                              for t, lang in zip(texts, LANGUAGES)]

    @property
    def member(self):
        return self.key + '_' if self.key in CPP_KEYWORDS else self.key

    @property
    def private(self):
        return self.key.startswith('_')


def parse_line(line, where):
    fields = line.split('\t')
    if len(fields) != 4:
        raise CatalogueError(f'{where}: expected a key and three languages, found '
                             f'{len(fields)} field(s)')
    match = SIGNATURE.match(fields[0].strip())
    if not match or not KEY.match(match.group('key')):
        raise CatalogueError(f'{where}: bad message key {fields[0]!r}')
    key = match.group('key')
    if key in FRAME_NAMES:
        raise CatalogueError(f'{where}: {key} is a name of the catalogue itself')
    params = []
    if match.group('params') is not None:
        for declared in match.group('params').split(','):
            parameter = PARAMETER.match(declared.strip())
            if not parameter:
                raise CatalogueError(f'{where}: bad parameter {declared.strip()!r} of {key}')
            params.append(parameter.groups())
        if not params or len({p for p, _ in params}) != len(params):
            raise CatalogueError(f'{where}: {key} repeats or lacks its parameters')
    texts = []
    for text, language in zip(fields[1:], LANGUAGES):
        if text == '':
            raise CatalogueError(f'{where}: {key} has no {language} text')
        texts.append(unescape(text, where))
    is_list = match.group('list') is not None
    if is_list and len({len(t.split(LIST_SEPARATOR)) for t in texts}) != 1:
        raise CatalogueError(f'{where}: the languages of {key} list different numbers of texts')
    message = Message(key, params, texts, where, is_list)
    if params:
        declared = {p for p, _ in params}
        for template, language in zip(message.templates, LANGUAGES):
            used = used_names(template)
            if used != declared:
                missing = sorted(declared - used)
                unknown = sorted(used - declared)
                raise CatalogueError(
                    f'{where}: the {language} text of {key} differs from its parameters'
                    + (f'; missing {missing}' if missing else '')
                    + (f'; unknown {unknown}' if unknown else ''))
        kinds = dict(params)
        for template in message.templates:
            check_choice_kinds(template, kinds, where, key)
    return message


def check_choice_kinds(nodes, kinds, where, key):
    for node in nodes:
        if node[0] != 'choice':
            continue
        _, name, kind, branches = node
        if kind == 'plural' and kinds[name] != 'int':
            raise CatalogueError(f'{where}: {key} counts by "{name}", which is not an int')
        if kind == 'select' and kinds[name] == 'int':
            raise CatalogueError(f'{where}: {key} selects by "{name}", which is an int')
        for _, body in branches:
            check_choice_kinds(body, kinds, where, key)


def read_catalogue(paths):
    groups = []
    seen = {}
    for path in paths:
        messages = []
        for number, line in enumerate(path.read_text(encoding='utf-8').split('\n'), 1):
            if not line.strip() or line.startswith('#'):
                continue
            where = f'{path.name}:{number}'
            message = parse_line(line, where)
            if message.member in seen:
                raise CatalogueError(f'{where}: {message.key} is already defined at '
                                     f'{seen[message.member]}')
            seen[message.member] = where
            messages.append(message)
        groups.append((path.stem, messages))
    return groups


def cpp_literal(text):
    out = []
    for c in text:
        if c == '\\':
            out.append('\\\\')
        elif c == '"':
            out.append('\\"')
        elif c == '\n':
            out.append('\\n')
        elif c == '\t':
            out.append('\\t')
        elif ord(c) < 0x20:
            out.append(f'\\x{ord(c):02x}')
        else:
            out.append(c)
    return 'u"' + ''.join(out) + '"'


def utf16_length(text):
    return len(text.encode('utf-16-le')) // 2


def cpp_text(text):
    """A literal with its length spelled out, so no template is instantiated per length."""
    return f'{{{cpp_literal(text)}, {utf16_length(text)}}}'


def param_decl(name, kind):
    ctype = KINDS[kind]
    return f'{ctype}{name}' if ctype.endswith('&') else f'{ctype} {name}'


def expression(nodes, kinds):
    """A C++ expression of type QString for a parsed template."""
    parts = []
    for node in nodes:
        if node[0] == 'text':
            parts.append(f'QStringView{cpp_text(node[1])}')
        elif node[0] == 'param':
            kind = kinds[node[1]]
            if kind == 'int':
                parts.append(f'QString::number({node[1]})')
            elif kind == 'any':
                parts.append(f'{node[1]}.toString()')
            else:
                parts.append(node[1])
        else:
            parts.append(choice_expression(node, kinds))
    if not parts:
        return 'QString()'
    if len(parts) == 1 and nodes[0][0] == 'param' and kinds[nodes[0][1]] == 'text':
        return f'QString({parts[0]})'
    return 'catalogue::join({' + ', '.join(parts) + '})'


def choice_expression(node, kinds):
    _, name, kind, branches = node
    result = expression(dict(branches)['other'], kinds)
    for selector, body in reversed(branches[:-1]):
        if kind == 'plural':
            test = f'{name} == {"1" if selector == "one" else selector[1:]}'
        elif selector == '=""':
            test = f'{name}.isEmpty()' if kinds[name] == 'text' else f'{name}.toString().isEmpty()'
        else:
            value = name if kinds[name] == 'text' else f'{name}.toString()'
            test = f'{value} == {cpp_literal(selector)}'
        result = f'({test} ? {expression(body, kinds)} : {result})'
    return result


def declaration(message):
    params = ''.join(', ' + param_decl(n, k) for n, k in message.params)
    result = 'QStringList' if message.is_list else 'QString'
    return f'[[nodiscard]] {result} {message.member}(const AppLocalizations &l10n{params});\n'


def write_header(area, messages):
    """The declarations of one data file's messages."""
    includes = ['QString']
    if any(message.is_list for message in messages):
        includes.append('QStringList')
    if any(kind == 'any' for message in messages for _, kind in message.params):
        includes.append('QVariant')
    lines = [f'// Generated by tools/l10n/generate_catalogue.py from src/l10n/data/{area}.tsv; '
             'do not edit.\n#pragma once\n\n']
    lines.extend(f'#include <{include}>\n' for include in includes)
    lines.append('\nclass AppLocalizations;\n\nnamespace texts {\n\n')
    lines.extend(declaration(message) for message in messages if not message.private)
    private = [declaration(message) for message in messages if message.private]
    if private:
        lines.append("\n// Read only through AppLocalizations' own members.\n")
        lines.extend(private)
    lines.append('\n} // namespace texts\n')
    return ''.join(lines)


def split_units(groups, units):
    """The (area, message) pairs cut into `units` runs, each data file whole in one run: a run
    takes the data files whose middle falls in its share of the catalogue, so a new message
    rewrites one source and only seldom moves a data file to another."""
    total = max(sum(len(messages) for _, messages in groups), 1)
    runs = [[] for _ in range(units)]
    start = 0
    for area, messages in groups:
        unit = min(units * (2 * start + len(messages)) // (2 * total), units - 1)
        runs[unit].extend((area, message) for message in messages)
        start += len(messages)
    return runs


def write_source(run):
    areas = sorted({area for area, _ in run})
    lines = ['// Generated by tools/l10n/generate_catalogue.py from src/l10n/data; do not edit.\n',
             '#include "l10n/app_localizations.h"\n',
             '#include "l10n/catalogue_text.h"\n']
    lines.extend(f'#include "l10n/texts/{area}.h"\n' for area in areas)
    lines.append('\n')
    for _, message in run:
        params = ''.join(', ' + param_decl(n, k) for n, k in message.params)
        signature = f'{message.member}(const AppLocalizations &l10n{params})'
        if message.is_list:
            lists = ['QStringList{' + ', '.join(f'QStringView{cpp_text(item)}.toString()'
                                                for item in text.split(LIST_SEPARATOR)) + '}'
                     for text in message.texts]
            lines.append(f'QStringList texts::{signature}\n{{\n'
                         + '    switch (l10n.catalogueLanguage()) {\n'
                         + f'    case catalogue::Language::Portuguese:\n        return {lists[1]};\n'
                         + f'    case catalogue::Language::Spanish:\n        return {lists[2]};\n'
                         + '    case catalogue::Language::English:\n        break;\n'
                         + f'    }}\n    return {lists[0]};\n}}\n\n')
            continue
        head = f'QString texts::{signature}\n{{\n'
        if not message.params:
            en, pt, es = (cpp_text(t) for t in message.texts)
            lines.append(head + f'    return catalogue::pick(l10n.catalogueLanguage(), {en}, {pt}, '
                         f'{es});\n}}\n\n')
            continue
        kinds = dict(message.params)
        en, pt, es = (expression(t, kinds) for t in message.templates)
        lines.append(head
                     + '    switch (l10n.catalogueLanguage()) {\n'
                     + f'    case catalogue::Language::Portuguese:\n        return {pt};\n'
                     + f'    case catalogue::Language::Spanish:\n        return {es};\n'
                     + '    case catalogue::Language::English:\n        break;\n'
                     + f'    }}\n    return {en};\n}}\n\n')
    return ''.join(lines)


def write_if_changed(path, text):
    if path.exists() and path.read_text(encoding='utf-8') == text:
        return
    path.write_text(text, encoding='utf-8')


def write_headers(folder, groups):
    """One header per data file; the header of a data file that is gone goes too, so no source
    compiles against texts that no longer exist."""
    folder.mkdir(parents=True, exist_ok=True)
    for area, messages in groups:
        write_if_changed(folder / f'{area}.h', write_header(area, messages))
    areas = {area for area, _ in groups}
    for header in folder.glob('*.h'):
        if header.stem not in areas:
            header.unlink()


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--output', required=True, type=pathlib.Path,
                        help='folder that receives l10n/ with the generated files')
    parser.add_argument('--stamp', type=pathlib.Path, help='file touched after every run')
    parser.add_argument('--units', type=int, default=8,
                        help='number of sources the accessors are spread over')
    parser.add_argument('data', nargs='+', type=pathlib.Path)
    args = parser.parse_args(argv)
    try:
        groups = read_catalogue(sorted(args.data))
    except CatalogueError as error:
        print(f'catalogue: {error}', file=sys.stderr)
        return 1
    folder = args.output / 'l10n'
    write_headers(folder / 'texts', groups)
    for unit, run in enumerate(split_units(groups, max(args.units, 1))):
        write_if_changed(folder / f'messages_{unit}.cpp', write_source(run))
    count = sum(len(messages) for _, messages in groups)
    summary = ''.join(f'{language}: {count} messages\n' for language in LANGUAGES)
    write_if_changed(folder / 'catalogue_summary.txt', summary)
    if args.stamp:
        args.stamp.write_text(summary, encoding='utf-8')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))

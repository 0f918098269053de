#!/usr/bin/env python3
"""Checks that no two classes of one library share a qualified name.

Two definitions of one class in one program are undefined behaviour that no compiler reports.
Classes inside an anonymous namespace are private to their file and are not counted. A library is
src/ (the application module), each folder of platform/, backend/, and each folder of tests/.
"""
import collections
import pathlib
import re
import sys

SOURCE_SUFFIXES = {'.h', '.hpp', '.cpp', '.cc'}
TOKEN = re.compile(r'"(?:\\.|[^"\\])*"|\'(?:\\.|[^\'\\])*\'|[A-Za-z_]\w*|::|[{};:<>()=,]')
RAW_STRING = re.compile(r'R"([^(]*)\((?:.|\n)*?\)\1"')
COMMENT = re.compile(r'//[^\n]*|/\*(?:.|\n)*?\*/')
PREPROCESSOR = re.compile(r'^\s*#[^\n]*(?:\\\n[^\n]*)*', re.MULTILINE)


def library_of(relative):
    parts = relative.split('/')
    if parts[0] == 'src':
        return 'src/host' if parts[1] == 'host' else 'src'
    if parts[0] in ('platform', 'tests') and len(parts) > 2:
        return '/'.join(parts[:2])
    return parts[0]


def class_definitions(text):
    """Yields the qualified names of classes defined at namespace scope, skipping anonymous ones."""
    text = RAW_STRING.sub('""', text)
    text = COMMENT.sub(' ', text)
    text = PREPROCESSOR.sub(' ', text)
    tokens = TOKEN.findall(text)
    scopes = []   # one entry per open brace: a namespace name, None (anonymous) or '' (other)
    pending_namespace = None
    i = 0
    while i < len(tokens):
        token = tokens[i]
        if token == 'namespace':
            name = []
            j = i + 1
            while j < len(tokens) and tokens[j] not in ('{', ';', '='):
                if tokens[j] != '::':
                    name.append(tokens[j])
                j += 1
            pending_namespace = '::'.join(name) if name else None
            if j < len(tokens) and tokens[j] == '{':
                scopes.append(('namespace', pending_namespace))
                i = j + 1
                continue
            i = j
            continue
        if token in ('class', 'struct') and all(kind == 'namespace' for kind, _ in scopes):
            if i > 0 and tokens[i - 1] in ('enum', '<', ',', 'friend'):
                i += 1
                continue
            j = i + 1
            while j < len(tokens) and re.fullmatch(r'[A-Z_]+_EXPORT|alignas|final', tokens[j]):
                j += 1
            if j < len(tokens) and re.fullmatch(r'[A-Za-z_]\w*', tokens[j]):
                name = tokens[j]
                k = j + 1
                while k < len(tokens) and tokens[k] not in ('{', ';', '(', '=', ')'):
                    k += 1
                anonymous = any(ns is None for _, ns in scopes)
                if k < len(tokens) and tokens[k] == '{' and not anonymous:
                    yield '::'.join([ns for _, ns in scopes] + [name])
        if token == '{':
            scopes.append(('other', ''))
        elif token == '}' and scopes:
            scopes.pop()
        i += 1


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else '.').resolve()
    seen = collections.defaultdict(list)
    for folder in ('src', 'platform', 'backend', 'tests', 'bench', 'tools'):
        for path in sorted((root / folder).rglob('*')):
            if path.suffix not in SOURCE_SUFFIXES:
                continue
            relative = path.relative_to(root).as_posix()
            text = path.read_text(encoding='utf-8', errors='replace')
            for name in set(class_definitions(text)):
                seen[(library_of(relative), name)].append(relative)
    clashes = {key: files for key, files in seen.items() if len(files) > 1}
    for (library, name), files in sorted(clashes.items()):
        print(f'{library}: class {name} is defined in {", ".join(files)}')
    print(f'{len(clashes)} clashing class name(s)')
    return 1 if clashes else 0


if __name__ == '__main__':
    sys.exit(main())

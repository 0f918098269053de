#!/usr/bin/env python3
"""Counts, on a source tree, how pages read and write: the forms a write and its failure take,
the refreshes written by hand, the widgets and holders that reach the backend themselves, the
literal spacings, and the largest folders. Prints one `name: value` line each, so that two trees
(before and after a change) can be set side by side.

Usage: page_shape.py [ROOT]
"""
import pathlib
import re
import sys

SOURCES = {'.h', '.cpp'}
HOLDER_NAMES = re.compile(r'_(provider|providers|notifier|notifiers|holder|holders|manager)\.(h|cpp)$')
DATA_HEADERS = re.compile(
    r'#include "(data/repositories/|data/datasources/|core/network/api_client\.h)')
CLIENT_USE = re.compile(r'apiClientProvider|ApiClient\s*&|shared_ptr<ApiClient>|->(get|post|put|patch|delete_|del)\(')
WATCHES_DATA = re.compile(r'\b(watch|read)\((\w*(Repository|Datasource|DataSource)\w*Provider|apiClientProvider)\)')
SPACING_CALL = re.compile(
    r'\b(setContentsMargins|setSpacing|addSpacing|setHorizontalSpacing|setVerticalSpacing)\(([^;]*?)\);')
LITERAL_PATH = re.compile(r'u"/[a-z]')


def files(root, folder):
    for path in sorted((root / folder).rglob('*')):
        if path.suffix in SOURCES and path.is_file():
            yield path, path.read_text(encoding='utf-8', errors='replace')


def count_lines(pattern, texts):
    return sum(len(re.findall(pattern, text)) for _, text in texts)


def literal_spacings(texts):
    found = 0
    for _, text in texts:
        for match in SPACING_CALL.finditer(text):
            if re.search(r'(?<![\w.])[1-9]\d*(?![\w.])', match.group(2)):
                found += 1
    return found


def figures(root):
    presentation = list(files(root, 'src/presentation'))
    data = list(files(root, 'src/data'))
    widgets = [(p, t) for p, t in presentation if not HOLDER_NAMES.search(p.name)]
    holders = [(p, t) for p, t in presentation if HOLDER_NAMES.search(p.name)]
    repositories = [(p, t) for p, t in data if '/repositories/' in p.as_posix()]
    yield 'ApiActionResult uses', count_lines(r'\bApiActionResult\b', presentation)
    yield 'Task<bool> methods in presentation', count_lines(r'Task<bool>\s+\w+::\w+\(', presentation)
    yield 'catch blocks in presentation', count_lines(r'catch \(', presentation)
    yield 'files keeping a caught exception_ptr', sum(
        1 for _, t in presentation if re.search(r'catch \(\.\.\.\)[^}]*current_exception', t))
    yield 'invalidate( in presentation', count_lines(r'\binvalidate\(', presentation)
    yield 'files with invalidate(', sum(1 for _, t in presentation if 'invalidate(' in t)
    yield '"Kept:" reasons', count_lines(r'Kept:', presentation)
    yield 'widgets including a repository, data source or client', sum(
        1 for _, t in widgets if DATA_HEADERS.search(t))
    yield 'presentation holders calling the client', sum(
        1 for _, t in holders if 'core/network/api_client.h' in t)
    yield 'repositories calling the client', sum(
        1 for p, t in repositories if p.suffix == '.cpp' and CLIENT_USE.search(t))
    yield 'request paths written as literals in data/', count_lines(LITERAL_PATH, data)
    yield 'builds watching data without reads', sum(
        1 for _, t in holders if WATCHES_DATA.search(t) and 'reads(' not in t
        and 'Kept:' not in t)
    yield 'literal margins and spacings', literal_spacings(presentation)
    for area in ('crm', 'clients', 'projects', 'quotes'):
        texts = list(files(root, f'src/presentation/features/{area}'))
        if texts:
            yield f'lines in features/{area}', sum(t.count('\n') for _, t in texts)
    folders = {}
    for folder in ('src', 'backend'):
        for path, _ in files(root, folder):
            if path.suffix == '.cpp':
                key = path.parent.relative_to(root).as_posix()
                folders[key] = folders.get(key, 0) + 1
    for name, count in sorted(folders.items(), key=lambda item: -item[1])[:8]:
        yield f'sources in {name}', count
    yield 'folders above 40 sources', sum(1 for c in folders.values() if c > 40)


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else '.').resolve()
    for name, value in figures(root):
        print(f'{name}: {value}')


if __name__ == '__main__':
    main()

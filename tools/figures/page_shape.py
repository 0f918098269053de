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

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / 'checks'))
import check_holder_reads  # noqa: E402
import check_invalidations  # noqa: E402
import check_literal_spacings  # noqa: E402
import presentation_roles  # noqa: E402

SOURCES = {'.h', '.cpp'}
CLIENT_USE = re.compile(r'apiClientProvider|ApiClient\s*&|shared_ptr<ApiClient>|->(get|post|put|patch|delete_|del)\(')
LITERAL_PATH = re.compile(r'u"/[a-z]')


# A holder that takes the session's client itself, for more than the backend's address.
CLIENT_CALL = re.compile(r'\b(?:watch|read)\((?:httpClientProvider|apiClientProvider)\)(?!->options\(\))')


def files(root, folder):
    for path in sorted((root / folder).rglob('*')):
        if path.suffix in SOURCES and path.is_file():
            yield path, path.read_text(encoding='utf-8', errors='replace')


def count_lines(pattern, texts):
    return sum(len(re.findall(pattern, text)) for _, text in texts)


def literal_spacings(texts):
    return sum(len(list(check_literal_spacings.literal_spacings(text))) for _, text in texts)


def figures(root):
    presentation = list(files(root, 'src/presentation'))
    data = list(files(root, 'src/data'))
    widgets = [(p, t) for p, t in presentation if not presentation_roles.is_holder(p.name)]
    holders = [(p, t) for p, t in presentation if presentation_roles.is_holder(p.name)]
    repositories = [(p, t) for p, t in data if '/repositories/' in p.as_posix()]
    yield 'ApiActionResult uses', count_lines(r'\bApiActionResult\b', presentation)
    yield 'Task<bool> methods in presentation', count_lines(r'Task<bool>\s+\w+::\w+\(', presentation)
    yield 'catch blocks in presentation', count_lines(r'catch \(', presentation)
    yield 'files keeping a caught exception_ptr', sum(
        1 for _, t in presentation if re.search(r'catch \(\.\.\.\)[^}]*current_exception', t))
    yield 'invalidate( in presentation', count_lines(r'\binvalidate\(', presentation)
    yield 'files with invalidate(', sum(1 for _, t in presentation if 'invalidate(' in t)
    yield 'invalidate( outside a retry, refresh or "Kept:"', sum(
        len(list(check_invalidations.hand_invalidations(t))) for _, t in presentation)
    yield '"Kept:" reasons', count_lines(r'Kept:', presentation)
    yield 'widgets including a repository, data source or client', sum(
        1 for _, t in widgets if presentation_roles.DATA_INCLUDE.search(t))
    yield 'presentation holders calling the client', sum(
        1 for _, t in holders if 'core/network/api_client.h' in t or CLIENT_CALL.search(t))
    yield 'repositories calling the client', sum(
        1 for p, t in repositories if p.suffix == '.cpp' and CLIENT_USE.search(t))
    yield 'request paths written as literals in data/', count_lines(LITERAL_PATH, data)
    yield 'builds watching data without reads', len(list(
        check_holder_reads.holders_without_reads(root)))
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

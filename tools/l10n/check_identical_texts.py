#!/usr/bin/env python3
"""Lists the Portuguese and Spanish texts of the catalogue that are the English text unchanged.

Such a text is either right as it stands (a product name, a loanword the language keeps, an
abbreviation) or a translation that was never made. Each one must be on the reviewed list
(tools/l10n/identical_texts_allowed.txt: one `key<TAB>language<TAB>why` a line, language `pt`
or `es`, `#` comments), or the check fails and names it. An entry whose text is no longer
identical fails too, so the list only holds what is reviewed now.
"""
import argparse
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import generate_catalogue as catalogue  # noqa: E402

ALLOWED = pathlib.Path(__file__).resolve().parent / 'identical_texts_allowed.txt'
WORDS = re.compile('[A-Za-z]{2}')


def identical_texts(groups):
    """(key, language, text) for every translated text equal to its English one."""
    found = []
    for _, messages in groups:
        for message in messages:
            english, portuguese, spanish = message.texts
            if not WORDS.search(english):
                continue
            for language, text in (('pt', portuguese), ('es', spanish)):
                if text == english:
                    found.append((message.key, language, english))
    return found


def read_allowed(path):
    allowed = set()
    for line in path.read_text(encoding='utf-8').split('\n'):
        if not line.strip() or line.startswith('#'):
            continue
        key, language = line.split('\t')[:2]
        allowed.add((key, language))
    return allowed


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--allowed', type=pathlib.Path, default=ALLOWED)
    parser.add_argument('data', nargs='+', type=pathlib.Path)
    args = parser.parse_args(argv)
    found = identical_texts(catalogue.read_catalogue(sorted(args.data)))
    allowed = read_allowed(args.allowed)
    unreviewed = [entry for entry in found if entry[:2] not in allowed]
    stale = sorted(allowed - {entry[:2] for entry in found})
    for key, language, text in unreviewed:
        print(f'{key}\t{language}\t{text!r} is the English text unchanged', file=sys.stderr)
    for key, language in stale:
        print(f'{key}\t{language}\tis on the list but no longer identical', file=sys.stderr)
    print(f'{len(found)} identical texts, {len(unreviewed)} not reviewed, {len(stale)} stale')
    return 1 if unreviewed or stale else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))

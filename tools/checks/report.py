"""What the source-tree checks share: the walk over the C++ sources, and the ending that prints
each violation, then their count, and gives the exit code."""
import pathlib
import sys

SOURCE_SUFFIXES = {'.h', '.hpp', '.cpp', '.cc'}


def source_paths(root, folders):
    """Each C++ source under the given folders of root, in a fixed order."""
    for folder in folders:
        for path in sorted((root / folder).rglob('*')):
            if path.suffix in SOURCE_SUFFIXES and path.is_file():
                yield path


def sources(root, folders):
    """Each C++ source under the given folders of root as its path from root and its text."""
    for path in source_paths(root, folders):
        yield path.relative_to(root).as_posix(), path.read_text(encoding='utf-8', errors='replace')


def run(violations, noun):
    """Runs violations(root) on the folder named on the command line (default: here)."""
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else '.').resolve()
    found = list(violations(root))
    for line in found:
        print(line)
    print(f'{len(found)} {noun}')
    return 1 if found else 0


def read_listed(path):
    """The entries of a list of known exceptions: {entry: line number} for each line
    `entry  # why`; blank lines and lines starting with # are skipped. An entry without its
    reason raises ValueError, so that every exception says why it stands."""
    listed = {}
    for number, line in enumerate(path.read_text(encoding='utf-8').splitlines(), start=1):
        line = line.strip()
        if not line or line.startswith('#'):
            continue
        entry, separator, why = line.partition('  # ')
        if not separator or not why.strip():
            raise ValueError(f'{path.name}:{number}: expected "entry  # why"')
        listed[entry.strip()] = number
    return listed


def stale_entries(path, listed, found):
    """A line for each listed entry that no longer matches anything found, so a list of
    exceptions only shrinks."""
    for entry, number in sorted(listed.items(), key=lambda item: item[1]):
        if entry not in found:
            yield f'{path.name}:{number}: {entry} is no exception any more; remove it from the list'

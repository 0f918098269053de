"""The common ending of a source-tree check: prints each violation, then their count, and
gives the exit code."""
import pathlib
import sys


def run(violations, noun):
    """Runs violations(root) on the folder named on the command line (default: here)."""
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else '.').resolve()
    found = list(violations(root))
    for line in found:
        print(line)
    print(f'{len(found)} {noun}')
    return 1 if found else 0

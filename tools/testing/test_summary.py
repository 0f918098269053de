#!/usr/bin/env python3
"""Counts and names the results of a test run, case by case.

CTest runs each GoogleTest program once per suite; every suite writes its cases to
<results>/<program>/<suite>.xml. This reads CTest's own report (--output-junit) for what it ran,
and a suite's XML for its cases. A suite that ended without its XML (a crash, a time limit)
counts as one failed case under its CTest name; every other CTest test counts as one case.
Prints the failed cases, one a line, and ends with "N passed, N failed".

    test_summary.py <ctest junit file> <results folder>
"""
import pathlib
import sys
import xml.etree.ElementTree as ElementTree


def ctest_results(junit):
    """Yields (name, passed) for every test CTest ran."""
    for case in ElementTree.parse(junit).getroot().iter('testcase'):
        status = case.get('status', '')
        failed = case.find('failure') is not None or case.find('error') is not None
        yield case.get('name'), status in ('run', 'passed', '') and not failed


def suite_cases(xml_path):
    """Yields (Suite.Case, outcome) for every case a suite's XML records."""
    for case in ElementTree.parse(xml_path).getroot().iter('testcase'):
        name = f"{case.get('classname')}.{case.get('name')}"
        if case.find('failure') is not None:
            yield name, 'failed'
        elif case.get('result') == 'skipped' or case.find('skipped') is not None:
            yield name, 'skipped'
        elif case.get('status') == 'notrun':
            continue
        else:
            yield name, 'passed'


def main(junit, results):
    results = pathlib.Path(results)
    counts = {'passed': 0, 'failed': 0, 'skipped': 0}
    failures = []
    for name, passed in ctest_results(junit):
        program, _, suite = name.partition('.')
        xml_path = results / program / (suite.replace('/', '_') + '.xml')
        cases = list(suite_cases(xml_path)) if suite and xml_path.exists() else []
        for case, outcome in cases:
            counts[outcome] += 1
            if outcome == 'failed':
                failures.append(f'{program}: {case}')
        if not passed and not any(outcome == 'failed' for _, outcome in cases):
            counts['failed'] += 1
            failures.append(name)
        elif passed and not cases:
            counts['passed'] += 1
    return report(counts, failures)


def report(counts, failures):
    """Prints the failures, one a line (a failure's own further lines indented below it), and the
    counts of `counts` ('passed', 'failed', 'skipped'); gives the run's exit status."""
    if failures:
        print('Failed:')
        for failure in failures:
            print(f'  {failure}')
    if counts['skipped']:
        print(f"{counts['skipped']} skipped")
    print(f"{counts['passed']} passed, {counts['failed']} failed")
    return 1 if counts['failed'] else 0


if __name__ == '__main__':
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2]))

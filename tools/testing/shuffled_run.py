#!/usr/bin/env python3
"""Runs every GoogleTest program of a build in a shuffled order, to find the cases whose outcome
hangs on the cases run before them.

Each program runs whole in one process, its suites and the cases inside them in the order that
GoogleTest's --gtest_shuffle draws from the seed, so that every suite meets every other suite of
its program before or after it; a suite of tests/suites_alone.txt runs in a process of its own,
as under CTest. The processes run side by side, the programs with the most CTest runs first. The
seed is printed first and last: on the same build the same seed runs every case in the same
order again. Ends with each failed case, the command that runs its process again below it, and
"N passed, N failed". A process that ended without its results (a crash, the time limit) names
the case it was running.

    shuffled_run.py <build folder> [seed] [--jobs N]
"""
import argparse
import collections
import concurrent.futures
import dataclasses
import json
import os
import pathlib
import random
import re
import shlex
import shutil
import signal
import subprocess
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import test_summary  # noqa: E402

_ROOT = pathlib.Path(__file__).resolve().parents[2]
# GoogleTest takes seeds from 1 to 99999: 0 draws one from the clock, and a larger one is
# folded into that range, so the seed printed would not be the one used.
LOWEST_SEED = 1
HIGHEST_SEED = 99999
# What CTest allows one run of eight suites (cmake/targets.cmake); a process gets it for each
# run CTest makes of its suites.
SECONDS_PER_CTEST_RUN = 300
_GTEST_PLACEHOLDERS = ('.NOT_BUILT', '.LISTING_FAILED')


@dataclasses.dataclass
class Program:
    name: str
    path: str
    environment: list
    folder: str
    ctest_runs: int = 0


@dataclasses.dataclass
class Run:
    """One process of a program: `filter` chooses its suites, `label` names its files."""
    program: Program
    filter: str
    label: str

    def arguments(self, seed):
        return [f'--gtest_filter={self.filter}', '--gtest_shuffle', f'--gtest_random_seed={seed}']

    def reproduction(self, seed):
        """The command that runs this process again, from the repository's top."""
        path = os.path.relpath(self.program.path, _ROOT)
        if path.startswith('..'):
            path = self.program.path
        return shlex.join([*self.program.environment, path, *self.arguments(seed)])


def seed_argument(text):
    seed = int(text)
    if not LOWEST_SEED <= seed <= HIGHEST_SEED:
        raise argparse.ArgumentTypeError(f'a seed is from {LOWEST_SEED} to {HIGHEST_SEED}')
    return seed


def parse_arguments(argv):
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    parser.add_argument('build', type=pathlib.Path)
    parser.add_argument('seed', nargs='?', type=seed_argument)
    parser.add_argument('--jobs', type=int, default=os.cpu_count())
    args = parser.parse_args(argv)
    if args.seed is None:
        args.seed = random.SystemRandom().randint(LOWEST_SEED, HIGHEST_SEED)
    return args


def programs_of(ctest_listing):
    """The GoogleTest programs of CTest's listing (ctest --show-only=json-v1), by name, and the
    names of the programs it could not list or did not find built."""
    programs = {}
    missing = []
    for test in ctest_listing['tests']:
        name = test['name']
        if name.endswith(_GTEST_PLACEHOLDERS):
            missing.append(name)
            continue
        command = test.get('command', [])
        if not any(argument.startswith('--gtest_filter=') for argument in command):
            continue
        properties = {p['name']: p['value'] for p in test.get('properties', [])}
        program_name = name.partition('.')[0]
        program = programs.setdefault(program_name, Program(
            program_name, command[0], properties.get('ENVIRONMENT', []),
            properties.get('WORKING_DIRECTORY', os.getcwd())))
        program.ctest_runs += 1
    return programs, missing


def alone_suites(lines):
    """The suites of tests/suites_alone.txt's lines by program."""
    alone = collections.defaultdict(list)
    for line in lines:
        if line.strip() and not line.startswith('#'):
            program, _, suite = line.split()[0].partition('.')
            alone[program].append(suite)
    return alone


def runs_of(program, alone):
    """The processes of a program: all its suites but those that run alone, then each of those."""
    every_other = '*-' + ':'.join(f'{suite}.*' for suite in alone) if alone else '*'
    runs = [Run(program, every_other, 'all')]
    runs += [Run(program, f'{suite}.*', suite.replace('/', '_')) for suite in alone]
    return runs


def planned_runs(programs, alone):
    """Every process to run, the programs with the most CTest runs first: their processes take
    longest, and the shorter ones fill the cores beside them."""
    ordered = sorted(programs.values(), key=lambda p: (-p.ctest_runs, p.name))
    return [run for program in ordered for run in runs_of(program, alone.get(program.name, []))]


def case_running_at_the_end(output):
    """The case a GoogleTest output started last and did not end, or None."""
    running = None
    for line in output.splitlines():
        if line.startswith('[ RUN      ] '):
            running = line[len('[ RUN      ] '):].strip()
        elif re.match(r'\[ +(OK|FAILED|SKIPPED) +\] ', line):
            running = None
    return running


def outcomes(run, returncode, output, xml_path):
    """Yields (case, outcome) for a finished process: its cases from its results, and one failed
    entry for a process that failed without naming a failed case."""
    cases = list(test_summary.suite_cases(xml_path)) if xml_path.exists() else []
    yield from cases
    if returncode == 0 and xml_path.exists():
        return
    if any(outcome == 'failed' for _, outcome in cases):
        return
    ended = 'over its time limit' if returncode is None else f'exit status {returncode}'
    case = None if xml_path.exists() else case_running_at_the_end(output)
    yield (f'{case} (the process ended: {ended})' if case
           else f'{run.filter} (the process ended: {ended})'), 'failed'


def execute(run, seed, results):
    """Runs one process; gives its exit status (None past its time limit), output and results."""
    folder = results / run.program.name
    folder.mkdir(parents=True, exist_ok=True)
    xml_path = folder / f'{run.label}.xml'
    command = [run.program.path, *run.arguments(seed), f'--gtest_output=xml:{xml_path}']
    environment = dict(os.environ)
    environment.update(item.split('=', 1) for item in run.program.environment)
    process = subprocess.Popen(command, cwd=run.program.folder, env=environment,
                               stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                               stdin=subprocess.DEVNULL, start_new_session=True)
    try:
        output, _ = process.communicate(timeout=SECONDS_PER_CTEST_RUN
                                        * max(1, run.program.ctest_runs))
        returncode = process.returncode
    except subprocess.TimeoutExpired:
        # The stand-in servers a test started belong to its session and end with it.
        os.killpg(process.pid, signal.SIGKILL)
        output, _ = process.communicate()
        returncode = None
    output = output.decode(errors='replace')
    (folder / f'{run.label}.log').write_text(output, encoding='utf-8')
    return returncode, output, xml_path


def main(argv):
    args = parse_arguments(argv)
    build = args.build.resolve()
    listing = subprocess.run(['ctest', '--show-only=json-v1'], cwd=build, capture_output=True,
                             text=True, check=True)
    programs, missing = programs_of(json.loads(listing.stdout))
    alone = alone_suites((_ROOT / 'tests' / 'suites_alone.txt').read_text().splitlines())
    runs = planned_runs(programs, alone)
    # Each seed keeps its own results, so that a second seed run after it leaves its logs.
    results = build / 'shuffled-results' / f'seed-{args.seed}'
    shutil.rmtree(results, ignore_errors=True)
    print(f'Seed {args.seed}: {len(runs)} processes, {args.jobs} at a time', flush=True)

    counts = {'passed': 0, 'failed': 0, 'skipped': 0}
    failures = [f'{name} (not built, or its tests could not be listed)' for name in missing]
    counts['failed'] += len(missing)
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        started = {pool.submit(execute, run, args.seed, results): run for run in runs}
        for done, future in enumerate(concurrent.futures.as_completed(started), 1):
            run = started[future]
            returncode, output, xml_path = future.result()
            failed_before = counts['failed']
            for case, outcome in outcomes(run, returncode, output, xml_path):
                counts[outcome] += 1
                if outcome == 'failed':
                    failures.append(f'{run.program.name}: {case}\n'
                                    f'      {run.reproduction(args.seed)}')
            verdict = 'failed' if counts['failed'] > failed_before else 'passed'
            print(f'[{done}/{len(runs)}] {run.program.name} {run.label} {verdict}'
                  + (f': {xml_path.with_suffix(".log")}' if verdict == 'failed' else ''),
                  flush=True)
    print(f'Seed {args.seed}')
    return test_summary.report(counts, failures)


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))

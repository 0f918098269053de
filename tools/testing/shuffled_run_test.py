"""Checks that the shuffled run makes the processes CTest would, less its grouping, that its seed
reproduces a run, and that a process which ended without its results is named as failed."""
import argparse
import pathlib
import shlex
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import shuffled_run  # noqa: E402


def ctest_test(name, command, environment=None):
    properties = [{'name': 'WORKING_DIRECTORY', 'value': '/b/tests'}]
    if environment:
        properties.append({'name': 'ENVIRONMENT', 'value': environment})
    return {'name': name, 'command': command, 'properties': properties}


LISTING = {'tests': [
    ctest_test('core_tests.A..H', ['/b/core_tests', '--gtest_filter=A.*:H.*', '--gtest_output=x']),
    ctest_test('core_tests.I', ['/b/core_tests', '--gtest_filter=I.*', '--gtest_output=x']),
    ctest_test('sanitize_tests.J', ['/b/sanitize_tests', '--gtest_filter=J.*'],
               ['ASAN_OPTIONS=detect_leaks=1']),
    ctest_test('SourceTree.layers', ['python3', 'check_layers.py']),
    ctest_test('layout_tests.NOT_BUILT', ['/b/layout_tests']),
]}


class Plan(unittest.TestCase):
    def test_programs_are_the_googletest_ones_with_their_environment(self):
        programs, missing = shuffled_run.programs_of(LISTING)
        self.assertEqual(sorted(programs), ['core_tests', 'sanitize_tests'])
        self.assertEqual(programs['core_tests'].ctest_runs, 2)
        self.assertEqual(programs['sanitize_tests'].environment, ['ASAN_OPTIONS=detect_leaks=1'])
        self.assertEqual(missing, ['layout_tests.NOT_BUILT'])

    def test_a_suite_that_runs_alone_has_a_process_of_its_own_and_no_other(self):
        alone = shuffled_run.alone_suites([
            '# why they run alone',
            'core_tests.Lists/Corner  a reason. with dots',
            'core_tests.Wrapped  another',
            'other_tests.Else  not this program',
        ])
        programs, _ = shuffled_run.programs_of(LISTING)
        runs = shuffled_run.planned_runs(programs, alone)
        self.assertEqual([(r.program.name, r.filter, r.label) for r in runs], [
            ('core_tests', '*-Lists/Corner.*:Wrapped.*', 'all'),
            ('core_tests', 'Lists/Corner.*', 'Lists_Corner'),
            ('core_tests', 'Wrapped.*', 'Wrapped'),
            ('sanitize_tests', '*', 'all'),
        ])

    def test_the_seed_printed_is_the_one_googletest_uses(self):
        # GoogleTest draws a seed of 0 from the clock and folds one above 99999 into its range.
        for refused in ('0', '100000', '-3'):
            with self.subTest(seed=refused):
                with self.assertRaises(argparse.ArgumentTypeError):
                    shuffled_run.seed_argument(refused)
        drawn = shuffled_run.parse_arguments(['build']).seed
        self.assertTrue(shuffled_run.LOWEST_SEED <= drawn <= shuffled_run.HIGHEST_SEED)

    def test_the_reproduction_runs_the_same_process_again_from_a_shell(self):
        programs, _ = shuffled_run.programs_of(LISTING)
        run = shuffled_run.runs_of(programs['sanitize_tests'], ['Lists/Corner'])[0]
        self.assertEqual(shlex.split(run.reproduction(4711)), [
            'ASAN_OPTIONS=detect_leaks=1', '/b/sanitize_tests', '--gtest_filter=*-Lists/Corner.*',
            '--gtest_shuffle', '--gtest_random_seed=4711'])


class Outcomes(unittest.TestCase):
    RUN = shuffled_run.Run(shuffled_run.Program('core_tests', '/b/core_tests', [], '/b'), '*', 'all')
    XML = ('<testsuites><testsuite name="A">'
           '<testcase name="a" classname="A" status="run" result="completed"/>'
           '</testsuite></testsuites>')

    def outcomes(self, returncode, output, xml=None):
        with tempfile.TemporaryDirectory() as folder:
            path = pathlib.Path(folder) / 'all.xml'
            if xml is not None:
                path.write_text(xml)
            return list(shuffled_run.outcomes(self.RUN, returncode, output, path))

    def test_a_passing_process_gives_its_cases(self):
        self.assertEqual(self.outcomes(0, '', self.XML), [('A.a', 'passed')])

    def test_a_process_that_ended_without_results_names_the_case_it_ran(self):
        output = ('[ RUN      ] A.a\n[       OK ] A.a (1 ms)\n[ RUN      ] B.b\n'
                  'Segmentation fault\n')
        self.assertEqual(self.outcomes(-11, output),
                         [('B.b (the process ended: exit status -11)', 'failed')])
        self.assertEqual(self.outcomes(None, '[ RUN      ] A.a\n'),
                         [('A.a (the process ended: over its time limit)', 'failed')])

    def test_a_failed_exit_whose_results_name_no_failure_still_fails(self):
        self.assertEqual(self.outcomes(1, '', self.XML),
                         [('A.a', 'passed'), ('* (the process ended: exit status 1)', 'failed')])


if __name__ == '__main__':
    unittest.main()

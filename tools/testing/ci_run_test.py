"""Runs .ci/run over stand-in scripts: which passes it runs, which it skips and says so, and how
it ends."""
import os
import pathlib
import shutil
import stat
import subprocess
import tempfile
import unittest

_ROOT = pathlib.Path(__file__).resolve().parents[2]
_SCRIPTS = ('install-deps', 'build', 'windows-sources', 'build-benches', 'test', 'gcc-sanitize',
            'api-fuzz')


def write_program(path, body):
    path.write_text('#!/usr/bin/env bash\n' + body + '\n', encoding='utf-8')
    path.chmod(path.stat().st_mode | stat.S_IXUSR)


class CiRun(unittest.TestCase):
    def setUp(self):
        self.tree = pathlib.Path(tempfile.mkdtemp(prefix='ci-run-test-'))
        self.addCleanup(shutil.rmtree, self.tree)
        (self.tree / '.ci').mkdir()
        shutil.copy(_ROOT / '.ci' / 'run', self.tree / '.ci' / 'run')
        (self.tree / 'scripts').mkdir()
        self.ran = self.tree / 'ran.txt'
        self.bin = self.tree / 'bin'
        self.bin.mkdir()

    def scripts(self, failing=()):
        """Stand-ins for the scripts .ci/run calls: each notes its name and build type."""
        for name in _SCRIPTS:
            code = 1 if name in failing else 0
            write_program(self.tree / 'scripts' / name,
                          f'echo "{name} ${{TORVANEL_BUILD_TYPE:-Debug}} ${{TORVANEL_TESTS:-all}}" '
                          f'>> "{self.ran}"\n'
                          f'exit {code}')

    def run_ci(self, cores, budget, all_passes=False):
        write_program(self.bin / 'nproc', f'echo {cores}')
        env = dict(os.environ, PATH=f'{self.bin}:{os.environ["PATH"]}',
                   TORVANEL_CI_BUDGET=str(budget))
        env.pop('TORVANEL_BUILD_TYPE', None)
        env.pop('TORVANEL_TESTS', None)
        env.pop('TORVANEL_CI_ALL_PASSES', None)
        if all_passes:
            env['TORVANEL_CI_ALL_PASSES'] = '1'
        result = subprocess.run(['bash', str(self.tree / '.ci' / 'run')], env=env,
                                stdin=subprocess.DEVNULL, capture_output=True, text=True)
        ran = self.ran.read_text(encoding='utf-8').splitlines() if self.ran.exists() else []
        return result, ran

    def test_passes_that_fit_run_in_order_and_each_step_reports_its_cost(self):
        every_pass = ['install-deps Debug all', 'build Debug all', 'windows-sources Debug all',
                      'build-benches Debug all', 'test Debug all',
                      'build Release optimised', 'test Release optimised', 'gcc-sanitize Debug all',
                      'api-fuzz Debug all']
        for cores, budget, all_passes in ((2, 5100, False), (8, 0, False), (2, 0, True)):
            with self.subTest(cores=cores, budget=budget, all_passes=all_passes):
                self.ran.unlink(missing_ok=True)
                self.scripts()
                result, ran = self.run_ci(cores, budget, all_passes)
                self.assertEqual(result.returncode, 0, result.stdout)
                self.assertEqual(ran, every_pass)
                self.assertRegex(result.stdout,
                                 r'\nci: optimised-suite passed in \d+ s wall, \d+ s CPU\n')
                self.assertNotIn('skipped', result.stdout)

    def test_a_pass_past_the_budget_is_skipped_named_again_at_the_end_and_fails_the_run(self):
        self.scripts()
        result, ran = self.run_ci(cores=2, budget=0)
        self.assertEqual(result.returncode, 1, result.stdout)
        self.assertEqual(ran, ['install-deps Debug all', 'build Debug all',
                               'windows-sources Debug all', 'build-benches Debug all',
                               'test Debug all'])
        skipped = [line for line in result.stdout.splitlines() if line.startswith('ci: skipped')]
        self.assertEqual([line.split(':')[1] for line in skipped],
                         [' skipped optimised', ' skipped gcc-sanitize', ' skipped api-fuzz'])
        self.assertIn('of the 0 s budget are left', skipped[0])
        last = result.stdout.splitlines()[-5:]
        self.assertEqual(last[0], 'ci: 3 pass(es) skipped for time, each a failure of this run:')
        self.assertEqual(last[1:4], ['ci:   ' + line.removeprefix('ci: skipped ')
                                     for line in skipped])
        self.assertRegex(last[4], r'^ci: failed in \d+ s$')

    def test_a_failed_build_runs_no_suite_and_fails_the_run_while_later_passes_run(self):
        self.scripts(failing=('build',))
        result, ran = self.run_ci(cores=2, budget=5100)
        self.assertEqual(result.returncode, 1)
        self.assertEqual(ran, ['install-deps Debug all', 'build Debug all',
                               'build Release optimised', 'gcc-sanitize Debug all',
                               'api-fuzz Debug all'])
        self.assertIn('ci: debug-build failed', result.stdout)
        self.assertRegex(result.stdout, r'\nci: failed in \d+ s\n$')

    def test_a_failed_check_fails_the_run_and_the_debug_suite_still_runs(self):
        for failing in ('gcc-sanitize', 'windows-sources', 'build-benches'):
            with self.subTest(failing=failing):
                self.ran.unlink(missing_ok=True)
                self.scripts(failing=(failing,))
                result, ran = self.run_ci(cores=2, budget=5100)
                self.assertEqual(result.returncode, 1)
                step = 'benches' if failing == 'build-benches' else failing
                self.assertIn(f'ci: {step} failed', result.stdout)
                self.assertIn('test Debug all', ran)


if __name__ == '__main__':
    unittest.main()

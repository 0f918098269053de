"""Checks that the build's cost report refuses a translation unit dearer than its limit."""
import importlib.machinery
import importlib.util
import pathlib
import unittest

_PATH = pathlib.Path(__file__).resolve().parents[1] / 'build_cost'
_LOADER = importlib.machinery.SourceFileLoader('build_cost', str(_PATH))
_SPEC = importlib.util.spec_from_loader('build_cost', _LOADER)
build_cost = importlib.util.module_from_spec(_SPEC)
_LOADER.exec_module(build_cost)


def unit(name, cpu):
    return {'kind': 'compile', 'cpu': cpu, 'wall': cpu, 'memory_mb': 500.0, 'output': name}


class OverLimit(unittest.TestCase):
    def test_the_default_limit_is_a_minute(self):
        self.assertEqual(build_cost.parse_arguments([]).tu_limit, 60.0)

    def test_units_over_the_limit_are_named_dearest_first(self):
        units = [unit('a.o', 59.9), unit('b.o', 60.5), unit('c.o', 125.6), unit('d.o', 60.0)]
        over = build_cost.over_limit(units, 60.0)
        self.assertEqual([u['output'] for u in over], ['c.o', 'b.o'])

    def test_a_unit_at_the_limit_passes(self):
        self.assertEqual(build_cost.over_limit([unit('a.o', 60.0)], 60.0), [])

    def test_the_limit_is_a_setting(self):
        args = build_cost.parse_arguments(['--tu-limit', '30'])
        self.assertEqual(build_cost.over_limit([unit('a.o', 45.0)], args.tu_limit)[0]['output'],
                         'a.o')


class KeepGoing(unittest.TestCase):
    def test_the_build_stops_at_the_first_failure_unless_asked(self):
        for argv, tail in (([], ['--parallel', '2']),
                           (['--keep-going'], ['--parallel', '2', '--', '-k', '0'])):
            with self.subTest(argv=argv):
                args = build_cost.parse_arguments(['--jobs', '2', *argv])
                self.assertEqual(build_cost.build_command('b', args)[3:], tail)


class Linker(unittest.TestCase):
    def test_the_last_linker_named_is_the_one_used(self):
        # A program that asks for GNU ld after the tree's mold is linked by GNU ld, which has no
        # --no-fork to be handed.
        for command, linker in ((['c++', '-fuse-ld=mold', '-o', 'a'], 'mold'),
                                (['c++', '-fuse-ld=mold', '-fuse-ld=bfd', '-o', 'a'], 'bfd'),
                                (['c++', '-o', 'a'], None)):
            with self.subTest(command=command):
                self.assertEqual(build_cost.linker_of(command), linker)


class CiReport(unittest.TestCase):
    def test_steps_and_skipped_passes_are_read_among_the_run_s_output(self):
        log = ['[12/400] Building CXX object a.o\n',
               'ci: debug-build passed in 1307 s wall, 2480 s CPU\n',
               'ci: debug-suite failed in 455 s wall, 889 s CPU\n',
               '100% tests passed, 0 tests failed out of 5\n',
               'ci: skipped release: it would take about 900 s on this machine, and 600 s of '
               'the 5100 s budget are left\n',
               'ci: passed in 1800 s\n']
        steps, skipped = build_cost.ci_report(log)
        self.assertEqual(steps, [('debug-build', 'passed', 1307, 2480),
                                 ('debug-suite', 'failed', 455, 889)])
        self.assertEqual(skipped, [('release', 'it would take about 900 s on this machine, and '
                                               '600 s of the 5100 s budget are left')])

    def test_the_run_has_ci_s_environment_with_the_cache_off(self):
        for all_passes, expected in ((False, None), (True, '1')):
            with self.subTest(all_passes=all_passes):
                env = build_cost.ci_environment(all_passes)
                self.assertEqual((env['CI'], env['CCACHE_DISABLE']), ('true', '1'))
                self.assertEqual(env.get('TORVANEL_CI_ALL_PASSES'), expected)


if __name__ == '__main__':
    unittest.main()

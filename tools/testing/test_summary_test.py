"""Checks that the test summary counts cases and never reports a lost suite as passed."""
import contextlib
import io
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import test_summary  # noqa: E402

JUNIT = """<testsuite>{}</testsuite>"""
SUITE_XML = """<testsuites><testsuite name="{suite}">{}</testsuite></testsuites>"""


def ctest_case(name, status):
    failure = '<failure message="failed"/>' if status == 'fail' else ''
    return f'<testcase name="{name}" status="{status}">{failure}</testcase>'


def gtest_case(suite, name, outcome):
    inner = {'failed': '<failure message="x"/>', 'skipped': '<skipped/>'}.get(outcome, '')
    result = 'skipped' if outcome == 'skipped' else 'completed'
    return (f'<testcase name="{name}" classname="{suite}" status="run" result="{result}">'
            f'{inner}</testcase>')


class Summary(unittest.TestCase):
    def summarise(self, ctest_cases, suites):
        with tempfile.TemporaryDirectory() as folder:
            root = pathlib.Path(folder)
            (root / 'junit.xml').write_text(JUNIT.format(''.join(ctest_cases)))
            for (program, suite), cases in suites.items():
                (root / 'results' / program).mkdir(parents=True, exist_ok=True)
                xml = SUITE_XML.format(''.join(cases), suite=suite)
                (root / 'results' / program / f"{suite.replace('/', '_')}.xml").write_text(xml)
            out = io.StringIO()
            with contextlib.redirect_stdout(out):
                code = test_summary.main(root / 'junit.xml', root / 'results')
            return code, out.getvalue().splitlines()

    def test_outcomes(self):
        cases = [
            ('every case of a suite counts', [ctest_case('core_tests.Json', 'run')],
             {('core_tests', 'Json'): [gtest_case('Json', 'a', 'passed'),
                                       gtest_case('Json', 'b', 'passed')]},
             0, '2 passed, 0 failed', []),
            ('a failed case is named', [ctest_case('core_tests.Json', 'fail')],
             {('core_tests', 'Json'): [gtest_case('Json', 'a', 'passed'),
                                       gtest_case('Json', 'b', 'failed')]},
             1, '1 passed, 1 failed', ['  core_tests: Json.b']),
            ('a suite that crashed before writing its results fails',
             [ctest_case('core_tests.Json', 'fail')], {},
             1, '0 passed, 1 failed', ['  core_tests.Json']),
            ('a suite that crashed after a passing case still fails',
             [ctest_case('core_tests.Json', 'fail')],
             {('core_tests', 'Json'): [gtest_case('Json', 'a', 'passed')]},
             1, '1 passed, 1 failed', ['  core_tests.Json']),
            ('a plain check counts as one case', [ctest_case('SourceTree.layers', 'run')], {},
             0, '1 passed, 0 failed', []),
            ('parameterised suites find their file', [ctest_case('auth_tests.Forms/Register', 'run')],
             {('auth_tests', 'Forms/Register'): [gtest_case('Forms/Register', 'a/0', 'passed')]},
             0, '1 passed, 0 failed', []),
            ('skipped cases are told apart', [ctest_case('core_tests.Json', 'run')],
             {('core_tests', 'Json'): [gtest_case('Json', 'a', 'skipped')]},
             0, '0 passed, 0 failed', ['1 skipped']),
        ]
        for name, ctest_cases, suites, code, last, extra in cases:
            with self.subTest(name):
                got_code, lines = self.summarise(ctest_cases, suites)
                self.assertEqual(got_code, code)
                self.assertEqual(lines[-1], last)
                for line in extra:
                    self.assertIn(line, lines)


if __name__ == '__main__':
    unittest.main()

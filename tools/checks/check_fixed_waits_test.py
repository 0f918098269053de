"""Checks that the fixed-wait check finds the waits, leaves comments and condition waits alone,
and holds its allow-list to the lines it names."""
import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import check_fixed_waits as check  # noqa: E402


class FindsFixedWaits(unittest.TestCase):
    def test_each_kind_of_fixed_wait_and_nothing_else(self):
        cases = [
            ('QTest::qWait(50);', True),
            ('QTest::qWait (50);', True),
            ('QTest::qSleep(10);', True),
            ('QThread::msleep(20);', True),
            ('QThread::sleep(7);', True),
            ('std::this_thread::sleep_for(20ms);', True),
            ('ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));', False),
            ('testsupport::waitUntil([&] { return done; });', False),
            ('testsupport::holdsFor([&] { return idle; }, 50ms);', False),
            ('co_await QCoro::sleepFor(5ms);', False),
            ('done(); // no QTest::qWait(50) here', False),
        ]
        for line, fixed in cases:
            with self.subTest(line=line):
                self.assertEqual(bool(list(check.fixed_waits(line))), fixed)

    def test_gives_the_line_numbers(self):
        text = 'a();\nQTest::qWait(10);\nb();\nQThread::msleep(5);\n'
        self.assertEqual([n for n, _ in check.fixed_waits(text)], [2, 4])


class AllowList(unittest.TestCase):
    def test_reads_entries_and_skips_comments(self):
        text = '# why these stay\n\ntests/a_test.cpp: qWait(500) -- the server answers late\n'
        self.assertEqual(check.read_allowed(text), [('tests/a_test.cpp', 'qWait(500)')])

    def test_refuses_an_entry_without_a_reason(self):
        for line in ('tests/a_test.cpp: qWait(500)', 'tests/a_test.cpp', 'tests/a_test.cpp: -- x'):
            with self.subTest(line=line):
                with self.assertRaises(ValueError):
                    check.read_allowed(line)

    def test_an_entry_allows_its_call_in_its_file_only_and_stale_ones_are_named(self):
        found = [('tests/a_test.cpp', 3, 'QTest::qWait(500);'),
                 ('tests/a_test.cpp', 9, 'QTest::qWait(20);'),
                 ('tests/b_test.cpp', 4, 'QTest::qWait(500);')]
        allowed = [('tests/a_test.cpp', 'qWait(500)'), ('tests/c_test.cpp', 'msleep(1)')]
        refused, stale = check.unallowed(found, allowed)
        self.assertEqual(refused, [('tests/a_test.cpp', 9, 'QTest::qWait(20);'),
                                   ('tests/b_test.cpp', 4, 'QTest::qWait(500);')])
        self.assertEqual(stale, [('tests/c_test.cpp', 'msleep(1)')])


if __name__ == '__main__':
    unittest.main()

"""Checks that the machine-clock check finds each way of reading the machine's clock, leaves
the application clock and comments alone, and reports a listed read that is gone."""
import pathlib
import sys
import tempfile
import unittest
from unittest import mock

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import check_machine_clock as check  # noqa: E402


class FindsMachineClockReads(unittest.TestCase):
    def test_each_kind_of_read_and_nothing_else(self):
        cases = [
            ('const QDate today = QDate::currentDate();', True),
            ('info.date = QDateTime::currentDateTime();', True),
            ('stamp(QDateTime::currentDateTimeUtc());', True),
            ('seed(QTime::currentTime().msec());', True),
            ('name(QDateTime::currentMSecsSinceEpoch());', True),
            ('filter(files, DateTime::currentLocal());', True),
            ('expired(DateTime::currentUtc());', True),
            ('const QDate today = userToday(_scope);', False),
            ('const QDateTime now = _scope.read(appClockProvider)->now();', False),
            ('QDate::currentDayOfWeek(day);', False),
            ('show(); // not QDate::currentDate() here', False),
        ]
        for line, reads in cases:
            with self.subTest(line=line):
                self.assertEqual(bool(list(check.machine_clock_reads(line))), reads)


class Allowed(unittest.TestCase):
    def run_on(self, source, allowed):
        with tempfile.TemporaryDirectory() as folder:
            root = pathlib.Path(folder)
            (root / 'src').mkdir()
            (root / 'src/a.cpp').write_text(source, encoding='utf-8')
            (root / 'allowed.txt').write_text(allowed, encoding='utf-8')
            with mock.patch.object(check, 'ALLOWED', root / 'allowed.txt'):
                return list(check.violations(root))

    def test_a_read_the_list_names_passes(self):
        found = self.run_on('log(QDateTime::currentDateTime());\n',
                            'src/a.cpp: log(QDateTime -- a log line\n')
        self.assertEqual(found, [])

    def test_an_unlisted_read_and_a_stale_entry_are_reported(self):
        found = self.run_on('x(QDate::currentDate());\n',
                            'src/a.cpp: y(QDate -- a log line gone since\n')
        self.assertEqual(len(found), 2)
        self.assertTrue(found[0].startswith('src/a.cpp:1: reads the machine'))
        self.assertIn('allowed.txt', found[1])


if __name__ == '__main__':
    unittest.main()

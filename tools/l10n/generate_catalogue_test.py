"""Checks that the catalogue generator refuses the faults that would let the languages drift, and
that it writes each data file's declarations apart, touching only the headers whose text changed."""
import os
import pathlib
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import generate_catalogue as generator  # noqa: E402


class GeneratorRefuses(unittest.TestCase):
    CASES = {
        'missingSpanish': 'save\tSave\tSalvar\t',
        'missingColumn': 'save\tSave\tSalvar',
        'placeholderRenamedInPortuguese':
            'greet(name:text)\tHi {name}\tOi {nome}\tHola {name}',
        'placeholderDroppedInSpanish': 'greet(name:text)\tHi {name}\tOi {name}\tHola',
        'undeclaredPlaceholder': 'greet(name:text)\tHi {name} {other}\tOi {name}\tHola {name}',
        'pluralWithoutOther': 'n(count:int)\t{count, plural, one{a}}\tx {count}\ty {count}',
        'pluralOnText': 'n(count:text)\t{count, plural, one{a} other{b}}\t{count}\t{count}',
        'unbalancedBrace': 'n(count:int)\t{count\t{count}\t{count}',
        'badKind': 'n(count:float)\t{count}\t{count}\t{count}',
        'frameName': 'isEnglish\tYes\tSim\tSí',
        'unknownEscape': 'save\tSa\\qve\tSalvar\tGuardar',
        'listLengthsDiffer': 'steps[]\tOne || Two\tUm\tUno || Dos',
    }

    def test_refuses_each_fault(self):
        for name, line in self.CASES.items():
            with self.subTest(name):
                with self.assertRaises(generator.CatalogueError):
                    generator.parse_line(line, name)

    def test_refuses_a_key_defined_twice(self):
        with tempfile.TemporaryDirectory() as folder:
            first = pathlib.Path(folder, 'a.tsv')
            second = pathlib.Path(folder, 'b.tsv')
            first.write_text('save\tSave\tSalvar\tGuardar\n', encoding='utf-8')
            second.write_text('save\tKeep\tManter\tMantener\n', encoding='utf-8')
            with self.assertRaises(generator.CatalogueError):
                generator.read_catalogue([first, second])

    def test_a_failing_catalogue_fails_the_run_and_writes_nothing(self):
        with tempfile.TemporaryDirectory() as folder:
            data = pathlib.Path(folder, 'a.tsv')
            data.write_text('save\tSave\t\tGuardar\n', encoding='utf-8')
            output = pathlib.Path(folder, 'out')
            self.assertEqual(generator.main(['--output', str(output), str(data)]), 1)
            self.assertFalse(output.exists())


class GeneratorAccepts(unittest.TestCase):
    def test_languages_may_order_and_choose_differently(self):
        message = generator.parse_line(
            'moved(count:int, stage:text)\t{count} {count, plural, one{project} other{projects}} '
            'to {stage}\tPara {stage}: {count}\t{count, plural, =0{Ninguno} one{Uno} '
            'other{{count}}} a {stage}', 'ok')
        self.assertEqual(message.params, [('count', 'int'), ('stage', 'text')])

    def test_text_without_parameters_keeps_its_braces(self):
        message = generator.parse_line('hint\tUse {{name}}\tUse {{name}}\tUsa {{name}}', 'ok')
        self.assertIsNone(message.templates)

    def test_list_keeps_its_items_per_language(self):
        message = generator.parse_line('steps[]\tOne || Two\tUm || Dois\tUno || Dos', 'ok')
        self.assertTrue(message.is_list)
        self.assertIn('QStringList texts::steps(const AppLocalizations &l10n)',
                      generator.write_source([('area', message)]))

    def test_keyword_keys_get_a_trailing_underscore(self):
        message = generator.parse_line('delete\tDelete\tExcluir\tEliminar', 'ok')
        self.assertEqual(message.member, 'delete_')

    def test_writes_equal_counts_per_language(self):
        with tempfile.TemporaryDirectory() as folder:
            data = pathlib.Path(folder, 'a.tsv')
            data.write_text('# c\nsave\tSave\tSalvar\tGuardar\n\nno\tNo\tNão\tNo\n',
                            encoding='utf-8')
            output = pathlib.Path(folder, 'out')
            self.assertEqual(generator.main(['--output', str(output), str(data)]), 0)
            summary = (output / 'l10n' / 'catalogue_summary.txt').read_text(encoding='utf-8')
            self.assertEqual(summary, 'English: 2 messages\nPortuguese: 2 messages\n'
                                      'Spanish: 2 messages\n')


class GeneratorWritesOneHeaderPerArea(unittest.TestCase):
    AREAS = {
        'sign_in': 'loginTitle\tSign in\tEntrar\tIniciar sesión\n'
                   'greet(name:text)\tHi {name}\tOi {name}\tHola {name}\n',
        'common': 'save\tSave\tSalvar\tGuardar\n'
                  'failed(error:any)\tError: {error}\tErro: {error}\tError: {error}\n',
    }
    OLD = 1_000_000_000

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)
        self.root = pathlib.Path(self.folder.name)
        self.start_over()

    def start_over(self):
        shutil.rmtree(self.root / 'out', ignore_errors=True)
        for area, lines in self.AREAS.items():
            (self.root / f'{area}.tsv').write_text(lines, encoding='utf-8')

    def generate(self):
        data = [str(path) for path in sorted(self.root.glob('*.tsv'))]
        self.assertEqual(generator.main(['--output', str(self.root / 'out'), '--units', '2']
                                        + data), 0)

    def header(self, area):
        return self.root / 'out' / 'l10n' / 'texts' / f'{area}.h'

    def age_outputs(self):
        """Dates every generated file back, so a rewrite shows however coarse the clock is."""
        for path in (self.root / 'out' / 'l10n').rglob('*.*'):
            os.utime(path, ns=(self.OLD, self.OLD))

    def rewritten(self):
        output = self.root / 'out' / 'l10n'
        return {path.relative_to(output).as_posix()
                for path in output.rglob('*.*') if path.stat().st_mtime_ns != self.OLD}

    def test_each_header_declares_only_its_own_area(self):
        self.generate()
        sign_in = self.header('sign_in').read_text(encoding='utf-8')
        common = self.header('common').read_text(encoding='utf-8')
        self.assertIn('QString loginTitle(const AppLocalizations &l10n);', sign_in)
        self.assertIn('QString greet(const AppLocalizations &l10n, const QString &name);', sign_in)
        self.assertIn('QString save(const AppLocalizations &l10n);', common)
        self.assertIn('QString failed(const AppLocalizations &l10n, const QVariant &error);',
                      common)
        self.assertNotIn('save', sign_in)
        self.assertNotIn('QVariant', sign_in)
        self.assertNotIn('loginTitle', common)

    def test_rewrites_only_what_a_change_reaches(self):
        greet = 'greet(name:text)\tHi {name}\tOi {name}\tHola {name}\n'
        failed = 'failed(error:any)\tError: {error}\tErro: {error}\tError: {error}\n'
        # Each data file is defined whole in one source: messages_0.cpp common, messages_1.cpp
        # sign_in.
        cases = {
            'sameData': ('sign_in', self.AREAS['sign_in'], set()),
            'newText': ('sign_in', 'loginTitle\tLog in\tEntrar\tIniciar sesión\n' + greet,
                        {'messages_1.cpp'}),
            'newMessage': ('sign_in', self.AREAS['sign_in'] + 'bye\tBye\tTchau\tAdiós\n',
                           {'texts/sign_in.h', 'messages_1.cpp', 'catalogue_summary.txt'}),
            'newParameter': ('common', 'save(count:int)\tSave {count}\tSalvar {count}\t'
                                       'Guardar {count}\n' + failed,
                             {'texts/common.h', 'messages_0.cpp'}),
        }
        for name, (area, lines, expected) in cases.items():
            with self.subTest(name):
                self.start_over()
                self.generate()
                self.age_outputs()
                (self.root / f'{area}.tsv').write_text(lines, encoding='utf-8')
                self.generate()
                self.assertEqual(self.rewritten(), expected)

    def test_drops_the_header_of_a_removed_area(self):
        self.generate()
        (self.root / 'common.tsv').unlink()
        self.generate()
        self.assertFalse(self.header('common').exists())
        self.assertTrue(self.header('sign_in').exists())


if __name__ == '__main__':
    unittest.main()

"""Checks that the catalogue generator refuses the faults that would let the languages drift."""
import pathlib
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
        self.assertIn('QStringList AppLocalizationsMessages::steps() const',
                      generator.write_source([message]))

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


if __name__ == '__main__':
    unittest.main()

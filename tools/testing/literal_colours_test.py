"""Checks that the literal-colour check finds written-out colours and nothing else."""
import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / 'checks'))
import check_literal_colours  # noqa: E402

REFUSED = [
    ('hex text', 'label->setHint(u"#586F7D"_s);'),
    ('short hex text', 'auto css = u"color: #fff;"_s;'),
    ('hex text with alpha', 'auto css = u"color: #80FFFFFF;"_s;'),
    ('rgba in a style sheet', 'auto css = u"background: rgba(120, 120, 120, 60);"_s;'),
    ('rgb in a style sheet', 'auto css = QStringLiteral("color: rgb(0, 0, 0)");'),
    ('named colour in a style sheet', 'auto css = u"QLabel { color: white; }"_s;'),
    ('named border colour', 'auto css = u"border: 2px solid white;"_s;'),
    ('QColor from a number', 'painter.setBrush(QColor(0x4285F4));'),
    ('QColor from components', 'return QColor(0x22, 0x38, 0x4F);'),
    ('shadow with a computed alpha', 'painter.setBrush(QColor(0, 0, 0, 14 - 3 * i));'),
    ('named QColor', 'const QColor kGold(0xD8, 0xA9, 0x45);'),
    ('QColor factory', 'return QColor::fromRgba(0xFF9E9E9E);'),
    ('global colour', 'painter.setPen(Qt::white);'),
    ('global colour in a constructor', 'const QColor faded(Qt::black);'),
]

ALLOWED = [
    ('transparent', 'painter.setBrush(Qt::transparent);'),
    ('colour from the theme', 'painter.setPen(argb(fixedcolors::kWhite));'),
    ('QColor from variables', 'return QColor(red, green, blue);'),
    ('hex number that is a mask', 'const QRgb rgb = color.rgba() & 0xFFFFFFu;'),
    ('hex text in a comment', '// The character of a reference\'s body ("#106", "#x6A").'),
    ('colour in a block comment', '/* painter.setPen(Qt::white); */'),
    ('number sign in a text', 'auto text = u"#%1"_s.arg(number);'),
    ('colour word outside a colour rule', 'auto css = u"QLabel { font-weight: bold; }"_s;'),
    ('text that names a colour', 'auto name = u"white"_s;'),
    ('style sheet with a placeholder', 'auto css = u"color: %1;"_s.arg(color.name());'),
]


class LiteralColours(unittest.TestCase):
    def test_refuses_a_written_out_colour(self):
        for name, line in REFUSED:
            with self.subTest(name):
                self.assertEqual(len(list(check_literal_colours.literal_colours(line))), 1)

    def test_passes_what_is_no_colour_choice(self):
        for name, line in ALLOWED:
            with self.subTest(name):
                self.assertEqual(list(check_literal_colours.literal_colours(line)), [])

    def test_reports_the_line_of_a_colour_after_a_multiline_comment(self):
        text = '/* one\n   two */\nint a;\nauto css = u"color: #fff;"_s;\n'
        lines = [line for line, _ in check_literal_colours.literal_colours(text)]
        self.assertEqual(lines, [4])


if __name__ == '__main__':
    unittest.main()

/*
 * Checks three functions that break text into lines: wrappedTextLines, wholeWordTextLines and
 * shownTextLines. The room is a fixed 120 pixels in the first suite and a share of measured text
 * widths in the others. The first two functions return the strings to draw, ellipsis included,
 * while shownTextLines returns runs into the original text with an elided flag, so its test
 * rebuilds each line before measuring it.
 */
#include "presentation/common/widgets/labels/text_lines.h"

#include <QFont>
#include <QFontMetricsF>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace textlinestest {

struct LinesCase {
    const char *name;
    QString text;
    int maxLines;
    int expectedLines;
    bool cut;
};

class WrappedTextLines : public testing::TestWithParam<LinesCase> { };

// Every line stays inside its width; text that does not fit ends in an ellipsis.
TEST_P(WrappedTextLines, StayInsideTheWidthAndTellWhenCut)
{
    const LinesCase &c = GetParam();
    QFont font;
    font.setPixelSize(12);
    const qreal width = 120;

    const QStringList lines = wrappedTextLines(c.text, font, width, c.maxLines);

    // Stops the test on a wrong count, because last() below needs a list that is not empty.
    ASSERT_EQ(lines.size(), c.expectedLines) << lines.join(u'|').toStdString();
    for (const QString &line : lines)
        EXPECT_LE(QFontMetricsF(font).horizontalAdvance(line), width) << line.toStdString();
    // Compared with the flag in both directions, so "fits" also fails if it gains an ellipsis.
    EXPECT_EQ(lines.last().endsWith(QChar(0x2026)), c.cut) << lines.last().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Texts, WrappedTextLines,
    testing::Values(LinesCase { "fits", u"12 Main St"_s, 2, 1, false },
        LinesCase { "wordsWrapThenCut",
            u"1200 Long Avenue Name, Springfield Heights, Illinois 62704, United States"_s, 2, 2,
            true },
        LinesCase {
            "unbrokenAddressOnOneLine", u"AvenidaPresidenteJuscelinoKubitschek1909"_s, 1, 1, true },
        LinesCase { "unbrokenAddressOnTwoLines",
            u"AvenidaPresidenteJuscelinoKubitschek1909TorreNorteConjunto"_s, 2, 2, true }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(WholeWordTextLines, AWordWiderThanItsLineIsCutThereNotBroken)
{
    QFont font;
    font.setPixelSize(11);
    const QFontMetricsF metrics(font);
    // Four fifths of the word's own width: the whole word cannot fit in any font, but its first
    // seven letters and an ellipsis are expected to.
    const qreal width = metrics.horizontalAdvance(u"Presupuestado"_s) * 0.8;

    const QStringList oneWord = wholeWordTextLines(u"Presupuestado"_s, font, width, 2);
    ASSERT_EQ(oneWord.size(), 1) << oneWord.join(u'|').toStdString();
    EXPECT_TRUE(oneWord.first().startsWith(u"Presupu"_s)) << oneWord.first().toStdString();
    EXPECT_TRUE(oneWord.first().endsWith(QChar(0x2026))) << oneWord.first().toStdString();

    // At the same width each of these words fits whole, so the break falls on the space and
    // nothing is cut.
    EXPECT_EQ(wholeWordTextLines(u"En producción"_s, font, width, 2),
        QStringList({ u"En"_s, u"producción"_s }));

    // The longest word just fits on a line here, but the sentence needs more than the two lines
    // allowed, so the second one must end in an ellipsis.
    const qreal narrow = metrics.horizontalAdvance(u"instalación"_s);
    const QStringList three
        = wholeWordTextLines(u"Listo para la instalación final"_s, font, narrow, 2);
    ASSERT_EQ(three.size(), 2) << three.join(u'|').toStdString();
    EXPECT_TRUE(three.last().endsWith(QChar(0x2026))) << three.last().toStdString();
    for (const QString &line : three)
        EXPECT_LE(metrics.horizontalAdvance(line), narrow) << line.toStdString();
    EXPECT_LE(metrics.horizontalAdvance(oneWord.first()), width);
}

// Used both for measuring and for the call under test; with two different fonts the room and the
// lines laid out in it would not match.
QFont textFont()
{
    QFont font;
    font.setPixelSize(14);
    return font;
}

// How wide `text` is in `font` with the `marked` run in its semi-bold.
qreal markedWidth(const QString &text, TextRun marked)
{
    QFont bold = textFont();
    bold.setWeight(QFont::DemiBold);
    const QFontMetricsF plain(textFont());
    // The text before the mark, the mark and the text after it are measured apart and added up.
    // With a run of length zero at the start, the first two parts are empty and the sum is the
    // plain width.
    return plain.horizontalAdvance(text.left(marked.start))
        + QFontMetricsF(bold).horizontalAdvance(text.mid(marked.start, marked.length))
        + plain.horizontalAdvance(text.mid(marked.start + marked.length));
}

struct ShownCase {
    const char *name;
    QString text;
    TextRun marked;
    // The room, in widths of the text as shown.
    qreal widthShare;
    int maxLines;
    bool wrap;
    qsizetype expectedLines;
    bool elided;
};

class ShownLines : public testing::TestWithParam<ShownCase> { };

// Each line shown, its ellipsis included, stays inside the room; the lines follow each other
// through the text; an ellipsis ends the last of them exactly when text was left out.
TEST_P(ShownLines, StayInsideTheRoomAndEndInAnEllipsisWhereTheTextGoesOn)
{
    const ShownCase &c = GetParam();
    // The share counts per line: 0.7 on two lines gives 1.4 times the text's width, enough for
    // "wrapsOntoTwoLines", while 0.35 on two lines gives only 0.7 times, so "secondOfTwoLinesCut"
    // has to lose text.
    const qreal width = markedWidth(c.text, c.marked) * c.widthShare;

    const QList<ShownTextLine> lines
        = shownTextLines(c.text, c.marked, textFont(), width, c.maxLines, c.wrap);

    ASSERT_EQ(lines.size(), c.expectedLines);
    qsizetype next = 0;
    for (const ShownTextLine &line : lines) {
        // Runs must join without gap or overlap, so a space at a break has to belong to one of the
        // two runs.
        EXPECT_EQ(line.run.start, next);
        next = line.run.start + line.run.length;
        const QString shown
            = c.text.mid(line.run.start, line.run.length) + (line.elided ? u"\u2026"_s : QString());
        // The part of the mark on this line.
        const qsizetype from = std::max(c.marked.start, line.run.start);
        const qsizetype to = std::min(c.marked.start + c.marked.length, next);
        // Moves the mark from positions in the text to positions in the line. With the mark { 9, 5
        // } and a line starting at 9 that runs past 14, from is 9, to is 14 and the result is { 0,
        // 5 }. A line the mark does not touch has to <= from and gets an empty run.
        const TextRun marked
            = to > from ? TextRun { from - line.run.start, to - from } : TextRun {};
        // markedWidth adds parts measured apart, which can differ by a fraction from the line laid
        // out as a whole; the half pixel allows for that.
        EXPECT_LE(markedWidth(shown, marked), width + 0.5) << shown.toStdString();
    }
    EXPECT_EQ(lines.last().elided, c.elided);
    EXPECT_EQ(next == c.text.size(), !c.elided);
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        EXPECT_FALSE(lines.at(i).elided);
}

INSTANTIATE_TEST_SUITE_P(Texts, ShownLines,
    testing::Values(ShownCase { "fits", u"ana@example.com"_s, {}, 1.2, 1, false, 1, false },
        ShownCase { "cutOnItsLine", u"woodcraft.studio@example.com"_s, {}, 0.5, 1, false, 1, true },
        ShownCase {
            "markedRunCut", u"woodcraft.studio@example.com"_s, { 0, 16 }, 0.4, 1, false, 1, true },
        // Plain it would fit: the semi-bold match makes it wider than the room.
        ShownCase { "fitsOnlyWithoutItsMark", u"Woodcraft Woodworks Ltd"_s, { 0, 19 }, 0.97, 1,
            false, 1, true },
        ShownCase {
            "wrapsOntoTwoLines", u"Gabriela Smith-Fernandes"_s, { 9, 5 }, 0.7, 2, true, 2, false },
        ShownCase { "secondOfTwoLinesCut",
            u"Gabriela Smith-Fernandes de Albuquerque e Castro Junior"_s, { 9, 5 }, 0.35, 2, true,
            2, true },
        ShownCase { "unbrokenWordWrapsInside", u"Woodcraftwoodworksstudiocabinetry"_s, {}, 0.6, 2,
            true, 2, false }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace textlinestest

#include "presentation/common/widgets/highlighted_text.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace highlightedtexttest {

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
    return plain.horizontalAdvance(text.left(marked.start))
        + QFontMetricsF(bold).horizontalAdvance(text.mid(marked.start, marked.length))
        + plain.horizontalAdvance(text.mid(marked.start + marked.length));
}

struct LinesCase {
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

class ShownLines : public testing::TestWithParam<LinesCase> { };

// Each line shown, its ellipsis included, stays inside the room; the lines follow each other
// through the text; an ellipsis ends the last of them exactly when text was left out.
TEST_P(ShownLines, StayInsideTheRoomAndEndInAnEllipsisWhereTheTextGoesOn)
{
    const LinesCase &c = GetParam();
    const qreal width = markedWidth(c.text, c.marked) * c.widthShare;

    const QList<ShownTextLine> lines
        = shownTextLines(c.text, c.marked, textFont(), width, c.maxLines, c.wrap);

    ASSERT_EQ(lines.size(), c.expectedLines);
    qsizetype next = 0;
    for (const ShownTextLine &line : lines) {
        EXPECT_EQ(line.run.start, next);
        next = line.run.start + line.run.length;
        const QString shown
            = c.text.mid(line.run.start, line.run.length) + (line.elided ? u"\u2026"_s : QString());
        // The part of the mark on this line.
        const qsizetype from = std::max(c.marked.start, line.run.start);
        const qsizetype to = std::min(c.marked.start + c.marked.length, next);
        const TextRun marked
            = to > from ? TextRun { from - line.run.start, to - from } : TextRun {};
        EXPECT_LE(markedWidth(shown, marked), width + 0.5) << shown.toStdString();
    }
    EXPECT_EQ(lines.last().elided, c.elided);
    EXPECT_EQ(next == c.text.size(), !c.elided);
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        EXPECT_FALSE(lines.at(i).elided);
}

INSTANTIATE_TEST_SUITE_P(Texts, ShownLines,
    testing::Values(LinesCase { "fits", u"ana@example.com"_s, {}, 1.2, 1, false, 1, false },
        LinesCase { "cutOnItsLine", u"woodcraft.studio@example.com"_s, {}, 0.5, 1, false, 1, true },
        LinesCase {
            "markedRunCut", u"woodcraft.studio@example.com"_s, { 0, 16 }, 0.4, 1, false, 1, true },
        // Plain it would fit: the semi-bold match makes it wider than the room.
        LinesCase { "fitsOnlyWithoutItsMark", u"Woodcraft Woodworks Ltd"_s, { 0, 19 }, 0.97, 1,
            false, 1, true },
        LinesCase {
            "wrapsOntoTwoLines", u"Gabriela Smith-Fernandes"_s, { 9, 5 }, 0.7, 2, true, 2, false },
        LinesCase { "secondOfTwoLinesCut",
            u"Gabriela Smith-Fernandes de Albuquerque e Castro Junior"_s, { 9, 5 }, 0.35, 2, true,
            2, true },
        LinesCase { "unbrokenWordWrapsInside", u"Woodcraftwoodworksstudiocabinetry"_s, {}, 0.6, 2,
            true, 2, false }),
    [](const auto &info) { return std::string(info.param.name); });

// What the label paints: the highlight behind the marked letters only, and the text on it.
TEST(HighlightedTextLabel, PaintsTheHighlightBehindTheMarkedLettersOnly)
{
    const QString text = u"Woodcraft Woodworks"_s;
    const TextRun marked { 0, 4 };
    HighlightedText label;
    label.setFont(textFont());
    label.setMarkedText(text, marked, QColor(Qt::red));
    label.setAutoFillBackground(true);
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    label.setPalette(palette);
    label.resize(int(markedWidth(text, {})) + 40, 30);
    QImage image(label.size(), QImage::Format_ARGB32);
    label.render(&image);

    const int markEnd = int(markedWidth(text.left(marked.length), marked));
    int reddest = -1;
    int darkest = -1;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel == QColor(Qt::red))
                reddest = std::max(reddest, x);
            if (pixel.lightness() < 60)
                darkest = std::max(darkest, x);
        }
    }
    EXPECT_GE(reddest, markEnd - 2);
    EXPECT_LE(reddest, markEnd + 1);
    // The rest of the text is drawn too, after the highlight.
    EXPECT_GT(darkest, markEnd + 20);
}

} // namespace highlightedtexttest

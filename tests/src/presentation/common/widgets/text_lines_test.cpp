/*
 * Checks that text is wrapped into at most a given number of lines, each inside the width, and
 * that the last ends in an ellipsis only when text was left out.
 */
#include "presentation/common/widgets/text_lines.h"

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
    // A size in pixels does not follow the screen's resolution as one in points would.
    font.setPixelSize(12);
    const qreal width = 120;

    const QStringList lines = wrappedTextLines(c.text, font, width, c.maxLines);

    // Stops on a wrong count, since last() below must not be called on an empty list.
    ASSERT_EQ(lines.size(), c.expectedLines) << lines.join(u'|').toStdString();
    for (const QString &line : lines)
        EXPECT_LE(QFontMetricsF(font).horizontalAdvance(line), width) << line.toStdString();
    EXPECT_EQ(lines.last().endsWith(QChar(0x2026)), c.cut) << lines.last().toStdString();
}

// The unbroken texts have no space to wrap at, so they must be split inside the word.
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

} // namespace textlinestest

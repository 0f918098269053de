// A font cut to a few glyphs still draws each of them as the whole font does (to the rounding
// of its outline), composite glyphs
// (a letter with its accent built from two others) included.

#include "core/pdf/pdf_font_subset.h"
#include "core/utils/pdf_fonts.h"

#include <QPainterPath>
#include <QRawFont>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace pdffontsubsettest {

constexpr double kSize = 100;

QRawFont roboto()
{
    return QRawFont(PdfFonts::bundledAsset(QString::fromLatin1(PdfFonts::kAssets.front())), kSize);
}

quint32 glyphOf(const QRawFont &font, QChar c)
{
    const QList<quint32> glyphs = font.glyphIndexesForString(QString(c));
    return glyphs.isEmpty() ? 0 : glyphs.front();
}

QRectF outlineOf(const QRawFont &font, quint32 glyph)
{
    return font.pathForGlyph(glyph).boundingRect();
}

struct Case {
    const char *name;
    QString characters;
};

class FontSubsetTest : public testing::TestWithParam<Case> { };

TEST_P(FontSubsetTest, EachGlyphKeepsItsOutlineAndAdvance)
{
    const QRawFont font = roboto();
    ASSERT_TRUE(font.isValid());
    QList<quint32> used;
    for (const QChar c : GetParam().characters)
        used.append(glyphOf(font, c));
    const pdf::FontSubset subset
        = pdf::subsetFont([&font](const char *tag) { return font.fontTable(tag); }, used);
    ASSERT_FALSE(subset.program.isEmpty());
    const QRawFont cut(subset.program, kSize);
    ASSERT_TRUE(cut.isValid());
    EXPECT_EQ(subset.glyphs.front(), 0u);
    for (qsizetype i = 0; i < used.size(); ++i) {
        const auto renumbered = quint32(subset.glyphs.indexOf(used.at(i)));
        const QRectF whole = outlineOf(font, used.at(i));
        const QRectF part = outlineOf(cut, renumbered);
        EXPECT_FALSE(whole.isEmpty());
        EXPECT_NEAR(part.width(), whole.width(), 0.5) << i;
        EXPECT_NEAR(part.height(), whole.height(), 0.5) << i;
        const QList<QPointF> wholeAdvance = font.advancesForGlyphIndexes({ used.at(i) });
        const QList<QPointF> partAdvance = cut.advancesForGlyphIndexes({ renumbered });
        EXPECT_NEAR(partAdvance.front().x(), wholeAdvance.front().x(), 0.01) << i;
    }
    // No more glyphs than asked for, with what the composites are built from.
    EXPECT_LT(subset.glyphs.size(), 3 * used.size() + 2);
}

INSTANTIATE_TEST_SUITE_P(Glyphs, FontSubsetTest,
    testing::Values(Case { "PlainLetters", u"Total"_s },
        Case { "AccentedLettersBuiltFromComponents", u"çãõéÁ"_s },
        Case { "AComponentAlsoUsedOnItsOwn", u"ac\u00E7a"_s }),
    [](const testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

TEST(FontSubsetTag, SameFontAndGlyphsGiveTheSameSixCapitals)
{
    const QByteArray tag = pdf::subsetTag("Roboto-Regular", { 0, 5, 9 });
    EXPECT_EQ(tag, pdf::subsetTag("Roboto-Regular", { 0, 5, 9 }));
    EXPECT_TRUE(QRegularExpression(u"^[A-Z]{6}$"_s).match(QString::fromLatin1(tag)).hasMatch());
    EXPECT_NE(tag, pdf::subsetTag("Roboto-Regular", { 0, 5, 10 }));
    EXPECT_NE(tag, pdf::subsetTag("Roboto-Bold", { 0, 5, 9 }));
}

} // namespace pdffontsubsettest

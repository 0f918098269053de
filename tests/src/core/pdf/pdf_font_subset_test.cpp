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

QRawFont fontAt(const char *asset)
{
    return QRawFont(PdfFonts::bundledAsset(QString::fromLatin1(asset)), kSize);
}

quint16 word(const QByteArray &data, qsizetype at)
{
    return quint16((quint8(data.at(at)) << 8) | quint8(data.at(at + 1)));
}

// The hinting programs left in a font's outlines: the bytes of each simple glyph's own, and
// the composites that still say they have one.
int programsIn(const QRawFont &font)
{
    const QByteArray glyf = font.fontTable("glyf");
    const QByteArray loca = font.fontTable("loca");
    const bool longOffsets = word(font.fontTable("head"), 50) != 0;
    const qsizetype entries = loca.size() / (longOffsets ? 4 : 2) - 1;
    int programs = 0;
    for (qsizetype i = 0; i < entries; ++i) {
        const auto offset = [&](qsizetype n) -> qsizetype {
            return longOffsets ? (qsizetype(word(loca, n * 4)) << 16) | word(loca, n * 4 + 2)
                               : qsizetype(word(loca, n * 2)) * 2;
        };
        const QByteArray outline = glyf.mid(offset(i), offset(i + 1) - offset(i));
        if (outline.size() < 10)
            continue;
        const qint16 contours = qint16(word(outline, 0));
        if (contours >= 0) {
            programs += word(outline, 10 + 2 * contours) > 0 ? 1 : 0;
            continue;
        }
        qsizetype at = 10;
        quint16 flags = 0x20;
        while (flags & 0x20) {
            flags = word(outline, at);
            at += 4 + ((flags & 0x1) ? 4 : 2)
                + ((flags & 0x8)         ? 2
                        : (flags & 0x40) ? 4
                        : (flags & 0x80) ? 8
                                         : 0);
        }
        programs += (flags & 0x100) ? 1 : 0;
    }
    return programs;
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
    const char *asset = PdfFonts::kAssets.front();
};

class FontSubsetTest : public testing::TestWithParam<Case> { };

TEST_P(FontSubsetTest, EachGlyphKeepsItsOutlineAndAdvance)
{
    const QRawFont font = fontAt(GetParam().asset);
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
    // The hinting programs stay behind: the subset has none of the tables they work with.
    if (GetParam().asset != PdfFonts::kAssets.front())
        EXPECT_GT(programsIn(font), 0) << "a hinted face";
    EXPECT_EQ(programsIn(cut), 0);
}

INSTANTIATE_TEST_SUITE_P(Glyphs, FontSubsetTest,
    testing::Values(Case { "PlainLetters", u"Total"_s },
        Case { "AccentedLettersBuiltFromComponents", u"çãõéÁ"_s },
        Case { "AComponentAlsoUsedOnItsOwn", u"ac\u00E7a"_s },
        // Hinted faces: their programs are left out of the subset.
        Case { "HintedSerifLetters", u"Termosçãõ"_s, "assets/fonts/LiberationSerif-Regular.ttf" },
        Case { "HintedHebrewAndArabic", u"שרהمطبخ"_s, "assets/fonts/DejaVuSans.ttf" }),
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

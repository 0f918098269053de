/*
 * Checks that the light and dark palettes list the same names in step, that a lookup returns the
 * palette's own colour, and that an unknown name ends a debug build.
 */
#include "core/theme/tv_colors.h"

#include "src/core/theme/argb_text.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using themetest::argbText;

namespace {

TEST(TvColors, BothPalettesNameTheSameEntriesInTheSameOrder)
{
    const QList<TvColors::Entry> &light = TvColors::light().entries();
    const QList<TvColors::Entry> &dark = TvColors::dark().entries();
    ASSERT_EQ(light.size(), 22);
    // Must hold before the loop, which indexes dark with the length of light.
    ASSERT_EQ(dark.size(), light.size());
    for (qsizetype i = 0; i < light.size(); ++i)
        EXPECT_EQ(dark.at(i).first, light.at(i).first) << "entry " << i;
}

TEST(TvColors, LooksUpEntriesByName)
{
    EXPECT_EQ(argbText(TvColors::light()[u"warning-soft"]), u"#FFF7EBD2"_s);
    EXPECT_EQ(argbText(TvColors::dark()[u"warning-soft"]), u"#FF3A2F14"_s);
    EXPECT_EQ(argbText(TvColors::light()[u"ground"]), u"#FFFAF8F3"_s);
    EXPECT_EQ(argbText(TvColors::dark()[u"ground"]), u"#FF0F1A26"_s);
    // Compares addresses: of() hands out the shared palette itself, not an equal copy.
    EXPECT_EQ(&TvColors::of(ui::Brightness::Dark), &TvColors::dark());
    EXPECT_EQ(&TvColors::of(ui::Brightness::Light), &TvColors::light());
}

TEST(TvColorsDeathTest, AnUnknownNameIsAProgrammingError)
{
    EXPECT_DEBUG_DEATH(
        static_cast<void>(TvColors::light()[u"warning-strong"]), "no entry of this name");
}

} // namespace

/*
 * Checks the lookup from a stored icon name to an icon and the catalogue behind it. The lookup
 * table covers known, unknown and absent names; the other tests check the catalogue's order and
 * uniqueness, and that the icon font draws each entry as a single glyph.
 */
#include "core/constants/icon_catalog.h"

#include "ui/typography/fonts.h"

#include <QFontMetrics>
#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct LookupCase {
    const char *name;
    std::optional<QString> stored;
    QString icon;
};

class IconFromName : public testing::TestWithParam<LookupCase> { };

TEST_P(IconFromName, GivesTheIconOrTheBuildIcon)
{
    EXPECT_EQ(getIconFromName(GetParam().stored), GetParam().icon);
}

// Matching is exact: "Kitchen" falls back to "build" just as an empty or absent name does. So does
// "add", because it is not in the catalogue.
INSTANTIATE_TEST_SUITE_P(Names, IconFromName,
    testing::Values(LookupCase { "kitchen", u"kitchen"_s, u"kitchen"_s },
        LookupCase { "frontDoor", u"door_front"_s, u"door_front"_s },
        LookupCase { "lastEntry", u"warning"_s, u"warning"_s },
        LookupCase { "empty", u""_s, u"build"_s },
        LookupCase { "notInTheCatalogue", u"add"_s, u"build"_s },
        LookupCase { "otherCase", u"Kitchen"_s, u"build"_s },
        LookupCase { "absent", std::nullopt, u"build"_s }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(IconCatalog, ListsEachNameOnceInPickerOrder)
{
    const auto &catalog = iconCatalog();
    // This has to stop the test on a mismatch, since first() and last() need a list that is not
    // empty.
    ASSERT_EQ(catalog.size(), 103);
    EXPECT_EQ(catalog.first(), u"construction"_s);
    EXPECT_EQ(catalog.last(), u"warning"_s);
    // A set drops duplicates, so equal sizes prove that no name occurs twice.
    EXPECT_EQ(QSet<QString>(catalog.begin(), catalog.end()).size(), catalog.size());
}

// A name the icon font does not know would show as a row of letters instead of one glyph.
TEST(IconCatalog, EveryIconIsAGlyphOfTheIconFont)
{
    const ui::LoadedFonts &fonts = ui::loadFonts();
    // With a fallback font the widths below would say nothing about the icon font, so the test
    // stops here.
    ASSERT_FALSE(fonts.iconFallback);
    QFont font(fonts.icons);
    // The width check relies on this size: one icon glyph is as wide as the font is high, 24
    // pixels.
    font.setPixelSize(24);
    const QFontMetrics metrics(font);
    for (const QString &name : iconCatalog())
        EXPECT_EQ(metrics.horizontalAdvance(getIconFromName(name)), 24) << name.toStdString();
}

} // namespace

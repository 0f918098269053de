#include "ui/icons.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct IconSizeCase {
    const char *name;
    int madeFor;
    QSize asked;
    QSize given;
};

class IconSize : public testing::TestWithParam<IconSizeCase> { };

TEST_P(IconSize, ShrinksToWhatIsAskedButNeverGrows)
{
    const IconSizeCase &c = GetParam();
    const QIcon icon = ui::icon(u"home"_s, Qt::black, c.madeFor);
    EXPECT_EQ(icon.actualSize(c.asked), c.given);
    EXPECT_EQ(icon.pixmap(c.asked).size(), c.given);
}

INSTANTIATE_TEST_SUITE_P(Sizes, IconSize,
    testing::Values(IconSizeCase { "same", 24, { 24, 24 }, { 24, 24 } },
        IconSizeCase { "smaller", 24, { 16, 16 }, { 16, 16 } },
        IconSizeCase { "larger", 24, { 48, 48 }, { 24, 24 } },
        IconSizeCase { "wide", 24, { 32, 20 }, { 20, 20 } }),
    [](const auto &info) { return std::string(info.param.name); });

// Every pixmap handed out used to stay in the application's pixmap cache after its icon was
// gone: a page built and closed again and again filled that cache with pictures nobody used.
TEST(Icon, KeepsNoCopyOfThePixmapsItHandsOut)
{
    QPixmap shown;
    {
        const QIcon icon = ui::icon(u"settings"_s, Qt::black, 24);
        shown = icon.pixmap(24, 24);
        icon.pixmap(24, 24, QIcon::Disabled);
    }
    EXPECT_TRUE(shown.isDetached());
}

TEST(Icon, DisabledLooksDifferentFromNormal)
{
    const QIcon icon = ui::icon(u"settings"_s, Qt::black, 24);
    const QImage normal = icon.pixmap(24, 24).toImage();
    const QImage disabled = icon.pixmap(24, 24, QIcon::Disabled).toImage();
    EXPECT_NE(normal, QImage(normal.size(), normal.format())) << "the glyph is drawn";
    EXPECT_NE(normal, disabled);
}

struct FontDrawsCase {
    const char *name;
    const char16_t *icon;
    bool draws;
};

class IconFontDraws : public testing::TestWithParam<FontDrawsCase> { };

TEST_P(IconFontDraws, OnlyANameThatShapesToOneGlyph)
{
    EXPECT_EQ(ui::iconFontDraws(QString::fromUtf16(GetParam().icon)), GetParam().draws);
}

INSTANTIATE_TEST_SUITE_P(Names, IconFontDraws,
    testing::Values(FontDrawsCase { "known", u"home", true },
        FontDrawsCase { "twoWords", u"home_repair_service", true },
        FontDrawsCase { "lackedByTheFont", u"forklift", false },
        FontDrawsCase { "madeUp", u"no_such_icon", false }, FontDrawsCase { "empty", u"", false }),
    [](const auto &info) { return std::string(info.param.name); });

// The font has no "forklift": painting the name drew blank letters, so the icon was invisible.
TEST(Icon, ANameTheFontLacksIsPaintedAsItsSubstitute)
{
    ASSERT_TRUE(ui::iconFontDraws(ui::drawableIconName(u"forklift"_s)));
    const QImage painted = ui::icon(u"forklift"_s, Qt::black, 24).pixmap(24, 24).toImage();
    const QImage substitute
        = ui::icon(ui::drawableIconName(u"forklift"_s), Qt::black, 24).pixmap(24, 24).toImage();
    EXPECT_NE(painted, QImage(painted.size(), painted.format())) << "something is drawn";
    EXPECT_EQ(painted, substitute);
    EXPECT_EQ(ui::drawableIconName(u"home"_s), u"home"_s);
}

// The font is the filled set; an outlined variant's name drew blank letters on its button.
TEST(Icon, AnOutlinedVariantIsPaintedAsItsFilledGlyph)
{
    EXPECT_FALSE(ui::iconFontDraws(u"home_outlined"_s));
    EXPECT_EQ(ui::drawableIconName(u"home_outlined"_s), u"home"_s);
    EXPECT_EQ(ui::icon(u"home_outlined"_s, Qt::black, 24).pixmap(24, 24).toImage(),
        ui::icon(u"home"_s, Qt::black, 24).pixmap(24, 24).toImage());
}

} // namespace

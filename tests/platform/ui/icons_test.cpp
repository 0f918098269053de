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

} // namespace

/*
 * Checks when the backdrop behind a pushed page paints its opaque ground, in both brightnesses.
 * The tests move a real animation by setting its time by hand, then compare what the backdrop
 * reports with a pixel grabbed from it, so they wait for no timer.
 */
#include "core/theme/route_glass_backdrop.h"

#include "core/theme/app_theme.h"
#include "src/core/theme/argb_text.h"

#include "app_theme_for_tests.h"
#include "ui/theme_controller.h"

#include <QVariantAnimation>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using themetest::argbText;

namespace {

class RouteBackdrop : public testing::TestWithParam<ui::Brightness> {
protected:
    void SetUp() override
    {
        const bool dark = GetParam() == ui::Brightness::Dark;
        testsupport::applyAppTheme(dark);
        transition.setStartValue(0.0);
        transition.setEndValue(1.0);
        transition.setDuration(300);
        backdrop.resize(120, 80);
    }
    // The applied theme outlives a single test, so the light one is put back for whatever runs
    // next.
    void TearDown() override { ui::applyTheme(ui::Theme::light()); }

    // The colour behind the page's transparent middle.
    QString ground() { return argbText(backdrop.grab().toImage().pixelColor(60, 40)); }

    QString expectedGround() const
    {
        return GetParam() == ui::Brightness::Dark ? u"#FF0F1A26"_s : u"#FFFAF8F3"_s;
    }

    // Must stay declared before backdrop, which receives its address: members are destroyed in
    // reverse order, so the animation outlives the backdrop.
    QVariantAnimation transition;
    QWidget *page = new QWidget; // transparent: paints nothing of its own
    RouteGlassBackdrop backdrop { &transition, page };
};

TEST_P(RouteBackdrop, IsOpaqueUntilThePushCompletes)
{
    EXPECT_TRUE(backdrop.paintsGround()) << "before the transition starts";
    EXPECT_EQ(ground(), expectedGround());
    transition.start();
    transition.setCurrentTime(150);
    EXPECT_TRUE(backdrop.paintsGround()) << "while it runs";
    EXPECT_EQ(ground(), expectedGround());
    transition.setCurrentTime(300);
    // Reaching the full 300 ms stops the animation by itself. It was also Stopped before the
    // start, when the ground was painted, so the state alone cannot decide the painting.
    EXPECT_EQ(transition.state(), QAbstractAnimation::Stopped);
    EXPECT_FALSE(backdrop.paintsGround()) << "once it completed";
    EXPECT_NE(ground(), expectedGround());
}

TEST_P(RouteBackdrop, IsOpaqueAgainWhileThePagePops)
{
    transition.start();
    transition.setCurrentTime(300);
    ASSERT_FALSE(backdrop.paintsGround());
    // A stopped animation started backward begins at its end, so the pop runs from 300 down
    // through 100 to 0.
    transition.setDirection(QAbstractAnimation::Backward);
    transition.start();
    transition.setCurrentTime(100);
    EXPECT_TRUE(backdrop.paintsGround());
    EXPECT_EQ(ground(), expectedGround());
    transition.setCurrentTime(0);
    EXPECT_EQ(transition.state(), QAbstractAnimation::Stopped);
    EXPECT_TRUE(backdrop.paintsGround()) << "a dismissed page keeps its ground";
}

INSTANTIATE_TEST_SUITE_P(Themes, RouteBackdrop,
    testing::Values(ui::Brightness::Light, ui::Brightness::Dark),
    [](const auto &info) { return info.param == ui::Brightness::Dark ? "dark" : "light"; });

} // namespace

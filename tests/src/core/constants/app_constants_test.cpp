/*
 * Checks how AppBreakpoints sorts window widths into classes and which screen margins follow from
 * them. A table tests plain widths on both sides of each limit, and a last test passes a widget
 * instead of a number.
 */
#include "core/constants/app_constants.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

// The three flags are not exclusive: 600 sets none of them, and 1200 sets both desktop and
// desktopLarge.
struct WidthCase {
    int width;
    bool mobile;
    bool desktop;
    bool desktopLarge;
    int horizontalPadding;
};

class Breakpoints : public testing::TestWithParam<WidthCase> { };

TEST_P(Breakpoints, ClassifyTheWindowWidth)
{
    const WidthCase &c = GetParam();
    EXPECT_EQ(AppBreakpoints::isMobile(c.width), c.mobile);
    EXPECT_EQ(AppBreakpoints::isDesktop(c.width), c.desktop);
    EXPECT_EQ(AppBreakpoints::isDesktopLarge(c.width), c.desktopLarge);
    const int h = c.horizontalPadding;
    // QMargins takes left, top, right, bottom, so only the sides grow with the width; top and
    // bottom stay at 16.
    EXPECT_EQ(AppBreakpoints::getScreenPadding(c.width), QMargins(h, 16, h, 16));
}

INSTANTIATE_TEST_SUITE_P(Widths, Breakpoints,
    testing::Values(WidthCase { 320, true, false, false, 16 },
        WidthCase { 599, true, false, false, 16 }, WidthCase { 600, false, false, false, 24 },
        WidthCase { 899, false, false, false, 24 }, WidthCase { 900, false, true, false, 32 },
        WidthCase { 1199, false, true, false, 32 }, WidthCase { 1200, false, true, true, 48 },
        WidthCase { 2560, false, true, true, 48 }),
    [](const auto &info) { return std::to_string(info.param.width); });

// The child's own 200 pixels would count as mobile with side margins of 16. The expected 32 can
// only come from the 1000 pixels of its window.
TEST(BreakpointsOfAWidget, UseTheWidthOfItsWindow)
{
    QWidget window;
    window.resize(1000, 700);
    auto *child = new QWidget(&window);
    child->resize(200, 100);
    EXPECT_TRUE(AppBreakpoints::isDesktop(child));
    EXPECT_FALSE(AppBreakpoints::isMobile(child));
    EXPECT_EQ(AppBreakpoints::getScreenPadding(child), QMargins(32, 16, 32, 16));
}

} // namespace

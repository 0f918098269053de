// The font size row: its label's box follows the window's width, the slider reports whole sizes
// while dragged, and a size from outside its range is shown as stored until the user moves it.

#include "presentation/features/settings/quote_pdf/sections/font_size_row.h"

#include "ui/slider.h"

#include "support/wait.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace fontsizerowtest {

struct RowInWindow {
    RowInWindow(int lowest, int highest, int size, int width = 700)
        : row(new FontSizeRow(u"Body Size"_s, lowest, highest, size,
            [this](int reported) { sizes.append(reported); }))
    {
        (new QVBoxLayout(&window))->addWidget(row);
        window.resize(width, 120);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Sends a left-button mouse event of `type` to the slider at the share `fraction` of its
    // width.
    void mouse(QEvent::Type type, double fraction)
    {
        ui::Slider *slider = row->slider();
        const QPointF at(slider->width() * fraction, slider->height() / 2.0);
        QMouseEvent event(type, at, slider->mapToGlobal(at), Qt::LeftButton,
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(slider, &event);
    }

    QWidget window;
    FontSizeRow *row;
    QList<int> sizes;
};

struct LabelCase {
    int windowWidth;
    int labelWidth;
};

class FontSizeLabel : public testing::TestWithParam<LabelCase> { };

TEST_P(FontSizeLabel, TakesItsWidthFromTheWindowAndFollowsItsResizes)
{
    const LabelCase &c = GetParam();
    RowInWindow shown(8, 14, 10, c.windowWidth == 1280 ? 500 : 1280);
    shown.window.resize(c.windowWidth, 120);
    EXPECT_TRUE(testsupport::waitUntil([&] { return shown.window.width() == c.windowWidth; }));
    EXPECT_EQ(shown.row->label()->width(), c.labelWidth);
}

INSTANTIATE_TEST_SUITE_P(Windows, FontSizeLabel,
    testing::Values(LabelCase { 320, 80 }, LabelCase { 399, 80 }, LabelCase { 400, 90 },
        LabelCase { 700, 105 }, LabelCase { 800, 120 }, LabelCase { 1280, 120 }),
    [](const auto &info) { return std::to_string(info.param.windowWidth); });

TEST(FontSizeRow, ADragReportsEveryWholeSizeAtOnceAndASizeShownMeanwhileLeavesTheSliderAlone)
{
    RowInWindow shown(6, 14, 10);
    shown.mouse(QEvent::MouseButtonPress, 0.5);
    shown.mouse(QEvent::MouseMove, 0.9);
    // The form shows the settings it was handed while the user still drags.
    shown.row->setSize(7);
    shown.mouse(QEvent::MouseMove, 0.95);
    shown.mouse(QEvent::MouseButtonRelease, 0.95);
    ASSERT_FALSE(shown.sizes.isEmpty());
    EXPECT_EQ(shown.sizes.last(), shown.row->slider()->value());
    EXPECT_GT(shown.sizes.last(), 10);
    EXPECT_EQ(shown.row->sizeLabel()->text(), QString::number(shown.sizes.last()) + u"pt"_s);
}

TEST(FontSizeRow, AStoredSizeOutsideTheRangeShowsAsStoredUntilTheSliderIsMoved)
{
    RowInWindow shown(20, 60, 10);
    EXPECT_EQ(shown.row->sizeLabel()->text(), u"10pt"_s);
    EXPECT_EQ(shown.row->slider()->value(), 20);
    EXPECT_TRUE(shown.sizes.isEmpty());
    shown.mouse(QEvent::MouseButtonPress, 0.99);
    shown.mouse(QEvent::MouseButtonRelease, 0.99);
    EXPECT_EQ(shown.sizes, QList<int> { 60 });
    EXPECT_EQ(shown.row->sizeLabel()->text(), u"60pt"_s);
}

} // namespace fontsizerowtest

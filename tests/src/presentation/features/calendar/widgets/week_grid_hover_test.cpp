/*
 * Moves the mouse over a week grid in a real window and checks what the canvas answers with: a
 * line drawn at the hovered time, and the shape of the cursor. The line is looked for in grabbed
 * images by its colour, the cursor is read from the canvas. Positions come from the canvas's own
 * geometry after the window is shown, so they follow its layout.
 */
#include "week_grid_window.h"

#include "ui/theme.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cstdlib>

namespace weekgridhovertest {

// Whether the rows around `y` of the image hold `color` at `x`, within rounding.
bool showsAround(const QImage &image, int x, int y, const QColor &color)
{
    // Three rows are searched because a fractional y may put the line a pixel above or below the
    // rounded one.
    for (int row = y - 1; row <= y + 1; ++row) {
        const QColor shown = image.pixelColor(x, row);
        if (std::abs(shown.red() - color.red()) <= 3 && std::abs(shown.green() - color.green()) <= 3
            && std::abs(shown.blue() - color.blue()) <= 3)
            return true;
    }
    return false;
}

TEST(WeekGridHover, TheMouseOnEmptyTimeDrawsALineAcrossItsDayOnly)
{
    weekgridtest::WeekGridWindow week(QSize(1400, 800));
    WeekGridCanvas *canvas = week.canvas;
    ASSERT_TRUE(week.show());
    const QPoint rest = canvas->pointAt(2, 10 * 60).toPoint();
    // Near the day's right edge, beyond the time label; and the middle of the next day.
    const double middle = canvas->pointAt(2, 0).x();
    const double nextMiddle = canvas->pointAt(3, 0).x();
    // Halfway between two day middles is the border between the days, so 6 px to the left is still
    // inside the hovered day.
    const int lineX = int((middle + nextMiddle) / 2) - 6;
    const int nextDayX = int(nextMiddle);
    const QColor primary = ui::theme().colors.primary;
    const QImage before = canvas->grab().toImage();
    // The colour must be missing beforehand, or finding it later would not prove that the hover
    // drew it.
    ASSERT_FALSE(showsAround(before, lineX, rest.y(), primary));

    QTest::mouseMove(canvas, rest);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    const QImage hovered = canvas->grab().toImage();
    EXPECT_TRUE(showsAround(hovered, lineX, rest.y(), primary));
    EXPECT_FALSE(showsAround(hovered, nextDayX, rest.y(), primary));
}

TEST(WeekGridHover, ThePointerShowsAHandOverHeadersAndArrowsOverAnEdgeThatResizes)
{
    struct Case {
        const char *name;
        bool canManage;
        // Where the mouse rests, from the card on Wednesday at 10:00 and the day's header.
        QPointF (*at)(const QRectF &card, const QPointF &header);
        // The cursor expected while the mouse rests there. Only canManage differs between the
        // second case and the last, so the arrow there comes from the missing permission and not
        // from the position.
        Qt::CursorShape shape;
    };
    const Case cases[] = {
        { "a day's header", true, [](const QRectF &, const QPointF &header) { return header; },
            Qt::PointingHandCursor },
        { "a card's bottom edge", true,
            [](const QRectF &card, const QPointF &) {
                return QPointF(card.center().x(), card.bottom() - 3);
            },
            Qt::SizeVerCursor },
        { "the middle of the card", true,
            [](const QRectF &card, const QPointF &) { return card.center(); }, Qt::ArrowCursor },
        { "empty time under the card", true,
            [](const QRectF &card, const QPointF &) {
                return QPointF(card.center().x(), card.bottom() + 40);
            },
            Qt::ArrowCursor },
        { "the edge, for someone who may not resize", false,
            [](const QRectF &card, const QPointF &) {
                return QPointF(card.center().x(), card.bottom() - 3);
            },
            Qt::ArrowCursor },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new window for each case, so that no cursor shape is left over from the one before.
        weekgridtest::WeekGridWindow week(QSize(1400, 800));
        week.days[2].activities = { weekgridtest::activityAt(
            QStringLiteral("a1"), week.monday.addDays(2), QStringLiteral("10:00")) };
        week.canvas->setCanManage(c.canManage);
        ASSERT_TRUE(week.show());
        // The card has a place only once the window is laid out, so the rectangle is read after
        // show().
        const QRectF card = *week.canvas->cardRect(QStringLiteral("a1"));
        // The header has no rectangle to ask for here: 20 px below the canvas's top, in the card's
        // column, lies within it.
        const QPointF header(card.center().x(), 20);
        QTest::mouseMove(week.canvas, c.at(card, header).toPoint());
        EXPECT_EQ(week.canvas->cursor().shape(), c.shape);
    }
}

} // namespace weekgridhovertest

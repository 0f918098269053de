#include "support/image_difference.h"
#include "support/wait.h"
#include "week_grid_window.h"

#include <QCoreApplication>
#include <QScreen>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace weekgriddragpainttest {

// What the screen shows of the canvas, as the frames painted it.
QImage onScreen(WeekGridCanvas *canvas)
{
    const QPoint corner = canvas->mapTo(canvas->window(), QPoint(0, 0));
    return canvas->screen()
        ->grabWindow(
            canvas->window()->winId(), corner.x(), corner.y(), canvas->width(), canvas->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// A drag paints at each move only what it changed; frame after frame that must add up to what
// painting the whole canvas shows, with no picture, drop line or strip tint left behind.
TEST(WeekGridDragPaint, TheFramesOfADragAddUpToAWholePaint)
{
    using weekgridtest::activityAt;
    weekgridtest::WeekGridWindow week(QSize(1400, 800));
    WeekGridCanvas *canvas = week.canvas;
    const QDate monday = week.monday;
    week.days[0].activities = { activityAt(u"timed"_s, monday, u"09:00"_s, 90),
        activityAt(u"beside"_s, monday, u"09:30"_s, 90) };
    week.days[1].activities = { activityAt(u"untimed"_s, monday.addDays(1), std::nullopt, 90) };
    week.days[4].activities = { activityAt(u"later"_s, monday.addDays(4), u"10:00"_s, 90) };
    ASSERT_TRUE(week.show());
    // The strip, above the hours in their scroll, shows whole over 09:00.
    week.scrollBar()->setValue(0);

    for (const QString &id : { u"timed"_s, u"untimed"_s }) {
        SCOPED_TRACE(id.toStdString());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        const std::optional<QRectF> card = canvas->cardRect(id);
        ASSERT_TRUE(card.has_value());
        const QPoint from = (card->topLeft() + QPointF(8, 12)).toPoint();
        QTest::mousePress(canvas, Qt::LeftButton, {}, from);
        // Over the grid to Friday, up into the strip, along it and back down to Wednesday noon.
        const QPoint stops[] = { canvas->pointAt(4, 11 * 60).toPoint(),
            canvas->stripColumnRect(5)->center().toPoint(),
            canvas->stripColumnRect(2)->center().toPoint(), canvas->pointAt(2, 12 * 60).toPoint() };
        QPoint at = from;
        for (const QPoint &stop : stops) {
            for (int step = 1; step <= 6; ++step) {
                QTest::mouseMove(canvas, at + (stop - at) * step / 6);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
            }
            at = stop;
        }
        // Cards painted from their pictures may differ from a first paint by rounding. The
        // strip's columns fade out after the card has left them.
        EXPECT_TRUE(testsupport::waitUntil([&] {
            const QImage whole = canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
            return testsupport::largestDifference(onScreen(canvas), whole) <= 3;
        }));
        QTest::keyClick(canvas, Qt::Key_Escape);
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, at);
    }
}

// A resize repaints only its card's day at each move; what a card pulled longer and back
// shorter leaves must equal a whole paint, its neighbour's new place included.
TEST(WeekGridDragPaint, TheFramesOfAResizeAddUpToAWholePaint)
{
    using weekgridtest::activityAt;
    weekgridtest::WeekGridWindow week(QSize(1400, 800));
    WeekGridCanvas *canvas = week.canvas;
    const QDate monday = week.monday;
    week.days[0].activities = { activityAt(u"timed"_s, monday, u"07:00"_s, 60),
        activityAt(u"after"_s, monday, u"09:00"_s, 60) };
    week.days[1].activities = { activityAt(u"other"_s, monday.addDays(1), u"07:30"_s, 60) };
    ASSERT_TRUE(week.show());
    week.scrollBar()->setValue(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    const QRectF card = *canvas->cardRect(u"timed"_s);
    const QPoint edge(int(card.center().x()), int(card.bottom()) - 3);
    QTest::mousePress(canvas, Qt::LeftButton, {}, edge);
    // Down past the next activity, which then stands beside it, and back up above it.
    QPoint at = edge;
    for (const int dy : { 40, 40, 40, 40, 40, -50, -50, -50 }) {
        at += QPoint(0, dy);
        QTest::mouseMove(canvas, at);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    }
    const QImage whole = canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_LE(testsupport::largestDifference(onScreen(canvas), whole), 3);
    QTest::keyClick(canvas, Qt::Key_Escape);
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, at);
}

} // namespace weekgriddragpainttest

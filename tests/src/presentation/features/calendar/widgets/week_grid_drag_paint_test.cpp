#include "presentation/features/calendar/widgets/week_grid_canvas.h"

#include "l10n/localization_scope.h"

#include "support/image_difference.h"

#include <QCoreApplication>
#include <QLocale>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace weekgriddragpainttest {

ScheduledActivity activityAt(const QString &id, QDate day, std::optional<QString> time)
{
    ScheduledActivity activity;
    activity.id = id;
    activity.scheduledDate = DateTime::parse(day.toString(Qt::ISODate));
    activity.scheduledTime = std::move(time);
    activity.durationMinutes = 90;
    return activity;
}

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
    QWidget window;
    new LocalizationScope(&window, QLocale(QLocale::English));
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *canvas = new WeekGridCanvas;
    layout->addWidget(canvas);
    canvas->setCanManage(true);
    const QDate monday(2026, 3, 2);
    QList<CalendarDay> days;
    for (int i = 0; i < 7; ++i)
        days.append({ monday.addDays(i), {}, false });
    days[0].activities = { activityAt(u"timed"_s, monday, u"09:00"_s),
        activityAt(u"beside"_s, monday, u"09:30"_s) };
    days[1].activities = { activityAt(u"untimed"_s, monday.addDays(1), std::nullopt) };
    days[4].activities = { activityAt(u"later"_s, monday.addDays(4), u"10:00"_s) };
    canvas->setDays(days);
    window.resize(1400, 800);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    canvas->findChild<QScrollBar *>(u"weekGridScrollBar"_s)
        ->setValue(int(2 * canvas->hourHeight()));

    for (const QString id : { u"timed"_s, u"untimed"_s }) {
        SCOPED_TRACE(id.toStdString());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        const std::optional<QRectF> card = canvas->cardRect(id);
        ASSERT_TRUE(card.has_value());
        const QPoint from = (card->topLeft() + QPointF(8, 12)).toPoint();
        QTest::mousePress(canvas, Qt::LeftButton, {}, from);
        // Over the grid to Friday, up into the strip, along it and back down to Wednesday.
        const QPoint stops[] = { canvas->pointAt(4, 11 * 60).toPoint(),
            canvas->stripColumnRect(5)->center().toPoint(),
            canvas->stripColumnRect(2)->center().toPoint(), canvas->pointAt(2, 13 * 60).toPoint() };
        QPoint at = from;
        for (const QPoint &stop : stops) {
            for (int step = 1; step <= 6; ++step) {
                QTest::mouseMove(canvas, at + (stop - at) * step / 6);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
            }
            at = stop;
        }
        const QImage painted = onScreen(canvas);
        const QImage whole = canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Cards painted from their pictures may differ from a first paint by rounding.
        EXPECT_LE(testsupport::largestDifference(painted, whole), 3);
        QTest::keyClick(canvas, Qt::Key_Escape);
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, at);
    }
}

} // namespace weekgriddragpainttest

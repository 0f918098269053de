#include "presentation/features/calendar/screens/calendar_periods.h"
#include "presentation/features/calendar/widgets/week_grid_canvas.h"

#include "l10n/localization_scope.h"

#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace weekgridstriptest {

ScheduledActivity timedAt(const QString &id, QDate day, std::optional<QString> time)
{
    ScheduledActivity activity;
    activity.id = id;
    activity.scheduledDate = DateTime::parse(day.toString(Qt::ISODate));
    activity.scheduledTime = std::move(time);
    activity.durationMinutes = 60;
    return activity;
}

TEST(WeekGridStrip, WithoutTheHourGridTheStripListsTheWholeDayAndADropKeepsTheTime)
{
    QWidget window;
    new LocalizationScope(&window, QLocale(QLocale::English));
    auto *layout = new QVBoxLayout(&window);
    auto *canvas = new WeekGridCanvas;
    layout->addWidget(canvas);
    canvas->setCanManage(true);
    canvas->setTimeGridHidden(true);
    const QDate monday = calendarWeekStart(QDate(2026, 3, 4));
    QList<CalendarDay> days;
    for (int i = 0; i < 7; ++i)
        days.append({ monday.addDays(i), {}, false });
    days[0].activities = { timedAt(u"late"_s, monday, u"14:00"_s),
        timedAt(u"untimed"_s, monday, std::nullopt), timedAt(u"early"_s, monday, u"09:00"_s) };
    canvas->setDays(days);
    window.resize(1600, 800);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The timed ones first by their time, then the untimed one, all in the strip.
    const auto early = canvas->cardRect(u"early"_s);
    const auto late = canvas->cardRect(u"late"_s);
    const auto untimed = canvas->cardRect(u"untimed"_s);
    ASSERT_TRUE(early && late && untimed);
    EXPECT_LT(early->top(), late->top());
    EXPECT_LT(late->top(), untimed->top());
    const auto column = canvas->stripColumnRect(0);
    ASSERT_TRUE(column.has_value());
    EXPECT_TRUE(column->contains(*late));
    // The strip runs to the bottom: no hour grid is left under it.
    EXPECT_GE(column->bottom(), canvas->height() - 1);

    QSignalSpy drops(canvas, &WeekGridCanvas::activityDroppedOnStrip);
    const QPoint from = (late->topLeft() + QPointF(10, 10)).toPoint();
    const QPoint to = canvas->stripColumnRect(3)->center().toPoint();
    QTest::mousePress(canvas, Qt::LeftButton, {}, from);
    QTest::mouseMove(canvas, from + QPoint(20, 20));
    QTest::mouseMove(canvas, to);
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, to);
    ASSERT_EQ(drops.size(), 1);
    EXPECT_EQ(drops.first().at(0).value<ScheduledActivity>().id, u"late"_s);
    EXPECT_EQ(drops.first().at(1).toDate(), monday.addDays(3));
    EXPECT_FALSE(drops.first().at(2).toBool());
}

} // namespace weekgridstriptest

#include "presentation/features/calendar/screens/calendar_periods.h"
#include "presentation/features/calendar/widgets/calendar_card_painter.h"
#include "presentation/features/calendar/widgets/week_grid_canvas.h"

#include "l10n/localization_scope.h"

#include "support/wait.h"

#include <QApplication>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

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

// A canvas alone in a window of `size`, showing `days` from Monday 2 March 2026.
struct StripWindow {
    explicit StripWindow(QSize size, bool gridHidden = false)
        : canvas(new WeekGridCanvas)
    {
        new LocalizationScope(&window, QLocale(QLocale::English));
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(canvas);
        canvas->setCanManage(true);
        canvas->setTimeGridHidden(gridHidden);
        for (int i = 0; i < 7; ++i)
            days.append({ monday.addDays(i), {}, false });
        window.resize(size);
    }

    bool show()
    {
        canvas->setDays(days);
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }

    void wheel(const QPointF &at, int notches)
    {
        QWheelEvent event(at, canvas->mapToGlobal(at), QPoint(), QPoint(0, notches * 120),
            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(canvas, &event);
    }

    const QDate monday { 2026, 3, 2 };
    QWidget window;
    WeekGridCanvas *canvas;
    QList<CalendarDay> days;
};

GoogleCalendarEvent allDayEvent(const QString &id, QDate day)
{
    GoogleCalendarEvent event;
    event.id = id;
    event.title = u"Holiday"_s;
    event.start = day.toString(Qt::ISODate);
    event.allDay = true;
    return event;
}

TEST(WeekGridStrip, GoogleEventsAreLowerCardsAfterTheDaysActivities)
{
    StripWindow strip(QSize(1600, 900), true);
    strip.days[1].activities = { timedAt(u"a1"_s, strip.monday.addDays(1), std::nullopt) };
    strip.days[1].googleEvents
        = { allDayEvent(u"g1"_s, strip.monday.addDays(1)), allDayEvent(u"g2"_s, strip.monday) };
    ASSERT_TRUE(strip.show());
    const auto activity = strip.canvas->cardRect(u"a1"_s);
    const auto first = strip.canvas->googleCardRect(u"g1"_s);
    const auto second = strip.canvas->googleCardRect(u"g2"_s);
    ASSERT_TRUE(activity && first && second);
    EXPECT_DOUBLE_EQ(activity->height(), 104);
    EXPECT_DOUBLE_EQ(first->height(), 48);
    EXPECT_DOUBLE_EQ(second->height(), 48);
    EXPECT_DOUBLE_EQ(first->top(), activity->bottom() + 2);
    EXPECT_DOUBLE_EQ(second->top(), first->bottom() + 2);
    QSignalSpy opened(strip.canvas, &WeekGridCanvas::googleLinkOpened);
    QSignalSpy activities(strip.canvas, &WeekGridCanvas::activityOpened);
    // Between the two cards lies nothing to open.
    QTest::mouseClick(strip.canvas, Qt::LeftButton, {},
        QPointF(first->center().x(), first->bottom() + 1).toPoint());
    EXPECT_EQ(opened.size() + activities.size(), 0);
}

TEST(WeekGridStrip, OverTheHourGridAnAllDayGoogleEventMakesNoStrip)
{
    StripWindow strip(QSize(1600, 900));
    strip.days[1].googleEvents = { allDayEvent(u"g1"_s, strip.monday.addDays(1)) };
    ASSERT_TRUE(strip.show());
    EXPECT_FALSE(strip.canvas->googleCardRect(u"g1"_s).has_value());
    EXPECT_FALSE(strip.canvas->stripColumnRect(1).has_value());
}

TEST(WeekGridStrip, AColumnTallerThanTheStripScrollsIt)
{
    struct Case {
        const char *name;
        bool gridHidden;
        int untimed;
    };
    // 600 px high: the strip above the grid holds 168 px, the strip alone what the headers leave.
    const Case cases[]
        = { { "above the hour grid", false, 3 }, { "without the hour grid", true, 8 } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        StripWindow strip(QSize(1600, 600), c.gridHidden);
        for (int i = 0; i < c.untimed; ++i)
            strip.days[2].activities.append(
                timedAt(u"u%1"_s.arg(i), strip.monday.addDays(2), std::nullopt));
        ASSERT_TRUE(strip.show());
        const QString last = u"u%1"_s.arg(c.untimed - 1);
        const QRectF column = *strip.canvas->stripColumnRect(2);
        if (!c.gridHidden)
            EXPECT_DOUBLE_EQ(column.height(), 168);
        ASSERT_GT(strip.canvas->cardRect(last)->bottom(), column.bottom());
        const double gridScroll = strip.canvas->verticalScroll();
        ASSERT_TRUE(testsupport::waitUntil([&] {
            strip.wheel(column.center(), -1);
            return strip.canvas->cardRect(last)->bottom() <= column.bottom();
        }));
        // The strip scrolled, not the hours under it.
        EXPECT_EQ(strip.canvas->verticalScroll(), gridScroll);
        QSignalSpy opened(strip.canvas, &WeekGridCanvas::activityOpened);
        QTest::mouseClick(
            strip.canvas, Qt::LeftButton, {}, strip.canvas->cardRect(last)->center().toPoint());
        ASSERT_EQ(opened.size(), 1);
        EXPECT_EQ(opened.first().first().value<ScheduledActivity>().id, last);
    }
}

TEST(WeekGridStrip, TheGoogleMarkOfAnActivityOpensTheEventsPage)
{
    struct Case {
        const char *name;
        std::optional<QString> time;
    };
    const Case cases[] = { { "a card of the all-day strip", std::nullopt },
        { "a card of the hour grid", u"09:00"_s } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        StripWindow strip(QSize(1600, 900));
        ScheduledActivity linked = timedAt(u"linked"_s, strip.monday, c.time);
        linked.googleHtmlLink = u"https://calendar.google.com/event?eid=g1"_s;
        strip.days[0].activities = { linked };
        ASSERT_TRUE(strip.show());
        const auto mark = strip.canvas->cardSpotRect(u"linked"_s, calendarcard::Spot::GoogleLink);
        ASSERT_TRUE(mark.has_value());
        EXPECT_NEAR(mark->right(), strip.canvas->cardRect(u"linked"_s)->right() - 2, 0.01);
        QSignalSpy opened(strip.canvas, &WeekGridCanvas::googleLinkOpened);
        QSignalSpy activities(strip.canvas, &WeekGridCanvas::activityOpened);
        QTest::mouseClick(strip.canvas, Qt::LeftButton, {}, mark->center().toPoint());
        ASSERT_EQ(opened.size(), 1);
        EXPECT_EQ(opened.first().first().toString(), *linked.googleHtmlLink);
        EXPECT_TRUE(activities.isEmpty());
    }
}

TEST(WeekGridStrip, ACardWhoseTypeChangesEasesToItsNewColour)
{
    StripWindow strip(QSize(1600, 900));
    ScheduledActivity activity = timedAt(u"a1"_s, strip.monday, std::nullopt);
    activity.type = ScheduledActivityType::Install;
    strip.days[0].activities = { activity };
    ASSERT_TRUE(strip.show());
    const QColor install = strip.canvas->shownColor(u"a1"_s);
    activity.type = ScheduledActivityType::Repair;
    strip.days[0].activities = { activity };
    strip.canvas->setDays(strip.days);
    const QColor repair = calendarcard::colorOf(activity);
    ASSERT_NE(install.rgb(), repair.rgb());
    // The card's right middle shows its surface.
    const QRectF card = *strip.canvas->cardRect(u"a1"_s);
    const QPoint surface = QPointF(card.right() - 8, card.center().y()).toPoint();
    EXPECT_TRUE(testsupport::waitUntil([&] {
        return strip.canvas->grab().toImage().pixelColor(surface).rgb() == repair.rgb()
            && strip.canvas->shownColor(u"a1"_s).rgb() == repair.rgb();
    }));
}

} // namespace weekgridstriptest

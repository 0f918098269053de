/*
 * Checks the all-day strip of the week grid in a real window: which cards it holds, how high it
 * gets, how it scrolls, and how cards are clicked and dragged in it. Each test fills the days,
 * shows the window, and then compares rectangles the canvas reports, counts its signals or reads
 * pixels from a grab. The strip may lie above the hours or, with the hour grid hidden, take all
 * the room under the headers. Colours and tints change over time, so those checks wait for the
 * final state.
 */
#include "presentation/features/calendar/screens/calendar_periods.h"
#include "presentation/features/calendar/widgets/calendar_card_painter.h"
#include "presentation/features/calendar/widgets/week_grid_canvas.h"

#include "support/wait.h"
#include "week_grid_window.h"

#include "ui/theme.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace weekgridstriptest {

using weekgridtest::activityAt;

// The window, with the body scrolled to its top, where the strip lies above the hours.
struct StripWindow : weekgridtest::WeekGridWindow {
    using WeekGridWindow::WeekGridWindow;

    // Shows the window and then scrolls to the top. A window just shown opens with the strip
    // scrolled away, and stripColumnRect then has no value, so tests that need the strip go
    // through this method.
    bool show()
    {
        if (!WeekGridWindow::show())
            return false;
        scrollBar()->setValue(0);
        return true;
    }
};

TEST(WeekGridStrip, WithoutTheHourGridTheStripListsTheWholeDayAndADropKeepsTheTime)
{
    StripWindow strip(QSize(1600, 800), true);
    WeekGridCanvas *canvas = strip.canvas;
    const QDate monday = strip.monday;
    // Given out of order on purpose, so the order in the strip must come from sorting and not from
    // the list.
    strip.days[0].activities = { activityAt(u"late"_s, monday, u"14:00"_s),
        activityAt(u"untimed"_s, monday, std::nullopt),
        activityAt(u"early"_s, monday, u"09:00"_s) };
    ASSERT_TRUE(strip.show());
    // The timed ones first by their time, then the untimed one, all in the strip.
    const auto early = canvas->cardRect(u"early"_s);
    const auto late = canvas->cardRect(u"late"_s);
    const auto untimed = canvas->cardRect(u"untimed"_s);
    ASSERT_TRUE(early && late && untimed);
    EXPECT_LT(early->top(), late->top());
    EXPECT_LT(late->top(), untimed->top());
    const auto column = canvas->stripColumnRect(0);
    ASSERT_TRUE(column.has_value());
    // A card with a time lies in the strip too when there is no hour grid to hold it.
    EXPECT_TRUE(column->contains(*late));
    // The strip runs to the bottom: no hour grid is left under it.
    EXPECT_GE(column->bottom(), canvas->height() - 1);

    // The spy must be in place before the drag, as it records only what is emitted afterwards.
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

// An all-day event has a plain date as its start, with no time of day in the text.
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
    strip.days[1].activities = { activityAt(u"a1"_s, strip.monday.addDays(1), std::nullopt) };
    // The second event starts on Monday but is in Tuesday's list. It still stands right under the
    // first, so the list it is in places it, not its start.
    strip.days[1].googleEvents
        = { allDayEvent(u"g1"_s, strip.monday.addDays(1)), allDayEvent(u"g2"_s, strip.monday) };
    ASSERT_TRUE(strip.show());
    const auto activity = strip.canvas->cardRect(u"a1"_s);
    const auto first = strip.canvas->googleCardRect(u"g1"_s);
    const auto second = strip.canvas->googleCardRect(u"g2"_s);
    ASSERT_TRUE(activity && first && second);
    // With 2 px between cards, the first event begins 106 px below the activity's top and the
    // second 156 px: 104 + 2, then 48 + 2 more.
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
    // Both signals are counted together, so the click fails the test whichever of them it sets
    // off.
    EXPECT_EQ(opened.size() + activities.size(), 0);
}

TEST(WeekGridStrip, OverTheHourGridAnAllDayGoogleEventMakesNoStrip)
{
    StripWindow strip(QSize(1600, 900));
    strip.days[1].googleEvents = { allDayEvent(u"g1"_s, strip.monday.addDays(1)) };
    ASSERT_TRUE(strip.show());
    // The window is already scrolled to its top, so the missing rectangles mean that there is no
    // strip, not that it is out of view.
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
                activityAt(u"u%1"_s.arg(i), strip.monday.addDays(2), std::nullopt));
        ASSERT_TRUE(strip.show());
        const QString last = u"u%1"_s.arg(c.untimed - 1);
        const QRectF column = *strip.canvas->stripColumnRect(2);
        if (!c.gridHidden)
            EXPECT_DOUBLE_EQ(column.height(), 168);
        // cardRect is not cut off at the strip's edge, so a card hidden below it still reports its
        // full place. This makes sure that there is something to scroll to.
        ASSERT_GT(strip.canvas->cardRect(last)->bottom(), column.bottom());
        const double gridScroll = strip.canvas->verticalScroll();
        // One notch may not be enough, so the wheel turns again at each check until the last card
        // is wholly in view.
        ASSERT_TRUE(testsupport::waitUntil([&] {
            strip.wheel(column.center(), -1);
            return strip.canvas->cardRect(last)->bottom() <= column.bottom();
        }));
        // The strip scrolled, not the hours under it.
        EXPECT_EQ(strip.canvas->verticalScroll(), gridScroll);
        QSignalSpy opened(strip.canvas, &WeekGridCanvas::activityOpened);
        // The click goes to the place after scrolling, so it opens the right card only if hit
        // testing follows the strip's scroll.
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
    // The time decides where the card lies: without one it goes to the strip, with one to the
    // hours. The mark must work the same in both.
    const Case cases[] = { { "a card of the all-day strip", std::nullopt },
        { "a card of the hour grid", u"09:00"_s } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        StripWindow strip(QSize(1600, 900));
        ScheduledActivity linked = activityAt(u"linked"_s, strip.monday, c.time);
        linked.googleHtmlLink = u"https://calendar.google.com/event?eid=g1"_s;
        strip.days[0].activities = { linked };
        ASSERT_TRUE(strip.show());
        const auto mark = strip.canvas->cardSpotRect(u"linked"_s, calendarcard::Spot::GoogleLink);
        ASSERT_TRUE(mark.has_value());
        // The mark sits 2 px inside the card's right edge.
        EXPECT_NEAR(mark->right(), strip.canvas->cardRect(u"linked"_s)->right() - 2, 0.01);
        QSignalSpy opened(strip.canvas, &WeekGridCanvas::googleLinkOpened);
        QSignalSpy activities(strip.canvas, &WeekGridCanvas::activityOpened);
        QTest::mouseClick(strip.canvas, Qt::LeftButton, {}, mark->center().toPoint());
        ASSERT_EQ(opened.size(), 1);
        EXPECT_EQ(opened.first().first().toString(), *linked.googleHtmlLink);
        // The mark lies on the card, so the click must not open the activity as well.
        EXPECT_TRUE(activities.isEmpty());
    }
}

TEST(WeekGridStrip, ACardWhoseTypeChangesEasesToItsNewColour)
{
    StripWindow strip(QSize(1600, 900));
    ScheduledActivity activity = activityAt(u"a1"_s, strip.monday, std::nullopt);
    activity.type = ScheduledActivityType::Install;
    strip.days[0].activities = { activity };
    ASSERT_TRUE(strip.show());
    // Read before the type changes, as the colour the card starts from.
    const QColor install = strip.canvas->shownColor(u"a1"_s);
    activity.type = ScheduledActivityType::Repair;
    strip.days[0].activities = { activity };
    // The window is already shown, so the changed days have to be handed to the canvas directly.
    // The id stays the same, which makes this a change of a known card and not a new one.
    strip.canvas->setDays(strip.days);
    const QColor repair = ActivityTypeLookup().scheduledActivityColor(activity);
    // With equal colours the wait below would succeed at once and prove nothing.
    ASSERT_NE(install.rgb(), repair.rgb());
    // The card's right middle shows its surface.
    const QRectF card = *strip.canvas->cardRect(u"a1"_s);
    const QPoint surface = QPointF(card.right() - 8, card.center().y()).toPoint();
    // Both the painted pixel and the reported colour must arrive, so a colour that changes without
    // a repaint fails too.
    EXPECT_TRUE(testsupport::waitUntil([&] {
        return strip.canvas->grab().toImage().pixelColor(surface).rgb() == repair.rgb()
            && strip.canvas->shownColor(u"a1"_s).rgb() == repair.rgb();
    }));
}

// The strip lies above the hours in their scroll: the grid opens under it, at 08:00, and both
// move together.
TEST(WeekGridStrip, TheStripScrollsWithTheHoursAndTheGridOpensUnderIt)
{
    // The plain window is used here, because StripWindow would scroll to the top and hide where
    // the grid opens.
    weekgridtest::WeekGridWindow strip(QSize(1600, 900));
    strip.days[2].activities = { activityAt(u"untimed"_s, strip.monday.addDays(2), std::nullopt) };
    ASSERT_TRUE(strip.show());
    // A column scrolled wholly out of view has no rectangle.
    EXPECT_FALSE(strip.canvas->stripColumnRect(2).has_value());
    const double opened = strip.canvas->pointAt(2, 8 * 60).y();

    strip.scrollBar()->setValue(0);
    const auto column = strip.canvas->stripColumnRect(2);
    ASSERT_TRUE(column.has_value());
    // On opening, 08:00 stood just where the strip's top stands once scrolled back. At the top,
    // 06:00 follows directly on the strip's bottom.
    EXPECT_DOUBLE_EQ(opened, column->top());
    EXPECT_DOUBLE_EQ(strip.canvas->pointAt(2, 6 * 60).y(), column->bottom());
    EXPECT_DOUBLE_EQ(strip.canvas->verticalScroll(), 0);

    // Half the strip scrolled away: what shows of it and the hours move up as one.
    const int half = int(column->height() / 2);
    strip.scrollBar()->setValue(half);
    const auto shown = strip.canvas->stripColumnRect(2);
    ASSERT_TRUE(shown.has_value());
    // The column's rectangle is only the part in view: its top stays under the headers while its
    // bottom rises. The card's rectangle is not cut, so its top moves up by the whole scroll, from
    // 2 px inside the column.
    EXPECT_DOUBLE_EQ(shown->top(), column->top());
    EXPECT_DOUBLE_EQ(shown->bottom(), column->bottom() - half);
    EXPECT_DOUBLE_EQ(strip.canvas->pointAt(2, 6 * 60).y(), shown->bottom());
    EXPECT_DOUBLE_EQ(strip.canvas->cardRect(u"untimed"_s)->top(), column->top() + 2 - half);
}

TEST(WeekGridStrip, TheStripIsBoundedByTheScreensHeight)
{
    struct Case {
        int screen;
        double strip;
    };
    // Three cards need more than each bound: 1000 x 0.28 = 280 gives 260, 600 gives 168, and
    // 300 gives 90.
    for (const Case c : { Case { 1000, 260 }, Case { 600, 168 }, Case { 300, 90 } }) {
        SCOPED_TRACE(c.screen);
        StripWindow strip(QSize(1600, c.screen));
        for (int i = 0; i < 3; ++i)
            strip.days[4].activities.append(
                activityAt(u"u%1"_s.arg(i), strip.monday.addDays(4), std::nullopt));
        ASSERT_TRUE(strip.show());
        const auto column = strip.canvas->stripColumnRect(4);
        ASSERT_TRUE(column.has_value());
        EXPECT_DOUBLE_EQ(column->height(), c.strip);
    }
}

// The colour a column of the strip shows with the full tint of a drop over it.
QColor tinted()
{
    QImage pixel(1, 1, QImage::Format_RGB32);
    pixel.fill(ui::theme().colors.surface);
    QPainter painter(&pixel);
    painter.fillRect(QRect(0, 0, 1, 1), ui::withAlpha(ui::theme().colors.primaryContainer, 0.35));
    painter.end();
    return pixel.pixelColor(0, 0);
}

// Allows 2 units a channel, for rounding and for the last trace of a fade.
bool near(const QColor &shown, const QColor &expected)
{
    return std::abs(shown.red() - expected.red()) <= 2
        && std::abs(shown.green() - expected.green()) <= 2
        && std::abs(shown.blue() - expected.blue()) <= 2;
}

TEST(WeekGridStrip, TheColumnUnderADraggedCardTintsInAndFadesOutWhenLeft)
{
    StripWindow strip(QSize(1600, 900));
    strip.days[1].activities = { activityAt(u"untimed"_s, strip.monday.addDays(1), std::nullopt) };
    ASSERT_TRUE(strip.show());
    const QColor surface = ui::theme().colors.surface;
    // If the tint could pass for the plain surface, both waits below would succeed without any
    // change.
    ASSERT_FALSE(near(tinted(), surface));
    const QRectF column = *strip.canvas->stripColumnRect(3);
    // Left of the drag picture, which hangs from the pointer at the column's middle.
    const QPoint probe = (column.topLeft() + QPointF(5, 5)).toPoint();
    // Grabs the canvas anew at each call, so a wait sees the tint as it progresses.
    const auto shown = [&] { return strip.canvas->grab().toImage().pixelColor(probe); };
    ASSERT_TRUE(near(shown(), surface));

    const QPoint from
        = (strip.canvas->cardRect(u"untimed"_s)->topLeft() + QPointF(10, 10)).toPoint();
    QTest::mousePress(strip.canvas, Qt::LeftButton, {}, from);
    QTest::mouseMove(strip.canvas, from + QPoint(20, 20));
    QTest::mouseMove(strip.canvas, column.center().toPoint());
    EXPECT_TRUE(testsupport::waitUntil([&] { return near(shown(), tinted()); }));
    // Same day, but down among the hours: the card is still being dragged, and leaving the strip
    // alone must fade the tint.
    QTest::mouseMove(strip.canvas, strip.canvas->pointAt(3, 10 * 60).toPoint());
    EXPECT_TRUE(testsupport::waitUntil([&] { return near(shown(), surface); }));
    QTest::keyClick(strip.canvas, Qt::Key_Escape);
    QTest::mouseRelease(
        strip.canvas, Qt::LeftButton, {}, strip.canvas->pointAt(3, 10 * 60).toPoint());
}

} // namespace weekgridstriptest

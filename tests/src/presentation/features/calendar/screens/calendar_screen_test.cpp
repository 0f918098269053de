/*
 * Drives the calendar with synthetic mouse, wheel and key events, then checks either what the
 * backend has stored or what the widgets show. Each test starts with signIn(), which fills the
 * company and project ids that the helpers put into their requests. Activities and settings are
 * created before openCalendar() where the first load has to include them, and after it where late
 * arrival is the point. Since openCalendar() creates the window and screen, lookups through them
 * must follow it. Requests and page loads finish on the event loop, so results are polled with
 * waitUntil() rather than read once.
 */
#include "calendar_screen_fixture.h"

#include "presentation/features/calendar/widgets/activity_hover_popover.h"
#include "presentation/features/calendar/widgets/calendar_week_page.h"
#include "presentation/features/calendar/widgets/current_state_chip.h"
#include "presentation/features/calendar/widgets/month_grid_canvas.h"
#include "presentation/features/calendar/widgets/week_window_dots.h"

#include "ui/text_area.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QWheelEvent>

namespace calendarscreentest {

TEST_F(CalendarScreenTest, ADraggedActivityMovesToTheDayAndQuarterItLandsOn)
{
    signIn();
    const QString moved = addActivity(0, u"09:00"_s);
    openCalendar();
    WeekGridCanvas *canvas = canvasShowing(moved);
    ASSERT_NE(canvas, nullptr);
    // The card's top lands on Wednesday a few minutes after 11:00, which snaps to 11:00.
    const QPointF target = canvas->pointAt(2, 11 * 60 + 5) + QPointF(0, 10);
    // drag() holds the card 10 px below its top, so the 10 px added to the target cancel out and
    // the top itself lands at 11:05. That is nearer to 11:00 than to 11:15, so the quarter is
    // 11:00.
    drag(canvas, moved, target);
    // The drop returns before the backend has the move, so the activity is fetched again on each
    // pass. left(10) keeps just the yyyy-MM-dd part, which makes the comparison independent of any
    // time that follows it.
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return text(stored(moved)["scheduled_date"]).left(10) == day(2); }));
    EXPECT_EQ(text(stored(moved)["scheduled_time"]), u"11:00"_s);
    EXPECT_TRUE(
        waitForNotice([](const QString &notice) { return notice == u"Activity rescheduled!"_s; }));
}

TEST_F(CalendarScreenTest, AMouseRestingOnACardShowsItsDetailsAndInternalNotes)
{
    signIn();
    const QString shown = addActivity(0, u"09:00"_s);
    // The note is posted before the calendar opens, so it already exists when the popover is
    // filled.
    testsupport::awaitTask(client()->post(
        u"/activities/"_s + shown + u"/internal-notes"_s, Json { { "body", "Gate code 4411" } }));
    openCalendar();
    WeekGridCanvas *canvas = canvasShowing(shown);
    ASSERT_NE(canvas, nullptr);
    QTest::mouseMove(canvas, canvas->cardRect(shown)->center().toPoint());
    // The popover is a top-level widget, so a search among the window's children would not find
    // it. It is looked up afresh on every call, and a hidden one counts as absent, which lets the
    // end of the test check for null.
    const auto popover = [] {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *found = qobject_cast<ActivityHoverPopover *>(top);
                found && found->isVisible())
                return found;
        // The cast gives both return statements the same pointer type, which a lambda with a
        // deduced return type needs.
        return static_cast<ActivityHoverPopover *>(nullptr);
    };
    // A visible popover is not enough here: the wait goes on until it also holds the notes count.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return popover() && popover()->findChild<QWidget *>(u"hoverInternalNotesCount"_s);
    }));
    EXPECT_EQ(popover()->activityId(), shown);
    // The live state stands in the chip the card shows it in.
    const auto *chip = popover()->findChild<CurrentStateChip *>();
    ASSERT_NE(chip, nullptr);
    EXPECT_FALSE(chip->label().isEmpty());
    // Moving to the lower left corner takes the pointer off the card, which has to end the hover.
    QTest::mouseMove(canvas, QPoint(5, canvas->height() - 5));
    EXPECT_TRUE(testsupport::waitUntil([&] { return popover() == nullptr; }));
}

TEST_F(CalendarScreenTest, ABottomEdgeDraggedDownLengthensTheActivity)
{
    signIn();
    const QString resized = addActivity(1, u"09:00"_s, 60);
    openCalendar();
    WeekGridCanvas *canvas = canvasShowing(resized);
    ASSERT_NE(canvas, nullptr);
    const QRectF card = *canvas->cardRect(resized);
    // Three pixels above the card's lower edge lies in the zone that resizes. A press higher up
    // would move or open the card instead.
    const QPoint edge(int(card.center().x()), int(card.bottom()) - 3);
    // Half an hour further down.
    const QPoint lower = edge + QPoint(0, int(canvas->hourHeight() / 2));
    QTest::mousePress(canvas, Qt::LeftButton, {}, edge);
    QTest::mouseMove(canvas, lower);
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, lower);
    // The 60 minutes it began with plus the half hour dragged make 90. Only the duration is
    // checked.
    ASSERT_TRUE(testsupport::waitUntil([&] { return stored(resized)["duration_minutes"] == 90; }));
}

TEST_F(CalendarScreenTest, ADropOnTheStripMakesTheActivityUntimed)
{
    signIn();
    // This one lies on Thursday, after the timed one on Tuesday. Moving the timed one on to Friday
    // therefore raises the cascade question that is answered below.
    addActivity(3, std::nullopt);
    const QString timed = addActivity(1, u"10:00"_s);
    openCalendar();
    WeekGridCanvas *canvas = canvasShowing(timed);
    ASSERT_NE(canvas, nullptr);
    // The strip lies above the hours, in their scroll.
    canvas->findChild<QScrollBar *>(u"weekGridScrollBar"_s)->setValue(0);
    // The strip's rectangle is optional, so it is checked before the drag dereferences it.
    ASSERT_TRUE(canvas->stripColumnRect(4));
    drag(canvas, timed, canvas->stripColumnRect(4)->center());
    // The untimed activity follows on the same project: move this one alone.
    auto *skip = waitForChild<QAbstractButton>(u"cascadeSkip"_s);
    ASSERT_NE(skip, nullptr);
    QTest::mouseClick(skip, Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return text(stored(timed)["scheduled_date"]).left(10) == day(4); }));
    // An untimed activity is stored with a null time, not with an empty text or midnight.
    EXPECT_TRUE(stored(timed)["scheduled_time"].is_null());
}

TEST_F(CalendarScreenTest, AHolidayWarnsAndScheduleAnywayForcesTheMove)
{
    signIn();
    // The holiday falls on Wednesday, the day of the drop, and is saved before the calendar opens.
    putCalendarSettings(Json { { "holidays",
        Json::array(
            { Json { { "date", day(2).toStdString() }, { "name", "Founders' Day" } } }) } });
    const QString moved = addActivity(0, u"09:00"_s);
    openCalendar();
    WeekGridCanvas *canvas = canvasShowing(moved);
    ASSERT_NE(canvas, nullptr);
    drag(canvas, moved, canvas->pointAt(2, 10 * 60) + QPointF(0, 10));
    auto *force = waitForChild<QAbstractButton>(u"scheduleWarningForce"_s);
    ASSERT_NE(force, nullptr);
    // The warning holds the move back: until it is answered the backend must still have Monday.
    // Without this check, a move sent at once with a warning shown afterwards would pass too.
    EXPECT_EQ(text(stored(moved)["scheduled_date"]).left(10), day(0));
    QTest::mouseClick(force, Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return text(stored(moved)["scheduled_date"]).left(10) == day(2); }));
    EXPECT_EQ(text(stored(moved)["scheduled_time"]), u"10:00"_s);
}

TEST_F(CalendarScreenTest, TheReasonIsAskedWhenRequiredAndACascadeMovesTheFollowers)
{
    signIn();
    putCalendarSettings(Json { { "require_reschedule_reason", true } });
    const QString first = addActivity(0, u"09:00"_s);
    // The follower is two days after the first activity. When the first goes from Monday to
    // Tuesday, the cascade shifts this one by the same day, from Wednesday to Thursday.
    const QString follower = addActivity(2, u"09:00"_s);
    openCalendar();
    WeekGridCanvas *canvas = canvasShowing(first);
    ASSERT_NE(canvas, nullptr);
    // Within its own day: no cascade, and the company wants a reason.
    drag(canvas, first, canvas->pointAt(0, 13 * 60) + QPointF(0, 10));
    auto *field = waitForChild<ui::TextArea>(u"rescheduleReasonField"_s);
    ASSERT_NE(field, nullptr);
    auto *confirm = window->findChild<QAbstractButton *>(u"rescheduleReasonConfirm"_s);
    // A reason made of blanks counts as none, so confirming stays disabled.
    field->setText(u"   "_s);
    EXPECT_FALSE(confirm->isEnabled());
    // The blanks around the text are there to show that the stored reason is trimmed.
    field->setText(u"  Client asked for the afternoon  "_s);
    QTest::mouseClick(confirm, Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return text(stored(first)["scheduled_time"]) == u"13:00"_s; }));
    EXPECT_EQ(text(stored(first)["change_reason"]), u"Client asked for the afternoon"_s);

    // To the next day: the follower is offered and moves along by the same day.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        // The next drag takes its starting point from the card's rectangle, so it must wait until
        // the card is drawn at its new 13:00 place, below the noon line. The canvas is looked up
        // again in case the reload brought another one.
        canvas = canvasShowing(first);
        return canvas && canvas->cardRect(first)->top() > canvas->pointAt(0, 12 * 60).y();
    }));
    drag(canvas, first, canvas->pointAt(1, 13 * 60) + QPointF(0, 10));
    auto *apply = waitForChild<QAbstractButton>(u"cascadeApply"_s);
    ASSERT_NE(apply, nullptr);
    QTest::mouseClick(apply, Qt::LeftButton);
    // The chain's move asks the reason too, and both carry it.
    ui::TextArea *chainReason = nullptr;
    // The first reason dialog may still exist, hidden, with the same object names. A plain lookup
    // by name could return its widgets, so the loops pick the visible ones.
    QAbstractButton *chainConfirm = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        for (auto *shown : window->findChildren<ui::TextArea *>(u"rescheduleReasonField"_s)) {
            if (shown->isVisible())
                chainReason = shown;
        }
        for (auto *shown : window->findChildren<QAbstractButton *>(u"rescheduleReasonConfirm"_s)) {
            if (shown->isVisible())
                chainConfirm = shown;
        }
        return chainReason && chainConfirm;
    }));
    chainReason->setText(u"Cabinets arrive late"_s);
    QTest::mouseClick(chainConfirm, Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return text(stored(follower)["scheduled_date"]).left(10) == day(3); }));
    EXPECT_EQ(text(stored(first)["scheduled_date"]).left(10), day(1));
    // The new reason replaces the one stored by the earlier move within the day.
    EXPECT_EQ(text(stored(first)["change_reason"]), u"Cabinets arrive late"_s);
    EXPECT_EQ(text(stored(follower)["change_reason"]), u"Cabinets arrive late"_s);
}

TEST_F(CalendarScreenTest, AMemberSeesHerOwnActivitiesAndCannotMoveThem)
{
    signIn();
    const QString fay = addMember(u"fay@shop.com"_s, u"member"_s);
    // The request is written out because addActivity() has no assignee. It runs while the owner is
    // still signed in, and the id is sent as a number.
    Json fields { { "project_id", project.toStdString() }, { "type", "install" },
        { "scheduled_date", day(1).toStdString() }, { "scheduled_time", "09:00" },
        { "assigned_to", fay.toLongLong() }, { "force_schedule", true } };
    const QString hers
        = text(testsupport::awaitTask(client()->post(u"/activities"_s, fields)).data["data"]["id"]);
    const QString others = addActivity(1, u"11:00"_s);
    // From here on client() and stored() act in the member's session, so the later requests carry
    // her rights.
    signInAs(u"fay@shop.com"_s);
    openCalendar();
    WeekGridCanvas *canvas = canvasShowing(hers);
    ASSERT_NE(canvas, nullptr);
    // This absence means something only because her own card already shows, so the week's
    // activities have been loaded.
    EXPECT_FALSE(canvas->cardRect(others));
    EXPECT_TRUE(waitForChild<QWidget>(u"calendarAssignedOnlyBanner"_s));
    EXPECT_EQ(window->findChild<QWidget *>(u"calendarNewActivity"_s), nullptr);
    drag(canvas, hers, canvas->pointAt(3, 14 * 60) + QPointF(0, 10));
    // The forged move the grid would not send is refused by the backend.
    bool refused = false;
    // A refused request surfaces as an exception from awaitTask(). One that succeeds leaves the
    // flag false and fails the test.
    try {
        testsupport::awaitTask(client()->post(u"/activities/"_s + hers + u"/reschedule"_s,
            Json { { "scheduled_date", day(3).toStdString() }, { "force_schedule", true } }));
    } catch (const std::exception &) {
        refused = true;
    }
    EXPECT_TRUE(refused);
    // Day and time are both unchanged, which covers the drag on the grid as well as the direct
    // request.
    EXPECT_EQ(text(stored(hers)["scheduled_date"]).left(10), day(1));
    EXPECT_EQ(text(stored(hers)["scheduled_time"]), u"09:00"_s);
}

// Sends a wheel event to `target` and then, as the application does with a real one that a
// widget leaves, to each parent in turn until one takes it; true when one did.
bool wheel(QWidget *target, QPoint delta, Qt::ScrollPhase phase, bool pixels)
{
    for (QWidget *widget = target; widget; widget = widget->parentWidget()) {
        // Each widget gets a new event aimed at its own centre, so the position is valid in its
        // coordinates and no accepted flag is carried over from the child.
        const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
        // A trackpad reports its movement in pixels, a wheel in angle units with 120 to a notch.
        // Only one of the two deltas is filled, so a test can imitate either device.
        QWheelEvent event(at, widget->mapToGlobal(at), pixels ? delta : QPoint(),
            pixels ? QPoint() : delta, Qt::NoButton, Qt::NoModifier, phase, false);
        QApplication::sendEvent(widget, &event);
        if (event.isAccepted())
            return true;
    }
    return false;
}

TEST_F(CalendarScreenTest, ASidewaysSwipePagesOncePerGestureAndEachWheelNotchPages)
{
    signIn();
    WeekGridCanvas *canvas = openCalendar();
    ASSERT_NE(canvas, nullptr);
    const int start = screen->page();
    // A trackpad swipe to the left over the whole week brings the next week, once.
    wheel(canvas, QPoint(-40, 0), Qt::ScrollBegin, true);
    // With the opening event this makes nine steps of 40 px, 360 px in all, yet the whole gesture
    // may turn only one page.
    for (int i = 0; i < 8; ++i)
        wheel(canvas, QPoint(-40, 0), Qt::ScrollUpdate, true);
    wheel(canvas, QPoint(0, 0), Qt::ScrollEnd, true);
    EXPECT_EQ(screen->page(), start + 1);
    // Up and down still scroll the hours, and page nothing.
    WeekGridCanvas *next = screen->currentPage()->findChild<WeekGridCanvas *>();
    ASSERT_NE(next, nullptr);
    const int scrolled = next->findChild<QScrollBar *>(u"weekGridScrollBar"_s)->value();
    wheel(next, QPoint(0, -120), Qt::NoScrollPhase, false);
    EXPECT_EQ(screen->page(), start + 1);
    // A negative vertical delta scrolls down, so the bar's value has to grow.
    EXPECT_GT(next->findChild<QScrollBar *>(u"weekGridScrollBar"_s)->value(), scrolled);
    screen->changeViewMode(CalendarViewMode::Month);
    QWidget *month = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        // The screen may have no current page for a moment while the view changes, hence the null
        // check.
        month = screen->currentPage() ? screen->currentPage()->findChild<MonthGridCanvas *>()
                                      : nullptr;
        return month && month->isVisible();
    }));
    const int monthPage = screen->page();
    EXPECT_TRUE(wheel(month, QPoint(120, 0), Qt::NoScrollPhase, false));
    wheel(screen->currentPage()->findChild<MonthGridCanvas *>(), QPoint(120, 0), Qt::NoScrollPhase,
        false);
    // Two notches with a positive delta go back two pages. The second is sent to a canvas looked
    // up anew, because the first has already changed the current page.
    EXPECT_EQ(screen->page(), monthPage - 2);
}

TEST_F(CalendarScreenTest, TheWeekHeadersNameWhoIsOffAndItsDotsShowTheDaysInView)
{
    signIn();
    const http::Response created = testsupport::awaitTask(client()->post(
        u"/companies/"_s + companyId + u"/team/create-with-user"_s,
        Json { { "name", "Gil Prado" }, { "email", "gil@shop.com" }, { "password", "gil-secret-1" },
            { "role", "member" }, { "facility_ids", Json::array() } }));
    const Json &member = created.data["data"];
    // The override's address takes the member's own id, not the user id that addMember() returns.
    // The API may give it as text or as a number, and both end up as text here.
    const QString memberId = member["id"].is_string() ? text(member["id"])
                                                      : QString::number(member["id"].get<qint64>());
    testsupport::awaitTask(
        client()->post(u"/companies/"_s + companyId + u"/team/"_s + memberId + u"/day-overrides"_s,
            Json { { "date", day(2).toStdString() }, { "enabled", false } }));
    WeekGridCanvas *canvas = openCalendar();
    ASSERT_NE(canvas, nullptr);
    // Wednesday's header carries the chip of who is off; the other days none.
    ASSERT_TRUE(testsupport::waitUntil([&] { return canvas->offChipRect(2).has_value(); }));
    EXPECT_FALSE(canvas->offChipRect(1).has_value());
    auto *page = qobject_cast<CalendarWeekPage *>(screen->currentPage());
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->windowDots(), nullptr);
    // At 1600 px all seven days fit, so there is nothing for the dots to point out.
    EXPECT_FALSE(page->windowDots()->isVisible());
    // Three days fit: the dots show, and a click on Sunday's brings the week's end into view.
    window->resize(800, 900);
    ASSERT_TRUE(testsupport::waitUntil([&] { return page->windowDots()->isVisible(); }));
    EXPECT_EQ(canvas->visibleDays(), 3);
    WeekWindowDots *dots = page->windowDots();
    QTest::mouseClick(dots, Qt::LeftButton, {}, dots->dotRect(6).center().toPoint());
    // Sunday is day 6 and three days fit, so the view stops at days 4 to 6 and does not run past
    // the week's end.
    EXPECT_EQ(canvas->firstVisibleDay(), 4);
    EXPECT_EQ(canvas->lastVisibleDay(), 6);
    // A dot's width tells whether its day is in view: day 5 is inside 4 to 6 and gets 8 px, day 3
    // is outside and gets 5 px.
    EXPECT_DOUBLE_EQ(dots->dotRect(5).width(), 8);
    EXPECT_DOUBLE_EQ(dots->dotRect(3).width(), 5);
}

} // namespace calendarscreentest

namespace calendarscreentest {

// Each value is one way of making an open calendar read its week again. The same test runs once
// for each.
enum class LookAgain { byRefreshKey, byShowingAgain, byChangingTheDate };

class CalendarLooksAgain : public CalendarScreenTest,
                           public testing::WithParamInterface<LookAgain> { };

// An installer has the calendar open; the owner, in her own session, schedules him a job. The
// week shows it when the calendar is shown again, on F5, or after going to another week and
// back, without a restart.
TEST_P(CalendarLooksAgain, ShowsWorkScheduledElsewhereAfterItOpened)
{
    signIn();
    const QString ivo = addMember(u"ivo@shop.com"_s, u"fabricator"_s);
    signInAs(u"ivo@shop.com"_s);
    ASSERT_NE(openCalendar(), nullptr);
    // The job is booked only after the calendar has opened, so the week's first load cannot
    // contain it.
    const Json booked = sendElsewhere("POST", u"/activities"_s,
        Json { { "project_id", project.toStdString() }, { "type", "install" },
            { "status", "scheduled" }, { "scheduled_date", day(2).toStdString() },
            { "scheduled_time", "10:00" }, { "duration_minutes", 90 },
            { "assigned_to", ivo.toLongLong() }, { "force_schedule", true } });
    const QString job = text(booked["data"]["id"]);
    // Pending work runs first, so the check below sees the settled page. If the card were already
    // there, finding it at the end would prove nothing about the way being tested.
    testsupport::runQueuedWork();
    for (auto *canvas : window->findChildren<WeekGridCanvas *>())
        ASSERT_FALSE(canvas->cardRect(job));
    // Past the client's memory of the calendar's own reads.
    clock->moveAhead(1000);
    switch (GetParam()) {
    case LookAgain::byRefreshKey:
        QApplication::setActiveWindow(window);
        // A key press reaches the window's shortcuts only while the window is active, so the test
        // waits for that first.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_F5);
        break;
    case LookAgain::byShowingAgain:
        // As when a page pushed over it is closed.
        screen->hide();
        screen->show();
        break;
    case LookAgain::byChangingTheDate:
        // One step forward and one back end on the week where the calendar started, the one that
        // holds the job.
        screen->navigateBy(1);
        screen->navigateBy(-1);
        break;
    }
    EXPECT_NE(canvasShowing(job), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Ways, CalendarLooksAgain,
    testing::Values(
        LookAgain::byRefreshKey, LookAgain::byShowingAgain, LookAgain::byChangingTheDate),
    [](const auto &info) {
        // GoogleTest appends this text to the test's name, as in
        // Ways/CalendarLooksAgain.ShowsWorkScheduledElsewhereAfterItOpened/F5. The texts must
        // therefore differ from each other and hold only letters, digits and underscores.
        switch (info.param) {
        case LookAgain::byRefreshKey:
            return std::string("F5");
        case LookAgain::byShowingAgain:
            return std::string("ShownAgain");
        case LookAgain::byChangingTheDate:
            return std::string("DateChanged");
        }
        // The cases above cover every value; this return keeps a result on the path after the
        // switch.
        return std::string();
    });

} // namespace calendarscreentest

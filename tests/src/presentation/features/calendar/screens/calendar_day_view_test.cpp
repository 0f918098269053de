/*
 * Opens single days of the calendar and checks the board, the bar and the notes each one shows. A
 * day is reached through the screen's openDay, a click on a week heading or the arrows, and its
 * content arrives later, so the tests poll for a visible board or page before they look at it.
 * Stops are booked through the backend before the calendar opens, at offsets from the fixture's
 * Monday.
 */
#include "calendar_screen_fixture.h"

#include "presentation/features/calendar/quick_view/activity_quick_view.h"
#include "presentation/features/calendar/widgets/calendar_day_page.h"
#include "presentation/features/calendar/widgets/person_board_canvas.h"

#include <QLabel>
#include <QSignalSpy>

namespace calendarscreentest {

class CalendarDayViewTest : public CalendarScreenTest {
protected:
    // Every stop lands on Tuesday, offset 1, the day the board test opens. The person's id is sent
    // as a number, while the board is asked for chips with the same id as text.
    QString addStop(const QString &time, int minutes, const QString &assignee)
    {
        return text(testsupport::awaitTask(
            client()->post(u"/activities"_s,
                Json { { "project_id", project.toStdString() }, { "type", "install" },
                    { "scheduled_date", day(1).toStdString() },
                    { "scheduled_time", time.toStdString() }, { "duration_minutes", minutes },
                    { "assigned_to", assignee.toLongLong() }, { "force_schedule", true } }))
                        .data["data"]["id"]);
    }

    /// The board of the open day once it shows the stop.
    PersonBoardCanvas *boardShowing(const QString &activityId, const QString &personId)
    {
        PersonBoardCanvas *shown = nullptr;
        // Hidden boards may exist beside the open one, so a board counts only if it is visible and
        // has a chip for this stop under this person. The result stays null if the wait runs out.
        testsupport::waitUntil([&] {
            for (auto *board : window->findChildren<PersonBoardCanvas *>())
                if (board->isVisible() && board->chipRect(activityId, personId))
                    shown = board;
            return shown != nullptr;
        });
        return shown;
    }
};

TEST_F(CalendarDayViewTest, TheDayShowsItsStopsByPersonWithConflictsAndWhoIsOff)
{
    signIn();
    const QString me = container.read(authProvider).user->id;
    const QString first = addStop(u"09:00"_s, 60, me);
    // 09:00 to 10:00 and 09:30 to 10:30 share half an hour for one person, which is what raises
    // the conflict banner.
    const QString overlapping = addStop(u"09:30"_s, 60, me);
    const http::Response created = testsupport::awaitTask(client()->post(
        u"/companies/"_s + companyId + u"/team/create-with-user"_s,
        Json { { "name", "Gil Prado" }, { "email", "gil@shop.com" }, { "password", "gil-secret-1" },
            { "role", "member" }, { "facility_ids", Json::array() } }));
    // A reference into the response, which is why the response is kept in a local of its own.
    const Json &member = created.data["data"];
    // The id may come as text or as a number; either way it becomes text for the path below.
    const QString memberId = member["id"].is_string() ? text(member["id"])
                                                      : QString::number(member["id"].get<qint64>());
    // Switches the new member off for the same Tuesday, which the banner of members off depends
    // on.
    testsupport::awaitTask(
        client()->post(u"/companies/"_s + companyId + u"/team/"_s + memberId + u"/day-overrides"_s,
            Json { { "date", day(1).toStdString() }, { "enabled", false } }));
    openCalendar();
    screen->openDay(monday.addDays(1));
    PersonBoardCanvas *board = boardShowing(overlapping, me);
    ASSERT_NE(board, nullptr);
    // Time runs from left to right, so the 09:00 chip starts left of the 09:30 one.
    EXPECT_LT(board->chipRect(first, me)->left(), board->chipRect(overlapping, me)->left());
    EXPECT_EQ(screen->viewMode(), CalendarViewMode::Day);
    EXPECT_NE(waitForChild<QWidget>(u"calendarConflictBanner"_s), nullptr);
    EXPECT_NE(waitForChild<QWidget>(u"calendarMembersOffBanner"_s), nullptr);
    // The bar names the day over its date and counts its stops in a chip.
    const auto barText = [&](const char *name) {
        // Labels of the same name can exist on pages that are not showing, so only a visible one
        // is read. With none visible the text is empty and the expectations below fail.
        QLabel *label = nullptr;
        for (auto *candidate : window->findChildren<QLabel *>(QString::fromLatin1(name)))
            if (candidate->isVisible())
                label = candidate;
        return label ? label->text() : QString();
    };
    EXPECT_EQ(barText("calendarDayCount"), u"2 activities"_s);
    EXPECT_TRUE(barText("calendarDayDate").contains(QString::number(monday.addDays(1).day())));
    EXPECT_FALSE(barText("calendarDayName").isEmpty());
    // The stop's "Assign to" opens the people picker instead of the quick view.
    const std::optional<QRectF> assign = board->assignRect(first, me);
    // The button lies inside the chip, so a click there could count for either; the picker has to
    // win and the quick view stay shut.
    ASSERT_TRUE(assign && board->chipRect(first, me)->contains(*assign));
    QTest::mouseClick(board, Qt::LeftButton, {}, assign->center().toPoint());
    auto *picker = waitForChild<QWidget>(u"participantPickerSheet"_s);
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(window->findChild<ActivityQuickViewSheet *>(u"activityQuickView"_s), nullptr);
    QTest::keyClick(picker, Qt::Key_Escape);
    // The sheet may be hidden before it is deleted, so either state will do. The next click is
    // meant for the board and has to wait until the sheet is out of the way.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        auto *sheet = window->findChild<QWidget *>(u"participantPickerSheet"_s);
        return !sheet || !sheet->isVisible();
    }));
    // A click on a stop opens its quick view.
    QTest::mouseClick(board, Qt::LeftButton, {}, board->chipRect(first, me)->center().toPoint());
    auto *quick = waitForChild<ActivityQuickViewSheet>(u"activityQuickView"_s);
    ASSERT_NE(quick, nullptr);
    EXPECT_EQ(quick->activity().id, first);
}

// Days read before come back at once when the arrows return to them: each page is built over
// a value already at hand, and a stop on every other day keeps both kinds of day in the walk.
TEST_F(CalendarDayViewTest, TheArrowsWalkThirtyDaysForwardAndBackFromAWeeksHeading)
{
    signIn();
    // Offsets 0, 2, 4 and so on up to 28 get one stop each; odd days stay empty.
    for (int offset = 0; offset < 30; offset += 2)
        addActivity(offset, u"10:00"_s);
    WeekGridCanvas *week = openCalendar();
    ASSERT_NE(week, nullptr);
    // Tuesday's heading, above its column.
    QTest::mouseClick(week, Qt::LeftButton, {}, QPoint(int(week->pointAt(1, 600).x()) + 8, 4));
    // The page on screen is the day's once its bar names it ("Tuesday, January 5, 2027") and
    // its stops, or the note that it has none, stand in place of the loader.
    const auto dayShown = [&](QDate date) {
        // The closing comma keeps "January 1," from matching "January 15,".
        const QString named
            = u"%1 %2,"_s.arg(QLocale(QLocale::English).monthName(date.month())).arg(date.day());
        const qint64 offset = monday.daysTo(date);
        // Offset 4 expects "1 activity" and offset 5 the empty note. Offset 30 is even too, but
        // lies past the last booking, so the upper bound makes it an empty day.
        const bool hasStop = offset >= 0 && offset < 30 && offset % 2 == 0;
        return testsupport::waitUntil([&] {
            // The current page is fetched again on every poll, and the labels are searched inside
            // it, so a neighbouring day's page cannot answer for this one.
            auto *page = qobject_cast<CalendarDayPage *>(screen->currentPage());
            if (!page || !page->isVisible())
                return false;
            auto *title = page->findChild<QLabel *>(u"calendarDayDate"_s);
            auto *count = page->findChild<QLabel *>(u"calendarDayCount"_s);
            auto *empty = page->findChild<QWidget *>(u"calendarDayEmpty"_s);
            return title && title->text().contains(named)
                && (hasStop ? count && count->text() == u"1 activity"_s
                            : empty && empty->isVisible());
        });
    };
    QDate shown = monday.addDays(1);
    ASSERT_TRUE(dayShown(shown));
    // From offset 1 the walk goes to 31, back to 1 and to 31 again: 90 clicks, of which the last
    // 60 return to days already read.
    for (const auto &[arrow, step] : { std::pair { u"calendarNext"_s, 1 },
             std::pair { u"calendarPrevious"_s, -1 }, std::pair { u"calendarNext"_s, 1 } }) {
        for (int i = 0; i < 30; ++i) {
            // Looked up anew for each click, since the page on screen may have changed with the
            // last step.
            auto *button = screen->currentPage()->findChild<QAbstractButton *>(arrow);
            ASSERT_TRUE(button && button->isVisible());
            QTest::mouseClick(button, Qt::LeftButton);
            shown = shown.addDays(step);
            // Each day must be fully shown before the next click; a failure names the date where
            // the walk stopped.
            ASSERT_TRUE(dayShown(shown)) << shown.toString(Qt::ISODate).toStdString();
        }
    }
}

TEST_F(CalendarDayViewTest, ADayWithoutStopsSaysSo)
{
    signIn();
    openCalendar();
    // Nothing is booked in this test, so Thursday has to show the empty note.
    screen->openDay(monday.addDays(3));
    EXPECT_NE(waitForChild<QWidget>(u"calendarDayEmpty"_s), nullptr);
}

} // namespace calendarscreentest

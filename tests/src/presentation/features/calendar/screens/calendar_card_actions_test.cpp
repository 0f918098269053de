/*
 * Clicks spots painted on a week-grid card and checks both what opens and what the stored activity
 * holds afterwards. Each test books its activity before opening the calendar, then waits for the
 * canvas that shows it. A click needs the spot's rectangle, which the canvas reports only while
 * the card offers that spot. Saves finish later than the click, so stored values and notices are
 * polled.
 */
#include "calendar_screen_fixture.h"

#include "presentation/common/team/participant_picker_sheet.h"
#include "presentation/features/calendar/quick_view/activity_quick_view.h"

#include "ui/snack_bar.h"

namespace calendarscreentest {

// The quick edits a card offers on the week grid, against the stand-in.
class CalendarCardActionsTest : public CalendarScreenTest {
protected:
    // Today, so the activity waits for its confirmation rather than being overdue.
    int today() const { return monday.daysTo(QDate::currentDate()); }

    // The spots are parts of the canvas, not widgets that can be found by name, so the click goes
    // to the centre of the rectangle reported at that moment. ASSERT needs a void function, hence
    // no result.
    void clickSpot(WeekGridCanvas *canvas, const QString &id, calendarcard::Spot spot)
    {
        const std::optional<QRectF> rect = canvas->cardSpotRect(id, spot);
        ASSERT_TRUE(rect.has_value());
        QTest::mouseClick(canvas, Qt::LeftButton, {}, rect->center().toPoint());
    }

    void clickButton(const QString &name)
    {
        auto *button = waitForChild<QAbstractButton>(name);
        ASSERT_NE(button, nullptr);
        button->click();
    }
};

TEST_F(CalendarCardActionsTest, TheStateChipConfirmsAnActivityThatWaits)
{
    signIn();
    const QString id = addActivity(today(), u"10:00"_s, 90);
    openCalendar();
    WeekGridCanvas *canvas = canvasShowing(id);
    ASSERT_NE(canvas, nullptr);
    // Cancelling the question changes nothing.
    clickSpot(canvas, id, calendarcard::Spot::StateChip);
    clickButton(u"confirmChipCancel"_s);
    // The first dialog has to be gone before the second round, or the next button lookup could
    // find its buttons instead of the new dialog's.
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return window->findChild<QWidget *>(u"confirmChipDialog"_s) == nullptr; }));
    EXPECT_NE(text(stored(id)["status"]), u"confirmed"_s);
    EXPECT_EQ(window->findChild<ActivityQuickViewSheet *>(), nullptr);

    clickSpot(canvas, id, calendarcard::Spot::StateChip);
    clickButton(u"confirmChipConfirm"_s);
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return text(stored(id)["status"]) == u"confirmed"_s; }));
    EXPECT_TRUE(
        waitForNotice([](const QString &shown) { return shown == u"Activity confirmed"_s; }));
    // Once confirmed, the chip no longer confirms.
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return !canvas->cardSpotRect(id, calendarcard::Spot::StateChip); }));
}

TEST_F(CalendarCardActionsTest, TheCardsPeopleOpenThePickerAndSaveTheChoice)
{
    signIn();
    const QString me = container.read(authProvider).user->id;
    const QString id = addActivity(today(), u"10:00"_s, 120);
    openCalendar();
    WeekGridCanvas *canvas = canvasShowing(id);
    ASSERT_NE(canvas, nullptr);
    // Without anyone, the mark in the corner; with someone, their names.
    const bool unassigned = canvas->cardSpotRect(id, calendarcard::Spot::Unassigned).has_value();
    // Which spot exists depends on whether the booking left the activity without people, so the
    // card is asked first.
    clickSpot(canvas, id, unassigned ? calendarcard::Spot::Unassigned : calendarcard::Spot::People);
    auto *picker = waitForChild<ParticipantPickerSheet>(u"participantPickerSheet"_s);
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(window->findChild<ActivityQuickViewSheet *>(), nullptr);
    // Raising the picker's signal directly skips its list: the test covers the path from a choice
    // to the stored record.
    emit picker->chosen({ me.toInt() });
    // Asking is_array first lets a list that is still null mean another poll. The size of one also
    // rejects a list that kept someone else.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        const Json participants = stored(id)["participant_ids"];
        return participants.is_array() && participants.size() == 1 && participants[0] == me.toInt();
    }));
    EXPECT_TRUE(
        waitForNotice([](const QString &shown) { return shown == u"Activity updated!"_s; }));
}

TEST_F(CalendarCardActionsTest, AMemberWithoutTheCalendarRightOpensTheQuickViewFromHerName)
{
    signIn();
    const QString fay = addMember(u"fay@shop.com"_s, u"member"_s);
    Json fields { { "project_id", project.toStdString() }, { "type", "install" },
        { "scheduled_date", day(today()).toStdString() }, { "scheduled_time", "10:00" },
        { "duration_minutes", 120 }, { "assigned_to", fay.toLongLong() },
        { "force_schedule", true } };
    const QString hers
        = text(testsupport::awaitTask(client()->post(u"/activities"_s, fields)).data["data"]["id"]);
    // The booking above is made in the first session; from here the calendar belongs to the member
    // it is assigned to.
    signInAs(u"fay@shop.com"_s);
    openCalendar();
    WeekGridCanvas *canvas = canvasShowing(hers);
    ASSERT_NE(canvas, nullptr);
    clickSpot(canvas, hers, calendarcard::Spot::People);
    EXPECT_NE(waitForChild<ActivityQuickViewSheet>(u"activityQuickView"_s), nullptr);
    EXPECT_EQ(window->findChild<ParticipantPickerSheet *>(), nullptr);
}

} // namespace calendarscreentest

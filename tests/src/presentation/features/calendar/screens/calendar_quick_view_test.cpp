#include "calendar_screen_fixture.h"

#include "presentation/features/calendar/quick_view/activity_quick_view.h"
#include "presentation/features/calendar/quick_view/schedule_info_sheet.h"
#include "presentation/features/calendar/widgets/calendar_card_painter.h"

#include "ui/snack_bar.h"
#include "ui/text_area.h"
#include "ui/text_field.h"

namespace calendarscreentest {

class CalendarQuickViewTest : public CalendarScreenTest {
protected:
    /// Clicks the activity's card and gives the quick view it opens.
    ActivityQuickViewSheet *openQuickView(const QString &activityId)
    {
        WeekGridCanvas *canvas = canvasShowing(activityId);
        if (!canvas)
            return nullptr;
        QTest::mouseClick(
            canvas, Qt::LeftButton, {}, canvas->cardRect(activityId)->center().toPoint());
        return waitForChild<ActivityQuickViewSheet>(u"activityQuickView"_s);
    }

    /// The message on the quick view's own window, which covers the calendar while it is open.
    QString sheetNotice() const
    {
        auto *quick = window->findChild<ActivityQuickViewSheet *>();
        ui::SnackBar *bar = quick ? ui::SnackBar::current(quick) : nullptr;
        return bar ? bar->message() : QString();
    }

    void click(const QString &name)
    {
        auto *button = waitForChild<QAbstractButton>(name);
        ASSERT_NE(button, nullptr) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }
};

TEST_F(CalendarQuickViewTest, ALengthChangedAloneIsSavedOnItsOwn)
{
    signIn();
    const QString id = addActivity(1, u"09:00"_s, 60);
    openCalendar();
    ActivityQuickViewSheet *quick = openQuickView(id);
    ASSERT_NE(quick, nullptr);
    EXPECT_EQ(quick->activity().id, id);
    click(u"quickViewSchedule"_s);
    auto *sheet = waitForChild<ScheduleInfoSheet>(u"scheduleInfoSheet"_s);
    ASSERT_NE(sheet, nullptr);
    sheet->minutesField()->setText(u"45"_s);
    click(u"scheduleInfoSave"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] { return stored(id)["duration_minutes"] == 105; }));
    EXPECT_EQ(text(stored(id)["scheduled_date"]).left(10), day(1));
    EXPECT_EQ(text(stored(id)["scheduled_time"]), u"09:00"_s);
    EXPECT_TRUE(testsupport::waitUntil([&] { return sheetNotice() == u"Activity updated!"_s; }));
    // The sheet stays open and shows the saved length.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        auto *button = window->findChild<QAbstractButton *>(u"quickViewSchedule"_s);
        return button && button->text().endsWith(u"105 min"_s);
    }));
}

TEST_F(CalendarQuickViewTest, AClickOnACardsTimeEditsTheScheduleInsteadOfOpeningTheQuickView)
{
    signIn();
    const QString id = addActivity(1, u"09:00"_s, 60);
    openCalendar();
    WeekGridCanvas *canvas = canvasShowing(id);
    ASSERT_NE(canvas, nullptr);
    const auto time = canvas->cardSpotRect(id, calendarcard::Spot::Time);
    ASSERT_TRUE(time.has_value());
    QTest::mouseClick(canvas, Qt::LeftButton, {}, time->center().toPoint());
    auto *sheet = waitForChild<ScheduleInfoSheet>(u"scheduleInfoSheet"_s);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(window->findChild<ActivityQuickViewSheet *>(), nullptr);
    EXPECT_EQ(sheet->result().scheduledTime, u"09:00"_s);
}

TEST_F(CalendarQuickViewTest, ANewDayAndStartGoThroughTheReschedule)
{
    signIn();
    const QString id = addActivity(1, u"09:00"_s, 60);
    openCalendar();
    ASSERT_NE(openQuickView(id), nullptr);
    click(u"quickViewSchedule"_s);
    auto *sheet = waitForChild<ScheduleInfoSheet>(u"scheduleInfoSheet"_s);
    ASSERT_NE(sheet, nullptr);
    sheet->setDate(monday.addDays(3));
    sheet->setStart(scheduleinfo::Start { 13, 30 });
    click(u"scheduleInfoSave"_s);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return text(stored(id)["scheduled_date"]).left(10) == day(3); }));
    EXPECT_EQ(text(stored(id)["scheduled_time"]), u"13:30"_s);
    EXPECT_EQ(stored(id)["duration_minutes"], 60);
    EXPECT_TRUE(
        testsupport::waitUntil([&] { return sheetNotice() == u"Activity rescheduled!"_s; }));
}

// An installer may neither move nor cancel his own job, nor change its notes or who takes part,
// which are the office's to decide: the quick view offers none of them.
TEST_F(CalendarQuickViewTest, AnInstallersOwnJobOffersNoScheduleChangeNoCancellingAndNoNotes)
{
    signIn();
    const QString ivo = addMember(u"ivo@shop.com"_s, u"fabricator"_s);
    const QString id = text(testsupport::awaitTask(
        client()->post(u"/activities"_s,
            Json { { "type", "install" }, { "status", "scheduled" },
                { "project_id", project.toStdString() }, { "scheduled_date", day(2).toStdString() },
                { "scheduled_time", "10:00" }, { "assigned_to", ivo.toLongLong() },
                { "force_schedule",
                    true } })).data["data"]["id"]);
    signInAs(u"ivo@shop.com"_s);
    openCalendar();
    ASSERT_NE(openQuickView(id), nullptr);
    ASSERT_NE(waitForChild<QAbstractButton>(u"quickViewDetails"_s), nullptr);
    EXPECT_EQ(window->findChild<QAbstractButton *>(u"quickViewCancel"_s), nullptr);
    EXPECT_EQ(window->findChild<QAbstractButton *>(u"quickViewSchedule"_s), nullptr);
    EXPECT_EQ(window->findChild<QAbstractButton *>(u"quickViewAddNotes"_s), nullptr);
    EXPECT_EQ(window->findChild<QAbstractButton *>(u"quickViewParticipants"_s), nullptr);
}

TEST_F(CalendarQuickViewTest, CancellingWithAReasonClosesTheSheetAndReopeningUndoesIt)
{
    signIn();
    const QString id = addActivity(2, u"10:00"_s);
    openCalendar();
    ASSERT_NE(openQuickView(id), nullptr);
    click(u"quickViewCancel"_s);
    auto *reason = waitForChild<ui::TextArea>(u"cancellationReason"_s);
    ASSERT_NE(reason, nullptr);
    reason->setText(u"Client away"_s);
    click(u"cancellationConfirm"_s);
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return text(stored(id)["status"]) == u"cancelled"_s; }));
    EXPECT_EQ(text(stored(id)["cancellation_reason"]), u"Client away"_s);
    EXPECT_TRUE(testsupport::waitUntil(
        [&] { return window->findChild<ActivityQuickViewSheet *>() == nullptr; }));

    // A cancelled activity offers to reopen instead, and no schedule change.
    ActivityQuickViewSheet *quick = openQuickView(id);
    ASSERT_NE(quick, nullptr);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return quick->activity().status == ScheduledActivityStatus::Cancelled; }));
    EXPECT_FALSE(waitForChild<QAbstractButton>(u"quickViewSchedule"_s)->isEnabled());
    EXPECT_EQ(window->findChild<QAbstractButton *>(u"quickViewCancel"_s), nullptr);
    click(u"quickViewReopen"_s);
    click(u"confirmationConfirm"_s);
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return text(stored(id)["status"]) != u"cancelled"_s; }));
}

} // namespace calendarscreentest

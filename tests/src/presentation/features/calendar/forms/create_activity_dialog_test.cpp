/*
 * Drives the create dialog and its template variant by clicking widgets found by object name, then
 * compares two things: the draft the dialog holds and what the client reads back from the store.
 * Tests that depend on stored settings, types or templates write them through the client, and
 * those that shift the clock do so before signing in. A dialog closes and saves over several turns
 * of the event loop, so results are mostly waited for, and dialogs that may be deleted meanwhile
 * are held in a QPointer.
 */
#include "../screens/calendar_screen_fixture.h"

#include "core/services/timezone_service.h"
#include "presentation/common/calendar/forms/create_activity_dialog.h"
#include "presentation/common/company/company_timezone_provider.h"
#include "presentation/common/settings/user_clock.h"

#include "presentation/common/settings/related_settings_menu_button.h"
#include "presentation/common/widgets/scale_effect.h"

#include "ui/pickers/date_picker.h"
#include "ui/text_area.h"
#include "ui/text_field.h"

#include <QCalendarWidget>
#include <QLineEdit>

namespace createactivitydialogtest {

using authtest::Json;
using calendarscreentest::text;
using namespace Qt::StringLiterals;

class CreateActivityDialogTest : public calendarscreentest::CalendarScreenTest {
protected:
    // Fetches the stored activities, at most 100 of them, and keeps those of one day given as
    // yyyy-MM-dd. Activities without a date are skipped, and only the first ten characters count,
    // so "2026-01-05T00:00:00Z" matches "2026-01-05".
    QList<Json> activitiesOn(const QString &day)
    {
        const Json all
            = testsupport::awaitTask(client()->get(u"/activities?per_page=100"_s)).data["data"];
        QList<Json> found;
        for (const Json &activity : all) {
            if (activity["scheduled_date"].is_string()
                && text(activity["scheduled_date"]).left(10) == day)
                found.append(activity);
        }
        return found;
    }

    // Asks the store anew on each call, so it can serve as a wait condition. It counts a single
    // page and cannot go above 100.
    std::size_t storedCount()
    {
        return testsupport::awaitTask(client()->get(u"/activities?per_page=100"_s))
            .data["data"]
            .size();
    }

    // A missing button fails the test, but the ASSERT leaves only this method: the caller carries
    // on with its next line.
    void click(const QString &name)
    {
        auto *button = waitForChild<QAbstractButton>(name);
        ASSERT_NE(button, nullptr) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }
};

TEST_F(CreateActivityDialogTest, AHolidayWarnsAndScheduleAnywayCreatesTheLinkedActivitiesToo)
{
    signIn();
    // A new activity starts on the user's today, the day the week focuses.
    const QString focused = userToday(container).toString(u"yyyy-MM-dd"_s);
    putCalendarSettings(Json { { "holidays",
        Json::array(
            { Json { { "date", focused.toStdString() }, { "name", "Founders' Day" } } }) } });
    openCalendar();
    ASSERT_EQ(screen->focusedDate().toString(u"yyyy-MM-dd"_s), focused);
    click(u"calendarNewActivity"_s);
    auto *dialog = waitForChild<CreateActivityDialog>(u"createActivityDialog"_s);
    ASSERT_NE(dialog, nullptr);
    // The dialog's own check sees the holiday or the closed day before anything is sent.
    EXPECT_NE(waitForChild<QWidget>(u"createActivityWarnings"_s), nullptr);
    click(u"createActivityAddTab"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] { return dialog->activeTab() == 1; }));
    click(u"createActivityAddTab"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] { return dialog->activeTab() == 2; }));
    // Tab 0 is the activity itself, so tab 2 is linked.at(1). Linked activities start a week
    // apart: the first 7 days after the focused day, the second 14.
    EXPECT_EQ(dialog->draft().linked.at(1).date, screen->focusedDate().addDays(14));

    click(u"createActivityCreate"_s);
    auto *force = waitForChild<QAbstractButton>(u"scheduleWarningForce"_s);
    ASSERT_NE(force, nullptr);
    // Nothing may be stored while the warning is open; the main activity and the two linked ones
    // arrive together once it is overridden, hence 0 here and 3 below.
    EXPECT_EQ(storedCount(), 0u);
    QTest::mouseClick(force, Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return storedCount() == 3; }));
    EXPECT_TRUE(waitForNotice(
        [](const QString &notice) { return notice == u"Activity created successfully!"_s; }));
    ASSERT_EQ(activitiesOn(focused).size(), 1u);
    EXPECT_EQ(activitiesOn(focused).first()["type"], "template");
    const QString week = screen->focusedDate().addDays(7).toString(u"yyyy-MM-dd"_s);
    ASSERT_EQ(activitiesOn(week).size(), 1u);
    EXPECT_EQ(activitiesOn(week).first()["type"], "install");
}

TEST_F(CreateActivityDialogTest, AnInstallFromATemplateWarnsOfTheHolidayAndIsCreatedAnyway)
{
    // A step that falls on a weekend moves to the next working day: the template starts on a
    // Wednesday, whatever day the tests run on, so that its steps keep their offsets.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Gives 7 to 13 days, so the clock only ever moves forward, whatever the hour. On a Thursday:
    // (3 - 4 + 7) % 7 + 7 = 13; on a Wednesday: 0 + 7 = 7. Noon UTC then falls on the same date in
    // zones less than twelve hours away.
    const int toWednesday = (Qt::Wednesday - now.date().dayOfWeek() + 7) % 7 + 7;
    clock->moveAhead(
        now.msecsTo(QDateTime(now.date().addDays(toWednesday), QTime(12, 0), Qt::UTC)));
    signIn();
    const Json item
        = Json { { "activity_type", "install" }, { "offset_days", 0 }, { "start_time", "09:00" },
              { "participant_ids", Json::array() }, { "sync_to_google", true } };
    // The steps are copies of the first one, changed only in type and offset. With offsets 0, 7
    // and 14 from a Wednesday, all of them fall on Wednesdays.
    Json repair = item;
    repair["activity_type"] = "repair";
    repair["offset_days"] = 7;
    Json inspection = item;
    inspection["activity_type"] = "inspection";
    inspection["offset_days"] = 14;
    Json items = Json::array();
    for (Json entry : { item, repair, inspection }) {
        // Both values come from the size before the entry is added: ids "1" to "3", sort orders 0
        // to 2.
        entry["id"] = std::to_string(items.size() + 1);
        entry["sort_order"] = items.size();
        items.push_back(entry);
    }
    testsupport::awaitTask(client()->post(u"/schedule-templates"_s,
        Json { { "name", "Kitchen install" }, { "is_active", true }, { "sort_order", 0 },
            { "items", items } }));
    // A new activity starts on the user's today, the day the week focuses.
    const QString focused = userToday(container).toString(u"yyyy-MM-dd"_s);
    putCalendarSettings(Json { { "holidays",
        Json::array(
            { Json { { "date", focused.toStdString() }, { "name", "Founders' Day" } } }) } });
    openCalendar();
    click(u"calendarNewActivity"_s);
    auto *dialog = waitForChild<CreateActivityDialog>(u"createActivityDialog"_s);
    ASSERT_NE(dialog, nullptr);
    click(u"createActivityApplyTemplate"_s);
    click(u"scheduleTemplateRow0"_s);
    auto *start = waitForChild<QDialog>(u"templateStartDatePicker"_s);
    ASSERT_NE(start, nullptr);
    // Accepting the picker untouched keeps the day it opened with, which the draft's date below
    // shows to be the focused one.
    start->accept();
    click(u"templateStepsApply"_s);
    // The template has three steps: the first fills the main activity, so only two become linked
    // ones.
    ASSERT_TRUE(testsupport::waitUntil([&] { return dialog->draft().linked.size() == 2; }));
    EXPECT_EQ(dialog->draft().typeKey, u"install"_s);
    EXPECT_EQ(dialog->draft().date.toString(u"yyyy-MM-dd"_s), focused);

    click(u"createActivityCreate"_s);
    auto *force = waitForChild<QAbstractButton>(u"scheduleWarningForce"_s);
    ASSERT_NE(force, nullptr);
    EXPECT_EQ(storedCount(), 0u);
    QTest::mouseClick(force, Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return storedCount() == 3; }));
    ASSERT_EQ(activitiesOn(focused).size(), 1u);
    EXPECT_EQ(activitiesOn(focused).first()["type"], "install");
    EXPECT_EQ(activitiesOn(focused).first()["scheduled_time"], "09:00");
    const QString week = screen->focusedDate().addDays(7).toString(u"yyyy-MM-dd"_s);
    ASSERT_EQ(activitiesOn(week).size(), 1u);
    EXPECT_EQ(activitiesOn(week).first()["type"], "repair");
}

TEST_F(CreateActivityDialogTest, ANewActivityTakesTheCompanysFirstTypeInUse)
{
    signIn();
    // The types are posted out of order to prove that the sort order decides. "old_visit" comes
    // first with 0 but is not active, so "cabinet_check" with 1 wins over "site_check" with 2.
    for (const auto &[key, order, active] : { std::tuple { "old_visit", 0, false },
             std::tuple { "site_check", 2, true }, std::tuple { "cabinet_check", 1, true } })
        testsupport::awaitTask(client()->post(u"/company-activity-types"_s,
            Json { { "name", key }, { "sort_order", order }, { "is_active", active } }));
    openCalendar();
    click(u"calendarNewActivity"_s);
    auto *dialog = waitForChild<CreateActivityDialog>(u"createActivityDialog"_s);
    ASSERT_NE(dialog, nullptr);
    // The type is waited for, as the company's types may reach the dialog after it has opened.
    EXPECT_TRUE(
        testsupport::waitUntil([&] { return dialog->draft().typeKey == u"cabinet_check"_s; }));
    EXPECT_EQ(dialog->draft().date, userToday(container));
}

// From the Month view, a new activity starts on today in this month, on the 1st of a later
// month, and never on a day past.
TEST_F(CreateActivityDialogTest, FromTheMonthViewANewActivityNeverStartsInThePast)
{
    signIn();
    openCalendar();
    screen->changeViewMode(CalendarViewMode::Month);
    const QDate today = userToday(container);
    // Counted from the 1st, because addMonths() shortens a day the next month lacks: from January
    // 31 it would give the end of February instead of February 1.
    const QDate nextFirst = QDate(today.year(), today.month(), 1).addMonths(1);
    // The steps add up, since the screen stays where the last one left it: this month, then the
    // month before, then two ahead of that, which is next month.
    for (const auto &[delta, expected] :
        { std::pair { 0, today }, std::pair { -1, today }, std::pair { 2, nextFirst } }) {
        SCOPED_TRACE(delta);
        screen->navigateBy(delta);
        click(u"calendarNewActivity"_s);
        QPointer<CreateActivityDialog> dialog
            = waitForChild<CreateActivityDialog>(u"createActivityDialog"_s);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->draft().date, expected);
        // An untouched form closes without a question, so no answer is arranged. The wait below
        // keeps the next round from finding this dialog under the same name.
        dialog->reject();
        ASSERT_TRUE(testsupport::waitUntil([&] { return !dialog || !dialog->isVisible(); }));
    }
}

TEST_F(CreateActivityDialogTest, ClosingAChangedFormAsksAndKeepingItKeepsWhatWasTyped)
{
    signIn();
    openCalendar();
    click(u"calendarNewActivity"_s);
    auto *dialog = waitForChild<CreateActivityDialog>(u"createActivityDialog"_s);
    ASSERT_NE(dialog, nullptr);
    auto *notes = waitForChild<ui::TextArea>(u"createActivityNotes"_s);
    ASSERT_NE(notes, nullptr);
    notes->setText(u"Gate code 4411"_s);
    // The answer is arranged before reject() raises the question. Cancelling it must leave both
    // the dialog and the typed text in place.
    answerNextQuestion(u"confirmationCancel"_s);
    dialog->reject();
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->draft().notes, u"Gate code 4411"_s);

    // From here the dialog may be deleted by its closing; the QPointer turns null then, where the
    // plain pointer would dangle.
    QPointer<CreateActivityDialog> closing(dialog);
    discardOnQuestion();
    closing->reject();
    EXPECT_TRUE(testsupport::waitUntil([&] { return !closing || !closing->isVisible(); }));
    EXPECT_EQ(storedCount(), 0u);
}

TEST_F(CreateActivityDialogTest, ADoubleClickOnCreateMakesOneActivity)
{
    signIn();
    openCalendar();
    // With an empty list no holiday warning comes between the click and the saving; the test has
    // no step to answer one.
    putCalendarSettings(Json { { "holidays", Json::array() } });
    click(u"calendarNewActivity"_s);
    QPointer<CreateActivityDialog> dialog
        = waitForChild<CreateActivityDialog>(u"createActivityDialog"_s);
    ASSERT_NE(dialog, nullptr);
    auto *create = waitForChild<QAbstractButton>(u"createActivityCreate"_s);
    QTest::mouseClick(create, Qt::LeftButton);
    // Checked without a wait: the button has to be off by the time the first click returns,
    // because the second click follows at once.
    EXPECT_FALSE(create->isEnabled());
    QTest::mouseClick(create, Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !dialog || !dialog->isVisible(); }));
    // Counted only after the dialog has closed, when the first click's saving is done.
    EXPECT_EQ(storedCount(), 1u);
}

// The form shows an hour in its duration field, and that hour is what is saved; the activity
// names the user who booked it.
TEST_F(CreateActivityDialogTest, TheHourTheDurationFieldShowsIsSavedAndTheBookerNamed)
{
    signIn();
    openCalendar();
    putCalendarSettings(Json { { "holidays", Json::array() } });
    click(u"calendarNewActivity"_s);
    QPointer<CreateActivityDialog> dialog
        = waitForChild<CreateActivityDialog>(u"createActivityDialog"_s);
    ASSERT_NE(dialog, nullptr);
    auto *duration = waitForChild<ui::TextField>(u"createActivityDurationField"_s);
    ASSERT_NE(duration, nullptr);
    EXPECT_EQ(duration->text(), u"60"_s);
    click(u"createActivityCreate"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !dialog || !dialog->isVisible(); }));
    // No day was chosen, so the activity is looked for on the user's today, not on the machine's
    // date.
    const QList<Json> made = activitiesOn(userToday(container).toString(u"yyyy-MM-dd"_s));
    ASSERT_EQ(made.size(), 1);
    const Json shown
        = testsupport::awaitTask(client()->get(u"/activities/"_s + text(made[0]["id"])))
              .data["data"];
    EXPECT_EQ(shown["duration_minutes"], 60);
    EXPECT_EQ(shown["creator"]["name"], "Ana Souza");
}

TEST_F(CreateActivityDialogTest, TheAddActivityTabPulsesThreeTimesThenRests)
{
    signIn();
    openCalendar();
    click(u"calendarNewActivity"_s);
    QPointer<CreateActivityDialog> dialog
        = waitForChild<CreateActivityDialog>(u"createActivityDialog"_s);
    ASSERT_NE(dialog, nullptr);
    // Counts the times the scale rises past 1.1, not the polls that see it there: 1.0, 1.11, 1.12,
    // 1.05, 1.0 is one peak. Without the flag each poll near the top would add another.
    int peaks = 0;
    bool high = false;
    qreal largest = 1;
    ASSERT_TRUE(testsupport::waitUntil(
        [&] {
            // Button and effect are looked up on each poll, so no pointer is kept to a button the
            // form may replace. Without an effect the poll just tries again.
            auto *add = dialog->findChild<QWidget *>(u"createActivityAddTab"_s);
            auto *effect = add ? qobject_cast<ScaleEffect *>(add->graphicsEffect()) : nullptr;
            if (!effect)
                return false;
            largest = std::max(largest, effect->scale());
            if (!high && effect->scale() > 1.1)
                ++peaks;
            high = effect->scale() > 1.1;
            // Rest means exactly 1.0 after the third peak, so an animation that stops slightly off
            // its natural size runs into the time limit.
            return peaks == 3 && effect->scale() == 1.0;
        },
        std::chrono::seconds(10)));
    EXPECT_LE(largest, 1.12 + 1e-9);
}

TEST_F(CreateActivityDialogTest, ATemplateIsSavedWithItsDayOffsetsAndNeedsAName)
{
    signIn();
    openCalendar();
    auto saved = showScheduleTemplateDialog(screen, container, std::nullopt);
    auto *dialog = waitForChild<CreateActivityDialog>(u"createActivityDialog"_s);
    ASSERT_NE(dialog, nullptr);
    // A template has neither a template to apply nor an address. Expecting null here uses up the
    // whole wait, so the form has settled and the next line can look without waiting.
    EXPECT_EQ(waitForChild<QWidget>(u"createActivityApplyTemplate"_s), nullptr);
    EXPECT_EQ(dialog->findChild<QWidget *>(u"createActivityAddress"_s), nullptr);
    click(u"createActivityAddTab"_s);
    auto *offset = waitForChild<ui::TextField>(u"linkedActivityOffsetDays"_s);
    ASSERT_NE(offset, nullptr);
    // Cleared first, or the typed 3 would join the digits already in the field. Real key presses
    // take the same path as a user's typing, and the linked date must follow them.
    offset->lineEdit()->clear();
    QTest::keyClicks(offset->lineEdit(), u"3"_s);
    EXPECT_EQ(dialog->draft().linked.first().date, dialog->draft().date.addDays(3));

    click(u"createActivityCreate"_s);
    // Without a name the dialog stays open, its message naming the field that is wanted, and
    // nothing reaches the store.
    EXPECT_TRUE(testsupport::waitUntil([&] {
        const ui::SnackBar *bar = ui::SnackBar::current(dialog);
        return bar && bar->message() == u"Name"_s;
    }));
    EXPECT_EQ(
        testsupport::awaitTask(client()->get(u"/schedule-templates"_s)).data["data"].size(), 0u);
    auto *name = waitForChild<ui::TextField>(u"scheduleTemplateName"_s);
    // The spaces around the name are typed on purpose: the stored name must come out without them.
    QTest::keyClicks(name->lineEdit(), u"  Kitchen install  "_s);
    click(u"createActivityCreate"_s);
    EXPECT_TRUE(testsupport::awaitTask(std::move(saved)));
    const Json stored
        = testsupport::awaitTask(client()->get(u"/schedule-templates"_s)).data["data"];
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]["name"], "Kitchen install");
    ASSERT_EQ(stored[0]["items"].size(), 2u);
    EXPECT_EQ(stored[0]["items"][0]["offset_days"], 0);
    EXPECT_EQ(stored[0]["items"][1]["offset_days"], 3);
    EXPECT_EQ(stored[0]["items"][1]["start_time"], "08:00");
    // Sent items carry no sort order of their own; their place in the array gives the first step
    // and the linked one.
    EXPECT_FALSE(stored[0]["items"][0].contains("sort_order"));
}

TEST_F(CreateActivityDialogTest, AnEditedTemplateIsLoadedAndItsChangesReplaceIt)
{
    signIn();
    // The first step lies 2 days in, not 0, to show that the dialog counts from the first step:
    // the linked one stands 9 - 2 = 7 days after it, and 7 is also what saving stores in place of
    // 9.
    const Json items
        = Json::array({ Json { { "id", "a" }, { "activity_type", "measurement" },
                            { "offset_days", 2 }, { "sort_order", 0 }, { "start_time", "14:30" } },
            Json { { "id", "b" }, { "activity_type", "install" }, { "offset_days", 9 },
                { "sort_order", 1 } } });
    const Json created = testsupport::awaitTask(
        client()->post(u"/schedule-templates"_s,
            Json { { "name", "Full job" }, { "is_active", true }, { "items", items } }))
                             .data["data"];
    openCalendar();
    auto saved = showScheduleTemplateDialog(screen, container, ScheduleTemplate::fromJson(created));
    auto *dialog = waitForChild<CreateActivityDialog>(u"createActivityDialog"_s);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(waitForChild<ui::TextField>(u"scheduleTemplateName"_s)->text(), u"Full job"_s);
    ASSERT_EQ(dialog->draft().linked.size(), 1);
    EXPECT_EQ(dialog->draft().time, QTime(14, 30));
    EXPECT_EQ(dialog->draft().linked.first().date, dialog->draft().date.addDays(7));
    click(u"createActivityCreate"_s);
    EXPECT_TRUE(testsupport::awaitTask(std::move(saved)));
    const Json stored
        = testsupport::awaitTask(client()->get(u"/schedule-templates/"_s + text(created["id"])))
              .data["data"];
    EXPECT_EQ(stored["items"][0]["start_time"], "14:30");
    EXPECT_EQ(stored["items"][1]["offset_days"], 7);
}

TEST_F(CreateActivityDialogTest, ARelatedSettingClosesTheDialogAndOpensOnThePage)
{
    signIn();
    openCalendar();
    // The task is kept unawaited while the menu is used. Opening a related setting ends it with
    // false, as nothing was created.
    auto created = showCreateActivityDialog(screen, container);
    auto *related = waitForChild<RelatedSettingsMenuButton>(u"createActivityRelatedSettings"_s);
    ASSERT_NE(related, nullptr);
    ASSERT_FALSE(related->offered().isEmpty());
    related->open(related->offered().first().route);
    EXPECT_FALSE(testsupport::awaitTask(std::move(created)));
}

// A template's start day and each step's day are picked from 30 days before the user's today to
// a year after it. Late on a Chicago evening this machine's clock, in UTC, already reads the
// next day: the pickers follow the Chicago day of the application's clock.
TEST_F(CreateActivityDialogTest, TheTemplatesDayPickersSpanTheUsersTodayOnAChicagoEvening)
{
    testsupport::awaitTask(TimezoneService::initialize());
    container.overrideWithValue(companyTimezoneProvider, u"America/Chicago"_s);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // At 04:30 UTC Chicago reads 23:30 in summer time and 22:30 in winter, the day before in both
    // cases, so the expected day holds all year. Three days ahead keeps the clock's move forward
    // at any hour.
    const QDateTime evening(now.date().addDays(3), QTime(4, 30), Qt::UTC);
    clock->moveAhead(now.msecsTo(evening));
    const QDate chicagoToday = evening.date().addDays(-1);
    signIn();
    Json items = Json::array();
    for (const auto &[type, offset] :
        { std::pair { "measurement", 0 }, std::pair { "install", 7 } })
        items.push_back(Json { { "id", std::to_string(items.size() + 1) },
            { "sort_order", items.size() }, { "activity_type", type }, { "offset_days", offset },
            { "start_time", "09:00" }, { "participant_ids", Json::array() } });
    testsupport::awaitTask(client()->post(u"/schedule-templates"_s,
        Json { { "name", "Kitchen install" }, { "is_active", true }, { "sort_order", 0 },
            { "items", items } }));
    openCalendar();
    click(u"calendarNewActivity"_s);
    auto *dialog = waitForChild<CreateActivityDialog>(u"createActivityDialog"_s);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->draft().date, chicagoToday);
    click(u"createActivityApplyTemplate"_s);
    click(u"scheduleTemplateRow0"_s);
    // The order matters: accepting the start day leads to the list of steps, where the second
    // step's edit button opens the other picker. That one is rejected, which leaves the step's day
    // alone.
    for (const QString &picking : { u"templateStartDatePicker"_s, u"templateStepDatePicker"_s }) {
        if (picking == u"templateStepDatePicker"_s)
            click(u"templateStepEdit1"_s);
        auto *picker = waitForChild<ui::DatePicker>(picking);
        ASSERT_NE(picker, nullptr) << picking.toStdString();
        // If Chicago's today were 2026-03-10, the pickers would run from 2026-02-08 to 2027-03-10.
        EXPECT_EQ(picker->calendar()->minimumDate(), chicagoToday.addDays(-30))
            << picking.toStdString();
        EXPECT_EQ(picker->calendar()->maximumDate(), chicagoToday.addDays(365))
            << picking.toStdString();
        if (picking == u"templateStartDatePicker"_s)
            picker->accept();
        else
            picker->reject();
        // The picker has to be gone, not just hidden, before the next click goes to what lies
        // under it.
        ASSERT_TRUE(testsupport::waitUntil(
            [&] { return window->findChild<ui::DatePicker *>(picking) == nullptr; }));
    }
    click(u"templateStepsApply"_s);
    // Two steps make one main activity and one linked activity.
    EXPECT_TRUE(testsupport::waitUntil([&] { return dialog->draft().linked.size() == 1; }));
}

} // namespace createactivitydialogtest

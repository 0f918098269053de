/*
 * Drives the company work hours page by mouse and checks the week it holds, the week it stores and
 * the messages it shows. Two tests run against a backend, where the stored company can be read
 * back; two use a scripted server, where a refusal can be forced and the sent requests inspected.
 * The page's schedule() gives the edited week keyed by day name, while the day cards are reached
 * by number.
 */
#include "../settings/home_row_click.h"
#include "../settings/settings_screen_fixture.h"
#include "core/route_ids/workspace_route_ids.h"

#include "presentation/common/calendar/work_hours_day_card.h"
#include "presentation/common/calendar/work_hours_editor.h"
#include "presentation/common/calendar/work_hours_time_field.h"
#include "presentation/common/widgets/fields/save_button_bar.h"
#include "presentation/features/calendar_settings/work_hours/work_hours_settings_screen.h"

#include "support/wait.h"

#include "ui/buttons/button.h"
#include "ui/buttons/switch.h"
#include "ui/pickers/time_picker.h"

#include <QLabel>
#include <QSpinBox>

#include <QTest>

using namespace Qt::StringLiterals;

namespace workhourssettingstest {

using settingstest::Json;
using settingstest::ScriptedReply;
using testsupport::waitUntil;

class WorkHoursSettingsTest : public settingstest::SettingsScreenTest {
protected:
    // Waits for the page to be built. A timeout is recorded but does not stop the test, and null
    // comes back, so callers check the pointer before using it.
    WorkHoursSettingsScreen *screen()
    {
        WorkHoursSettingsScreen *shown = nullptr;
        EXPECT_TRUE(waitUntil([&] {
            shown = window->findChild<WorkHoursSettingsScreen *>(u"workHoursSettingsScreen"_s);
            return shown != nullptr;
        }));
        return shown;
    }

    // Days count from 0 for Monday, so 1 is Tuesday, 5 Saturday and 6 Sunday. The card is looked
    // up again at each call instead of being kept.
    WorkHoursDayCard *dayCard(int day)
    {
        return find<WorkHoursEditor>("companyWorkHoursEditor")->cards().at(day);
    }

    // A null widget fails the test and returns from this helper, but the caller carries on with
    // its next line.
    static void click(QWidget *widget)
    {
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }
};

TEST_F(WorkHoursSettingsTest, TheDefaultWeekIsEditedAndStoredOnTheCompany)
{
    signInToBackend(true);
    open(locationOf(routeids::settings), QLocale(QLocale::English), QSize(1280, 720));
    settingstest::clickHomeRow(window, u"Company work hours"_s);
    WorkHoursSettingsScreen *page = screen();
    ASSERT_NE(page, nullptr);
    // No stored hours: Monday to Friday 08:00 to 18:00 with lunch, the weekend off.
    EXPECT_EQ(page->schedule()[u"monday"_s].end, u"18:00"_s);
    EXPECT_EQ(page->schedule()[u"monday"_s].lunchStart, u"12:00"_s);
    EXPECT_FALSE(page->schedule()[u"saturday"_s].enabled);

    // Saturday is off in the default week, so one press turns it on.
    click(dayCard(5)->workdaySwitch());
    // A second press while the first save runs sends nothing more.
    auto *save = find<SaveButtonBar>("workHoursSaveBar")->button();
    click(save);
    click(save);
    ASSERT_TRUE(waitForNoticeContaining(u"Work hours saved"_s));
    // A copy of the state, held until the end of the test because company below refers into it.
    const AuthState session = container.read(authProvider);
    const auto &company = session.user->company;
    ASSERT_TRUE(company->businessHours.has_value());
    const Json &hours = company->businessHours->json();
    // Saturday is the day that was changed; Friday's lunch was never touched and is there as well,
    // so the whole week is stored and not just the edited day.
    EXPECT_EQ(hours["saturday"]["enabled"], true);
    EXPECT_EQ(hours["friday"]["lunch_start"], "12:00");
    // Read back through the API, to compare the backend's record with the company in the session.
    const Json stored = testsupport::awaitTask(
        container.read(apiClientProvider)->get(u"/companies/"_s + company->id))
                            .data["data"];
    EXPECT_EQ(stored["business_hours"], hours) << stored.dump();
}

TEST_F(WorkHoursSettingsTest, AStoredWeekWithoutSundayOpensWithSundayOff)
{
    signInToBackend(true);
    const QString id = container.read(authProvider).user->company->id;
    // Stores a week of Monday alone, without lunch, past the page and its session.
    testsupport::awaitTask(
        container.read(apiClientProvider)
            ->put(u"/companies/"_s + id,
                Json { { "business_hours",
                    { { "monday",
                        { { "enabled", true }, { "start", "07:00" }, { "end", "15:30" } } } } } }));
    // The PUT above does not pass through the session, so the user is read again before the page
    // opens; without this the company could still be the one from before.
    testsupport::awaitTask(container.notifier(authProvider)->refreshUserSilently());
    open(locationOf(routeids::workHoursSettings), QLocale(QLocale::English), QSize(700, 720));
    WorkHoursSettingsScreen *page = screen();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->schedule()[u"monday"_s].start, u"07:00"_s);
    EXPECT_FALSE(page->schedule()[u"sunday"_s].enabled);
    // A day left out of a stored week is off and does not fall back to the default, in which
    // Tuesday is a working day.
    EXPECT_FALSE(page->schedule()[u"tuesday"_s].enabled);
}

TEST_F(WorkHoursSettingsTest, ARefusedSaveKeepsTheEdits)
{
    signInScripted();
    // The path names company 3, so the reply applies when the scripted session belongs to that
    // company.
    server.script("PUT", u"/api/v1/companies/3"_s,
        ScriptedReply::json(422, Json { { "message", "Business hours are not valid" } }));
    open(locationOf(routeids::workHoursSettings), QLocale(QLocale::English), QSize(1280, 720));
    WorkHoursSettingsScreen *page = screen();
    ASSERT_NE(page, nullptr);
    click(dayCard(6)->workdaySwitch());
    click(find<SaveButtonBar>("workHoursSaveBar")->button());
    ASSERT_TRUE(waitForNoticeContaining(u"Business hours are not valid"_s));
    // Sunday is off by default; finding it on after the 422 shows that the page did not go back to
    // the stored week. The enabled button lets the user try again.
    EXPECT_TRUE(page->schedule()[u"sunday"_s].enabled);
    EXPECT_TRUE(find<SaveButtonBar>("workHoursSaveBar")->button()->isEnabled());
}

TEST_F(WorkHoursSettingsTest, ADayEndingBeforeItStartsIsToldAndNotSent)
{
    signInScripted();
    open(locationOf(routeids::workHoursSettings), QLocale(QLocale::English), QSize(1280, 720));
    WorkHoursSettingsScreen *page = screen();
    ASSERT_NE(page, nullptr);
    click(dayCard(1)->timeFields().at(1)); // Tuesday's end, 18:00 in the default week
    // Looked up without waiting, so the picker has to be a child of the window by the time the
    // click returns.
    auto *picker = window->findChild<ui::TimePicker *>();
    ASSERT_NE(picker, nullptr);
    // Changes the hour alone: 18:00 becomes 06:00, which lies before the day's start at 08:00.
    picker->hourBox()->setValue(6);
    picker->accept();
    ASSERT_TRUE(waitUntil([&] { return dayCard(1)->findChild<QLabel *>(u"workHoursDayFault"_s); }));

    click(find<SaveButtonBar>("workHoursSaveBar")->button());
    ASSERT_TRUE(waitForNoticeContaining(u"Tuesday: The day must end after it starts."_s));
    // Gone through after the notice has appeared, when the press on save has already been
    // answered.
    for (const auto &request : server.requests())
        EXPECT_NE(request.method, "PUT") << request.path.toStdString();
    // The faulty time stays in the schedule, so the user can correct it.
    EXPECT_EQ(page->schedule()[u"tuesday"_s].end, u"06:00"_s);
}

} // namespace workhourssettingstest

#include "../settings/home_row_click.h"
#include "../settings/settings_screen_fixture.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/services/timezone_service.h"

#include "presentation/common/calendar/copy_days_dialog.h"
#include "presentation/common/calendar/work_hours_day_card.h"
#include "presentation/common/calendar/work_hours_editor.h"
#include "presentation/common/calendar/work_hours_time_field.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/fields/dropdown_overlay.h"
#include "presentation/common/widgets/fields/save_button_bar.h"
#include "presentation/features/calendar_settings/settings_screen/calendar_scope_selector.h"
#include "presentation/features/calendar_settings/settings_screen/calendar_settings_draft.h"
#include "presentation/features/calendar_settings/settings_screen/calendar_settings_form.h"
#include "presentation/features/calendar_settings/settings_screen/calendar_settings_screen.h"
#include "presentation/features/calendar_settings/settings_screen/week_hours_card.h"

#include "support/wait.h"
#include "support/when_shown.h"

#include "ui/buttons/button.h"
#include "ui/buttons/checkbox.h"
#include "ui/buttons/chip.h"
#include "ui/buttons/segmented_button.h"
#include "ui/buttons/switch.h"
#include "ui/dialog.h"
#include "ui/expansion_tile.h"
#include "ui/list_tile.h"
#include "ui/pickers/date_picker.h"
#include "ui/pickers/time_picker.h"
#include "ui/text_field.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QSpinBox>
#include <QTest>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace calendarsettingsscreentest {

using settingstest::Json;
using settingstest::ScriptedReply;
using testsupport::waitUntil;

// The static helpers act only on the widgets handed to them; the others use the fixture's
// container or window, so they need a signed-in user or an open page.
class CalendarSettingsTest : public settingstest::SettingsScreenTest {
protected:
    // Dereferences user and company unchecked, so a sign-in must have come first.
    QString companyId() { return container.read(authProvider).user->company->id; }

    // Relative to the API client's base address; the scripted tests spell the same route with
    // /api/v1 in front.
    QString settingsPath() { return u"/companies/"_s + companyId() + u"/settings/calendar"_s; }

    /// The settings the stand-in answers for the facility (the company's for none).
    Json storedFor(const QString &facilityId = {})
    {
        // With no facility the query is left out altogether, which asks for the company's own
        // settings.
        const QString query = facilityId.isEmpty() ? QString() : u"?facility_id="_s + facilityId;
        // Goes to the server and not to the form, so unsaved edits in the draft do not appear in
        // the result.
        return testsupport::awaitTask(
            container.read(apiClientProvider)->get(settingsPath() + query))
            .data["data"];
    }

    // Puts just the given keys, for the company when the id is empty. A facility given only a time
    // slot of 60 goes on showing the company's buffer. `changes` is a copy, so adding the facility
    // id leaves the caller's object alone.
    void storeFor(const QString &facilityId, Json changes)
    {
        // Writing names the facility in the body, where reading names it in the query.
        if (!facilityId.isEmpty())
            changes["facility_id"] = facilityId.toStdString();
        testsupport::awaitTask(container.read(apiClientProvider)->put(settingsPath(), changes));
    }

    // The id returned is what storeFor and storedFor take and what the form reports as its
    // facilityId().
    QString addFacility(const char *name, const char *code)
    {
        return postedId(u"/facilities"_s, Json { { "name", name }, { "code", code } });
    }

    /// Opens the page from the settings home, as the user does, and waits for its form.
    CalendarSettingsScreen *openFromHome(QSize size = QSize(1280, 720))
    {
        // The default size is fixed so that clicks by position do not depend on the machine's
        // screen.
        open(locationOf(routeids::settings), QLocale(QLocale::English), size);
        settingstest::clickHomeRow(window, u"Calendar Settings"_s);
        CalendarSettingsScreen *screen = nullptr;
        // The screen can exist before its form does, so both are polled for. EXPECT is used
        // because the ASSERT macros return without a value and cannot stand in a function that
        // returns one; callers therefore check the result for null themselves.
        EXPECT_TRUE(waitUntil([&] {
            screen = window->findChild<CalendarSettingsScreen *>(u"calendarSettingsScreen"_s);
            return screen && screen->form();
        }));
        return screen;
    }

    // A null widget fails the test but returns from this helper alone: the caller runs on, so a
    // pointer it uses again needs its own check.
    static void click(QWidget *widget)
    {
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }

    /// Picks the entry shown as `text` in the choice field, with the mouse.
    static void pickItem(AppDropdownField *field, const QString &text)
    {
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(40, field->height() / 2));
        // The overlay comes into being through the click, so its list and items can be read only
        // after this wait.
        ASSERT_TRUE(waitUntil([&] { return field->overlay() != nullptr; }));
        // Row i of the list is taken to show filteredItems()[i], so an index found by text in one
        // is used for the other.
        QListWidget *rows = field->overlay()->list();
        const auto items = field->overlay()->filteredItems();
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (items[i].text == text) {
                // visualItemRect answers in viewport coordinates, and the viewport is what
                // receives a list's mouse events, so the click goes there and not to the list
                // itself.
                QTest::mouseClick(rows->viewport(), Qt::LeftButton, {},
                    rows->visualItemRect(rows->item(int(i))).center());
                // The first match wins, so entries that tests pick need distinct names.
                return;
            }
        }
        FAIL() << "no entry " << text.toStdString();
    }

    // Used once the selector is on its facility segment; on the company there is no facility to
    // choose.
    static void pickFacility(CalendarScopeSelector *selector, const QString &text)
    {
        pickItem(selector->facilityField(), text);
    }

    // Index 0 is the company and 1 the facilities. The segments are areas of one widget, not
    // widgets of their own, so the click aims at the segment's rectangle.
    static void clickSegment(CalendarScopeSelector *selector, int index)
    {
        ui::SegmentedButton *segments = selector->segments();
        QTest::mouseClick(segments, Qt::LeftButton, {}, segments->itemRect(index).center());
    }

    // Looked up anew at each call, because a row is drawn again when its break changes and an
    // older pointer may not outlive that. `day` is the stored key, such as "monday".
    static ui::ExpansionTile *dayRow(CalendarSettingsScreen *screen, const char *day)
    {
        return screen->form()->workHours()->row(QString::fromLatin1(day));
    }

    /// The part `name` of the day's row (its tick, times, break and copy buttons), the row
    /// opened first when the part lies inside it.
    template <typename T>
    static T *dayPart(CalendarSettingsScreen *screen, const char *day, const char *name)
    {
        // A missing row gives null, as a missing part does below, and callers tell the two apart
        // by nothing else.
        ui::ExpansionTile *row = dayRow(screen, day);
        if (!row)
            return nullptr;
        // The tick can be reached in a closed row, so asking for it must not open the row: the
        // Tuesday check relies on this. For other parts a closed row is opened by a click near the
        // right end of its header; an open one is left alone, since a second click would close it.
        if (QString::fromLatin1(name) != u"workHoursDayOn_" && !row->isExpanded())
            QTest::mouseClick(row->header(), Qt::LeftButton, {},
                QPoint(row->header()->width() - 20, row->header()->height() / 2));
        // Part and day make up the object name: "workHoursBreak_" and "monday" give
        // "workHoursBreak_monday". Null is a valid answer, used to show that a day has no break
        // fields.
        return row->findChild<T *>(QString::fromLatin1(name) + QString::fromLatin1(day));
    }

    // An empty id stands for the company. The form is checked for null at each poll, since there
    // may be none while another scope loads.
    bool formShows(CalendarSettingsScreen *screen, const QString &facilityId)
    {
        return waitUntil(
            [&] { return screen->form() && screen->form()->facilityId() == facilityId; });
    }
};

// Whose values each scope shows: the company's own, a facility's own over the company's, and
// the company's through a facility that keeps none.
struct ScopeCase {
    // Becomes the end of the test's name, so it may hold only letters, digits and underscores.
    const char *name;
    int facility; // 0: the company, 1: the facility with its own slot, 2: the one without
    // The slot and buffer expected on the page, in minutes.
    qint64 slot;
    qint64 buffer;
};

class CalendarScopes : public CalendarSettingsTest,
                       public testing::WithParamInterface<ScopeCase> { };

// The company stores 30 and 30 and one facility stores a slot of 60 alone. That facility must show
// 60 and 30, which proves that values are merged one by one and not as a whole set.
TEST_P(CalendarScopes, EachScopeShowsItsOwnValuesOverTheCompanys)
{
    signInToBackend(true);
    const QString ownSlot = addFacility("North shop", "NOR");
    const QString noneOwn = addFacility("South shop", "SOU");
    storeFor({}, Json { { "time_slot_duration", 30 }, { "buffer_time_minutes", 30 } });
    storeFor(ownSlot, Json { { "time_slot_duration", 60 } });
    CalendarSettingsScreen *screen = openFromHome();
    ASSERT_NE(screen, nullptr);
    auto *selector = find<CalendarScopeSelector>("calendarScopeSelector");
    // Clicks by position need the selector on the screen, not merely created.
    ASSERT_TRUE(waitUntil([&] { return selector->isVisible(); }));
    const QString facility = QList<QString> { QString(), ownSlot, noneOwn }[GetParam().facility];
    if (!facility.isEmpty()) {
        // The facility segment starts on the first facility, North shop, so the other one takes a
        // second pick.
        clickSegment(selector, 1);
        ASSERT_TRUE(formShows(screen, ownSlot));
        if (facility == noneOwn)
            pickFacility(selector, u"South shop"_s);
    }
    ASSERT_TRUE(formShows(screen, facility));
    // Taken only after the wait above, so that it refers to the draft of the scope under test.
    const CalendarSettings &shown = screen->form()->draft().settings();
    EXPECT_EQ(shown.timeSlotDuration, GetParam().slot);
    EXPECT_EQ(shown.bufferTimeMinutes, GetParam().buffer);
    // The roll-over of overdue activities is the company's alone.
    EXPECT_EQ(window->findChild<QWidget *>(u"rollOverdueTypes"_s) != nullptr, facility.isEmpty());
}

// The last argument names each run after its case, so a failure reads as "company" and not as an
// index.
INSTANTIATE_TEST_SUITE_P(CalendarSettings, CalendarScopes,
    testing::Values(ScopeCase { "company", 0, 30, 30 },
        ScopeCase { "facilityWithItsOwnSlot", 1, 60, 30 },
        ScopeCase { "facilityWithoutOwnValues", 2, 30, 30 }),
    [](const auto &info) { return std::string(info.param.name); });

// The same click on the facility segment is answered twice, first with a refusal and then with
// consent, and page, draft and selector must agree after each.
TEST_F(CalendarSettingsTest, AScopeChangeWithUnsavedEditsAsksFirst)
{
    signInToBackend(true);
    addFacility("North shop", "NOR");
    addFacility("South shop", "SOU");
    CalendarSettingsScreen *screen = openFromHome();
    ASSERT_NE(screen, nullptr);
    auto *selector = find<CalendarScopeSelector>("calendarScopeSelector");
    ASSERT_TRUE(waitUntil([&] { return selector->isVisible(); }));
    click(find<ui::Switch>("ruleHideTimeGrid"));
    // The question hangs on a pending change, so the draft has to report one before the scope is
    // clicked.
    ASSERT_TRUE(screen->form()->draft().hasChanges());

    // Kept: the page stays on the company's settings with the edit.
    confirm([&] { clickSegment(selector, 1); }, false);
    EXPECT_TRUE(screen->facilityId().isEmpty());
    EXPECT_TRUE(screen->form()->draft().settings().hideTimeGrid);
    // The selector was clicked on segment 1, yet after a refusal it must still mark segment 0, or
    // it would name a scope the page does not show.
    EXPECT_TRUE(selector->segments()->selected().contains(0));

    // Discarded: the facility's settings, and back on the company the edit is gone.
    confirm([&] { clickSegment(selector, 1); }, true);
    // The screen names its new facility at once, whereas the form for it has to be waited for.
    ASSERT_FALSE(screen->facilityId().isEmpty());
    ASSERT_TRUE(formShows(screen, screen->facilityId()));
    // No question is expected on the way back: the edit was dropped with the first change of
    // scope.
    clickSegment(selector, 0);
    ASSERT_TRUE(formShows(screen, QString()));
    EXPECT_FALSE(screen->form()->draft().settings().hideTimeGrid);
}

// Per facility, a change of its work hours is all it keeps: a later change of the company's
// other values shows through.
TEST_F(CalendarSettingsTest, EachFacilityKeepsOnlyItsOwnWorkHoursChange)
{
    signInToBackend(true);
    const QString north = addFacility("North shop", "NOR");
    const QString south = addFacility("South shop", "SOU");
    CalendarSettingsScreen *screen = openFromHome();
    ASSERT_NE(screen, nullptr);
    auto *selector = find<CalendarScopeSelector>("calendarScopeSelector");
    ASSERT_TRUE(waitUntil([&] { return selector->isVisible(); }));

    clickSegment(selector, 1);
    ASSERT_TRUE(formShows(screen, north));
    click(dayPart<ui::Checkbox>(screen, "saturday", "workHoursDayOn_")); // Saturday is worked
    click(find<SaveButtonBar>("calendarSettingsSaveBar")->button());
    ASSERT_TRUE(waitForNoticeContaining(u"Settings saved successfully"_s));
    // The form must be back on this facility with nothing unsaved, or the next pick would raise
    // the question about lost edits.
    ASSERT_TRUE(formShows(screen, north));

    pickFacility(selector, u"South shop"_s);
    ASSERT_TRUE(formShows(screen, south));
    // Saturday is a day off by default, so finding it worked here would mean that the first
    // facility's change had leaked.
    ASSERT_FALSE(screen->form()->draft().settings().workHours.value(u"saturday")->enabled);
    click(dayPart<ui::Checkbox>(screen, "monday", "workHoursDayOn_")); // Monday off
    click(find<SaveButtonBar>("calendarSettingsSaveBar")->button());
    // Waits for the stored value and not for the notice, whose text would be the same as after the
    // first save.
    ASSERT_TRUE(
        waitUntil([&] { return storedFor(south)["work_hours"]["monday"]["enabled"] == false; }));

    // Changed after both facilities have saved. Had a save stored the whole form for a facility,
    // its old buffer would hide this 60.
    storeFor({}, Json { { "buffer_time_minutes", 60 } });
    const Json northStored = storedFor(north);
    const Json southStored = storedFor(south);
    EXPECT_EQ(northStored["work_hours"]["saturday"]["enabled"], true);
    EXPECT_EQ(northStored["work_hours"]["monday"]["enabled"], true);
    EXPECT_EQ(southStored["work_hours"]["saturday"]["enabled"], false);
    EXPECT_EQ(northStored["buffer_time_minutes"], 60);
    EXPECT_EQ(southStored["buffer_time_minutes"], 60);
    // A facility's save must not reach up to the company: its Saturday stays off and its Monday
    // worked.
    EXPECT_EQ(storedFor()["work_hours"]["saturday"]["enabled"], false);
    EXPECT_EQ(storedFor()["work_hours"]["monday"]["enabled"], true);
}

TEST_F(CalendarSettingsTest, AHolidayAddedOnThePageIsStoredAndOtherEditsStay)
{
    signInToBackend(true);
    CalendarSettingsScreen *screen = openFromHome();
    ASSERT_NE(screen, nullptr);
    // An edit left unsaved on purpose, to be found again in the draft after the holiday is stored.
    click(find<ui::Switch>("ruleHideCancelled"));
    QDate picked;
    // The date offered is accepted as it stands and remembered, so the test can compare it with
    // the stored one without knowing the day.
    testsupport::whenShown<ui::DatePicker>([&](ui::DatePicker *picker) {
        picked = picker->selectedDate();
        picker->accept();
    });
    testsupport::whenShown<ui::Dialog>([](ui::Dialog *dialog) {
        ASSERT_EQ(dialog->objectName(), u"holidayNameDialog"_s);
        auto *name = dialog->findChild<ui::TextField *>(u"holidayName"_s);
        QTest::keyClicks(name->lineEdit(), u"Shop anniversary"_s);
        click(dialog->findChild<QAbstractButton *>(u"holidayNameAdd"_s));
    });
    click(find<QWidget>("holidayAdd"));
    ASSERT_TRUE(waitForNoticeContaining(u"Holiday added successfully"_s));
    // The save button was never pressed, so a holiday found here was stored by the adding itself.
    const Json holidays = storedFor()["holidays"];
    ASSERT_EQ(holidays.size(), 1u) << holidays.dump();
    EXPECT_EQ(holidays[0]["name"], "Shop anniversary");
    EXPECT_EQ(holidays[0]["date"], picked.toString(Qt::ISODate).toStdString());
    ASSERT_TRUE(waitUntil([&] { return window->findChild<QWidget *>(u"holidayRow"_s); }));
    // The page took in the new holiday without loading a fresh draft over the earlier edit.
    EXPECT_TRUE(screen->form()->draft().settings().hideCancelledActivities);
    EXPECT_EQ(screen->form()->draft().settings().holidays.size(), 1);
}

// A day's row says its hours whether it is worked or not, on an American user's 12-hour clock,
// and its lunch break once it has both ends; "Set Break" gives it 12:00 to 13:00 and "Remove" takes
// the break away again.
TEST_F(CalendarSettingsTest, ADayRowSaysItsHoursAndTakesOrDropsTheLunchBreak)
{
    signInToBackend(true);
    // Starts from the whole stored week and replaces two days, so the other five go back
    // unchanged.
    Json week = storedFor()["work_hours"];
    week["monday"] = Json { { "start", "08:00" }, { "end", "17:00" }, { "enabled", true },
        { "break_start", nullptr }, { "break_end", nullptr } };
    week["saturday"] = Json { { "start", "08:00" }, { "end", "12:00" }, { "enabled", false },
        { "break_start", "10:00" }, { "break_end", nullptr } };
    storeFor({}, Json { { "work_hours", week } });
    CalendarSettingsScreen *screen = openFromHome();
    ASSERT_NE(screen, nullptr);
    // Finds the row at each call, so it goes on working after the row is drawn anew.
    const auto subtitle
        = [&](const char *day) { return dayRow(screen, day)->header()->subtitle(); };
    EXPECT_EQ(subtitle("monday"), u"8:00\u202fAM - 5:00\u202fPM"_s);
    // One end of a break is no break, and a day off still says its hours.
    EXPECT_EQ(subtitle("saturday"), u"8:00\u202fAM - 12:00\u202fPM"_s);
    EXPECT_EQ(dayPart<ui::Button>(screen, "saturday", "workHoursBreak_")->text(), u"Set Break"_s);

    auto *setBreak = dayPart<ui::Button>(screen, "monday", "workHoursBreak_");
    ASSERT_NE(setBreak, nullptr);
    EXPECT_EQ(setBreak->text(), u"Set Break"_s);
    // Null is the right answer here: the field for a break's start exists only while there is a
    // break.
    EXPECT_EQ(dayPart<QWidget>(screen, "monday", "workHoursBreakStart_"), nullptr);
    click(setBreak);
    ASSERT_TRUE(waitUntil([&] {
        return subtitle("monday")
            == u"8:00\u202fAM - 5:00\u202fPM (Lunch Break: 12:00\u202fPM - 1:00\u202fPM)"_s;
    })) << subtitle("monday").toStdString();
    EXPECT_TRUE(dayRow(screen, "monday")->isExpanded()) << "the row stays open as it is drawn anew";
    EXPECT_NE(dayPart<QWidget>(screen, "monday", "workHoursBreakStart_"), nullptr);
    const WorkHours *monday = screen->form()->draft().settings().workHours.value(u"monday");
    EXPECT_EQ(monday->breakStart, u"12:00"_s);
    EXPECT_EQ(monday->breakEnd, u"13:00"_s);

    // The same object name now carries the other label. It is looked up again because the row was
    // redrawn and the earlier button may be gone.
    auto *remove = dayPart<ui::Button>(screen, "monday", "workHoursBreak_");
    EXPECT_EQ(remove->text(), u"Remove"_s);
    click(remove);
    ASSERT_TRUE(waitUntil([&] { return subtitle("monday") == u"8:00\u202fAM - 5:00\u202fPM"_s; }));
    // Read from the draft again, as the earlier pointer may refer to hours that the change has
    // replaced.
    monday = screen->form()->draft().settings().workHours.value(u"monday");
    EXPECT_FALSE(monday->breakStart.has_value());
    EXPECT_FALSE(monday->breakEnd.has_value());

    // The tick is the row's own: it switches the day and leaves the row as it was.
    auto *tuesday = dayRow(screen, "tuesday");
    ASSERT_FALSE(tuesday->isExpanded());
    click(dayPart<ui::Checkbox>(screen, "tuesday", "workHoursDayOn_"));
    EXPECT_FALSE(screen->form()->draft().settings().workHours.value(u"tuesday")->enabled);
    EXPECT_FALSE(dayRow(screen, "tuesday")->isExpanded());
}

// The picker of a new holiday starts on the shop's day, in the company's zone, not on the
// machine's: at 23:30 UTC it is already the next day in Kiritimati.
TEST_F(CalendarSettingsTest, TheHolidayPickerStartsOnTheShopsDay)
{
    testsupport::awaitTask(TimezoneService::initialize());
    signInToBackend(true);
    testsupport::awaitTask(
        container.read(apiClientProvider)
            ->put(u"/companies/"_s + companyId(), Json { { "timezone", "Pacific/Kiritimati" } }));
    // The signed-in user was read before the zone changed, so without this the page would go on
    // using the old zone.
    testsupport::awaitTask(container.notifier(authProvider)->refreshUserSilently());
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Today's 23:30 UTC, or tomorrow's once that has passed, so the clock only moves forward: at
    // 23:45 the target lies 23 hours 45 minutes ahead.
    QDateTime lateEvening(now.date(), QTime(23, 30), QTimeZone::utc());
    if (lateEvening < now)
        lateEvening = lateEvening.addDays(1);
    clock->moveAhead(now.msecsTo(lateEvening));
    // Held still so that the UTC day cannot turn while the page opens.
    clock->stop();
    CalendarSettingsScreen *screen = openFromHome();
    ASSERT_NE(screen, nullptr);
    QDate offered;
    QDate earliest;
    testsupport::whenShown<ui::DatePicker>([&](ui::DatePicker *picker) {
        offered = picker->selectedDate();
        earliest = picker->calendar()->minimumDate();
        // Rejected because only the dates offered matter; no holiday is to be stored.
        picker->reject();
    });
    click(find<QWidget>("holidayAdd"));
    // A default QDate is invalid, so a valid one shows that the handler has run.
    ASSERT_TRUE(waitUntil([&] { return offered.isValid(); }));
    // Kiritimati is 14 hours ahead of UTC, so 23:30 there is already 13:30 on the following day.
    EXPECT_EQ(offered, lateEvening.date().addDays(1));
    // The shop's today is also the earliest day that can be picked.
    EXPECT_EQ(earliest, offered);
}

TEST_F(CalendarSettingsTest, CopyingADayGivesTheChosenDaysItsHours)
{
    signInToBackend(true);
    CalendarSettingsScreen *screen = openFromHome();
    ASSERT_NE(screen, nullptr);
    testsupport::whenShown<CopyDaysDialog>([](CopyDaysDialog *dialog) {
        click(dialog->findChild<QAbstractButton *>(u"copyDaysWeekdays"_s));
        // Five weekdays are chosen first; the next click takes Monday out again, which leaves the
        // 4 that the notice counts.
        EXPECT_EQ(dialog->chosen().size(), 5);
        click(dialog->findChild<QAbstractButton *>(u"copyDay_monday"_s));
        click(dialog->findChild<QAbstractButton *>(u"copyDaysCopy"_s));
    });
    click(dayPart<QAbstractButton>(screen, "sunday", "workHoursCopy_")); // Sunday, a day off
    ASSERT_TRUE(waitForNoticeContaining(u"Schedule copied to 4 days"_s));
    const auto &hours = screen->form()->draft().settings().workHours;
    // Monday was taken out of the choice and keeps its working hours, while the four days below
    // take over Sunday's day off.
    EXPECT_TRUE(hours.value(u"monday")->enabled);
    for (const char *day : { "tuesday", "wednesday", "thursday", "friday" })
        EXPECT_FALSE(hours.value(QString::fromLatin1(day))->enabled) << day;
}

// A worked day that ends before it starts is told under it and not sent; once the day is off,
// the times it was left with go back with it and the stand-in keeps them.
TEST_F(CalendarSettingsTest, AnEndBeforeTheStartIsToldUnderTheDayAndStaysWithADayOff)
{
    signInToBackend(true);
    CalendarSettingsScreen *screen = openFromHome();
    ASSERT_NE(screen, nullptr);
    // The fault is told for a worked day, so Monday has to be on before its end is moved.
    ASSERT_EQ(
        dayPart<ui::Checkbox>(screen, "monday", "workHoursDayOn_")->checkState(), Qt::Checked);
    click(dayPart<QWidget>(screen, "monday", "workHoursEnd_"));
    auto *picker = window->findChild<ui::TimePicker *>();
    ASSERT_NE(picker, nullptr);
    // Both boxes are set, so the end is exactly 07:00, which lies before the day's start.
    picker->hourBox()->setValue(7);
    picker->minuteBox()->setValue(0);
    picker->accept();
    ASSERT_TRUE(waitUntil(
        [&] { return dayRow(screen, "monday")->findChild<QLabel *>(u"workHoursDayFault"_s); }));

    auto *save = find<SaveButtonBar>("calendarSettingsSaveBar")->button();
    click(save);
    ASSERT_TRUE(waitForNoticeContaining(u"Monday: The day must end after it starts."_s));
    // The form stopped the save itself, so the early end must not have reached the server.
    EXPECT_NE(storedFor()["work_hours"]["monday"]["end"], "07:00");

    // With Monday off the order of its times is no longer checked, and the same 07:00 that was
    // refused can now be saved.
    click(dayPart<ui::Checkbox>(screen, "monday", "workHoursDayOn_"));
    click(save);
    ASSERT_TRUE(waitForNoticeContaining(u"Settings saved successfully"_s));
    const Json monday = storedFor()["work_hours"]["monday"];
    EXPECT_EQ(monday["enabled"], false);
    EXPECT_EQ(monday["end"], "07:00") << monday.dump();
}

// The page leads to the holiday messages and to Google Calendar, each a click away once
// scrolled into view.
TEST_F(CalendarSettingsTest, TheHolidayMessagesAndGoogleCalendarOpenFromThePage)
{
    signInToBackend(true);
    // Each link leads away from the page, so each pass opens it anew from the settings home.
    for (const auto &[link, path] :
        { std::pair { u"holidayMessagesLink"_s, locationOf(routeids::holidayMessageSettings) },
            std::pair { u"calendarGoogleLink"_s, locationOf(routeids::googleCalendarSettings) } }) {
        CalendarSettingsScreen *screen = openFromHome();
        ASSERT_NE(screen, nullptr);
        auto *row = screen->findChild<QWidget *>(link);
        auto *scroll = screen->findChild<QScrollArea *>(u"calendarSettingsScroll"_s);
        // Once the form is laid out, scrolled until the link is on the screen.
        ASSERT_TRUE(waitUntil([&] {
            // Before layout the row has no real position to scroll to.
            if (screen->form()->height() == 0)
                return false;
            // Repeated at each poll, since the layout may still move the row after an earlier
            // scroll.
            scroll->ensureWidgetVisible(row);
            const QPoint centre = row->mapTo(window.data(), row->rect().center());
            // childAt gives the innermost widget at a point, so the row or something inside it
            // must answer; anything else would lie over the row and take the click.
            return window->rect().contains(centre) && window->childAt(centre) != nullptr
                && (window->childAt(centre) == row || row->isAncestorOf(window->childAt(centre)));
        }));
        click(row);
        // `path` gets a copy of its own because, before C++20, a lambda cannot capture a
        // structured binding directly.
        EXPECT_TRUE(waitUntil([&, path = path] { return location() == path; }))
            << link.toStdString() << " " << location().toStdString();
    }
}

// The duration dialog takes only whole hours and minutes 0 to 59, and nothing for a total of
// zero; the capacity stores no target for an empty field or 0.
TEST_F(CalendarSettingsTest, DurationsAndTheInstallTargetTakeOnlyUsableNumbers)
{
    signInToBackend(true);
    CalendarSettingsScreen *screen = openFromHome();
    ASSERT_NE(screen, nullptr);
    // The "template" duration in minutes, read from the draft at each call; this test saves
    // nothing to the server.
    const auto stored
        = [&] { return *screen->form()->draft().settings().defaultDurations.value(u"template"); };
    // Only registers the answer; the click on the duration that follows opens the dialog. The
    // handler runs after this call has returned, so it captures the texts and the button name by
    // value.
    const auto inDialog = [](const QString &hours, const QString &minutes, const char *button) {
        testsupport::whenShown<ui::Dialog>([=](ui::Dialog *dialog) {
            ASSERT_EQ(dialog->objectName(), u"durationDialog"_s);
            for (const auto &[name, text] : { std::pair { u"durationHours"_s, hours },
                     std::pair { u"durationMinutes"_s, minutes } }) {
                // Each text as one change, as when pasted.
                dialog->findChild<ui::TextField *>(name)->lineEdit()->setText(text);
            }
            click(dialog->findChild<QAbstractButton *>(QString::fromLatin1(button)));
        });
    };
    ASSERT_EQ(stored(), 120);
    inDialog(u"0"_s, u"0"_s, "durationSave");
    click(find<QWidget>("duration_template"));
    // 0 hours and 0 minutes add up to nothing, so the 120 stays.
    EXPECT_EQ(stored(), 120);
    // 75 minutes are refused: the minutes stay as they were (none past the hour).
    inDialog(u"1"_s, u"75"_s, "durationSave");
    click(find<QWidget>("duration_template"));
    // From 120 the dialog opens at 2 hours and 0 minutes. The hours become 1, the 75 is not taken
    // and the minutes remain 0, which gives 60.
    EXPECT_EQ(stored(), 60);
    inDialog(u"3"_s, u"15"_s, "durationCancel");
    click(find<QWidget>("duration_template"));
    // Cancelling drops the 3 hours 15 minutes, which would have been 195.
    EXPECT_EQ(stored(), 60);
    EXPECT_EQ(find<ui::Button>("duration_template")->text(), u"1h"_s);

    auto *capacity = find<ui::TextField>("installCapacity");
    QTest::keyClicks(capacity->lineEdit(), u"24"_s);
    EXPECT_EQ(screen->form()->draft().settings().dailyInstallCapacity, 24);
    // Selected first so that the 0 replaces the 24; typed after it, the field would read 240.
    capacity->lineEdit()->selectAll();
    QTest::keyClicks(capacity->lineEdit(), u"0"_s);
    EXPECT_EQ(screen->form()->draft().settings().dailyInstallCapacity, std::nullopt);
}

// Values the choices cannot show go back as stored; Columns and Automatic are stored as none.
TEST_F(CalendarSettingsTest, ChoicesKeepWhatTheyCannotShowAndStoreNoneForTheirDefaults)
{
    // Scripted replies allow stored values that the page itself does not offer, and let the
    // request be read as it was sent.
    signInScripted();
    Json stored = CalendarSettings::defaults().toJson();
    stored["default_view"] = "agenda";
    stored["activity_detail_layout"] = "columns";
    stored["max_overlap_columns"] = 6;
    stored["time_slot_duration"] = 45;
    const QString path = u"/api/v1/companies/3/settings/calendar"_s;
    server.script("GET", path, ScriptedReply::json(200, Json { { "data", stored } }));
    // Answers with the old settings whatever is sent, so the checks below look at the request and
    // not at the reply.
    server.script("PUT", path, ScriptedReply::json(200, Json { { "data", stored } }));
    open(locationOf(routeids::calendarSettings), QLocale(QLocale::English), QSize(1280, 720));
    CalendarSettingsScreen *screen = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        screen = window->findChild<CalendarSettingsScreen *>(u"calendarSettingsScreen"_s);
        return screen && screen->form();
    }));
    EXPECT_EQ(find<AppDropdownField>("ruleDefaultView")->displayText(), u"Week"_s);
    EXPECT_EQ(find<AppDropdownField>("ruleDetailLayout")->displayText(), u"Columns"_s);
    EXPECT_EQ(find<AppDropdownField>("ruleTimeSlot")->displayText(), u"45 min"_s);
    const auto pick = [&](const char *name, const QString &text) {
        pickItem(find<AppDropdownField>(name), text);
    };
    pick("ruleOverlapColumns", u"Automatic"_s);
    // Moved away and back, so the final Columns is a choice made by hand and not merely the loaded
    // value.
    pick("ruleDetailLayout", u"Rows"_s);
    pick("ruleDetailLayout", u"Columns"_s);
    click(find<SaveButtonBar>("calendarSettingsSaveBar")->button());
    ASSERT_TRUE(waitForNoticeContaining(u"Settings saved successfully"_s));
    Json sent;
    // Later requests overwrite earlier ones, so the last PUT is the one examined.
    for (const auto &request : server.requests()) {
        if (request.method == "PUT")
            sent = request.json();
    }
    // The key has to be there with a null: that is what clears the stored 6, whereas leaving it
    // out would say nothing about a change.
    EXPECT_TRUE(sent.contains("max_overlap_columns") && sent["max_overlap_columns"].is_null())
        << sent.dump();
    // Only what changed goes: the stored view and layout text stay as they were.
    EXPECT_TRUE(sent["activity_detail_layout"].is_null()) << sent.dump();
    EXPECT_FALSE(sent.contains("default_view")) << sent.dump();
    EXPECT_FALSE(sent.contains("time_slot_duration")) << sent.dump();
}

// A refused or failed save keeps the form and the user's edits, and says why in the one failure
// text, never the transport's words.
class RefusedCalendarSave : public CalendarSettingsTest,
                            public testing::WithParamInterface<int> { };

TEST_P(RefusedCalendarSave, KeepsTheEditsAndShowsTheMessage)
{
    signInScripted();
    const QString path = u"/api/v1/companies/3/settings/calendar"_s;
    server.script("GET", path,
        ScriptedReply::json(200, Json { { "data", CalendarSettings::defaults().toJson() } }));
    // The body is the same for each status, so the message has to be shown whether the save was
    // refused or the server failed.
    server.script("PUT", path,
        ScriptedReply::json(GetParam(), Json { { "message", "The buffer is not allowed" } }));
    open(locationOf(routeids::calendarSettings), QLocale(QLocale::English), QSize(1280, 720));
    CalendarSettingsScreen *screen = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        screen = window->findChild<CalendarSettingsScreen *>(u"calendarSettingsScreen"_s);
        return screen && screen->form();
    }));
    // Kept to compare after the failed save: the same pointer means the form was not built anew,
    // which would have lost the edits.
    CalendarSettingsForm *form = screen->form();
    click(find<ui::Switch>("ruleAutoSchedule"));
    click(find<SaveButtonBar>("calendarSettingsSaveBar")->button());
    ASSERT_TRUE(waitForNoticeContaining(u"The buffer is not allowed"_s)) << notice().toStdString();
    // The server's message must come through without the general failure text or the name of an
    // internal error type around it.
    EXPECT_FALSE(notice().contains(u"Failed to update"_s)) << notice().toStdString();
    EXPECT_FALSE(notice().contains(u"HttpFailure"_s)) << notice().toStdString();
    EXPECT_EQ(screen->form(), form);
    EXPECT_FALSE(form->draft().settings().autoScheduleEnabled);
    // The edit is still pending, so the user must be able to try again.
    EXPECT_TRUE(find<SaveButtonBar>("calendarSettingsSaveBar")->button()->isEnabled());
}

// Two refusals and one server error; without a naming function the runs are numbered 0 to 2 in
// this order.
INSTANTIATE_TEST_SUITE_P(CalendarSettings, RefusedCalendarSave, testing::Values(403, 422, 500));

} // namespace calendarsettingsscreentest

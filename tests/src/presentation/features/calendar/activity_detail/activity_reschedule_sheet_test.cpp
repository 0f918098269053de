/*
 * Drives the reschedule sheet through the whole activity page, against a backend the tests can
 * change, stop and restart. A test opens the page, opens the sheet from the menu or the
 * confirmation switch, picks values as a user would, then checks the notices shown and what the
 * backend has stored. The activity exists before the page opens, and calendar settings are put
 * before that too, unless a late change is the point. Popups and requests finish in their own
 * time, so helpers register a handler ahead of the click or poll for the result. A second fixture
 * sets the clock and time zone.
 */
#include "core/network/backend_resources.h"
#include "core/providers/http_client_provider.h"
#include "core/providers/shared_state_providers.h"
#include "core/services/timezone_service.h"
#include "core/utils/time/app_clock.h"
#include "presentation/common/calendar/activity_actions_notifier.h"
#include "presentation/common/calendar/calendar_settings_provider.h"
#include "presentation/common/calendar/field_action_queue_manager.h"
#include "presentation/common/company/company_timezone_provider.h"
#include "presentation/common/widgets/images/user_avatar.h"
#include "presentation/features/calendar/activity_detail/activity_detail_screen.h"

#include "../screens/calendar_screen_fixture.h"
#include "activity_cards_overprint.h"

#include "state/readers.h"
#include "ui/bottom_sheet.h"
#include "ui/pickers/date_picker.h"
#include "ui/pickers/time_picker.h"
#include "ui/popup_menu.h"
#include "ui/snack_bar.h"
#include "ui/text_area.h"
#include "ui/text_field.h"

#include "support/render_folder.h"
#include "support/sent_request_log.h"
#include "support/wait.h"
#include "support/when_shown.h"

#include <QAction>
#include <QCalendarWidget>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPlainTextEdit>

namespace activityreschedulesheettest {

using namespace Qt::StringLiterals;
using calendarscreentest::Json;
using calendarscreentest::text;

// Adds to the calendar fixture one activity and the steps the tests share: opening the page and
// the sheet, picking a day, pressing buttons and reading notices.
class ActivityRescheduleSheetTest : public calendarscreentest::CalendarScreenTest {
protected:
    void SetUp() override
    {
        signIn();
        activity = addActivity(0, u"09:00"_s);
    }

    // Returns once the card is there, the activity readers have settled and queued work has run,
    // so a test does not act on a page that is still loading. The assertion leaves just this
    // helper when the card does not come.
    void openPage(const QLocale &locale = QLocale(QLocale::English), QSize size = { 1280, 900 })
    {
        open(u"/calendar/activity/"_s + activity, locale, size);
        ASSERT_NE(waitForChild<QWidget>(u"activityScheduleCard"_s), nullptr);
        testsupport::awaitTask(state::readersSettled(container, { backendresource::activities }));
        testsupport::runQueuedWork();
    }

    // Sends a request as Ana on another computer: the page hears nothing of it.
    int sendFromElsewhere(const QByteArray &method, const QString &path, const Json &body)
    {
        // A network manager of its own, not the container's client, is what keeps the request out
        // of the app's sight.
        QNetworkAccessManager network;
        const auto call = [&](const QByteArray &verb, const QString &at, const Json &sent,
                              const QByteArray &token) {
            QNetworkRequest request(QUrl(backend->baseUrl() + at));
            request.setHeader(
                QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
            request.setRawHeader("Accept", "application/json");
            if (!token.isEmpty())
                request.setRawHeader("Authorization", "Bearer " + token);
            QNetworkReply *reply
                = network.sendCustomRequest(request, verb, QByteArray::fromStdString(sent.dump()));
            testsupport::waitUntil([reply] { return reply->isFinished(); });
            // deleteLater waits for the event loop, so the status and body can still be read
            // below. A request that got no HTTP answer reports status 0, as an empty attribute
            // converts to 0.
            reply->deleteLater();
            return std::pair(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                reply->readAll());
        };
        // The backend wants a signed-in caller, so a login comes first, sent with an empty token
        // and therefore without an Authorization header.
        const auto [status, login] = call("POST", u"/auth/login"_s,
            Json { { "email", "ana@shop.com" }, { "password", "correct horse" } }, {});
        EXPECT_EQ(status, 200) << login.toStdString();
        const Json answer = Json::parse(login.toStdString(), nullptr, false);
        // The token is taken from under "data" when the answer is wrapped that way, otherwise from
        // the top level.
        const Json token = answer.contains("data") ? answer["data"]["token"] : answer["token"];
        return call(method, path, body, QByteArray::fromStdString(token.get<std::string>())).first;
    }

    // The company's calendar rules as the page has them loaded.
    void loadCalendarSettings()
    {
        container.read(calendarSettingsProvider(QString()));
        // Waits until the settings hold a value, so that a test can tell a rule the page already
        // knows from one it learns from the backend's refusal.
        ASSERT_TRUE(testsupport::waitUntil(
            [&] { return container.read(calendarSettingsProvider(QString())).hasValue(); }));
    }

    QWidget *openSheetFromTheMenu()
    {
        // Registered before the click that brings up the menu. The entry is found by its data
        // value, not its label, so the helper works in each language the tests use; Return then
        // triggers the active entry.
        testsupport::whenShown<ui::PopupMenu>([](ui::PopupMenu *menu) {
            for (QAction *action : menu->actions()) {
                if (action->data().toString() == u"reschedule")
                    menu->setActiveAction(action);
            }
            QTest::keyClick(menu, Qt::Key_Return);
        });
        auto *menuButton = waitForChild<QAbstractButton>(u"activityMenu"_s);
        EXPECT_NE(menuButton, nullptr);
        // A fatal assertion needs a function returning void, so a missing button is reported above
        // and passed on as null. Callers assert on the result.
        if (!menuButton)
            return nullptr;
        QTest::mouseClick(menuButton, Qt::LeftButton);
        return waitForChild<QWidget>(u"rescheduleSheet"_s);
    }

    // Picks `day` in the sheet's date picker.
    void pickDay(QDate day)
    {
        testsupport::whenShown<ui::DatePicker>([day](ui::DatePicker *picker) {
            picker->calendar()->setSelectedDate(day);
            QTest::mouseClick(
                picker->findChild<QAbstractButton *>(u"pickerConfirm"_s), Qt::LeftButton);
        });
        auto *field = waitForChild<ui::TextField>(u"rescheduleDate"_s);
        ASSERT_NE(field, nullptr);
        // The changed text is the sign that the pick has arrived, so `day` must differ from the
        // day already shown; picking the same one would wait in vain and fail.
        const QString before = field->text();
        QTest::mouseClick(field->lineEdit(), Qt::LeftButton);
        ASSERT_TRUE(testsupport::waitUntil([&] { return field->text() != before; }));
    }

    void press(const QString &name)
    {
        auto *button = waitForChild<QAbstractButton>(name);
        ASSERT_NE(button, nullptr) << name.toStdString();
        // A click on a disabled button does nothing, so the button must be enabled first, for
        // example after a save that is still running.
        ASSERT_TRUE(testsupport::waitUntil([&] { return button->isEnabled(); }));
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // True once a notice says `text`; else names what was said instead.
    testing::AssertionResult told(const QString &text)
    {
        QStringList said;
        const bool heard = testsupport::waitUntil([&] {
            // Cleared at each poll, so a failure lists the notices visible at the last look rather
            // than the same ones many times over.
            said.clear();
            for (ui::SnackBar *bar : window->findChildren<ui::SnackBar *>())
                if (bar->isVisible())
                    said.append(bar->message());
            // A whole notice has to match, not a part of one.
            return said.contains(text);
        });
        if (heard)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "said: " << said.join(u" | "_s).toStdString();
    }

    // Three days on from the machine's current day, so the tests hold on whatever day they run.
    [[nodiscard]] QDate target() const { return QDate::currentDate().addDays(3); }

    QString activity;
};

// A user in Chicago on a machine kept on UTC, with a clock the test sets.
class ActivityRescheduleSheetInChicagoTest : public ActivityRescheduleSheetTest {
protected:
    // Replaces the base SetUp instead of calling it. The time zone service is made ready first,
    // and the clock and zone are overridden before signing in, so what is built from then on
    // already sees them.
    void SetUp() override
    {
        testsupport::awaitTask(TimezoneService::initialize());
        container.overrideWithValue(appClockProvider, std::shared_ptr<const AppClock>(clock));
        container.overrideWithValue(companyTimezoneProvider, u"America/Chicago"_s);
        signIn();
        // No time is stored, so the start picker has nothing of the activity's to open on and
        // falls back to the current time.
        activity = addActivity(0, std::nullopt);
    }

    // The time the start field's picker opens on, and the first day the date picker offers.
    std::pair<QTime, QDate> pickersOpenOn()
    {
        // A default QTime or QDate is invalid, which is how the waits below know whether the
        // picker has been seen.
        QTime offered;
        testsupport::whenShown<ui::TimePicker>([&offered](ui::TimePicker *picker) {
            offered = picker->selectedTime();
            // The picker is rejected after it is read, so the sheet's fields keep their values and
            // nothing carries over to the date picker or the next round.
            picker->reject();
        });
        auto *start = waitForChild<ui::TextField>(u"rescheduleStart"_s);
        EXPECT_NE(start, nullptr);
        if (start)
            QTest::mouseClick(start->lineEdit(), Qt::LeftButton);
        EXPECT_TRUE(testsupport::waitUntil([&] { return offered.isValid(); }));
        QDate firstDay;
        testsupport::whenShown<ui::DatePicker>([&firstDay](ui::DatePicker *picker) {
            firstDay = picker->calendar()->minimumDate();
            picker->reject();
        });
        auto *date = waitForChild<ui::TextField>(u"rescheduleDate"_s);
        EXPECT_NE(date, nullptr);
        if (date)
            QTest::mouseClick(date->lineEdit(), Qt::LeftButton);
        EXPECT_TRUE(testsupport::waitUntil([&] { return firstDay.isValid(); }));
        return { offered, firstDay };
    }

    // The container holds this same object, so setting it moves the app's time without another
    // override.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
};

// The sheet's pickers open on the user's wall clock and today, on both sides of the night the
// clocks go forward (Chicago, 8 March 2026 at 02:00), whatever the machine's zone says.
TEST_F(ActivityRescheduleSheetInChicagoTest, PickersOpenOnTheUsersNowAcrossTheClockChange)
{
    // Chicago is 6 hours behind UTC until 08:00Z on 8 March and 5 hours after it: 04:30Z is 22:30
    // on the 7th, 08:30Z is 03:30 on the 8th, and 17:05Z in July is 12:05. The first two also
    // catch a date or an hour taken from UTC.
    const struct {
        const char *instant;
        QTime now;
        QDate today;
    } cases[] = {
        { "2026-03-08T04:30:00Z", QTime(22, 30), QDate(2026, 3, 7) }, // still Saturday there
        { "2026-03-08T08:30:00Z", QTime(3, 30), QDate(2026, 3, 8) }, // an hour ahead since 02:00
        { "2026-07-01T17:05:00Z", QTime(12, 5), QDate(2026, 7, 1) },
    };
    openPage();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.instant);
        // Set before the sheet opens, as the page stays open through the rounds and each new sheet
        // has to ask for the time again.
        clock->set(QDateTime::fromString(QString::fromLatin1(c.instant), Qt::ISODate));
        ASSERT_NE(openSheetFromTheMenu(), nullptr);
        EXPECT_EQ(pickersOpenOn(), std::pair(c.now, c.today));
        press(u"rescheduleCancel"_s);
        // The old sheet must be gone first, or the next round's search by name could find it
        // instead of the new one.
        ASSERT_TRUE(testsupport::waitUntil(
            [&] { return window->findChild<QWidget *>(u"rescheduleSheet"_s) == nullptr; }));
    }
}

// A company that asks a reason: the sheet says so, keeps the move and what was chosen until one
// is given, then saves it with the reason and closes.
TEST_F(ActivityRescheduleSheetTest, AMoveWithoutTheRequiredReasonStaysInTheSheetUntilOneIsGiven)
{
    // Put before the page opens, so the sheet knows the rule from the start and can hold the move
    // back itself.
    putCalendarSettings(Json { { "require_reschedule_reason", true } });
    openPage();
    loadCalendarSettings();
    ASSERT_NE(openSheetFromTheMenu(), nullptr);
    EXPECT_EQ(window->findChild<QLabel *>(u"rescheduleReasonLabel"_s)->text(),
        u"Say why the date is changing"_s);
    pickDay(target());
    // Attached after the page has loaded and the day is picked, so the log holds what the save
    // sends and nothing earlier. The missing PUT or PATCH shows that the sheet stopped the move,
    // not the backend.
    const auto log = testsupport::SentRequestLog::attachTo(*container.read(httpClientProvider));
    press(u"rescheduleSave"_s);
    EXPECT_TRUE(told(u"Say why the date is changing"_s));
    EXPECT_TRUE(std::none_of(log->sent.begin(), log->sent.end(),
        [](const auto &sent) { return sent.method == "PUT" || sent.method == "PATCH"; }));
    // A QPointer, as closing may delete the sheet; the wait after the second save accepts a
    // deleted or a hidden one.
    QPointer<QWidget> sheet = window->findChild<QWidget *>(u"rescheduleSheet"_s);
    ASSERT_TRUE(sheet && sheet->isVisible());
    window->findChild<ui::TextArea *>(u"rescheduleReason"_s)
        ->textEdit()
        ->setPlainText(u"Client travels"_s);
    press(u"rescheduleSave"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !sheet || !sheet->isVisible(); }));
    EXPECT_TRUE(told(u"Activity rescheduled!"_s));
    const Json saved = stored(activity);
    EXPECT_EQ(text(saved["scheduled_date"]).left(10), target().toString(Qt::ISODate));
    // The day was all that changed, so the activity keeps its 09:00.
    EXPECT_EQ(saved["scheduled_time"], "09:00");
    EXPECT_EQ(saved["change_reason"], "Client travels");
}

// The rule was turned on after the page read the settings: the stand-in refuses the move, the
// sheet shows its reason and keeps the day the user chose.
TEST_F(ActivityRescheduleSheetTest, TheStandInsRefusalIsShownAndTheChosenDayKept)
{
    openPage();
    loadCalendarSettings();
    // The order is the point: the settings are loaded first and changed behind the page's back
    // after that, so the sheet lets the move go out. A status other than 200 would leave the rule
    // off and the test without meaning.
    ASSERT_EQ(sendFromElsewhere("PUT", u"/companies/"_s + companyId + u"/settings/calendar"_s,
                  Json { { "require_reschedule_reason", true } }),
        200);
    ASSERT_NE(openSheetFromTheMenu(), nullptr);
    pickDay(target());
    const QString chosen = window->findChild<ui::TextField *>(u"rescheduleDate"_s)->text();
    press(u"rescheduleSave"_s);
    // This wording differs from the sheet's own "Say why the date is changing", which tells the
    // backend's refusal from the sheet's check.
    EXPECT_TRUE(told(u"A reason is required to reschedule."_s));

    auto *sheet = window->findChild<QWidget *>(u"rescheduleSheet"_s);
    ASSERT_TRUE(sheet && sheet->isVisible());
    EXPECT_EQ(window->findChild<ui::TextField *>(u"rescheduleDate"_s)->text(), chosen);
    EXPECT_NE(text(stored(activity)["scheduled_date"]).left(10), target().toString(Qt::ISODate));
}

// A day the calendar warns about is asked about; scheduling anyway sends the move again, forced.
TEST_F(ActivityRescheduleSheetTest, AWarnedDayIsSavedOnlyWhenTheUserSchedulesAnyway)
{
    // A holiday on the very day the test picks is what brings up the warning.
    putCalendarSettings(Json { { "holidays",
        Json::array({ Json { { "date", target().toString(Qt::ISODate).toStdString() },
            { "name", "Shop closed" } } }) } });
    openPage();
    ASSERT_NE(openSheetFromTheMenu(), nullptr);
    pickDay(target());
    press(u"rescheduleSave"_s);
    ASSERT_NE(waitForChild<QWidget>(u"scheduleWarningDialog"_s), nullptr);
    // While the question is open the move must not have been stored.
    EXPECT_NE(text(stored(activity)["scheduled_date"]).left(10), target().toString(Qt::ISODate));
    press(u"scheduleWarningForce"_s);
    EXPECT_TRUE(told(u"Activity rescheduled!"_s));
    EXPECT_EQ(text(stored(activity)["scheduled_date"]).left(10), target().toString(Qt::ISODate));
}

// Switching the confirmation on asks the agreed day and times first, sends them, then confirms.
TEST_F(ActivityRescheduleSheetTest, ConfirmingAsksTheAgreedDayAndTimesAndSendsThem)
{
    openPage();
    auto *confirmation = waitForChild<QAbstractButton>(u"activityConfirmationSwitch"_s);
    ASSERT_NE(confirmation, nullptr);
    QTest::mouseClick(confirmation, Qt::LeftButton);
    ASSERT_NE(waitForChild<QWidget>(u"rescheduleSheet"_s), nullptr);
    // The switch alone must not confirm: the status stays "scheduled" until the sheet is saved.
    EXPECT_EQ(stored(activity)["status"], "scheduled");
    EXPECT_NE(waitForChild<QWidget>(u"rescheduleEnd"_s), nullptr);
    // Confirming asks for an end time, which is shown here, and not for a reason, even though the
    // day may change.
    EXPECT_EQ(window->findChild<QWidget *>(u"rescheduleReason"_s), nullptr);
    pickDay(target());
    press(u"rescheduleSave"_s);
    EXPECT_TRUE(told(u"Activity confirmed"_s));
    const Json saved = stored(activity);
    EXPECT_EQ(saved["status"], "confirmed");
    EXPECT_EQ(text(saved["scheduled_date"]).left(10), target().toString(Qt::ISODate));
    // The end was not typed in: the 09:00 start and the 60 minutes stored below give 10:00.
    EXPECT_EQ(saved["end_time"], "10:00");
    EXPECT_EQ(saved["duration_minutes"], 60);
}

// The page's refresh button reads the activity again, which another computer changed, and
// sends the field steps that waited for the server.
TEST_F(ActivityRescheduleSheetTest, TheRefreshButtonReadsTheActivityAgainAndSendsWhatWaits)
{
    openPage();
    // Counts visible labels alone, and a part of the text is enough, as the note may stand among
    // other words.
    const auto showing = [&](const QString &wanted) {
        const auto labels = window->findChildren<QLabel *>();
        return std::any_of(labels.begin(), labels.end(),
            [&](QLabel *label) { return label->isVisible() && label->text().contains(wanted); });
    };
    testsupport::awaitTask(
        client()->put(u"/activities/"_s + activity, Json { { "notes", "Gate code 4471" } }));
    // With the backend down the travel step cannot be delivered and has to wait; the widget waited
    // for below shows that it is in the queue.
    backend->stop();
    container.read(fieldActionQueueProvider);
    testsupport::awaitTask(container.notifier(activityActionsProvider)->startTravel(activity));
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return window->findChild<QWidget *>(u"waitingFieldAction"_s) != nullptr; }));
    ASSERT_TRUE(backend->startAgain());
    // Checked after the restart and before the press, so the note's later appearance can be put
    // down to the refresh.
    EXPECT_FALSE(showing(u"Gate code 4471"_s));
    press(u"activityRefresh"_s);
    EXPECT_TRUE(testsupport::waitUntil([&] { return showing(u"Gate code 4471"_s); }));
    // A missing field reads as null here, the same as one not set yet, so the wait ends when the
    // backend has a real start time.
    EXPECT_TRUE(testsupport::waitUntil(
        [&] { return !stored(activity).value("travel_started_at", Json()).is_null(); }));
    EXPECT_TRUE(testsupport::waitUntil(
        [&] { return container.read(fieldActionQueueProvider)->waiting(activity).isEmpty(); }));
}

// The responsible is chosen from the team in a sheet of their pictures, names and e-mails; the
// move sends the new responsible and leaves the day alone.
TEST_F(ActivityRescheduleSheetTest, TheResponsibleIsChosenFromTheTeamsPictures)
{
    // Added before the page opens, so the team it loads already includes her.
    const QString fay = addMember(u"fay@shop.com"_s, u"member"_s);
    openPage();
    ASSERT_NE(openSheetFromTheMenu(), nullptr);
    auto *field = waitForChild<ui::TextField>(u"rescheduleResponsible"_s);
    ASSERT_NE(field, nullptr);
    QTest::mouseClick(field->lineEdit(), Qt::LeftButton);
    QDialog *picker = overlay(u"responsiblePickerSheet"_s);
    ASSERT_NE(picker, nullptr);
    auto *row = picker->findChild<QWidget *>(u"responsibleChoice_"_s + fay);
    ASSERT_NE(row, nullptr);
    EXPECT_NE(row->findChild<UserAvatar *>(), nullptr);
    EXPECT_EQ(row->findChild<QLabel *>(u"memberChoiceName"_s)->text(), u"Fay"_s);
    EXPECT_TRUE(
        row->findChild<QLabel *>(u"memberChoiceDetails"_s)->text().startsWith(u"fay@shop.com"_s));
    // She is not the responsible yet, so her row must carry no check.
    EXPECT_EQ(row->findChild<QWidget *>(u"memberChoiceCheck"_s), nullptr);
    // The current responsible carries the check.
    const auto idOf = [](const Json &id) {
        return id.is_null()  ? QString()
            : id.is_string() ? text(id)
                             : QString::number(id.get<qint64>());
    };
    const QString owner = idOf(stored(activity)["assigned_to"]);
    // An activity without a responsible has no row to carry the check, so this part is passed over
    // then.
    if (!owner.isEmpty()) {
        auto *current = picker->findChild<QWidget *>(u"responsibleChoice_"_s + owner);
        ASSERT_NE(current, nullptr);
        EXPECT_NE(current->findChild<QWidget *>(u"memberChoiceCheck"_s), nullptr);
    }
    renderOverlay(picker, u"activity-responsible-picker"_s);
    const QString before = text(stored(activity)["scheduled_date"]);
    QTest::mouseClick(row, Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return window->findChild<QWidget *>(u"responsiblePickerSheet"_s) == nullptr; }));
    // The field is looked up anew at each poll, so the wait does not hold on to a widget the sheet
    // may have replaced.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        auto *shown = window->findChild<ui::TextField *>(u"rescheduleResponsible"_s);
        return shown && shown->text() == u"Fay"_s;
    }));
    press(u"rescheduleSave"_s);
    // Waits on the backend's record itself, so the unchanged day is compared after the save has
    // arrived.
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return idOf(stored(activity)["assigned_to"]) == fay; }));
    EXPECT_EQ(text(stored(activity)["scheduled_date"]), before);
}

// Moved to another day with activities of the project after it, the sheet offers to move them
// along: applying moves each by the same days; skipping moves this one alone.
TEST_F(ActivityRescheduleSheetTest, AMoveToAnotherDayOffersToMoveTheFollowers)
{
    const QDate today = QDate::currentDate();
    // The follower is put ten days ahead, later than both days the activity is moved to, so it
    // still comes after the activity in each round.
    const QString follower = addActivity(0, u"09:00"_s);
    testsupport::awaitTask(client()->put(u"/activities/"_s + follower,
        Json { { "scheduled_date", today.addDays(10).toString(Qt::ISODate).toStdString() },
            { "force_schedule", true } }));
    const auto dayOf = [&](const QString &id) {
        return QDate::fromString(text(stored(id)["scheduled_date"]).left(10), Qt::ISODate);
    };
    struct Case {
        const char *name;
        QString button;
        int to; // the activity's new day, from today
        bool followerMoves;
    };
    // Skipped, the follower stays; applied, it moves by as many days as the activity did.
    for (const Case &c : { Case { "skip", u"cascadeSkip"_s, 1, false },
             Case { "apply", u"cascadeApply"_s, 3, true } }) {
        SCOPED_TRACE(c.name);
        // Both days are read before the move, as the expected shift is counted from where this
        // round starts.
        const QDate from = dayOf(activity);
        const QDate followerFrom = dayOf(follower);
        // The last round's page goes first, so searches by name cannot find its widgets, and the
        // pointer is cleared so that nothing uses the deleted window.
        delete window;
        window = nullptr;
        openPage();
        ASSERT_NE(openSheetFromTheMenu(), nullptr);
        pickDay(today.addDays(c.to));
        press(u"rescheduleSave"_s);
        ASSERT_NE(waitForChild<QWidget>(u"cascadeDialog"_s), nullptr);
        press(c.button);
        // The dialog's answer is saved in its own time, so the activity's new day is waited for
        // before the follower is compared.
        ASSERT_TRUE(testsupport::waitUntil([&] { return dayOf(activity) == today.addDays(c.to); }))
            << dayOf(activity).toString(Qt::ISODate).toStdString();
        EXPECT_EQ(dayOf(follower),
            followerFrom.addDays(c.followerMoves ? from.daysTo(today.addDays(c.to)) : 0));
    }
}

TEST_F(ActivityRescheduleSheetTest, ReadsInEachLanguageThemeAndWidth)
{
    // With a reason required the sheet also has its reason text to fit, in each language and
    // width.
    putCalendarSettings(Json { { "require_reschedule_reason", true } });
    struct Case {
        QLocale locale;
        int width;
        const char *name;
    };
    for (const Case &c : { Case { QLocale(QLocale::English), 1280, "en-1280" },
             Case { QLocale(QLocale::Portuguese, QLocale::Brazil), 1280, "pt-1280" },
             Case { QLocale(QLocale::Spanish, QLocale::Spain), 1280, "es-1280" },
             Case { QLocale(QLocale::English), 500, "en-500" },
             Case { QLocale(QLocale::Portuguese, QLocale::Brazil), 500, "pt-500" },
             Case { QLocale(QLocale::Spanish, QLocale::Spain), 500, "es-500" } }) {
        delete window;
        window = nullptr;
        openPage(c.locale, QSize(c.width, 900));
        loadCalendarSettings();
        testsupport::settleLayouts();
        // Looked at before the sheet opens, so a fault in the page itself is not blamed on the
        // sheet; the names are kept for the failure message.
        const QStringList alone
            = activitycardstest::overprintedCards(window->findChild<QWidget *>(u"activityCards"_s));
        EXPECT_TRUE(alone.isEmpty()) << c.name << ": " << alone.join(u"; "_s).toStdString();
        QWidget *sheet = openSheetFromTheMenu();
        ASSERT_NE(sheet, nullptr) << c.name;
        // Pictured once the team to choose from has arrived.
        ASSERT_NE(waitForChild<QWidget>(u"rescheduleResponsible"_s), nullptr) << c.name;
        ASSERT_NE(waitForChild<QWidget>(u"rescheduleParticipants"_s), nullptr) << c.name;
        testsupport::runQueuedWork();
        testsupport::settleLayouts();
        // The page behind the sheet keeps its cards whole.
        const QStringList behind
            = activitycardstest::overprintedCards(window->findChild<QWidget *>(u"activityCards"_s));
        EXPECT_TRUE(behind.isEmpty()) << c.name << ": " << behind.join(u"; "_s).toStdString();
        // The overlay around the sheet, a different object from the rescheduleSheet content found
        // by the menu helper; it is the one that is pictured and that carries the backdrop.
        auto *rescheduling = window->findChild<ui::BottomSheet *>(u"rescheduleBottomSheet"_s);
        renderOverlay(rescheduling, u"activity-reschedule-"_s + QString::fromLatin1(c.name));
        // What the sheet shows behind itself is the page as it now stands, also after the
        // page was built again for a new theme.
        QWidget *header = window->findChild<QWidget *>(u"activityHeaderCard"_s);
        ASSERT_NE(header, nullptr) << c.name;
        // The header's place is taken in window coordinates, as both the backdrop picture and the
        // window grab are cut by it.
        const QRect headerPlace(header->mapTo(window, QPoint(0, 0)), header->size());
        // Reads the property anew at each call, so the wait below sees a backdrop that has been
        // replaced meanwhile.
        const auto backdrop = [&] {
            return rescheduling->property("_ui_backdrop")
                .value<QPixmap>()
                .copy(headerPlace)
                .toImage();
        };
        // The result is not checked here; the comparison that follows reports a backdrop that
        // still differs when the wait gives up.
        testsupport::waitUntil([&] { return backdrop() == window->grab(headerPlace).toImage(); });
        EXPECT_EQ(backdrop(), window->grab(headerPlace).toImage()) << c.name;
        const QStringList rebuilt
            = activitycardstest::overprintedCards(window->findChild<QWidget *>(u"activityCards"_s));
        EXPECT_TRUE(rebuilt.isEmpty()) << c.name << ": " << rebuilt.join(u"; "_s).toStdString();
        auto *responsible = window->findChild<ui::TextField *>(u"rescheduleResponsible"_s);
        QTest::mouseClick(responsible->lineEdit(), Qt::LeftButton);
        QDialog *picker = overlay(u"responsiblePickerSheet"_s);
        ASSERT_NE(picker, nullptr) << c.name;
        renderOverlay(picker, u"activity-responsible-"_s + QString::fromLatin1(c.name));
        // Closed by hand, as the picker has been pictured and no choice is wanted.
        picker->reject();

        // The confirmation sheet is pictured over a page built anew, so the reschedule sheet left
        // open above is not behind it.
        delete window;
        window = nullptr;
        openPage(c.locale, QSize(c.width, 900));
        auto *confirmation = waitForChild<QAbstractButton>(u"activityConfirmationSwitch"_s);
        ASSERT_NE(confirmation, nullptr) << c.name;
        QTest::mouseClick(confirmation, Qt::LeftButton);
        // The end field belongs to the confirmation form of the sheet, so its presence shows that
        // the switch opened the right one before it is pictured.
        ASSERT_NE(waitForChild<QWidget>(u"rescheduleEnd"_s), nullptr) << c.name;
        testsupport::runQueuedWork();
        testsupport::settleLayouts();
        renderOverlay(window->findChild<ui::BottomSheet *>(u"confirmBottomSheet"_s),
            u"activity-confirm-"_s + QString::fromLatin1(c.name));
    }
}

} // namespace activityreschedulesheettest

/*
 * Works the personal, company and SMS notification pages by mouse and keyboard and checks both
 * what they show and what was saved. Most tests sign in to a running backend and read the saved
 * settings back from it. Two use scripted replies instead, because they need a refusal or an
 * answer held back until a chosen moment. In both setups the sign-in comes first, then scripts or
 * templates, then the page. Saving and rebuilding take time, so a test waits for a visible sign of
 * the end before it reads a result.
 */
#include "../home_row_click.h"
#include "../settings_screen_fixture.h"

#include "presentation/common/feedback/auto_save_feedback.h"
#include "presentation/common/shell/notification_bell.h"
#include "presentation/features/settings/sms/sandbox_verification_dialog.h"
#include "presentation/features/settings/sms/sms_settings_notifier.h"

#include "support/wait.h"

#include "ui/buttons/checkbox.h"
#include "ui/buttons/switch.h"
#include "ui/snack_bar.h"
#include "ui/text_field.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace notificationsettingsscreentest {

using settingstest::Json;
using testsupport::awaitTask;
using testsupport::ReplyGate;
using testsupport::ScriptedReply;
using testsupport::waitUntil;

class NotificationSettingsTest : public settingstest::SettingsScreenTest {
protected:
    // Needs a signed-in user with a company, since both are dereferenced here.
    QString companyPath(const QString &rest)
    {
        return u"/companies/"_s + container.read(authProvider).user->company->id + rest;
    }

    // Asks the backend itself, so a test sees what was saved and not merely what the page holds.
    Json stored(const QString &rest)
    {
        return testsupport::awaitTask(container.read(apiClientProvider)->get(companyPath(rest)))
            .data["data"];
    }

    // Clicks the control named `name` once the page shows it enabled; the pages build their
    // controls anew at each change, so it is looked up each time.
    void click(const QString &name)
    {
        QAbstractButton *button = nullptr;
        // A fatal check inside a helper leaves only the helper, so after a timeout nothing is
        // clicked but the calling test runs on.
        ASSERT_TRUE(waitUntil([&] {
            button = window->findChild<QAbstractButton *>(name);
            return button && button->isVisible() && button->isEnabled();
        })) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }

    // A control that is not on the page counts as unchecked, so false alone does not prove that
    // the control is there.
    bool checked(const QString &name)
    {
        auto *button = window->findChild<QAbstractButton *>(name);
        return button && button->isChecked();
    }

    // Types key by key, so the field's own input rules apply as they would for a user. The click
    // gives the field the focus first. Text already in the field is kept, so a second entry needs
    // a clear before it.
    void typeInto(QWidget *root, const QString &name, const QString &text)
    {
        QLineEdit *edit = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            auto *field = root->findChild<ui::TextField *>(name);
            edit = field && field->isVisible() ? field->lineEdit() : nullptr;
            return edit != nullptr;
        })) << name.toStdString();
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClicks(edit, text);
    }
};

// From the settings home to the company's defaults, by the mouse: one type's In-app goes, the
// group's other types stay stored.
TEST_F(NotificationSettingsTest, UntickingInAppForOneTypeKeepsTheOthers)
{
    signInToBackend(true);
    open(u"/settings"_s, QLocale(QLocale::English), QSize(1280, 720));
    settingstest::clickHomeRow(window, u"Notifications"_s);
    click(u"companyNotificationsRow"_s);
    ASSERT_TRUE(waitUntil([this] { return checked(u"channel_stage_changed_in_app"_s); }));
    EXPECT_FALSE(checked(u"channel_stage_changed_email"_s));

    click(u"channel_stage_changed_in_app"_s);
    // The box is off as soon as it is clicked but enabled again only once the save has ended.
    // Waiting for both makes the read from the backend below see the new value.
    ASSERT_TRUE(waitUntil([this] {
        auto *box = window->findChild<QAbstractButton *>(u"channel_stage_changed_in_app"_s);
        return box && box->isEnabled() && !box->isChecked();
    }));
    const Json types = stored(u"/settings/notifications"_s)["activity_notifications"];
    EXPECT_EQ(types["stage_changed"]["channels"], Json::array({ "push" }));
    EXPECT_EQ(types["activity_assigned"]["channels"], Json::array({ "push", "in_app" }));
    EXPECT_EQ(types["activity_completed"]["channels"], Json::array({ "push", "in_app" }));
    EXPECT_TRUE(checked(u"channel_activity_assigned_in_app"_s));
}

// While a change is on its way every control waits; a refused one is told and the box shows the
// stored value again.
TEST_F(NotificationSettingsTest, ARefusedChangeIsToldAndTheBoxShowsTheStoredValue)
{
    signInScripted();
    const QString path = u"/api/v1/companies/3/settings/notifications"_s;
    // An empty document makes the page show its defaults, push on and email off, which are the
    // values expected back after the refusal.
    server.script("GET", path, ScriptedReply::json(200, Json { { "data", Json::object() } }));
    // The gate holds the refusal until it is opened, which leaves time to look at the page while
    // the change is still on its way.
    const auto gate = std::make_shared<ReplyGate>();
    server.script("PUT", path,
        ScriptedReply::json(422, Json { { "message", "Storage is full" } }).heldBy(gate));
    open(u"/settings/notifications/company"_s, QLocale(QLocale::English), QSize(1280, 720));

    click(u"channel_stage_changed_email"_s);
    // Once the server has recorded the PUT, the save has surely begun, so the two controls below
    // can be checked for being disabled.
    ASSERT_TRUE(waitUntil([this] {
        return std::ranges::any_of(
            server.requests(), [](const auto &r) { return r.method == "PUT"; });
    }));
    EXPECT_FALSE(window->findChild<QAbstractButton *>(u"deadlineDay_14"_s)->isEnabled());
    EXPECT_FALSE(window->findChild<QAbstractButton *>(u"clientActivityReminders"_s)->isEnabled());
    gate->open();
    EXPECT_TRUE(waitForNoticeContaining(u"Storage is full"_s)) << notice().toStdString();
    // The user reads the server's message, not the name of the failure type.
    EXPECT_FALSE(notice().contains(u"HttpFailure"_s)) << notice().toStdString();
    // An enabled box marks the end of the save; only then is its value read.
    ASSERT_TRUE(waitUntil([this] {
        auto *box = window->findChild<QAbstractButton *>(u"channel_stage_changed_email"_s);
        return box && box->isEnabled();
    }));
    EXPECT_FALSE(checked(u"channel_stage_changed_email"_s));
    EXPECT_TRUE(checked(u"channel_stage_changed_push"_s));
}

TEST_F(NotificationSettingsTest, ATestPushReachesTheBell)
{
    signInToBackend(true);
    open(u"/settings/notifications"_s, QLocale(QLocale::English), QSize(1280, 720));
    // The bell is made by the test on the page's own container, so it counts the notifications of
    // the same signed-in user.
    NotificationBell bell(container);
    // Waiting for zero first makes the later count of one belong to this push.
    ASSERT_TRUE(waitUntil([&] { return bell.shownCount() == 0; }));
    click(u"testPushSend"_s);
    auto *result = find<QLabel>("testPushResult");
    ASSERT_TRUE(waitUntil([&] { return result->isVisible(); }));
    EXPECT_TRUE(result->text().startsWith(u"✅"_s)) << result->text().toStdString();
    EXPECT_TRUE(result->text().endsWith(u"(desktop)"_s)) << result->text().toStdString();
    EXPECT_TRUE(waitUntil([&] { return bell.shownCount() == 1; }));
}

TEST_F(NotificationSettingsTest, ASandboxNumberIsVerifiedWithTheCodeTheBackendLogged)
{
    signInToBackend(true);
    open(u"/settings"_s, QLocale(QLocale::English), QSize(1280, 720));
    settingstest::clickHomeRow(window, u"SMS Notifications"_s);
    click(u"smsSandboxAdd"_s);
    SandboxVerificationDialog *dialog = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        dialog = window->findChild<SandboxVerificationDialog *>();
        return dialog && dialog->isVisible();
    }));
    typeInto(dialog, u"phoneNumberField"_s, u"2025550143"_s);
    QTest::mouseClick(dialog->findChild<QAbstractButton *>(u"sandboxNext"_s), Qt::LeftButton);

    // The ten typed digits must reach the backend with +1 in front, and the six digits logged
    // after that number are the code.
    const QRegularExpression logged(u"verification code for \\+12025550143: (\\d{6})"_s);
    QString code;
    // The log is read again at each try, as the code appears there only after the request has been
    // handled.
    ASSERT_TRUE(waitUntil([&] {
        const auto match = logged.match(backend->log());
        code = match.hasMatch() ? match.captured(1) : QString();
        return !code.isEmpty();
    }));
    // A wrong code is refused with the backend's reason and stays typed for another try.
    const QString wrong = code == u"123456"_s ? u"654321"_s : u"123456"_s;
    // The wrong code is 123456 unless that happens to be the real one, in which case 654321 is
    // used, so the refusal does not hang on luck.
    typeInto(dialog, u"sandboxCode"_s, wrong);
    // The same button leads from the number to the code and then confirms it, and this pointer is
    // used again for the second try.
    auto *confirm = dialog->findChild<QAbstractButton *>(u"sandboxNext"_s);
    QTest::mouseClick(confirm, Qt::LeftButton);
    // The message is looked for on the dialog, not on the window behind it.
    EXPECT_TRUE(waitUntil([dialog] {
        const ui::SnackBar *told = ui::SnackBar::current(dialog);
        return told && told->message() == u"The code is not correct."_s;
    }));
    // The button is enabled again when the refusal has been handled; the dialog must then still be
    // open with the wrong code in it.
    ASSERT_TRUE(waitUntil([confirm] { return confirm->isEnabled(); }));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->findChild<ui::TextField *>(u"sandboxCode"_s)->text(), wrong);
    // The refused code would otherwise stay in front of the next one typed.
    dialog->findChild<ui::TextField *>(u"sandboxCode"_s)->lineEdit()->clear();

    // For a code of 482913 this types a48291: the letter is dropped and 48291 stands, one digit
    // short, so the button stays disabled. The last digit, 3, then completes the code.
    typeInto(dialog, u"sandboxCode"_s, u"a"_s + code.left(5));
    EXPECT_FALSE(confirm->isEnabled()) << "a letter is not typed, so five digits stand";
    auto *field = dialog->findChild<ui::TextField *>(u"sandboxCode"_s);
    QTest::keyClicks(field->lineEdit(), code.mid(5));
    EXPECT_EQ(field->text(), code);
    ASSERT_TRUE(confirm->isEnabled());
    QTest::mouseClick(confirm, Qt::LeftButton);

    // The verified number shows up on the page behind the dialog, under a widget name that carries
    // the number with its country code.
    EXPECT_TRUE(waitUntil(
        [this] { return window->findChild<QWidget *>(u"smsVerified_+12025550143"_s) != nullptr; }));
    EXPECT_EQ(stored(u"/settings/sms"_s)["settings"]["sandbox_verified_numbers"],
        Json::array({ "+12025550143" }));
}

TEST_F(NotificationSettingsTest, TwoQuickTogglesKeepTheLast)
{
    signInToBackend(true);
    open(u"/settings/sms"_s, QLocale(QLocale::English), QSize(1280, 720));
    // Text messages are switched on first and that save is waited for, so that only the two clicks
    // on the event overlap.
    click(u"smsEnabledSwitch"_s);
    ASSERT_TRUE(waitUntil([this] { return !window->findChild<QWidget *>(u"smsSaving"_s); }));
    // No wait for the save stands between the clicks. The first turns the event on and the second
    // off, so off must win on the page and in the backend.
    click(u"smsEvent_quote_sent"_s);
    click(u"smsEvent_quote_sent"_s);
    // The page's saving mark and the notifier's flag must both be clear before the settings are
    // read, since a save still under way could change them.
    ASSERT_TRUE(waitUntil([this] {
        return !window->findChild<QWidget *>(u"smsSaving"_s)
            && container.read(smsSettingsProvider).hasValue()
            && !container.read(smsSettingsProvider).value().isSaving;
    }));
    EXPECT_FALSE(checked(u"smsEvent_quote_sent"_s));
    const Json settings = stored(u"/settings/sms"_s)["settings"];
    EXPECT_EQ(settings["enabled"], true);
    EXPECT_EQ(settings["events"], Json::array());
}

// Under each event the page names the template its message is made from: the company's own
// active one before the system's, an inactive one never, looked up under the event's trigger.
TEST_F(NotificationSettingsTest, EachEventNamesTheTemplateItsMessageIsMadeFrom)
{
    signInToBackend(true);
    const auto client = container.read(apiClientProvider);
    // The system's templates are seeded first, so the company's own ones below have something to
    // take precedence over.
    awaitTask(client->post(u"/sms-templates/seed-defaults"_s, Json::object()));
    const auto made = [&](const char *name, const char *trigger, bool active) {
        awaitTask(client->post(u"/sms-templates"_s,
            Json { { "name", name }, { "trigger_event", trigger }, { "is_active", active },
                { "body", "Hi {{client_first_name}}, a note from {{company_name}}." } }));
    };
    // The trigger may be named differently from the event: project_stage_changed is looked up as
    // stage_changed, and review_invitation as review_request.
    made("Stage news", "stage_changed", true);
    // This one is inactive, so its event must go on naming the system's template.
    made("Old reminder", "appointment_reminder", false);
    made("Review please", "review_request", true);
    open(u"/settings/sms"_s, QLocale(QLocale::English), QSize(1280, 720));

    // Gives an empty text when the line is absent, which is what the event without a template is
    // checked for.
    const auto named = [this](const QString &event) {
        auto *line = window->findChild<QLabel *>(u"smsEventTemplate_"_s + event);
        return line ? line->text() : QString();
    };
    ASSERT_TRUE(waitUntil([&] { return !named(u"project_stage_changed"_s).isEmpty(); }));
    EXPECT_EQ(named(u"project_stage_changed"_s), u"Stage news"_s);
    EXPECT_EQ(named(u"appointment_reminder"_s), u"Appointment reminder"_s);
    EXPECT_EQ(named(u"review_invitation"_s), u"Review please"_s);
    EXPECT_EQ(named(u"quote_sent"_s), QString()) << "no template, no line";
}

// The stand-in delivers no text message and says so: the page tells the failure, and a dialog
// sent without a number sends nothing.
TEST_F(NotificationSettingsTest, ATestSmsTellsWhatTheBackendAnswered)
{
    signInToBackend(true);
    open(u"/settings/sms"_s, QLocale(QLocale::English), QSize(1280, 720));
    // Opens the dialog and presses Send, typing a number first unless none is given.
    const auto sendFromDialog = [this](const QString &digits) {
        click(u"smsSendTest"_s);
        QWidget *dialog = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            dialog = window->findChild<QWidget *>(u"testSmsDialog"_s);
            return dialog && dialog->isVisible();
        }));
        EXPECT_TRUE(
            dialog->findChild<QLabel *>(u"testSmsPreview"_s)->text().startsWith(u"Oak & Co: "_s));
        if (digits.isEmpty())
            return QTest::mouseClick(
                dialog->findChild<QAbstractButton *>(u"testSmsSend"_s), Qt::LeftButton);
        typeInto(dialog, u"phoneNumberField"_s, digits);
        render(u"notifications-sms-test-dialog-en"_s, dialog);
        QTest::mouseClick(dialog->findChild<QAbstractButton *>(u"testSmsSend"_s), Qt::LeftButton);
    };
    // The empty try goes first, so a message sent by it would already be in the log when the lines
    // are counted.
    sendFromDialog({});
    sendFromDialog(u"2025550143"_s);
    // The failure notice comes with the backend's answer, so by then the log holds the line for
    // this test message.
    EXPECT_TRUE(waitForNoticeContaining(u"SMS failed: "_s)) << notice().toStdString();
    EXPECT_EQ(backend->log().count(u"not delivered (local backend), test to +12025550143"_s), 1);
    // The line above counts messages to the typed number, this one those to any recipient. One in
    // both means that nothing else was sent.
    EXPECT_EQ(backend->log().count(u", test to "_s), 1) << "the dialog sent empty sent nothing";
}

// The backend answers the first of two toggles after the second: the second's values stay; a
// refused save then puts back what the backend last stored, with the failure.
TEST_F(NotificationSettingsTest, ALateReplyNeverBringsBackWhatALaterToggleReplaced)
{
    signInScripted();
    const QString path = u"/api/v1/companies/3/settings/sms"_s;
    server.script("GET", path,
        ScriptedReply::json(200,
            Json { { "data",
                { { "settings", { { "enabled", true }, { "events", Json::array() } } },
                    { "available_events",
                        { { "quote_sent", "Quote sent" },
                            { "invoice_sent", "Invoice sent" } } } } } }));
    const auto gate = std::make_shared<ReplyGate>();
    // The reply carries no settings, so the values expected later cannot have come from it.
    const Json saved { { "data", { { "settings", Json::object() } } } };
    // The three replies are used in order: the first save is held, the second answered at once,
    // the third refused.
    server.script("PUT", path, ScriptedReply::json(200, saved).heldBy(gate));
    server.script("PUT", path, ScriptedReply::json(200, saved));
    server.script("PUT", path, ScriptedReply::json(500, Json { { "message", "Storage is full" } }));
    open(u"/settings/sms"_s, QLocale(QLocale::English), QSize(1280, 720));

    const auto saves = [this] {
        return std::count_if(server.requests().begin(), server.requests().end(),
            [](const testsupport::RecordedRequest &r) { return r.method == "PUT"; });
    };
    click(u"smsEvent_quote_sent"_s);
    // The first save must have reached the server before the second click, or the held reply could
    // fall to the wrong one.
    ASSERT_TRUE(waitUntil([&] { return saves() == 1; }));
    click(u"smsEvent_invoice_sent"_s);
    ASSERT_TRUE(waitUntil([&] { return saves() == 2; }));
    // The second save is answered and told as saved while the first is still held.
    ASSERT_TRUE(waitUntil([this] { return container.read(autoSaveFeedbackProvider).has_value(); }));
    // Now the older save is answered last. Its request held quote_sent alone, so taking that state
    // over would untick invoice_sent.
    gate->open();
    ASSERT_TRUE(
        waitUntil([this] { return !container.read(smsSettingsProvider).value().isSaving; }));
    EXPECT_EQ(container.read(smsSettingsProvider).value().enabledEvents,
        (QStringList { u"quote_sent"_s, u"invoice_sent"_s }));
    EXPECT_TRUE(checked(u"smsEvent_quote_sent"_s));
    EXPECT_TRUE(checked(u"smsEvent_invoice_sent"_s));

    // This click would turn text messages off, but its save gets the 500.
    click(u"smsEnabledSwitch"_s);
    ASSERT_TRUE(waitUntil([this] { return window->findChild<QWidget *>(u"smsError"_s); }));
    const SmsSettingsState shown = container.read(smsSettingsProvider).value();
    // The switch goes back on and both events stay, so the refusal falls back to the last saved
    // state and not to the empty event list first loaded.
    EXPECT_TRUE(shown.enabled);
    EXPECT_EQ(shown.enabledEvents, (QStringList { u"quote_sent"_s, u"invoice_sent"_s }));
    EXPECT_TRUE(checked(u"smsEnabledSwitch"_s));
}

// Three languages, three pages and two sizes give 18 pictures, with names such as
// notifications-sms-pt-BR-800. Apart from the page content appearing, nothing is asserted here.
TEST_F(NotificationSettingsTest, ScreenshotsInEachLanguageAndWidth)
{
    signInToBackend(true);
    const QList<std::pair<QLocale, QString>> languages { { QLocale(QLocale::English), u"en"_s },
        { QLocale(QLocale::Portuguese, QLocale::Brazil), u"pt-BR"_s },
        { QLocale(QLocale::Spanish), u"es"_s } };
    const QList<std::pair<QString, QString>> pages { { u"/settings/notifications"_s,
                                                         u"personal"_s },
        { u"/settings/notifications/company"_s, u"company"_s }, { u"/settings/sms"_s, u"sms"_s } };
    const QList<std::pair<QSize, QString>> sizes { { QSize(1280, 720), u"1280"_s },
        { QSize(800, 900), u"800"_s } };
    for (const auto &[locale, language] : languages) {
        for (const auto &[location, page] : pages) {
            for (const auto &[size, width] : sizes) {
                open(location, locale, size);
                ASSERT_TRUE(waitUntil([this] {
                    return window->findChild<QWidget *>(u"notificationSettingsContent"_s)
                        || window->findChild<QWidget *>(u"companyNotificationsContent"_s)
                        || window->findChild<QWidget *>(u"smsSettingsContent"_s);
                })) << location.toStdString();
                render(u"notifications-"_s + page + u'-' + language + u'-' + width);
            }
        }
    }
}

} // namespace notificationsettingsscreentest

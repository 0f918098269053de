/*
 * Covers the sync settings form from the stored JSON to the request that saves it. Parameterized
 * tests check fromSyncSettings, which turns stored settings into form values, and
 * changedSyncSettings, which compares the values shown with those edited and yields just the
 * differences. The screen tests script the status reply that the connection is read from, open the
 * page, and follow the form through loading, editing, a refused save, failed reads and a lost
 * connection. Stored values the form does not normally offer must pass through all of this
 * unchanged.
 */
#include "quickbooks_page_fixture.h"

#include "core/route_ids/workspace_route_ids.h"
#include "l10n/app_localizations.h"
#include "presentation/common/quickbooks/state/quickbooks_connection_provider.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/fields/save_button_bar.h"
#include "presentation/features/integrations/quickbooks/sync_settings/quickbooks_settings_screen.h"
#include "presentation/features/integrations/quickbooks/sync_settings/quickbooks_sync_settings_values.h"

#include "support/cut_labels.h"
#include "support/wait.h"

#include "ui/buttons/button.h"
#include "ui/buttons/switch.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace quickbookssettingstest {

using settingstest::Json;
using testsupport::ScriptedReply;
using testsupport::waitUntil;
using Values = QuickBooksSyncSettingsValues;

// Stored settings as JSON, the form values they give, and the text the interval menu shows for
// them.
struct FillCase {
    const char *name;
    const char *stored;
    Values expected;
    QString intervalShown;
};

class QuickBooksSettingsFilling : public testing::TestWithParam<FillCase> { };

TEST_P(QuickBooksSettingsFilling, TheFormShowsWhatIsStored)
{
    const FillCase &c = GetParam();
    const Values values = Values::fromSyncSettings(Json::parse(c.stored));
    EXPECT_EQ(values, c.expected);
    EXPECT_EQ(
        syncIntervalText(values.syncIntervalMinutes, AppLocalizations(u"en"_s)), c.intervalShown);
    // The menus must offer the current value even when it is not one of their usual entries, such
    // as 45 minutes; otherwise the field could not show what is stored.
    EXPECT_TRUE(
        offeredSyncIntervals(values.syncIntervalMinutes).contains(values.syncIntervalMinutes));
    // The same holds for retry attempts, such as a stored 4.
    EXPECT_TRUE(offeredRetryAttempts(values.maxRetryAttempts).contains(values.maxRetryAttempts));
}

// Two settings can come under two names. For the interval, auto_sync_interval beats
// auto_sync_interval_minutes unless it is null: 30 and 120 give 120, but null and 15 give 15. For
// the export, a false under the invoices name still beats a true under the orders name. Numbers
// may be text or real, so "360" and 5.0 are read. A value of the wrong kind, such as "yes" or 0
// for a switch or "hourly" for the interval, leaves the default in place.
INSTANTIATE_TEST_SUITE_P(Stored, QuickBooksSettingsFilling,
    testing::Values(FillCase { "nothingStored", "{}", Values {}, u"1 hour"_s },
        FillCase { "notAnObject", "[1,2]", Values {}, u"1 hour"_s },
        FillCase { "minutesUnderTheOldName", R"({"auto_sync_interval_minutes":30})",
            Values { .syncIntervalMinutes = 30 }, u"30 min"_s },
        FillCase { "theNewNameWins",
            R"({"auto_sync_interval_minutes":30,"auto_sync_interval":120})",
            Values { .syncIntervalMinutes = 120 }, u"2 hours"_s },
        FillCase { "aNullNewNameLeavesTheOld",
            R"({"auto_sync_interval":null,"auto_sync_interval_minutes":15})",
            Values { .syncIntervalMinutes = 15 }, u"15 min"_s },
        FillCase { "exportUnderTheOrdersName", R"({"auto_export_orders":true})",
            Values { .autoExportOrders = true }, u"1 hour"_s },
        FillCase { "exportTheInvoicesNameWins",
            R"({"auto_export_invoices":false,"auto_export_orders":true})", Values {}, u"1 hour"_s },
        FillCase { "countsSentAsTextOrReal",
            R"({"auto_sync_interval":"360","max_retry_attempts":5.0})",
            Values { .syncIntervalMinutes = 360, .maxRetryAttempts = 5 }, u"6 hours"_s },
        FillCase { "valuesOutsideTheMenusShowAsThemselves",
            R"({"auto_sync_interval":45,"max_retry_attempts":4})",
            Values { .syncIntervalMinutes = 45, .maxRetryAttempts = 4 }, u"45 min"_s },
        FillCase { "unreadableValuesKeepTheDefaults",
            R"({"auto_sync_enabled":"yes","auto_sync_interval":"hourly","auto_retry_failed":0})",
            Values {}, u"1 hour"_s },
        FillCase { "everySwitchStored",
            R"({"auto_sync_enabled":true,"sync_customers_on_connect":false,
                "sync_products_on_connect":false,"auto_retry_failed":false})",
            Values { .autoSyncEnabled = true,
                .syncCustomersOnConnect = false,
                .syncProductsOnConnect = false,
                .autoRetryFailed = false },
            u"1 hour"_s }),
    [](const auto &info) { return std::string(info.param.name); });

// The values the form was filled with, the values after editing, and the JSON that should be sent
// for the difference.
struct ChangeCase {
    const char *name;
    Values shown;
    Values edited;
    const char *sent;
};

class QuickBooksSettingsChanges : public testing::TestWithParam<ChangeCase> { };

TEST_P(QuickBooksSettingsChanges, OnlyWhatChangedIsSent)
{
    const ChangeCase &c = GetParam();
    EXPECT_EQ(changedSyncSettings(c.shown, c.edited), Json::parse(c.sent));
}

// Values are compared with what was shown, not with the defaults. That is why a stored 45 and 4
// are absent from the request when just the retry switch changes, although both differ from the
// defaults. The changes use the names auto_sync_interval_minutes and auto_export_orders, even
// where a reading prefers the other name.
INSTANTIATE_TEST_SUITE_P(Edits, QuickBooksSettingsChanges,
    testing::Values(ChangeCase { "nothing", Values {}, Values {}, "{}" },
        ChangeCase { "oneSwitch", Values {}, Values { .autoExportOrders = true },
            R"({"auto_export_orders":true})" },
        // The interval's row hides with auto sync off; a change made before still goes.
        ChangeCase { "intervalWhileAutoSyncOff", Values { .autoSyncEnabled = true },
            Values { .syncIntervalMinutes = 720 },
            R"({"auto_sync_enabled":false,"auto_sync_interval_minutes":720})" },
        ChangeCase { "aStoredOddValueIsLeftAlone",
            Values { .syncIntervalMinutes = 45, .maxRetryAttempts = 4 },
            Values { .syncIntervalMinutes = 45, .autoRetryFailed = false, .maxRetryAttempts = 4 },
            R"({"auto_retry_failed":false})" },
        ChangeCase { "everything", Values {},
            Values { .autoSyncEnabled = true,
                .syncIntervalMinutes = 15,
                .syncCustomersOnConnect = false,
                .syncProductsOnConnect = false,
                .autoExportOrders = true,
                .autoRetryFailed = false,
                .maxRetryAttempts = 10 },
            R"({"auto_sync_enabled":true,"auto_sync_interval_minutes":15,
                "sync_customers_on_connect":false,"sync_products_on_connect":false,
                "auto_export_orders":true,"auto_retry_failed":false,"max_retry_attempts":10})" }),
    [](const auto &info) { return std::string(info.param.name); });

// Builds the data of a status reply with fixed ids and dates, so a test varies just the settings
// and whether the connection is active. The outer keys are in camel case, while the keys inside
// syncSettings keep their underscores.
Json connection(const Json &syncSettings, bool active = true)
{
    return Json { { "id", "qb1" }, { "companyId", "3" }, { "realmId", "9130" },
        { "environment", "sandbox" }, { "isActive", active },
        { "tokenExpiresAt", "2027-03-01T10:00:00Z" },
        { "refreshTokenExpiresAt", "2027-06-01T10:00:00Z" }, { "syncSettings", syncSettings },
        { "createdAt", "2026-11-02T09:00:00Z" }, { "updatedAt", "2026-12-20T16:30:00Z" } };
}

class QuickBooksSettingsScreenTest : public quickbookspagetest::QuickBooksPageTest {
protected:
    QuickBooksSettingsScreen *openSettings(const QSize &size = QSize(1280, 900))
    {
        open(routeids::quickbooksSettings.path.toString(), QLocale(QLocale::English), size);
        return find<QuickBooksSettingsScreen>("quickBooksSettingsScreen");
    }

    // The save bar belongs to the screen and not to the form, so the button can be asked for while
    // the form is still loading.
    ui::Button *saveButton() const
    {
        return window->findChild<SaveButtonBar *>(u"quickBooksSettingsSaveBar"_s)->button();
    }

    // Gathers the bodies of the PUT requests to the settings endpoint in sending order, leaving
    // out the status reads that go to the same server.
    [[nodiscard]] QList<Json> sentSettings() const
    {
        QList<Json> sent;
        for (const auto &request : server.requests()) {
            if (request.method == "PUT" && request.path == u"/api/v1/quickbooks/settings"_s)
                sent.append(Json::parse(request.body.toStdString()));
        }
        return sent;
    }
};

// Stored settings outrank the defaults: the form waits for the connection, and what the user
// does not touch is never sent.
TEST_F(QuickBooksSettingsScreenTest, TheFormFillsWhenTheConnectionArrivesAndSendsOnlyEdits)
{
    signInScripted();
    // The gate holds the status reply back until open() is called, which keeps the loading state
    // in place long enough to be checked.
    const auto gate = std::make_shared<testsupport::ReplyGate>();
    server.script("GET", u"/api/v1/quickbooks/status"_s,
        ScriptedReply::json(200,
            authtest::envelope(connection(Json { { "auto_sync_enabled", true },
                { "auto_sync_interval", 45 }, { "auto_retry_failed", false } })))
            .heldBy(gate));
    // The save is answered with a refusal, so the test can see both what was sent and what becomes
    // of the edit.
    server.script("PUT", u"/api/v1/quickbooks/settings"_s,
        ScriptedReply::json(422,
            Json { { "success", false },
                { "message", "max_retry_attempts must be one of 1, 2, 3, 5, 10" } }));
    QuickBooksSettingsScreen *screen = openSettings();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(
        waitUntil([this] { return window->findChild<QWidget *>(u"quickBooksSettingsLoading"_s); }));
    // No values exist before the connection arrives. Showing defaults here would let the user save
    // over settings that had not been read yet.
    EXPECT_FALSE(screen->formValues().has_value());
    EXPECT_FALSE(saveButton()->isEnabled());

    gate->open();
    ASSERT_TRUE(waitUntil([screen] { return screen->formValues().has_value(); }));
    // Fields the reply does not mention take their defaults; the three it does mention must come
    // from the reply.
    EXPECT_EQ(*screen->formValues(),
        (Values { .autoSyncEnabled = true, .syncIntervalMinutes = 45, .autoRetryFailed = false }));
    auto *interval = find<AppDropdownField>("quickBooksSyncInterval");
    EXPECT_EQ(interval->displayText(), u"45 min"_s);
    // The interval shows because auto sync is stored as on, and the attempts are hidden below
    // because retrying is stored as off.
    EXPECT_TRUE(interval->isVisible());
    EXPECT_FALSE(find<QWidget>("quickBooksMaxRetryAttempts")->isVisible());
    // Filling the form does not count as an edit, even though its values differ from the defaults.
    EXPECT_FALSE(saveButton()->isEnabled());

    // A change and its undoing leave nothing to save.
    click(u"quickBooksAutoExportOrders"_s);
    EXPECT_TRUE(saveButton()->isEnabled());
    click(u"quickBooksAutoExportOrders"_s);
    EXPECT_FALSE(saveButton()->isEnabled());

    click(u"quickBooksAutoRetryFailed"_s);
    // The row for the attempts follows the switch at once, before anything is saved.
    EXPECT_TRUE(find<QWidget>("quickBooksMaxRetryAttempts")->isVisible());
    QTest::mouseClick(saveButton(), Qt::LeftButton);
    // The notice carries the backend's own message, which is recognised here by the setting it
    // names.
    ASSERT_TRUE(waitForNoticeContaining(u"max_retry_attempts"_s)) << notice().toStdString();
    ASSERT_EQ(sentSettings().size(), 1);
    // The stored 45 minutes and the export switch that was turned on and off again must both be
    // missing from the request.
    EXPECT_EQ(sentSettings().at(0), Json::parse(R"({"auto_retry_failed":true})"));
    // The refused edit stays, ready to be sent again.
    EXPECT_TRUE(find<ui::Switch>("quickBooksAutoRetryFailed")->isChecked());
    // A refused save does not make the edited values the stored ones, so the form still differs
    // and can be saved.
    EXPECT_TRUE(saveButton()->isEnabled());
}

TEST_F(QuickBooksSettingsScreenTest, AnInactiveConnectionShowsNotConnectedAndBackGoesToTheHub)
{
    signInScripted();
    // The request succeeds and a connection is returned, but it is marked inactive; the page must
    // treat that like having none.
    server.script("GET", u"/api/v1/quickbooks/status"_s,
        ScriptedReply::json(200, authtest::envelope(connection(Json::object(), false))));
    openSettings();
    ASSERT_TRUE(waitUntil(
        [this] { return window->findChild<QWidget *>(u"quickBooksNotConnectedView"_s); }));
    // The form is not created at all, whereas the save bar exists and is merely hidden.
    EXPECT_EQ(window->findChild<QWidget *>(u"quickBooksSettingsForm"_s), nullptr);
    EXPECT_FALSE(window->findChild<SaveButtonBar *>(u"quickBooksSettingsSaveBar"_s)->isVisible());
    render(u"quickbooks-settings-not-connected"_s);
    click(u"quickBooksSettingsBack"_s);
    ASSERT_TRUE(waitUntil([this] { return location() == routeids::quickbooks.path.toString(); }))
        << location().toStdString();
}

TEST_F(QuickBooksSettingsScreenTest, AFailedStatusIsAnErrorWithRetryNotAForm)
{
    signInScripted();
    server.script("GET", u"/api/v1/quickbooks/status"_s,
        ScriptedReply::json(500, Json { { "success", false }, { "message", "Server error" } }));
    openSettings();
    ASSERT_TRUE(
        waitUntil([this] { return window->findChild<QWidget *>(u"quickBooksSettingsError"_s); }));
    // A failed read says nothing about whether the shop is connected, so it must not lead to the
    // view for connecting.
    EXPECT_EQ(window->findChild<QWidget *>(u"quickBooksNotConnectedView"_s), nullptr);
    // The good reply has to be scripted before the retry is clicked, as the click asks for the
    // status again.
    server.script("GET", u"/api/v1/quickbooks/status"_s,
        ScriptedReply::json(200, authtest::envelope(connection(Json::object()))));
    auto *retry = window->findChild<QAbstractButton *>(u"errorStateRetry"_s);
    ASSERT_NE(retry, nullptr);
    QTest::mouseClick(retry, Qt::LeftButton);
    // The form appearing shows that retrying really reads the connection again and replaces the
    // error.
    ASSERT_TRUE(
        waitUntil([this] { return window->findChild<QWidget *>(u"quickBooksSettingsForm"_s); }));
}

// The connection is read again behind the form (a change notice, a retry elsewhere): while that
// read is on its way or after it failed the form stays, with the user's unsaved edits in it; a
// connection that is gone takes its place.
TEST_F(QuickBooksSettingsScreenTest, AFailedReadAgainKeepsTheFormAndItsEdits)
{
    signInScripted();
    server.script("GET", u"/api/v1/quickbooks/status"_s,
        ScriptedReply::json(200, authtest::envelope(connection(Json::object()))));
    QuickBooksSettingsScreen *screen = openSettings();
    ASSERT_TRUE(waitUntil([screen] { return screen->formValues().has_value(); }));
    click(u"quickBooksAutoExportOrders"_s);
    // A copy of the values with the edit in them, to compare with the form after each stage of the
    // second read.
    const Values edited = *screen->formValues();
    ASSERT_TRUE(edited.autoExportOrders);

    const auto gate = std::make_shared<testsupport::ReplyGate>();
    server.script("GET", u"/api/v1/quickbooks/status"_s,
        ScriptedReply::json(500, Json { { "success", false }, { "message", "Server error" } })
            .heldBy(gate));
    // Counted before the invalidation, so the wait can tell the new read from the one that filled
    // the form.
    const qsizetype reads = requestsFor(u"/quickbooks/status"_s);
    container.invalidate(quickBooksConnectionProvider);
    ASSERT_TRUE(waitUntil([&] { return requestsFor(u"/quickbooks/status"_s) == reads + 1; }));
    // The new read has reached the server but its reply is still held, so this checks the form
    // while the connection is loading again.
    EXPECT_EQ(screen->formValues(), edited);
    gate->open();
    // Waits for the provider to hold the failure; checking the form sooner could pass just because
    // the error had not arrived.
    ASSERT_TRUE(
        waitUntil([this] { return container.read(quickBooksConnectionProvider).hasError(); }));
    container.settle();
    // The failed read must neither refill the form nor replace it with the error view, which is
    // meant for a first load that fails.
    EXPECT_EQ(screen->formValues(), edited);
    ASSERT_NE(window->findChild<QWidget *>(u"quickBooksSettingsForm"_s), nullptr);
    EXPECT_TRUE(window->findChild<QWidget *>(u"quickBooksSettingsForm"_s)->isVisible());
    EXPECT_EQ(window->findChild<QWidget *>(u"quickBooksSettingsError"_s), nullptr);
    EXPECT_TRUE(saveButton()->isEnabled());

    // A read that succeeds and reports an inactive connection is a real answer, unlike the failure
    // before it, so now the form gives way despite its unsaved edit.
    server.script("GET", u"/api/v1/quickbooks/status"_s,
        ScriptedReply::json(200, authtest::envelope(connection(Json::object(), false))));
    container.invalidate(quickBooksConnectionProvider);
    ASSERT_TRUE(waitUntil(
        [this] { return window->findChild<QWidget *>(u"quickBooksNotConnectedView"_s); }));
}

TEST_F(QuickBooksSettingsScreenTest, TheFormReadsInEachLanguageAndWidth)
{
    signInScripted();
    // Auto sync is on so that the interval's row is part of the layout being checked; 360 minutes
    // shows as "6 hours" in English.
    server.script("GET", u"/api/v1/quickbooks/status"_s,
        ScriptedReply::json(200,
            authtest::envelope(connection(
                Json { { "auto_sync_enabled", true }, { "auto_sync_interval", 360 } }))));
    for (const char *language : { "en", "pt_BR", "es" }) {
        for (const int width : { 1280, 500 }) {
            open(routeids::quickbooksSettings.path.toString(),
                QLocale(QString::fromLatin1(language)), QSize(width, 900));
            ASSERT_TRUE(waitUntil(
                [this] { return window->findChild<QWidget *>(u"quickBooksSettingsForm"_s); }));
            // Language and width go into the name, so each of the six renderings has its own and a
            // failed check says which one it was.
            const QString name = u"quickbooks-settings-"_s + QString::fromLatin1(language) + u'-'
                + QString::number(width);
            render(name);
            EXPECT_TRUE(testsupport::cutLabels(window).isEmpty())
                << name.toStdString() << ": "
                << testsupport::cutLabels(window).join(u'\n').toStdString();
        }
    }
}

} // namespace quickbookssettingstest

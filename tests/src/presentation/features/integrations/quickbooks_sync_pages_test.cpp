/*
 * Drives the QuickBooks sync settings and sync preview pages with mouse clicks against a running
 * backend, then compares what the pages show with what the backend holds. Each test first connects
 * the shop through connectShop, since the pages have nothing to work on without a connection.
 * Tests of failing runs set accounting faults after connecting and before opening the page, so the
 * connection itself succeeds and the page's own requests meet the fault.
 */
#include "quickbooks_page_fixture.h"

#include "core/route_ids/workspace_route_ids.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/fields/dropdown_overlay.h"
#include "presentation/common/widgets/fields/save_button_bar.h"
#include "presentation/features/integrations/quickbooks/sync_settings/quickbooks_settings_screen.h"

#include "support/wait.h"

#include "ui/buttons/button.h"
#include "ui/buttons/switch.h"

#include <QLabel>
#include <QListWidget>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace quickbookspagestest {

using settingstest::Json;
using testsupport::waitUntil;

// The sync pages against the stand-in's pretend QuickBooks company, driven with the mouse.
class QuickBooksSyncPagesTest : public quickbookspagetest::QuickBooksPageTest {
protected:
    // Signs Ana in as her shop's owner and connects the shop as her browser would: the consent
    // page's Allow, posted with the state the sign-in address carries.
    void connectShop()
    {
        signInToBackend(true);
        const Json address = sendElsewhere("GET", u"/quickbooks/auth-url?platform=web"_s);
        const QUrl page(
            QString::fromStdString(address["data"]["authorization_url"].get<std::string>()));
        // The state is read fully decoded and encoded again when the form is written, so
        // characters such as + or % reach the backend unchanged and not encoded twice.
        QUrlQuery form;
        form.addQueryItem(
            u"state"_s, QUrlQuery(page).queryItemValue(u"state"_s, QUrl::FullyDecoded));
        QNetworkAccessManager network;
        QNetworkRequest request(QUrl(backend->baseUrl() + u"/quickbooks-consent/allow"_s));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        QNetworkReply *reply = network.post(request, form.toString(QUrl::FullyEncoded).toUtf8());
        // post() returns at once, so the reply has to finish before its status can be read. If an
        // assertion returns early, the reply is still freed with the network manager, its parent,
        // at the end of this scope.
        ASSERT_TRUE(waitUntil([reply] { return reply->isFinished(); }, std::chrono::seconds(30)));
        ASSERT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 303);
        reply->deleteLater();
    }

    Json storedSyncSettings()
    {
        // Asks the status endpoint directly, so the tests compare against what was stored and not
        // against the form's own state.
        return sendElsewhere("GET", u"/quickbooks/status"_s)["data"]["syncSettings"];
    }

    // Picks a dropdown entry by its visible text: it opens the field, finds the text among the
    // overlay's items and clicks the row at the same position.
    void choose(const char *fieldName, const QString &text)
    {
        auto *field = find<AppDropdownField>(fieldName);
        ASSERT_NE(field, nullptr);
        QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
        // The overlay is null until the field has opened, so it must not be used before this wait
        // ends.
        ASSERT_TRUE(waitUntil([field] { return field->overlay() != nullptr; }));
        QListWidget *rows = field->overlay()->list();
        const QList<DropdownItem> items = field->overlay()->filteredItems();
        const auto found = std::find_if(items.begin(), items.end(),
            [&text](const DropdownItem &item) { return item.text == text; });
        ASSERT_NE(found, items.end()) << text.toStdString();
        // The position in filteredItems() serves as the row number in the list widget, so both
        // must hold the same entries in the same order.
        QListWidgetItem *row = rows->item(int(found - items.begin()));
        // Mouse events for a list's rows go to its viewport, and visualItemRect() is given in the
        // viewport's coordinates.
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualItemRect(row).center());
    }
};

TEST_F(QuickBooksSyncPagesTest, SettingsAreSavedAndReadBack)
{
    connectShop();
    openFromHub(u"quickbooksSyncSettings"_s);
    ASSERT_TRUE(waitUntil([this] { return shows(u"quickBooksSettingsForm"_s); }));
    // Auto sync goes on before the interval is chosen, because the interval's row is hidden while
    // auto sync is off.
    click(u"quickBooksAutoSync"_s);
    choose("quickBooksSyncInterval", u"2 hours"_s);
    click(u"quickBooksAutoExportOrders"_s);
    click(u"saveButton"_s);
    ASSERT_TRUE(waitForNoticeContaining(u"Settings saved"_s)) << notice().toStdString();
    const Json stored = storedSyncSettings();
    EXPECT_EQ(stored["auto_sync_enabled"], true) << stored.dump();
    // The menu text "2 hours" is kept as 120 minutes.
    EXPECT_EQ(stored["auto_sync_interval"], 120) << stored.dump();
    // The orders switch is read back under the invoices name; the form accepts both names when it
    // fills.
    EXPECT_EQ(stored["auto_export_invoices"], true) << stored.dump();
    // Retry attempts were not touched, so the backend must still report 3 after the save.
    EXPECT_EQ(stored["max_retry_attempts"], 3) << stored.dump();
    // Once saved, the form no longer differs from what is stored, so there is nothing left to
    // save.
    EXPECT_FALSE(find<SaveButtonBar>("quickBooksSettingsSaveBar")->button()->isEnabled());
    click(u"quickBooksSettingsBack"_s);
    ASSERT_TRUE(waitUntil([this] { return location() == routeids::quickbooks.path.toString(); }))
        << location().toStdString();

    // Opened again, the page shows what the backend keeps.
    open(routeids::quickbooksSettings.path.toString(), QLocale(QLocale::English), QSize(1280, 900));
    ASSERT_TRUE(waitUntil([this] { return shows(u"quickBooksSettingsForm"_s); }));
    EXPECT_TRUE(find<ui::Switch>("quickBooksAutoSync")->isChecked());
    EXPECT_TRUE(find<ui::Switch>("quickBooksAutoExportOrders")->isChecked());
    EXPECT_EQ(find<AppDropdownField>("quickBooksSyncInterval")->displayText(), u"2 hours"_s);
}

TEST_F(QuickBooksSyncPagesTest, APreviewIsExecutedAndItsOutcomeShown)
{
    connectShop();
    openFromHub(u"quickbooksSyncPreview"_s);
    ASSERT_TRUE(waitUntil([this] { return shows(u"syncOperation_customers"_s); }));
    click(u"syncPreviewExecute"_s);
    ASSERT_TRUE(waitUntil([this] { return shows(u"syncPreviewResults"_s); }));
    EXPECT_TRUE(shows(u"syncResult_customers"_s));
    EXPECT_EQ(find<QLabel>("syncResultsTitle")->text(), u"Sync Completed"_s);
    // The customers the run brought are the shop's clients now.
    const std::string clients = sendElsewhere("GET", u"/clients"_s).dump();
    EXPECT_NE(clients.find("Maple Street Bakery"), std::string::npos) << clients;
    click(u"syncPreviewNew"_s);
    ASSERT_TRUE(waitUntil([this] { return shows(u"syncOperation_customers"_s); }));
    // Starting a new preview must take the old results away, not just put the operations beside
    // them.
    EXPECT_FALSE(shows(u"syncPreviewResults"_s));
}

TEST_F(QuickBooksSyncPagesTest, ARejectedRecordReadsAsAFailedRun)
{
    connectShop();
    // The fault rejects a single named customer, so the run still ends with results; the title and
    // the customers' line have to tell of the rejection.
    ASSERT_TRUE(backend->setAccountingFaults({ u"reject:Harbor View Condos"_s }));
    open(routeids::quickbooksSyncPreview.path.toString(), QLocale(QLocale::English),
        QSize(1280, 900));
    ASSERT_TRUE(waitUntil([this] { return shows(u"syncOperation_customers"_s); }));
    click(u"syncPreviewExecute"_s);
    ASSERT_TRUE(waitUntil([this] { return shows(u"syncPreviewResults"_s); }));
    EXPECT_EQ(find<QLabel>("syncResultsTitle")->text(), u"Sync completed with failures"_s);
    auto *customers = find<QLabel>("syncResultText_customers");
    ASSERT_NE(customers, nullptr);
    EXPECT_TRUE(customers->text().contains(u"Harbor View Condos"_s))
        << customers->text().toStdString();
}

TEST_F(QuickBooksSyncPagesTest, AnUnreachableQuickBooksIsAFailureOnEachPage)
{
    connectShop();
    ASSERT_TRUE(backend->setAccountingFaults({ u"unreachable"_s }));
    open(routeids::quickbooksSyncPreview.path.toString(), QLocale(QLocale::English),
        QSize(1280, 900));
    ASSERT_TRUE(waitUntil([this] { return shows(u"syncPreviewError"_s); }));
    // An error must not appear together with a list, which could be read as a preview with nothing
    // to do.
    EXPECT_FALSE(shows(u"syncPreviewList"_s));

    open(routeids::quickbooksSettings.path.toString(), QLocale(QLocale::English), QSize(1280, 900));
    // The settings form still opens with this fault set; it is the save that fails.
    ASSERT_TRUE(waitUntil([this] { return shows(u"quickBooksSettingsForm"_s); }));
    click(u"quickBooksAutoExportOrders"_s);
    click(u"saveButton"_s);
    // Waits for whichever notice comes first, so a wrong success message fails the next check at
    // once instead of running into a timeout.
    ASSERT_TRUE(waitUntil([this] { return !notice().isEmpty(); }));
    EXPECT_FALSE(notice().contains(u"Settings saved"_s)) << notice().toStdString();
    // The refused edit stays in the form and can be saved again, while the backend keeps the old
    // value, false.
    EXPECT_TRUE(find<ui::Switch>("quickBooksAutoExportOrders")->isChecked());
    EXPECT_TRUE(find<SaveButtonBar>("quickBooksSettingsSaveBar")->button()->isEnabled());
    EXPECT_EQ(storedSyncSettings()["auto_export_invoices"], false);
}

} // namespace quickbookspagestest

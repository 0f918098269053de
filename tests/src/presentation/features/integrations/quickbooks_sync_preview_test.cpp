/*
 * Covers the sync preview from choosing operations to reading their results. Parameterized tests
 * call the plain functions that build the execute request, detect a failed run and write the text
 * lines, with no window involved. The screen tests script the preview and execute replies first,
 * then open the page, click through it and inspect both the widgets and the recorded POST bodies.
 * The same full preview feeds both kinds of test, so a change to its orders or sections affects
 * expectations in each.
 */
#include "quickbooks_page_fixture.h"

#include "core/route_ids/workspace_route_ids.h"
#include "l10n/app_localizations.h"
#include "presentation/features/integrations/quickbooks/sync_preview/quickbooks_sync_preview_screen.h"
#include "presentation/features/integrations/quickbooks/sync_preview/sync_preview_operations.h"
#include "presentation/features/integrations/quickbooks/sync_preview/sync_preview_results.h"
#include "presentation/features/integrations/quickbooks/sync_preview/sync_preview_sections.h"

#include "support/cut_labels.h"
#include "support/wait.h"

#include "ui/buttons/checkbox.h"
#include "ui/buttons/switch.h"

#include <QLabel>
#include <QTest>

using namespace Qt::StringLiterals;

namespace quickbookspreviewtest {

using settingstest::Json;
using testsupport::ScriptedReply;
using testsupport::waitUntil;

// Every section offered, two orders listed for export.
const char *const kFullPreview = R"({
    "customers": {"available": true, "total_in_qb": 14, "new": 3, "update": 11},
    "payments": {"available": true, "total_in_qb": 6, "new": 2, "already_imported": 4},
    "products": {"available": true, "total_in_qb": 25},
    "orders_to_export": {"available": true, "total_pending": 2, "already_exported": 9,
        "items": [{"id": 41, "number": "ORD-1041", "client": "Maple Homes", "total": 18450.75,
                   "status": "confirmed", "date": "2026-12-03"},
                  {"id": "42", "number": "ORD-1042", "client": "Birch & Sons", "total": "7320.40",
                   "status": "confirmed"}]}})";

// One preview with the user's choices, and the request that should come of them.
struct SendCase {
    const char *name;
    const char *preview;
    // The last switch is the order export; the first three are the customers, payments and
    // products operations, which are on by default.
    std::array<bool, 4> switchedOn;
    QStringList selected;
    // Whether the company has the products integration. It is separate from the preview's own
    // "available" flag, and products are sent only if both allow it.
    bool productsAvailable;
    QStringList operations;
    // Set only when the export is sent. Otherwise it is std::nullopt, which is not the same as an
    // empty list.
    std::optional<QStringList> orderIds;
};

class SyncPreviewSent : public testing::TestWithParam<SendCase> { };

TEST_P(SyncPreviewSent, TheChosenOperationsThatCanRunAreSent)
{
    const SendCase &c = GetParam();
    const SyncPreviewChoices choices { c.switchedOn, c.selected };
    EXPECT_EQ(syncExecution(Json::parse(c.preview), choices, c.productsAvailable),
        (SyncExecution { c.operations, c.orderIds }));
}

// The export starts off, so no orders leave until the user turns it on and picks some.
const std::array<bool, 4> kDefaults { true, true, true, false };
const std::array<bool, 4> kAllOn { true, true, true, true };
const std::array<bool, 4> kExportOnly { false, false, false, true };

// An operation is sent when it is switched on and its section is present with "available" as a
// true boolean; the text "true" does not count. The export also needs at least one chosen order
// that the preview still lists: choosing 17 and 41 sends 41, while 17 alone drops the export
// altogether. Ids compare as text, so the numeric 41 and the text "42" both match, and the order
// of choosing is kept: 42, then 41.
INSTANTIATE_TEST_SUITE_P(Choices, SyncPreviewSent,
    testing::Values(
        SendCase { "defaults", kFullPreview, kDefaults, {}, true,
            { u"import_customers"_s, u"import_payments"_s, u"sync_products"_s }, std::nullopt },
        SendCase { "productsNotOfTheCompany", kFullPreview, kDefaults, {}, false,
            { u"import_customers"_s, u"import_payments"_s }, std::nullopt },
        SendCase { "sectionAbsent", R"({"customers": {"available": true}})", kAllOn, { u"41"_s },
            true, { u"import_customers"_s }, std::nullopt },
        SendCase { "sectionUnavailable",
            R"({"customers": {"available": false, "error": "QuickBooks rate limit"},
                "payments": {"available": "true"}, "products": {"available": true}})",
            kDefaults, {}, true, { u"sync_products"_s }, std::nullopt },
        SendCase {
            "exportWithoutOrdersChosen", kFullPreview, kExportOnly, {}, true, {}, std::nullopt },
        SendCase { "exportOfTheChosenOrders", kFullPreview, kExportOnly, { u"42"_s, u"41"_s }, true,
            { u"export_orders"_s }, QStringList { u"42"_s, u"41"_s } },
        // Orders chosen on an earlier preview and exported since are not sent again.
        SendCase { "ordersNoLongerListedAreDropped", kFullPreview, kAllOn, { u"17"_s, u"41"_s },
            true,
            { u"import_customers"_s, u"import_payments"_s, u"sync_products"_s, u"export_orders"_s },
            QStringList { u"41"_s } },
        SendCase { "onlyOrdersNoLongerListed", kFullPreview, kExportOnly, { u"17"_s }, true, {},
            std::nullopt },
        SendCase { "allOff", kFullPreview, { false, false, false, false }, { u"41"_s }, true, {},
            std::nullopt },
        SendCase { "emptyPreview", "{}", kAllOn, { u"41"_s }, true, {}, std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

// An execute reply's results, keyed by operation, and whether the run as a whole counts as failed.
struct ResultCase {
    const char *name;
    const char *results;
    bool failed;
};

class SyncPreviewResultsRead : public testing::TestWithParam<ResultCase> { };

TEST_P(SyncPreviewResultsRead, AFailureAnywhereIsReadAsOne)
{
    EXPECT_EQ(syncPreviewRunFailed(Json::parse(GetParam().results), AppLocalizations(u"en"_s)),
        GetParam().failed);
}

// A run has failed if an operation carries an error, a failed count above zero or a list of error
// messages. Counts may come as real numbers or text: 0.0 is no failure, but "2" is one. A plain
// text result such as "done" and an empty object both read as success.
INSTANTIATE_TEST_SUITE_P(Results, SyncPreviewResultsRead,
    testing::Values(ResultCase { "allWell",
                        R"({"customers": {"created": 3, "updated": 11, "failed": 0},
                            "products": "done"})",
                        false },
        ResultCase { "anOperationWithAnError",
            R"({"customers": {"created": 3}, "payments": {"error": "QuickBooks timed out"}})",
            true },
        ResultCase { "aFailedCount", R"({"orders": {"exported": 1, "failed": 1}})", true },
        ResultCase { "countsSentAsRealOrText",
            R"({"customers": {"created": 3.0, "failed": 0.0}, "payments": {"failed": "2"}})",
            true },
        ResultCase { "messagesWithoutACount",
            R"({"products": {"updated": 4, "errors": [{"name": "Shaker door",
                "message": "Shaker door: price is not a number"}]}})",
            true },
        ResultCase { "nothingRun", "{}", false }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(SyncPreviewLines, ListedEntriesReadAsTheirLines)
{
    // A simple money writer takes the place of currency formatting, so the expected lines depend
    // only on how the pieces are joined.
    const PreviewMoney money = [](const Json &value) { return u"$"_s + previewText(value); };
    EXPECT_EQ(syncItemLine(SyncOperation::importCustomers,
                  Json { { "name", "Maple Homes" }, { "email", "ops@maple.com" } }, money),
        u"Maple Homes (ops@maple.com)"_s);
    // Without an email the parentheses are dropped as well.
    EXPECT_EQ(syncItemLine(SyncOperation::importCustomers, Json { { "name", "Walk-in" } }, money),
        u"Walk-in"_s);
    // A payment keeps its parentheses even when the entry gives nothing to put in them, unlike a
    // customer's missing email.
    EXPECT_EQ(syncItemLine(SyncOperation::importPayments,
                  Json { { "customer", "Birch & Sons" }, { "amount", 1250.5 } }, money),
        u"Birch & Sons - $1250.5 ()"_s);
    // The price comes as text here and as a number in the payment above; both must be readable.
    EXPECT_EQ(
        syncItemLine(SyncOperation::syncProducts,
            Json { { "name", "Shaker door" }, { "type", "Inventory" }, { "unit_price", "189.95" } },
            money),
        u"Shaker door (Inventory) - $189.95"_s);
    // A second language shows which parts are translated. The 1.0 must read as 1 and take the
    // singular, "1 atualizado", next to the plural "3 criados".
    const AppLocalizations portuguese { QLocale(u"pt_BR"_s) };
    // Counts read in the user's words; what no count names stands as the backend sent it.
    EXPECT_EQ(syncResultText(Json::parse(R"({"created": 3, "updated": 1.0})"), portuguese),
        u"3 criados | 1 atualizado"_s);
    // Keys without a translated count keep their name and value, and a null value leaves the text
    // after the colon empty.
    EXPECT_EQ(syncResultText(
                  Json::parse(R"({"exported": 2, "note": "ok", "skipped": null})"), portuguese),
        u"exported: 2 | note: ok | skipped: "_s);
    EXPECT_EQ(syncResultText(Json("done"), portuguese), u"done"_s);
    EXPECT_EQ(syncResultLabel("orders", AppLocalizations(u"en"_s)), u"Export Orders"_s);
    // A result key that belongs to no known operation is its own label, so it still shows up in
    // the results.
    EXPECT_EQ(syncResultLabel("vendors", AppLocalizations(u"en"_s)), u"vendors"_s);
}

class SyncPreviewScreenTest : public quickbookspagetest::QuickBooksPageTest {
protected:
    // Opens the page and checks that the screen exists. The preview may still be loading at that
    // point, so callers wait for the widget they need.
    void openPreview(
        const QLocale &locale = QLocale(QLocale::English), QSize size = QSize(1280, 900))
    {
        open(routeids::quickbooksSyncPreview.path.toString(), locale, size);
        // The screen has to be there for a failed load too, since the failure views are shown
        // within it.
        ASSERT_NE(find<QuickBooksSyncPreviewScreen>("quickBooksSyncPreviewScreen"), nullptr);
    }

    // Collects the bodies of the execute requests in the order they were sent, so a test can check
    // both how many went out and what they held.
    [[nodiscard]] QList<Json> executions() const
    {
        QList<Json> sent;
        for (const auto &request : server.requests()) {
            if (request.method == "POST" && request.path == u"/api/v1/quickbooks/sync-execute"_s)
                sent.append(Json::parse(request.body.toStdString()));
        }
        return sent;
    }
};

TEST_F(SyncPreviewScreenTest, ChosenOrdersAreExportedAndAFailedOperationIsShownAsOne)
{
    signInScripted();
    // The replies are set before the page opens, because opening it already asks for the preview.
    server.script("GET", u"/api/v1/quickbooks/sync-preview"_s,
        ScriptedReply::json(200, authtest::envelope(Json::parse(kFullPreview))));
    server.script("POST", u"/api/v1/quickbooks/sync-execute"_s,
        ScriptedReply::json(
            200, authtest::envelope(Json::parse(R"({"customers": {"created": 3, "updated": 11},
                "payments": {"error": "Payment 88 has no customer"},
                "orders": {"exported": 1}})"))));
    openPreview();
    // Company 3 has no products integration: no products card.
    ASSERT_TRUE(
        waitUntil([this] { return window->findChild<QWidget *>(u"syncOperation_customers"_s); }));
    // The preview itself offers products, so a missing card shows that the company's integrations
    // decide as well.
    EXPECT_EQ(window->findChild<QWidget *>(u"syncOperation_products"_s), nullptr);
    // The order list stays away until the export switch, off by default, is turned on.
    EXPECT_EQ(window->findChild<QWidget *>(u"syncOrderSelection"_s), nullptr);

    click(u"syncOperationSwitch_orders_to_export"_s);
    ASSERT_TRUE(
        waitUntil([this] { return window->findChild<QWidget *>(u"syncOrderSelection"_s); }));
    click(u"syncOrder_42"_s);
    // With one of the two orders ticked the selection is partial, so the button still offers to
    // select all.
    EXPECT_EQ(
        window->findChild<QAbstractButton *>(u"syncOrdersSelectAll"_s)->text(), u"Select all"_s);
    click(u"syncPreviewExecute"_s);
    ASSERT_TRUE(
        waitUntil([this] { return window->findChild<QWidget *>(u"syncPreviewResults"_s); }));
    // The count is checked first: it catches a click that sends twice, and at(0) needs an entry.
    ASSERT_EQ(executions().size(), 1);
    // Payments are sent and then fail in the reply, products are left out, and only the ticked
    // order is named.
    EXPECT_EQ(executions().at(0),
        Json::parse(R"({"operations": ["import_customers", "import_payments", "export_orders"],
                        "order_ids": ["42"]})"));
    // A single failed operation is enough for this title, although customers and orders went
    // through.
    EXPECT_EQ(find<QLabel>("syncResultsTitle")->text(), u"Sync completed with failures"_s);
    // The error text takes the place of counts for payments, while customers beside it still show
    // theirs.
    EXPECT_EQ(find<QLabel>("syncResultText_payments")->text(), u"Payment 88 has no customer"_s);
    EXPECT_EQ(find<QLabel>("syncResultText_customers")->text(), u"3 created | 11 updated"_s);

    // A new preview keeps the choices.
    click(u"syncPreviewNew"_s);
    ASSERT_TRUE(
        waitUntil([this] { return window->findChild<QWidget *>(u"syncOrderSelection"_s); }));
    // The ticks outlive the results view: 42 is still chosen and 41 still is not, even though the
    // order boxes were off the page meanwhile.
    EXPECT_TRUE(find<ui::Checkbox>("syncOrder_42")->isChecked());
    EXPECT_FALSE(find<ui::Checkbox>("syncOrder_41")->isChecked());
    click(u"syncOrdersSelectAll"_s);
    // With both orders ticked the button's offer turns round.
    EXPECT_EQ(find<QAbstractButton>("syncOrdersSelectAll")->text(), u"Deselect all"_s);
    EXPECT_TRUE(find<ui::Checkbox>("syncOrder_41")->isChecked());
}

TEST_F(SyncPreviewScreenTest, NothingChosenSendsNothing)
{
    signInScripted();
    server.script("GET", u"/api/v1/quickbooks/sync-preview"_s,
        ScriptedReply::json(
            200, authtest::envelope(Json::parse(R"({"customers": {"available": false,
                "error": "Customer list is locked"}})"))));
    openPreview();
    ASSERT_TRUE(waitUntil(
        [this] { return window->findChild<QWidget *>(u"syncOperationUnavailable_customers"_s); }));
    // The backend's own reason is shown in place of a switch, so the user cannot turn the
    // operation on.
    EXPECT_EQ(find<QLabel>("syncOperationReason_customers")->text(), u"Customer list is locked"_s);
    EXPECT_EQ(window->findChild<QWidget *>(u"syncOperationSwitch_customers"_s), nullptr);
    // Customers are unavailable and the other sections are absent, so no operation is left to run.
    // The page answers with a notice and makes no request.
    click(u"syncPreviewExecute"_s);
    ASSERT_TRUE(waitForNoticeContaining(u"Select at least one operation"_s))
        << notice().toStdString();
    EXPECT_TRUE(executions().isEmpty());
}

// A failing preview reply and the object name of the view that must appear for it.
struct LoadFailureCase {
    const char *name;
    int status;
    const char *body;
    const char *shown;
};

// WithParamInterface adds the parameter to a fixture that is already a test; TestWithParam would
// bring in testing::Test a second time.
class SyncPreviewLoadFailures : public SyncPreviewScreenTest,
                                public testing::WithParamInterface<LoadFailureCase> { };

TEST_P(SyncPreviewLoadFailures, AFailedPreviewIsNeverAnEmptyOne)
{
    signInScripted();
    server.script("GET", u"/api/v1/quickbooks/sync-preview"_s,
        ScriptedReply::json(GetParam().status, Json::parse(GetParam().body)));
    openPreview();
    ASSERT_TRUE(waitUntil(
        [this] { return window->findChild<QWidget *>(QString::fromLatin1(GetParam().shown)); }));
    // Neither the list nor a usable execute button may remain, or the user could take a failed
    // load for a company with nothing to sync.
    EXPECT_EQ(window->findChild<QWidget *>(u"syncPreviewList"_s), nullptr);
    EXPECT_FALSE(find<QWidget>("syncPreviewExecute")->isVisible());
    render(u"quickbooks-sync-preview-"_s + QString::fromLatin1(GetParam().name));
}

// A 404 means there is no connection and leads to the view for that; a 502 means the connection
// could not be used and is shown as an error.
INSTANTIATE_TEST_SUITE_P(Load, SyncPreviewLoadFailures,
    testing::Values(
        LoadFailureCase { "notConnected", 404, R"({"success": false, "error_code": "not_found"})",
            "quickBooksNotConnectedView" },
        LoadFailureCase { "unreachable", 502,
            R"({"success": false, "message": "QuickBooks could not be reached"})",
            "syncPreviewError" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(SyncPreviewScreenTest, ThePreviewAndItsResultsReadInEachLanguageAndWidth)
{
    signInScripted();
    Json preview = Json::parse(kFullPreview);
    // One customer has an email and one has not, so both line forms are laid out in the narrow
    // width too.
    preview["customers"]["new_items"] = Json::parse(
        R"([{"name": "Maple Homes", "email": "ops@maple.com"}, {"name": "Cedar Ridge Cabinets"}])");
    // Replacing payments with an unavailable section puts a reason text on the page along with the
    // ordinary cards.
    preview["payments"] = Json::parse(R"({"available": false, "error": "QuickBooks rate limit"})");
    server.script("GET", u"/api/v1/quickbooks/sync-preview"_s,
        ScriptedReply::json(200, authtest::envelope(preview)));
    server.script("POST", u"/api/v1/quickbooks/sync-execute"_s,
        ScriptedReply::json(
            200, authtest::envelope(Json::parse(R"({"customers": {"created": 2, "updated": 11},
                "orders": {"error": "Order ORD-1041 has no line items"}})"))));
    // Three languages at two widths give six rounds, all served by the replies scripted above.
    for (const char *language : { "en", "pt_BR", "es" }) {
        for (const int width : { 1280, 500 }) {
            openPreview(QLocale(QString::fromLatin1(language)), QSize(width, 900));
            ASSERT_TRUE(waitUntil(
                [this] { return window->findChild<QWidget *>(u"syncOperation_customers"_s); }));
            // Each round expects the export to be off when the page opens; if it stayed on from
            // the round before, this click would turn it off and the wait below would fail.
            click(u"syncOperationSwitch_orders_to_export"_s);
            ASSERT_TRUE(waitUntil(
                [this] { return window->findChild<QWidget *>(u"syncOrderSelection"_s); }));
            const QString name = QString::fromLatin1(language) + u'-' + QString::number(width);
            render(u"quickbooks-sync-preview-"_s + name);
            // Checked once for the preview and again for the results, because the two views hold
            // different labels. On failure the cut texts are listed with the language and width.
            EXPECT_TRUE(testsupport::cutLabels(window).isEmpty())
                << name.toStdString() << ": "
                << testsupport::cutLabels(window).join(u'\n').toStdString();
            // The export is only sent with an order chosen, so one is ticked before executing.
            click(u"syncOrder_41"_s);
            click(u"syncPreviewExecute"_s);
            ASSERT_TRUE(waitUntil(
                [this] { return window->findChild<QWidget *>(u"syncPreviewResults"_s); }));
            render(u"quickbooks-sync-results-"_s + name);
            EXPECT_TRUE(testsupport::cutLabels(window).isEmpty())
                << name.toStdString() << ": "
                << testsupport::cutLabels(window).join(u'\n').toStdString();
        }
    }
}

} // namespace quickbookspreviewtest

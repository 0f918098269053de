/*
 * Checks the sync history page from its text helpers up to the whole screen. The first tests call
 * the counting and wording functions directly, with no window or server. The screen tests share a
 * fixture and one order of steps: sign in, script the replies for the log and the summary, then
 * open the route, so that the first load finds its answers waiting. After that they click and
 * wait, either for a widget to appear or for a request the scripted server recorded. The log and
 * the summary are separate requests, so each can be made to fail or to be empty without the other.
 */
#include "quickbooks_screen_fixture.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/services/timezone_service.h"
#include "presentation/features/integrations/quickbooks/sync_history/sync_history_screen.h"
#include "presentation/features/integrations/quickbooks/sync_history/sync_log_card.h"
#include "presentation/features/integrations/quickbooks/sync_history/sync_log_labels.h"
#include "presentation/features/integrations/quickbooks/sync_history/sync_summary_card.h"

#include "ui/buttons/button.h"
#include "ui/buttons/chip.h"
#include "ui/dialog.h"
#include "ui/navigation/tab_bar.h"

#include <QApplication>
#include <QLabel>
#include <QListView>

using namespace Qt::StringLiterals;

namespace synchistoryscreentest {

using quickbookstest::Json;
using quickbookstest::ScriptedReply;
using testsupport::waitUntil;

// Full paths, as the scripted server is given them. requestsTo() adds /api/v1 itself, so the same
// endpoint is passed there as /quickbooks/sync-history.
const QString kHistory = u"/api/v1/quickbooks/sync-history"_s;
const QString kSummary = u"/api/v1/quickbooks/sync-summary"_s;

// One row of the log as the server sends it. Without an error the error_message key is still
// present, as null. The time is the same for each row, and the time zone test depends on it being
// 14:30 UTC.
Json entry(const char *id, const char *type, const char *status, const Json &error = nullptr)
{
    return Json { { "id", id }, { "company_id", "3" }, { "sync_type", type },
        { "direction", "export" }, { "local_id", "7f3e9c21-44aa-4b1e-9d0e-5a6b7c8d9e0f" },
        { "quickbooks_id", "129" }, { "status", status }, { "error_message", error },
        { "created_at", "2026-03-05T14:30:00Z" } };
}

// The order matters, because tests click rows by index: row 0 succeeded, row 1 (log-2) failed and
// is the one with an error and a retry, and row 2 is pending. The failed load test also counts
// these three rows after its retry.
const Json kEntries = Json::array({ entry("log-1", "invoice", "success"),
    entry("log-2", "customer", "failed",
        "Duplicate Name Exists Error: another customer is already named Maple Street Kitchens"),
    entry("log-3", "payment_method", "pending") });

// A summary reply as JSON text with the counts it must give, in the order total, successful,
// failed, pending. The text is parsed in the test body, so a case can also be something other than
// an object, such as null.
struct SummaryCase {
    const char *name;
    const char *summary;
    SyncSummaryCounts counts;
};

class SyncSummaryCountsRead : public testing::TestWithParam<SummaryCase> { };

// The server sends no pending count; it is what the total leaves over. With 10 in total, 7
// successful and 2 failed, 10 - 7 - 2 = 1 is pending.
TEST_P(SyncSummaryCountsRead, AbsentCountsAreZeroAndTheRestIsPending)
{
    EXPECT_EQ(syncSummaryCounts(Json::parse(GetParam().summary)), GetParam().counts);
}

// Each case's name becomes the end of its test's name, so GoogleTest needs it to be unique and
// made of letters and digits. The cases also fix how odd values read: 3.0 counts as 3, while the
// text "4" counts as 0 and is not converted.
INSTANTIATE_TEST_SUITE_P(SyncHistory, SyncSummaryCountsRead,
    testing::Values(
        SummaryCase { "someStillPending",
            R"({"total_syncs":10,"successful_syncs":7,"failed_syncs":2})", { 10, 7, 2, 1 } },
        SummaryCase { "countsSentAsDecimals", R"({"total_syncs":3.0,"successful_syncs":3.0})",
            { 3, 3, 0, 0 } },
        SummaryCase { "noCounts", R"({})", { 0, 0, 0, 0 } },
        SummaryCase { "countsInTextAreNone", R"({"total_syncs":"4"})", { 0, 0, 0, 0 } },
        SummaryCase { "notAnObject", R"(null)", { 0, 0, 0, 0 } }),
    [](const auto &info) { return std::string(info.param.name); });

// The log's kinds, directions and statuses are words of the user's language.
TEST(SyncLogWords, AreInTheUsersLanguage)
{
    const AppLocalizations portuguese(u"pt"_s, u"BR"_s);
    const AppLocalizations spanish(u"es"_s);
    EXPECT_EQ(syncTypeMark(QuickBooksSyncType::Estimate, portuguese).label, u"Estimativa"_s);
    EXPECT_EQ(syncTypeMark(QuickBooksSyncType::Vendor, spanish).label, u"Proveedor"_s);
    EXPECT_EQ(syncTypeMark(QuickBooksSyncType::Payment, portuguese).label, u"Pagamento"_s);
    EXPECT_EQ(syncDirectionMark(QuickBooksSyncDirection::Import, spanish).label, u"Importar"_s);
    EXPECT_EQ(syncStatusLabel(QuickBooksSyncStatus::Failed, portuguese), u"Falhou"_s);
    EXPECT_EQ(syncStatusLabel(QuickBooksSyncStatus::Success, spanish), u"Éxito"_s);
}

// The local id is cut after eight characters and marked with dots: the 13 characters of
// 7f3e9c21-44aa become 7f3e9c21... while 42 stays as it is, without dots. The QuickBooks id is
// shown whole.
TEST(SyncLogIds, ALongLocalIdIsCutAndAShortOneStandsWhole)
{
    const AppLocalizations l10n(u"en"_s);
    QuickBooksSyncLog log;
    // With neither id set the text is empty, so no label such as "Local:" is left standing alone.
    EXPECT_EQ(syncLogIdsText(log, l10n), QString());
    log.localId = u"7f3e9c21-44aa"_s;
    log.quickbooksId = u"129"_s;
    EXPECT_EQ(syncLogIdsText(log, l10n), u"Local: 7f3e9c21...   QB: 129"_s);
    log.localId = u"42"_s;
    // An absent QuickBooks id takes its label and the gap before it away too.
    log.quickbooksId.reset();
    EXPECT_EQ(syncLogIdsText(log, l10n), u"Local: 42"_s);
}

// Opens the page and gives the tests their handles on it. Replies must be scripted before the page
// is opened, since opening it sends the requests.
class SyncHistoryScreenTest : public quickbookstest::QuickBooksScreenTest {
protected:
    // Returns once the list exists, so it suits a log that loads with rows. Tests whose log is
    // empty, failing or not connected call open() themselves and wait for the view that takes the
    // list's place.
    void openHistory(const QLocale &locale = QLocale(QLocale::English), QSize size = { 1280, 720 })
    {
        open(locationOf(routeids::quickbooksSyncHistory), locale, size);
        ASSERT_TRUE(waitUntil([this] { return list() != nullptr; }));
    }

    // Null while the page shows no list, which lets the tests use it as a wait condition.
    [[nodiscard]] QListView *list() const
    {
        return window->findChild<QListView *>(u"syncHistoryList"_s);
    }

    [[nodiscard]] SyncHistoryScreen *screen() const
    {
        return find<SyncHistoryScreen>("syncHistoryScreen");
    }

    // Clicks the middle of the tab at this position. In the tests below, tab 0 asks for every
    // outcome and tab 2 for the failed entries.
    void clickTab(int index)
    {
        auto *tabs = find<ui::TabBar>("syncHistoryTabs");
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->itemRect(index).center());
    }

    // Whether the last request for the log asked for exactly these filters.
    [[nodiscard]] bool lastAskedFor(const QList<std::pair<QString, QString>> &filters) const
    {
        // The scripted server keeps the requests in order, so the last one reflects the latest
        // choice. Before any request has arrived the answer is false, and a surrounding waitUntil
        // goes on polling.
        const auto asked = requestsTo(u"/quickbooks/sync-history"_s);
        if (asked.isEmpty())
            return false;
        const QUrlQuery &query = asked.last().query;
        QList<std::pair<QString, QString>> expected = filters;
        // Page 1 is expected with each choice of filter, so a changed filter has to start again
        // from the first page.
        expected.append({ u"page"_s, u"1"_s });
        expected.append({ u"per_page"_s, u"20"_s });
        for (const auto &[key, value] : expected) {
            if (query.queryItemValue(key) != value)
                return false;
        }
        // The loop finds missing or different values but would let an extra parameter through, so
        // the number of items must match as well. One filter, for example, makes three items
        // together with page and per_page.
        return query.queryItems().size() == expected.size();
    }

    // The open details dialog, or null when no modal widget is active or it is of another type. It
    // is looked up anew at each call, so a pointer to a closed dialog is not kept.
    [[nodiscard]] static ui::Dialog *details()
    {
        return qobject_cast<ui::Dialog *>(QApplication::activeModalWidget());
    }
};

// Walks through the filters one at a time and checks the query sent after each step. The status
// from the tab and the type and direction from the menu add up in one request instead of replacing
// each other.
TEST_F(SyncHistoryScreenTest, TheTabsAndTheFilterMenuChooseWhatTheLogIsAskedFor)
{
    ASSERT_NO_FATAL_FAILURE(signInToShop());
    server.script("GET", kHistory, ScriptedReply::json(200, listReply(kEntries)));
    server.script("GET", kSummary, ScriptedReply::json(200, listReply(Json::object())));
    ASSERT_NO_FATAL_FAILURE(openHistory());
    EXPECT_TRUE(lastAskedFor({}));
    // The bar shows the menu's filters. The status chosen by a tab does not bring it up, as the
    // check after clearing shows again.
    EXPECT_FALSE(find<QWidget>("syncHistoryFilterBar")->isVisible());

    clickTab(2);
    ASSERT_TRUE(waitUntil([this] { return lastAskedFor({ { u"status"_s, u"failed"_s } }); }));

    // The menu's own id for the type is type_paymentMethod, while the request must carry the
    // server's spelling, payment_method.
    screen()->chooseFilter(u"type_paymentMethod"_s);
    ASSERT_TRUE(waitUntil([this] {
        return lastAskedFor(
            { { u"status"_s, u"failed"_s }, { u"sync_type"_s, u"payment_method"_s } });
    }));
    EXPECT_TRUE(find<QWidget>("syncHistoryFilterBar")->isVisible());
    EXPECT_EQ(find<ui::Chip>("syncHistoryTypeChip")->text(), u"Payment Method"_s);

    screen()->chooseFilter(u"dir_import"_s);
    ASSERT_TRUE(waitUntil([this] {
        return lastAskedFor({ { u"status"_s, u"failed"_s }, { u"sync_type"_s, u"payment_method"_s },
            { u"direction"_s, u"import"_s } });
    }));

    // Clearing the filters keeps the outcome the tab chose.
    screen()->chooseFilter(u"all"_s);
    // The same query was sent after the tab click, but lastAskedFor looks at the newest request.
    // This therefore passes once a new request has followed the one with the import direction.
    ASSERT_TRUE(waitUntil([this] { return lastAskedFor({ { u"status"_s, u"failed"_s } }); }));
    EXPECT_FALSE(find<QWidget>("syncHistoryFilterBar")->isVisible());

    clickTab(0);
    ASSERT_TRUE(waitUntil([this] { return lastAskedFor({}); }));
}

// Opens a successful entry and then the failed one, and compares what their dialogs offer. The
// retry reply is scripted for log-2 alone, so the id of the clicked row has to reach the request's
// path.
TEST_F(SyncHistoryScreenTest, OnlyAFailedEntryOffersARetryAndTheRetryIsSentForIt)
{
    ASSERT_NO_FATAL_FAILURE(signInToShop());
    server.script("GET", kHistory, ScriptedReply::json(200, listReply(kEntries)));
    server.script("GET", kSummary, ScriptedReply::json(200, listReply(Json::object())));
    server.script("POST", u"/api/v1/quickbooks/retry/log-2"_s,
        ScriptedReply::json(200, Json { { "success", true } }));
    ASSERT_NO_FATAL_FAILURE(openHistory());

    clickRow(list(), 0);
    ASSERT_TRUE(waitUntil([] { return details() != nullptr; }));
    EXPECT_EQ(details()->findChild<QAbstractButton *>(u"syncLogDetailsRetry"_s), nullptr);
    QTest::mouseClick(
        details()->findChild<QAbstractButton *>(u"syncLogDetailsClose"_s), Qt::LeftButton);
    // The dialog is modal and blocks input to the window behind it, so the next row can be clicked
    // once it has gone.
    ASSERT_TRUE(waitUntil([] { return details() == nullptr; }));

    clickRow(list(), 1);
    ASSERT_TRUE(waitUntil([] { return details() != nullptr; }));
    const auto *message = details()->findChild<QLabel *>(u"syncLogDetailsError"_s);
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->text().startsWith(u"Duplicate Name Exists Error"_s));
    // The message comes from the server. As plain text, any markup in it is shown as typed and not
    // rendered.
    EXPECT_EQ(message->textFormat(), Qt::PlainText);
    QTest::mouseClick(
        details()->findChild<QAbstractButton *>(u"syncLogDetailsRetry"_s), Qt::LeftButton);
    ASSERT_TRUE(waitForNoticeContaining(u"Retry started successfully!"_s))
        << notice().toStdString();
    // One click sends one request. The notice was awaited first, so the request has been answered
    // by now.
    EXPECT_EQ(requestsTo(u"/quickbooks/retry/log-2"_s).size(), 1);
}

// The zone arrives with the user settings read at sign-in, and the model turns the entry's UTC
// time into it.
TEST_F(SyncHistoryScreenTest, AnEntrysTimeIsShownInTheCompanysZone)
{
    testsupport::awaitTask(TimezoneService::initialize());
    // 14:30 UTC on 5 March is 03:30 on the 6th in Auckland, on its summer time (UTC+13).
    ASSERT_NO_FATAL_FAILURE(signInToShop(Json { { "timezone", "Pacific/Auckland" } }));
    server.script("GET", kHistory, ScriptedReply::json(200, listReply(kEntries)));
    server.script("GET", kSummary, ScriptedReply::json(200, listReply(Json::object())));
    ASSERT_NO_FATAL_FAILURE(openHistory());
    // The list paints its rows, so there is no label to read the time from. The model is asked for
    // the text instead.
    const auto *model = qobject_cast<const SyncLogRowsModel *>(list()->model());
    ASSERT_NE(model, nullptr);
    const QString shown = model->timeOf(model->entries().first());
    // The check leaves the format open: both 03:30 and 3:30 AM contain 3:30, while the unconverted
    // 14:30 does not.
    EXPECT_TRUE(shown.contains(u"3:30"_s) && !shown.contains(u"14:30"_s)) << shown.toStdString();
}

TEST_F(SyncHistoryScreenTest, AnEmptyLogSaysSoUnderTheSummary)
{
    ASSERT_NO_FATAL_FAILURE(signInToShop());
    server.script("GET", kHistory, ScriptedReply::json(200, listReply(Json::array())));
    server.script("GET", kSummary,
        ScriptedReply::json(200,
            listReply(
                Json { { "total_syncs", 10 }, { "successful_syncs", 7 }, { "failed_syncs", 2 } })));
    // Opened directly, because openHistory() would wait for a list that an empty log does not
    // show.
    open(locationOf(routeids::quickbooksSyncHistory), QLocale(QLocale::English), { 1280, 720 });
    ASSERT_TRUE(waitUntil([this] { return window->findChild<QWidget *>(u"syncHistoryEmpty"_s); }));
    ASSERT_TRUE(waitUntil([this] { return window->findChild<SyncSummaryCard *>(); }));
}

// The two reads fail apart from each other. The log's failure replaces the list and offers a
// retry, while the summary's failure leaves its card out and the list still loads.
TEST_F(SyncHistoryScreenTest, AFailedLoadShowsTheFailureWithARetryAndAFailedSummaryNothing)
{
    ASSERT_NO_FATAL_FAILURE(signInToShop());
    // Two replies for the same path, used in order: the first load meets the 502 and the load
    // after the retry gets the entries.
    server.script("GET", kHistory,
        ScriptedReply::json(
            502, Json { { "success", false }, { "message", "QuickBooks is unreachable" } }));
    server.script("GET", kHistory, ScriptedReply::json(200, listReply(kEntries)));
    server.script("GET", kSummary,
        ScriptedReply::json(
            502, Json { { "success", false }, { "message", "QuickBooks is unreachable" } }));
    open(locationOf(routeids::quickbooksSyncHistory), QLocale(QLocale::English), { 1280, 720 });
    ASSERT_TRUE(waitUntil([this] { return window->findChild<QWidget *>(u"syncHistoryError"_s); }));
    // The summary must have been asked for before its missing card means anything; without a
    // request there would be no card either.
    ASSERT_TRUE(
        waitUntil([this] { return requestsTo(u"/quickbooks/sync-summary"_s).size() == 1; }));
    QTest::mouseClick(window->findChild<QAbstractButton *>(u"errorStateRetry"_s), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] { return list() != nullptr; }));
    EXPECT_EQ(list()->model()->rowCount(), 3);
    EXPECT_EQ(window->findChild<SyncSummaryCard *>(), nullptr);
}

// A 404 with the code not_found is read as a missing connection, unlike the 502 of the test above,
// which ends in the error view.
TEST_F(SyncHistoryScreenTest, ACompanyNotConnectedIsLedToConnectRatherThanShownAFailure)
{
    ASSERT_NO_FATAL_FAILURE(signInToShop());
    server.script("GET", kHistory,
        ScriptedReply::json(404,
            Json { { "success", false }, { "error_code", "not_found" },
                { "message", "QuickBooks is not connected" } }));
    open(locationOf(routeids::quickbooksSyncHistory), QLocale(QLocale::English), { 1280, 720 });
    ASSERT_TRUE(waitUntil(
        [this] { return window->findChild<QWidget *>(u"quickBooksNotConnectedView"_s); }));
    EXPECT_EQ(window->findChild<QWidget *>(u"syncHistoryError"_s), nullptr);
}

// Renders the page and the details dialog in three languages, with the narrow width for
// Portuguese.
TEST_F(SyncHistoryScreenTest, Pictures)
{
    ASSERT_NO_FATAL_FAILURE(signInToShop());
    server.script("GET", kHistory, ScriptedReply::json(200, listReply(kEntries)));
    server.script("GET", kSummary,
        ScriptedReply::json(200,
            listReply(
                Json { { "total_syncs", 10 }, { "successful_syncs", 7 }, { "failed_syncs", 2 } })));
    for (const auto &[locale, width] : { std::pair { QLocale(QLocale::English), 1280 },
             std::pair { QLocale(QLocale::Portuguese, QLocale::Brazil), 500 },
             std::pair { QLocale(QLocale::Spanish), 1280 } }) {
        ASSERT_NO_FATAL_FAILURE(openHistory(locale, { width, 720 }));
        // A filter is set so that the filter bar is part of the picture.
        screen()->chooseFilter(u"dir_export"_s);
        ASSERT_TRUE(waitUntil([this] { return list() != nullptr; }));
        // The name takes the first two letters of the locale, so pt_BR at 500 gives
        // quickbooks-sync-history-pt-500.
        const QString name = u"quickbooks-sync-history-"_s + locale.name().left(2) + u"-"_s
            + QString::number(width);
        render(name);
        // Row 1 is the failed entry, whose dialog has the error text and the retry button.
        clickRow(list(), 1);
        ASSERT_TRUE(waitUntil([] { return details() != nullptr; }));
        render(name + u"-details"_s, details());
        // Closed before the next round, which opens the page again and clicks in its list.
        details()->reject();
        ASSERT_TRUE(waitUntil([] { return details() == nullptr; }));
    }
}

} // namespace synchistoryscreentest

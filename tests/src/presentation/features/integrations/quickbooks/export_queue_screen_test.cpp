/*
 * Drives the export queue screen through a real window against a scripted server. Tests sign in,
 * script replies for the queue and the export, open the screen, click, and then check widgets, the
 * choice and the recorded requests. Where two replies are scripted for the queue, the first
 * answers the opening load and the second the reload or retry, so they must be scripted in that
 * order. Results arrive asynchronously, which is why checks first wait for a visible sign that a
 * step has finished.
 */
#include "quickbooks_screen_fixture.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/services/timezone_service.h"
#include "presentation/common/payments/financial_visibility_provider.h"
#include "presentation/features/integrations/quickbooks/export_queue/export_queue_screen.h"
#include "presentation/features/integrations/quickbooks/export_queue/queue_item_tile.h"

#include "ui/buttons/button.h"
#include "ui/buttons/checkbox.h"
#include "ui/buttons/icon_button.h"

#include <QLabel>
#include <QListView>

using namespace Qt::StringLiterals;

namespace exportqueuescreentest {

using quickbookstest::Json;
using quickbookstest::ScriptedReply;
using testsupport::waitUntil;

const QString kQueue = u"/api/v1/quickbooks/export-queue"_s;
const QString kExport = u"/api/v1/quickbooks/bulk-export"_s;

Json order(const char *id, const char *number, const char *client, double total)
{
    return Json { { "order_id", id }, { "order_number", number }, { "client_name", client },
        { "total", total }, { "status", "pending" }, { "created_at", "2026-03-05T14:30:00Z" } };
}

// Tests rely on these positions: row 0 is o-1, row 1 is o-2 and row 2 is o-3. Reload replies pick
// their orders by the same indexes.
const Json kThreeOrders = Json::array({ order("o-1", "ORD-1041", "Maple Street Kitchens", 4870.25),
    order("o-2", "ORD-1042", "Birch & Co", 1299.9),
    order("o-3", "ORD-1043", "Cedar Homes", 812.4) });

class ExportQueueScreenTest : public quickbookstest::QuickBooksScreenTest {
protected:
    // Returns once the list of tiles exists, so it suits only loads that bring orders. A fatal
    // assertion in here leaves just this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop the test as well.
    void openQueue(const QLocale &locale = QLocale(QLocale::English), QSize size = { 1280, 720 })
    {
        open(locationOf(routeids::quickbooksExportQueue), locale, size);
        ASSERT_TRUE(waitUntil([this] { return tiles() != nullptr; }));
    }

    // Looked up afresh on each call and null while no list is shown, as after a failed load.
    [[nodiscard]] QListView *tiles() const
    {
        return window->findChild<QListView *>(u"exportQueueTiles"_s);
    }

    // -1 means there is no list, which keeps that state apart from a list with 0 rows while a test
    // polls.
    [[nodiscard]] int rowCount() const { return tiles() ? tiles()->model()->rowCount() : -1; }

    [[nodiscard]] ui::Button *exportButton() const { return find<ui::Button>("exportQueueExport"); }

    [[nodiscard]] QStringList chosen() const
    {
        return find<ExportQueueScreen>("exportQueueScreen")->selection();
    }
};

TEST_F(ExportQueueScreenTest, ExportsTheChosenOrdersInTheOrderChosenAndTheQueueReloads)
{
    ASSERT_NO_FATAL_FAILURE(signInToShop());
    server.script("GET", kQueue, ScriptedReply::json(200, listReply(kThreeOrders)));
    server.script(
        "GET", kQueue, ScriptedReply::json(200, listReply(Json::array({ kThreeOrders[1] }))));
    server.script("POST", kExport, ScriptedReply::json(200, Json { { "success", true } }));
    ASSERT_NO_FATAL_FAILURE(openQueue());
    EXPECT_FALSE(exportButton()->isVisible());

    // The last row is clicked before the first, so the posted ids show whether the order of
    // choosing is kept: o-3, o-1 rather than the row order o-1, o-3.
    clickRow(tiles(), 2);
    clickRow(tiles(), 0);
    ASSERT_TRUE(waitUntil([this] { return exportButton()->isVisible(); }));
    EXPECT_EQ(exportButton()->text(), u"Export 2 selected"_s);
    EXPECT_EQ(find<QLabel>("exportQueueSelectedCount")->text(), u"2 selected"_s);
    EXPECT_EQ(find<QLabel>("exportQueueCount")->text(), u"3 orders in queue"_s);

    QTest::mouseClick(exportButton(), Qt::LeftButton);
    ASSERT_TRUE(waitForNoticeContaining(u"2 orders exported successfully!"_s))
        << notice().toStdString();
    const auto posted = requestsTo(u"/quickbooks/bulk-export"_s);
    ASSERT_EQ(posted.size(), 1);
    EXPECT_EQ(
        Json::parse(posted.first().body.toStdString())["order_ids"], Json::array({ "o-3", "o-1" }));
    // The drop from three rows to one shows that the second scripted reply has arrived; the choice
    // is checked only after that.
    ASSERT_TRUE(waitUntil([this] { return rowCount() == 1; }));
    EXPECT_TRUE(chosen().isEmpty());
    EXPECT_FALSE(exportButton()->isVisible());
}

TEST_F(ExportQueueScreenTest, AFailedExportSaysSoAndKeepsTheChoiceForAnotherTry)
{
    ASSERT_NO_FATAL_FAILURE(signInToShop());
    server.script("GET", kQueue, ScriptedReply::json(200, listReply(kThreeOrders)));
    server.script("POST", kExport,
        ScriptedReply::json(
            502, Json { { "success", false }, { "message", "QuickBooks is unreachable" } }));
    ASSERT_NO_FATAL_FAILURE(openQueue());
    clickRow(tiles(), 1);
    ASSERT_TRUE(waitUntil([this] { return exportButton()->isVisible(); }));
    QTest::mouseClick(exportButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] { return !notice().isEmpty(); }));
    EXPECT_FALSE(notice().contains(u"exported successfully"_s)) << notice().toStdString();
    // The notice alone does not prove that the button can be used again, so the test waits for
    // that separately before checking that o-2 is still chosen.
    ASSERT_TRUE(waitUntil([this] { return exportButton()->isEnabled(); }));
    EXPECT_EQ(exportButton()->text(), u"Export 1 selected"_s);
    EXPECT_EQ(chosen(), QStringList { u"o-2"_s });
    // One request in total, the opening load: a failed export must not reload the queue.
    EXPECT_EQ(requestsTo(u"/quickbooks/export-queue"_s).size(), 1);
}

TEST_F(ExportQueueScreenTest, AnOrderQuickBooksRefusedIsListedWithItsReasonAndStaysChosen)
{
    ASSERT_NO_FATAL_FAILURE(signInToShop());
    server.script("GET", kQueue, ScriptedReply::json(200, listReply(kThreeOrders)));
    server.script(
        "GET", kQueue, ScriptedReply::json(200, listReply(Json::array({ kThreeOrders[1] }))));
    const char *refusal = "QuickBooks refused \"ORD-1042\": the customer has no billing address.";
    // The reply is a 200 with success true although one of the two orders failed, so the outcome
    // has to come from the counts and errors under data. The failed count is sent as 1.0, a
    // floating-point number, unlike the other two.
    server.script("POST", kExport,
        ScriptedReply::json(200,
            Json { { "success", true },
                { "data",
                    { { "created", 1 }, { "exported", 1 }, { "failed", 1.0 },
                        { "errors",
                            Json::array(
                                { { { "name", "ORD-1042" }, { "message", refusal } } }) } } } }));
    ASSERT_NO_FATAL_FAILURE(openQueue());
    clickRow(tiles(), 0);
    clickRow(tiles(), 1);
    ASSERT_TRUE(waitUntil([this] { return exportButton()->isVisible(); }));
    QTest::mouseClick(exportButton(), Qt::LeftButton);

    QWidget *dialog = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        // The search covers only the window's descendants, so the dialog must be parented
        // somewhere inside it to be found.
        dialog = window->findChild<QWidget *>(u"qbSyncResultDialog"_s);
        return dialog && dialog->isVisible();
    }));
    // A property that was never set reads as false, so a dialog lacking `warns` fails here too.
    EXPECT_TRUE(dialog->property("warns").toBool());
    const auto *reason = dialog->findChild<QLabel *>(u"qbSyncResultError"_s);
    ASSERT_NE(reason, nullptr);
    EXPECT_TRUE(reason->text().contains(QString::fromUtf8(refusal)))
        << reason->text().toStdString();
    EXPECT_FALSE(notice().contains(u"exported successfully"_s)) << notice().toStdString();
    // The reload leaves the refused order queued and chosen for another try.
    ASSERT_TRUE(waitUntil([this] { return rowCount() == 1; }));
    EXPECT_EQ(chosen(), QStringList { u"o-2"_s });
    EXPECT_EQ(exportButton()->text(), u"Export 1 selected"_s);
    EXPECT_TRUE(exportButton()->isEnabled());
    QTest::mouseClick(dialog->findChild<QAbstractButton *>(u"qbSyncResultClose"_s), Qt::LeftButton);
}

TEST_F(ExportQueueScreenTest, SelectAllTakesEveryOrderAndPressedAgainLetsThemGo)
{
    ASSERT_NO_FATAL_FAILURE(signInToShop());
    server.script("GET", kQueue, ScriptedReply::json(200, listReply(kThreeOrders)));
    ASSERT_NO_FATAL_FAILURE(openQueue());
    auto *all = find<ui::Checkbox>("exportQueueSelectAll");
    // One order is chosen beforehand so that select-all starts from a partial choice. It must
    // complete the choice, not clear it, and the result follows the rows: o-1, o-2, o-3, without
    // o-2 staying in front.
    clickRow(tiles(), 1);
    QTest::mouseClick(all, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] { return chosen().size() == 3; }));
    EXPECT_EQ(chosen(), (QStringList { u"o-1"_s, u"o-2"_s, u"o-3"_s }));
    EXPECT_EQ(all->checkState(), Qt::Checked);
    EXPECT_EQ(exportButton()->text(), u"Export 3 selected"_s);

    QTest::mouseClick(all, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] { return chosen().isEmpty(); }));
    EXPECT_EQ(all->checkState(), Qt::Unchecked);
    EXPECT_FALSE(exportButton()->isVisible());
    EXPECT_FALSE(find<QLabel>("exportQueueSelectedCount")->isVisible());
}

// An order exported elsewhere meanwhile must not be sent again with the next export.
TEST_F(ExportQueueScreenTest, AReloadKeepsOnlyTheChosenOrdersStillQueued)
{
    ASSERT_NO_FATAL_FAILURE(signInToShop());
    server.script("GET", kQueue, ScriptedReply::json(200, listReply(kThreeOrders)));
    // o-1 is gone from the second reply. Of the chosen o-1 and o-2 only o-2 may remain, and o-3,
    // though queued, must not become chosen.
    server.script("GET", kQueue,
        ScriptedReply::json(200, listReply(Json::array({ kThreeOrders[1], kThreeOrders[2] }))));
    ASSERT_NO_FATAL_FAILURE(openQueue());
    clickRow(tiles(), 0);
    clickRow(tiles(), 1);
    ASSERT_TRUE(waitUntil([this] { return chosen().size() == 2; }));
    QTest::mouseClick(find<ui::IconButton>("exportQueueRefresh"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] { return rowCount() == 2; }));
    EXPECT_EQ(chosen(), QStringList { u"o-2"_s });
    EXPECT_EQ(exportButton()->text(), u"Export 1 selected"_s);
}

TEST_F(ExportQueueScreenTest, AmountsAndDatesFollowTheUsersCurrencyAndZoneAndHideWithTheFigures)
{
    // Must finish before the sign-in below hands over a time zone by name.
    testsupport::awaitTask(TimezoneService::initialize());
    // 14:30 UTC on 5 March is already the 6th in Auckland, on its summer time (UTC+13).
    ASSERT_NO_FATAL_FAILURE(signInToShop(
        Json { { "currency", "BRL" }, { "locale", "pt-BR" }, { "timezone", "Pacific/Auckland" } }));
    server.script("GET", kQueue, ScriptedReply::json(200, listReply(kThreeOrders)));
    ASSERT_NO_FATAL_FAILURE(openQueue(QLocale(QLocale::Portuguese, QLocale::Brazil)));
    // Fetches the model on each call and gives an empty text when there is none, so it can be
    // polled while the currency takes effect and again after the figures are hidden.
    const auto money = [this] {
        const auto *model = qobject_cast<const QueueRowsModel *>(tiles()->model());
        return model ? model->texts().money(4870.25) : QString();
    };
    ASSERT_TRUE(waitUntil([&] { return money() == u"R$\u00a04.870,25"_s; }))
        << money().toStdString();
    const auto *model = qobject_cast<const QueueRowsModel *>(tiles()->model());
    const QString created
        = model->texts().date(QDateTime(QDate(2026, 3, 5), QTime(14, 30), QTimeZone::utc()));
    // 14:30 plus 13 hours is 03:30 on the 6th. Only the leading day is compared, which leaves the
    // wording of the month open.
    EXPECT_TRUE(created.startsWith(u"6 "_s)) << created.toStdString();
    EXPECT_EQ(find<QLabel>("exportQueueCount")->text(), u"3 pedidos na fila"_s);

    container.notifier(financialVisibilityProvider)->toggle();
    ASSERT_TRUE(waitUntil([&] { return money() == u"***"_s; }));
}

TEST_F(ExportQueueScreenTest, AFailedLoadShowsTheFailureWithARetryAndAnEmptyQueueSaysSo)
{
    ASSERT_NO_FATAL_FAILURE(signInToShop());
    server.script("GET", kQueue,
        ScriptedReply::json(
            502, Json { { "success", false }, { "message", "QuickBooks is unreachable" } }));
    server.script("GET", kQueue, ScriptedReply::json(200, listReply(Json::array())));
    // Opened directly because openQueue would wait for tiles that a failed load never shows.
    open(locationOf(routeids::quickbooksExportQueue), QLocale(QLocale::English), { 1280, 720 });
    ASSERT_TRUE(waitUntil([this] { return window->findChild<QWidget *>(u"exportQueueError"_s); }));
    EXPECT_EQ(tiles(), nullptr);
    auto *retry = window->findChild<QAbstractButton *>(u"errorStateRetry"_s);
    ASSERT_NE(retry, nullptr);
    QTest::mouseClick(retry, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] { return window->findChild<QWidget *>(u"exportQueueEmpty"_s); }));
    EXPECT_FALSE(exportButton()->isVisible());
}

// A 404 with the code not_found must lead to the connect view, whereas the 502 in the test above
// leads to the error state with its retry.
TEST_F(ExportQueueScreenTest, ACompanyNotConnectedIsLedToConnectRatherThanShownAFailure)
{
    ASSERT_NO_FATAL_FAILURE(signInToShop());
    server.script("GET", kQueue,
        ScriptedReply::json(404,
            Json { { "success", false }, { "error_code", "not_found" },
                { "message", "QuickBooks is not connected" } }));
    open(locationOf(routeids::quickbooksExportQueue), QLocale(QLocale::English), { 1280, 720 });
    ASSERT_TRUE(waitUntil(
        [this] { return window->findChild<QWidget *>(u"quickBooksNotConnectedView"_s); }));
    EXPECT_EQ(window->findChild<QWidget *>(u"exportQueueError"_s), nullptr);
    EXPECT_FALSE(exportButton()->isVisible());
}

TEST_F(ExportQueueScreenTest, BackWithNothingToGoBackToOpensTheQuickBooksHub)
{
    ASSERT_NO_FATAL_FAILURE(signInToShop());
    server.script("GET", kQueue, ScriptedReply::json(200, listReply(kThreeOrders)));
    ASSERT_NO_FATAL_FAILURE(openQueue());
    QTest::mouseClick(find<ui::IconButton>("exportQueueBack"), Qt::LeftButton);
    // The second condition matters because a queue path nested under the hub's path would satisfy
    // the prefix check before any navigation took place.
    ASSERT_TRUE(waitUntil([this] {
        return location().startsWith(routeids::quickbooks.path.toString())
            && !location().contains(u"export-queue"_s);
    })) << location().toStdString();
}

TEST_F(ExportQueueScreenTest, Pictures)
{
    ASSERT_NO_FATAL_FAILURE(signInToShop());
    // The third order has no number and no creation time, and gives its client and sum as
    // customer_name and amount, so the pictures also show a tile built from fallbacks, with a
    // failed status.
    server.script("GET", kQueue,
        ScriptedReply::json(200,
            listReply(Json::array({ kThreeOrders[0], kThreeOrders[1],
                Json { { "order_id", "o-4" }, { "customer_name", "Walnut Row Condos" },
                    { "amount", 15230.5 }, { "status", "failed" } } }))));
    for (const auto &[locale, width] : { std::pair { QLocale(QLocale::English), 1280 },
             std::pair { QLocale(QLocale::Portuguese, QLocale::Brazil), 500 },
             std::pair { QLocale(QLocale::Spanish), 1280 } }) {
        ASSERT_NO_FATAL_FAILURE(openQueue(locale, { width, 720 }));
        clickRow(tiles(), 0);
        ASSERT_TRUE(waitUntil([this] { return exportButton()->isVisible(); }));
        // Language and width make each name distinct: pt_BR at 500 gives
        // "quickbooks-export-queue-pt-500".
        render(u"quickbooks-export-queue-"_s + locale.name().left(2) + u"-"_s
            + QString::number(width));
    }
}

} // namespace exportqueuescreentest

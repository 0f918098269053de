/*
 * Drives the export queue, sync history, clients and payments pages against a backend that keeps
 * its own state, so an action on one page can be checked in what the server stores afterwards.
 * SetUp signs in and connects QuickBooks; the tests then create orders through the API client,
 * open a page and work it by clicks. Faults set on the backend make an export fail or the
 * accounting side unreachable, and they last until replaced. Pages load on their own time, so
 * widgets are polled for before they are used.
 */
#include "quickbooks_screen_fixture.h"

#include "core/route_ids/workspace_route_ids.h"
#include "presentation/common/payments/payments_provider.h"
#include "presentation/common/quickbooks/state/quickbooks_actions.h"
#include "presentation/features/billing/payments_list/payments_list_screen.h"
#include "presentation/features/clients/client_list/clients_list_screen.h"
#include "presentation/features/clients/client_list/paginated_clients_notifier.h"
#include "presentation/features/integrations/quickbooks/sync_history/sync_log_card.h"

#include "ui/buttons/button.h"
#include "ui/dialog.h"
#include "ui/navigation/tab_bar.h"

#include <QApplication>
#include <QLabel>
#include <QListView>

using namespace Qt::StringLiterals;

namespace quickbooksstandintest {

using quickbookstest::Json;
using testsupport::awaitTask;
using testsupport::waitUntil;

// The export queue and the sync history against the stand-in's pretend QuickBooks company, with
// the owner of Oak Kitchens signed in and connected through the consent page.
class QuickBooksPagesStandInTest : public quickbookstest::QuickBooksScreenTest {
protected:
    void SetUp() override
    {
        // The order matters: the backend must run before the sign-in, and the connection belongs
        // to the signed-in company. A failed ASSERT in a helper only returns from that helper, so
        // the wrapper is what stops SetUp, and gtest then skips the test body.
        ASSERT_TRUE(useBackend());
        ASSERT_NO_FATAL_FAILURE(signInAsCompanyOwner());
        ASSERT_NO_FATAL_FAILURE(connectQuickBooks());
    }

    // An accepted quote of three cabinets and twelve hinges for a new client, made an order.
    QString orderFor(const char *client, const char *email)
    {
        // Each step needs the id from the one before: client, project, quote, then order.
        const QString clientId = postedId(u"/clients"_s,
            Json { { "name", client }, { "email", email }, { "phone", "(555) 301-4410" } });
        const QString project = postedId(u"/projects"_s,
            Json { { "title", "Kitchen" }, { "client_id", clientId.toStdString() } });
        // The lines come to 3 x 412.50 = 1237.50 and 12 x 8.75 = 105.00, together 1342.50.
        const QString quote = postedId(u"/quotes"_s,
            Json { { "project_id", project.toStdString() }, { "status", "sent" },
                { "currency", "USD" },
                { "line_items",
                    Json::array({ { { "name", "Shaker Base Cabinet 36in" }, { "qty", 3 },
                                      { "unit_price", 412.5 } },
                        { { "name", "Soft-Close Hinge (pair)" }, { "qty", 12 },
                            { "unit_price", 8.75 } } }) } });
        // Awaited so that the quote is accepted before an order is made from it.
        awaitTask(
            container.read(apiClientProvider)->post(u"/quotes/"_s + quote + u"/mark-accepted"_s));
        return postedId(u"/orders/from-quote/"_s + quote,
            Json { { "payment_terms", "net_30" }, { "deposit_required", false } });
    }

    // Reads straight from the server, past the pages and their cached state, and returns what lies
    // under "data". The reply must have that key, as reading a const JSON object with [] does not
    // add a missing one.
    Json stored(const QString &path)
    {
        const Json reply = awaitTask(container.read(apiClientProvider)->get(path)).data;
        return reply["data"];
    }

    // Null until the page has built its list, which lets callers poll with it.
    [[nodiscard]] QListView *listNamed(const char *name) const
    {
        return window->findChild<QListView *>(QString::fromLatin1(name));
    }

    [[nodiscard]] static ui::Dialog *details()
    {
        // Null when no modal window is open or when the open one is not a ui::Dialog.
        return qobject_cast<ui::Dialog *>(QApplication::activeModalWidget());
    }
};

TEST_F(
    QuickBooksPagesStandInTest, ExportingTwoOfThreeQueuedOrdersMakesTwoInvoicesAndLeavesOneQueued)
{
    const QString first = orderFor("Maple Street Kitchens", "office@maplestreet.example.com");
    const QString second = orderFor("Birch & Co", "hello@birch.example.com");
    const QString third = orderFor("Cedar Homes", "build@cedarhomes.example.com");
    open(locationOf(routeids::quickbooksExportQueue), QLocale(QLocale::English), { 1280, 720 });
    ASSERT_TRUE(waitUntil([this] {
        const QListView *tiles = listNamed("exportQueueTiles");
        return tiles && tiles->model()->rowCount() == 3;
    }));
    QListView *tiles = listNamed("exportQueueTiles");
    QStringList clicked;
    for (int row = 0; row < 3; ++row) {
        // The order of the rows is not assumed: each row's order id is read from its user role,
        // and only the first and third orders are clicked.
        const QString id = tiles->model()->index(row, 0).data(Qt::UserRole).toString();
        if (id == first || id == third) {
            clickRow(tiles, row);
            clicked << id;
        }
    }
    // Shows that both wanted orders were found among the rows before anything is exported.
    ASSERT_EQ(clicked.size(), 2);
    auto *exportButton = find<ui::Button>("exportQueueExport");
    ASSERT_TRUE(waitUntil([exportButton] { return exportButton->isVisible(); }));
    QTest::mouseClick(exportButton, Qt::LeftButton);
    ASSERT_TRUE(waitForNoticeContaining(u"2 orders exported successfully!"_s))
        << notice().toStdString();
    ASSERT_TRUE(waitUntil([this] {
        // The list is looked up again on each poll, because the page may have rebuilt it after the
        // export.
        const QListView *shown = listNamed("exportQueueTiles");
        return shown && shown->model()->rowCount() == 1;
    }));
    EXPECT_EQ(
        listNamed("exportQueueTiles")->model()->index(0, 0).data(Qt::UserRole).toString(), second);

    // The pretend company holds an invoice of each exported order; the third is still queued.
    QStringList invoices;
    for (const QString &id : { first, third }) {
        const Json order = stored(u"/orders/"_s + id);
        EXPECT_EQ(order["quickbooks_status"], "exported") << order.dump();
        // dump() gives a text for a number or a string alike. Keeping its quotes does no harm
        // here, as the two ids are only compared with each other.
        invoices << QString::fromStdString(order["quickbooks_id"].dump());
    }
    // Two different ids mean one invoice for each order, not one shared by both.
    EXPECT_NE(invoices.first(), invoices.last());
    const Json queue = stored(u"/quickbooks/export-queue"_s);
    ASSERT_EQ(queue.size(), 1u);
    // Here the quotes are removed, since the id is compared with a plain one: "7" with quotes and
    // the number 7 both end as 7.
    EXPECT_EQ(QString::fromStdString(queue[0]["order_id"].dump()).remove(u'"'), second);
}

TEST_F(
    QuickBooksPagesStandInTest, AFailedExportShowsItsMessageAndItsRetrySucceedsOnceTheFaultIsGone)
{
    const QString order = orderFor("Maple Street Kitchens", "office@maplestreet.example.com");
    const std::string number = stored(u"/orders/"_s + order)["number"].get<std::string>();
    // The fault names the order by its number, so it can only be set once the order exists, and it
    // must be set before the export.
    ASSERT_TRUE(backend->setAccountingFaults({ u"reject:"_s + QString::fromStdString(number) }));
    // The export is posted directly because only its trace in the sync history matters here.
    awaitTask(container.read(apiClientProvider)
                  ->post(u"/quickbooks/bulk-export"_s,
                      Json { { "order_ids", Json::array({ order.toStdString() }) } }));

    open(locationOf(routeids::quickbooksSyncHistory), QLocale(QLocale::English), { 1280, 720 });
    auto *tabs = find<ui::TabBar>("syncHistoryTabs");
    // Index 2 is the tab of failed entries; the rejected order should be its only row.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->itemRect(2).center());
    ASSERT_TRUE(waitUntil([this] {
        const QListView *list = listNamed("syncHistoryList");
        return list && list->model()->rowCount() == 1;
    }));
    const auto *model
        = qobject_cast<const SyncLogRowsModel *>(listNamed("syncHistoryList")->model());
    ASSERT_NE(model, nullptr);
    // An entry without a message becomes an empty text, so the next check catches both a missing
    // and an empty message. The same text is then expected in the details dialog.
    const QString message = model->entries().first().errorMessage.value_or(QString());
    EXPECT_FALSE(message.isEmpty());

    clickRow(listNamed("syncHistoryList"), 0);
    ASSERT_TRUE(waitUntil([] { return details() != nullptr; }));
    EXPECT_EQ(details()->findChild<QLabel *>(u"syncLogDetailsError"_s)->text(), message);
    // An empty list clears the faults. This has to come before the retry, or the order would be
    // rejected again.
    ASSERT_TRUE(backend->setAccountingFaults({}));
    QTest::mouseClick(
        details()->findChild<QAbstractButton *>(u"syncLogDetailsRetry"_s), Qt::LeftButton);
    ASSERT_TRUE(waitForNoticeContaining(u"Retry started successfully!"_s))
        << notice().toStdString();
    // The retried entry is a success now, so the failed tab has nothing left.
    ASSERT_TRUE(waitUntil([this] { return window->findChild<QWidget *>(u"syncHistoryEmpty"_s); }));
    // Confirms on the server that the retry exported the order, beyond what the page says.
    EXPECT_EQ(stored(u"/orders/"_s + order)["quickbooks_status"], "exported");
}

TEST_F(QuickBooksPagesStandInTest, WithQuickBooksUnreachableEachPageShowsTheFailure)
{
    // With an order in the queue, a missing tile list below cannot be put down to an empty queue.
    orderFor("Maple Street Kitchens", "office@maplestreet.example.com");
    ASSERT_TRUE(backend->setAccountingFaults({ u"unreachable"_s }));
    for (const auto &[route, failureName, content] :
        { std::tuple { routeids::quickbooksExportQueue, "exportQueueError", "exportQueueTiles" },
            std::tuple {
                routeids::quickbooksSyncHistory, "syncHistoryError", "syncHistoryList" } }) {
        // Lambdas could not capture structured bindings before C++20, so the name is copied into a
        // plain variable for the wait.
        const char *failure = failureName;
        open(locationOf(route), QLocale(QLocale::English), { 1280, 720 });
        ASSERT_TRUE(waitUntil([this, failure] {
            return window->findChild<QWidget *>(QString::fromLatin1(failure));
        })) << failure;
        // The failure must stand alone: neither the list nor the not-connected view may appear,
        // since the company is still connected.
        EXPECT_EQ(listNamed(content), nullptr) << content;
        EXPECT_EQ(window->findChild<QWidget *>(u"quickBooksNotConnectedView"_s), nullptr);
    }
}

// A run brings what the company's QuickBooks holds alone: its customers become clients and its
// payment a payment of the company. The clients page and the payments page open beside the run
// show them through the run's change notice, with nobody reading them again by hand.
TEST_F(QuickBooksPagesStandInTest, ARunsCustomersAndPaymentsShowOnTheListsOpenBesideIt)
{
    open(locationOf(routeids::clients), QLocale(QLocale::English), { 1280, 720 });
    // The payments screen is a window of its own on the same container as the clients page, so
    // both follow the same providers.
    PaymentsListScreen payments(container, std::nullopt);
    payments.resize(1280, 720);
    payments.show();
    // Both first reads must be over before the run starts; otherwise a late first load could bring
    // the new rows and pass for the update.
    ASSERT_TRUE(waitUntil([this] {
        return window->findChild<ClientsListScreen *>()
            && container.read(paginatedClientsProvider).hasValue()
            && container.read(paymentsProvider(QString())).hasValue();
    }));
    // Names come from the clients screen itself, not from the provider, so the check covers what
    // the page shows.
    const auto clientNames = [this] {
        QStringList names;
        if (auto *clients = window->findChild<ClientsListScreen *>())
            for (const Client &client : clients->shownClients())
                names.append(client.name);
        return names;
    };
    const auto amounts = [&payments] {
        QStringList shown;
        for (const QLabel *amount : payments.findChildren<QLabel *>(u"paymentRowAmount"_s))
            shown.append(amount->text());
        return shown;
    };
    // The starting point: neither the client nor any payment is there yet, so their later arrival
    // must come from the run.
    ASSERT_FALSE(clientNames().contains(u"Harbor View Condos"_s));
    ASSERT_TRUE(amounts().isEmpty());

    const Json run = awaitTask(container.notifier(quickBooksActionsProvider)->syncAll());
    // If the run created no payment, the wait for the amount could not succeed, so the test stops
    // here and prints the run's result.
    ASSERT_GT(run["payments"]["created"], 0) << run.dump();
    EXPECT_TRUE(waitUntil([&] {
        return clientNames().contains(u"Harbor View Condos"_s)
            && clientNames().contains(u"Maple Street Bakery"_s);
    })) << clientNames().join(u", "_s).toStdString();
    // The amount is matched as the row prints it, with currency sign and two decimals.
    EXPECT_TRUE(waitUntil([&] { return amounts().contains(u"$500.00"_s); }))
        << amounts().join(u", "_s).toStdString();
}

} // namespace quickbooksstandintest

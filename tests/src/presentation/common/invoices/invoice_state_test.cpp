/*
 * Runs the invoice providers and actions against a scripted HTTP server and checks both what was
 * requested and what the providers hold afterwards. The fixture gives a scratch container an
 * in-memory secure storage and an HTTP client pointed at that server. A test scripts the replies,
 * keeps the providers it cares about watched, calls an action, then looks at the provider values
 * or at the server's log of requests. Reads that follow an action arrive later, so those checks
 * wait for a condition instead of looking once.
 */
#include "presentation/common/invoices/invoice_actions_holder.h"
#include "presentation/common/invoices/invoices_filter_notifier.h"
#include "presentation/common/invoices/invoices_provider.h"
#include "presentation/common/payments/payment_plan_actions_holder.h"

#include "core/errors/app_exception.h"
#include "core/providers/http_client_provider.h"
#include "core/providers/shared_state_providers.h"
#include "core/storage/secure_storage_service.h"

#include "../../../core/providers/scratch_container.h"

#include "support/scripted_server.h"
#include "support/wait.h"

#include "secure_storage/memory_backend.h"
#include "secure_storage/secure_storage.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace invoicestatetest {

using Json = nlohmann::ordered_json;
using testsupport::awaitTask;
using testsupport::ScriptedReply;
using testsupport::waitUntil;

// Only the id differs from one invoice to the next; number, status and dates are the same, so the
// tests tell invoices apart by id alone.
Json invoiceJson(const char *id)
{
    return Json { { "id", id }, { "company_id", "co1" }, { "invoice_number", "INV-1" },
        { "status", "sent" }, { "issue_date", "2026-03-01T00:00:00Z" },
        { "due_date", "2026-03-31T00:00:00Z" }, { "currency", "USD" },
        { "created_at", "2026-03-01T00:00:00Z" }, { "updated_at", "2026-03-01T00:00:00Z" } };
}

ScriptedReply invoiceList(std::initializer_list<const char *> ids)
{
    // Starts as an explicit array: a default Json is null, and a list of no ids would then be sent
    // as null instead of [].
    Json list = Json::array();
    for (const char *id : ids)
        list.push_back(invoiceJson(id));
    return ScriptedReply::json(200, Json { { "success", true }, { "data", list } });
}

// The code becomes the HTTP status, and the body says the same with success set to false.
ScriptedReply refusal(int code)
{
    return ScriptedReply::json(code, Json { { "success", false }, { "message", "No" } });
}

class InvoiceState : public testing::Test, protected providertest::ScratchContainer {
protected:
    InvoiceState()
    {
        container.read(secureStorageServiceProvider)
            ->attach(std::make_shared<securestorage::SecureStorage>(
                std::make_shared<securestorage::MemoryBackend>()));
        // Done in the constructor, so what a test reads later already talks to the scripted
        // server. The address includes /api/v1, which is why the scripted paths spell it out in
        // full.
        container.overrideWithValue(httpClientProvider,
            makeSharedClient(
                server.url(u"/api/v1"_s).toString(), container.read(requestContextProvider)));
    }

    // Keeps a member watched and waits for its first value.
    state::Subscription keep(const InvoicesQuery &query)
    {
        // The listener does nothing; the subscription is what counts, and the caller must hold it
        // for as long as the member is to stay watched.
        auto kept = container.listen(invoicesProvider(query), [](const auto &, const auto &) {});
        // A failed read ends the loading too, so this also returns for a list that holds an error.
        waitUntil([&] { return !container.read(invoicesProvider(query)).isLoading(); });
        return kept;
    }

    // A member without a value gives no ids, just like an empty list, so a test that must tell the
    // two apart has to look at the member itself.
    QStringList idsOf(const InvoicesQuery &query)
    {
        QStringList ids;
        for (const Invoice &each : container.read(invoicesProvider(query)).valueOr({}))
            ids.append(each.id);
        return ids;
    }

    // The path must match in full and the query is left out: a request for /api/v1/invoices/stats
    // does not count as one for /api/v1/invoices, whatever the search or dates sent along.
    qsizetype requestsTo(const QByteArray &method, const QString &path) const
    {
        return std::count_if(server.requests().cbegin(), server.requests().cend(),
            [&](const auto &request) { return request.method == method && request.path == path; });
    }

    testsupport::ScriptedServer server;
};

// The list's search narrows the company's lists and the overdue one, never a client's or a
// project's.
TEST_F(InvoiceState, TheSearchReachesOnlyListsOfNoClientAndNoProject)
{
    server.script("GET", u"/api/v1/invoices"_s, invoiceList({ "1" }));
    // Set before a list is read, so each of the three is requested once, already with its final
    // search, and the count of 3 below holds.
    container.set(invoiceListSearchProvider, std::optional(u"oak"_s));
    const InvoicesQuery all;
    const InvoicesQuery overdue { u"overdue"_s, {}, {} };
    const InvoicesQuery ofClient { {}, u"c4"_s, {} };
    const auto keptAll = keep(all);
    const auto keptOverdue = keep(overdue);
    const auto keptClient = keep(ofClient);

    ASSERT_EQ(server.requests().size(), 3);
    for (const auto &request : server.requests()) {
        // The client's list is recognised by its own parameter, so the order in which the requests
        // arrive does not matter.
        const bool forClient = request.query.hasQueryItem(u"client_id"_s);
        // queryItemValue() gives an empty string for a missing item, which is what the client's
        // list is expected to show.
        EXPECT_EQ(request.query.queryItemValue(u"search"_s), forClient ? QString() : u"oak"_s);
    }
}

TEST_F(InvoiceState, AFailedReadIsTheListsFailureNotAnEmptyList)
{
    server.script("GET", u"/api/v1/invoices"_s, refusal(500));
    const auto kept = keep({});
    EXPECT_TRUE(container.read(invoicesProvider({})).hasError());
}

// A deletion hides the invoice at once; a refusal shows it again even when nothing holds the
// writes any more, an acceptance keeps it hidden though a later read still lists it.
TEST_F(InvoiceState, ADeletionHidesAtOnceAndARefusalShowsTheInvoiceAgain)
{
    server.script("GET", u"/api/v1/invoices"_s, invoiceList({ "1", "2" }));
    server.script("DELETE", u"/api/v1/invoices/1"_s, refusal(500));
    server.script("DELETE", u"/api/v1/invoices/2"_s, ScriptedReply::json(200, Json::object()));
    const auto kept = keep({});
    ASSERT_EQ(idsOf({}), (QStringList { u"1"_s, u"2"_s }));

    // The task is held and not awaited yet, so the state between asking and being answered can be
    // seen: "1" is pending although the server has not yet been heard.
    auto refused = container.notifier(invoiceActionsProvider)->deleteInvoice(u"1"_s);
    container.settle();
    EXPECT_EQ(container.read(pendingInvoiceDeletionsProvider), QSet<QString> { u"1"_s });
    // Awaiting lets the 500 come back; it reaches the caller as an exception, and the pending set
    // must be empty by then.
    EXPECT_THROW(awaitTask(std::move(refused)), AppException);
    EXPECT_TRUE(container.read(pendingInvoiceDeletionsProvider).isEmpty());
    // Both invoices must be shown again before the second deletion starts, or its result could not
    // be told from the first one's.
    ASSERT_TRUE(waitUntil([&] { return idsOf({}).size() == 2; }));

    awaitTask(container.notifier(invoiceActionsProvider)->deleteInvoice(u"2"_s));
    // The scripted list still names both invoices, so "2" stays away only if the accepted deletion
    // is remembered. Hiding happens at once, so the ids alone could match too early; asking for
    // the end of loading as well makes the check cover the later read.
    ASSERT_TRUE(waitUntil([&] {
        return !container.read(invoicesProvider({})).isLoading()
            && idsOf({}) == QStringList { u"1"_s };
    }));
}

// A refused send may have gone part of the way: the list, its figures and the invoice are read
// again, and the caller hears the refusal.
TEST_F(InvoiceState, ARefusedSendReadsTheListFiguresAndInvoiceAgain)
{
    server.script("GET", u"/api/v1/invoices"_s, invoiceList({ "9" }));
    server.script("GET", u"/api/v1/invoices/stats"_s,
        ScriptedReply::json(200, Json { { "data", Json::object() } }));
    server.script("GET", u"/api/v1/invoices/9"_s,
        ScriptedReply::json(200, Json { { "data", invoiceJson("9") } }));
    server.script("POST", u"/api/v1/invoices/9/send"_s, refusal(422));
    const auto keptList = keep({});
    const auto keptStats
        = container.listen(invoiceStatsProvider, [](const auto &, const auto &) {});
    const auto keptOne
        = container.listen(invoiceProvider(u"9"_s), [](const auto &, const auto &) {});
    // The list, the figures and the invoice have each been read once at this point, which gives
    // the counts below a known start.
    ASSERT_TRUE(server.waitForRequests(3));

    EXPECT_THROW(awaitTask(container.notifier(invoiceActionsProvider)
                               ->sendInvoice(u"9"_s, { {}, {}, u"a@b.co"_s }, Json::object())),
        AppException);
    // Two of each: the first read from the subscriptions above and the one that follows the
    // refused send.
    EXPECT_TRUE(waitUntil([&] {
        return requestsTo("GET", u"/api/v1/invoices"_s) == 2
            && requestsTo("GET", u"/api/v1/invoices/stats"_s) == 2
            && requestsTo("GET", u"/api/v1/invoices/9"_s) == 2;
    }));
}

// The figures hang on the dates and the salesperson only.
TEST_F(InvoiceState, TheStatisticsFollowTheDatesAndSalespersonOnly)
{
    server.script("GET", u"/api/v1/invoices/stats"_s,
        ScriptedReply::json(200, Json { { "data", Json::object() } }));
    const auto kept = container.listen(invoiceStatsProvider, [](const auto &, const auto &) {});
    ASSERT_TRUE(server.waitForRequests(1));
    const auto filter = container.notifier(invoicesFilterProvider);

    filter->setSearch(u"oak"_s);
    filter->setAmountRange(10, 20);
    filter->setSortBy(InvoicesSortBy::amount);
    // Gives the three changes the chance to reach the statistics before the count is taken; it
    // must still be the one first read.
    container.settle();
    EXPECT_EQ(server.requests().size(), 1);

    // The bound carries a time of 09:00, but only the day goes into the request: date_from is
    // "2026-03-01".
    filter->setDateRange(QDateTime(QDate(2026, 3, 1), QTime(9, 0)), std::nullopt);
    ASSERT_TRUE(server.waitForRequests(2));
    EXPECT_EQ(server.requests().last().query.queryItemValue(u"date_from"_s), u"2026-03-01"_s);
    filter->setSalesperson(u"Ana"_s);
    // The number is the total since the start, so 3 means that the salesperson brought exactly one
    // read after the one for the date.
    ASSERT_TRUE(server.waitForRequests(3));
    EXPECT_EQ(server.requests().last().query.queryItemValue(u"salesperson"_s), u"Ana"_s);
}

// A refused instalment change still reads the invoice again before the refusal is told.
TEST_F(InvoiceState, ARefusedInstalmentChangeReadsTheInvoiceAgain)
{
    server.script("GET", u"/api/v1/invoices/9"_s,
        ScriptedReply::json(200, Json { { "data", invoiceJson("9") } }));
    server.script("PUT", u"/api/v1/installments/5"_s, refusal(422));
    const auto keptOne
        = container.listen(invoiceProvider(u"9"_s), [](const auto &, const auto &) {});
    ASSERT_TRUE(server.waitForRequests(1));

    // The "5" is the instalment in the PUT path, while the "9" at the end names the invoice that
    // has to be read again.
    EXPECT_THROW(awaitTask(container.notifier(paymentPlanActionsProvider)
                               ->updateInstallment(u"5"_s, 10.0, std::nullopt, u"9"_s)),
        AppException);
    EXPECT_TRUE(waitUntil([&] { return requestsTo("GET", u"/api/v1/invoices/9"_s) == 2; }));
}

// Asking to link with no payment id is turned down before any request is made, so nothing needs to
// be scripted on the server.
TEST_F(InvoiceState, LinkingAnInstalmentWithoutAPaymentSendsNothing)
{
    EXPECT_THROW(awaitTask(container.notifier(paymentPlanActionsProvider)
                               ->setInstallmentPaymentLink(u"5"_s, true, std::nullopt)),
        AppException);
    EXPECT_TRUE(server.requests().isEmpty());
}

} // namespace invoicestatetest

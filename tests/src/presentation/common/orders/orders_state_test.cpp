/*
 * Runs the order list, the order actions and the creation of an order from a quote against a
 * scripted HTTP server. The fixture puts an in-memory secure storage and a client pointed at that
 * server into the container before a test body starts. A test then scripts its replies, starts the
 * work and waits for the provider or the task to finish, so the replies have to be in place before
 * the first read or call. List tests look at the published rows and at the requests received,
 * action tests at the returned result or the exception.
 */
#include "presentation/common/company/company_timezone_provider.h"
#include "presentation/common/orders/order_actions_holder.h"
#include "presentation/common/orders/orders_filter_notifier.h"
#include "presentation/common/orders/orders_provider.h"
#include "presentation/common/quotes/create_order_from_quote.h"

#include "core/errors/app_exception.h"
#include "core/providers/http_client_provider.h"
#include "core/providers/shared_state_providers.h"
#include "core/storage/secure_storage_service.h"
#include "core/utils/time/app_clock.h"
#include "data/models/quotes/quote_requests.h"

#include "../../../core/providers/scratch_container.h"

#include "support/scripted_server.h"
#include "support/wait.h"

#include "secure_storage/memory_backend.h"
#include "secure_storage/secure_storage.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ordersstatetest {

using Json = nlohmann::ordered_json;
using testsupport::awaitTask;
using testsupport::ScriptedReply;
using testsupport::waitUntil;

// Every order made here is active, unpaid and without dates; a test that needs more adds the keys
// to the returned object.
Json orderJson(const char *id, double total)
{
    return Json { { "id", id }, { "company_id", "co1" }, { "project_id", "p1" }, { "total", total },
        { "status", "active" }, { "payment_status", "unpaid" } };
}

// The meta block tells the reader of the list whether more pages follow: page 1 with a lastPage of
// 2 makes it ask once more.
ScriptedReply orderPage(
    std::initializer_list<std::pair<const char *, double>> orders, int page, int lastPage)
{
    // Made an array at once, since a default Json is null and a page without orders would
    // otherwise be sent as null instead of an empty list.
    Json list = Json::array();
    for (const auto &[id, total] : orders)
        list.push_back(orderJson(id, total));
    return ScriptedReply::json(200,
        Json { { "data", list },
            { "meta", { { "current_page", page }, { "last_page", lastPage } } } });
}

// The container lives in a base class and the server is a member, so the server is destroyed first
// and the container outlives it.
class OrdersState : public testing::Test, protected providertest::ScratchContainer {
protected:
    /// Without a clock, the system's.
    explicit OrdersState(std::shared_ptr<const AppClock> clock = nullptr)
    {
        // A null clock leaves the provider as it is. The overrides are made in the constructor,
        // ahead of any read of the order list by a test.
        if (clock)
            container.overrideWithValue(appClockProvider, std::move(clock));
        container.read(secureStorageServiceProvider)
            ->attach(std::make_shared<securestorage::SecureStorage>(
                std::make_shared<securestorage::MemoryBackend>()));
        // The server is a member, so it is already constructed when this body runs and its address
        // can go into the client.
        container.overrideWithValue(httpClientProvider,
            makeSharedClient(
                server.url(u"/api/v1"_s).toString(), container.read(requestContextProvider)));
    }

    // Gives an empty list while the orders are loading and also when the read failed. Waiting for
    // a number of rows works with it, but telling a failure from an empty list needs the
    // provider's own value.
    QStringList listedIds() { return container.read(ordersListProvider).valueOr({}).ids(); }

    testsupport::ScriptedServer server;
};

// The list holds every page, and a change of sort or of a criterion applied here works on the
// orders already read; a criterion the backend applies asks again.
TEST_F(OrdersState, TheListReadsEveryPageAndSortsWithoutAskingAgain)
{
    server.script("GET", u"/api/v1/orders"_s, orderPage({ { "1", 10 }, { "2", 30 } }, 1, 2));
    server.script("GET", u"/api/v1/orders"_s, orderPage({ { "3", 20 } }, 2, 2));
    // The subscription is held in a local so that it lasts until the test ends, across the changes
    // of the filter.
    const auto kept = container.listen(ordersListProvider, [](const auto &, const auto &) {});
    // Three rows can only come from both pages, as the first holds two.
    ASSERT_TRUE(waitUntil([&] { return listedIds().size() == 3; }));

    const auto filter = container.notifier(ordersFilterProvider);
    filter->setSortBy(OrdersSortBy::amount);
    // The minimum of 15 drops order 1 at 10. The others come as 30, then 20, since the sort runs
    // descending unless told otherwise.
    filter->setAmountRange(15, std::nullopt);
    ASSERT_TRUE(waitUntil([&] { return listedIds() == QStringList { u"2"_s, u"3"_s }; }));
    // Still the two page reads: neither the sort nor the amount range went to the server.
    EXPECT_EQ(server.requests().size(), 2);

    // No reply is scripted for this third request, because only the question it asks is examined.
    filter->setOrderStatus(OrderStatus::OnHold);
    ASSERT_TRUE(server.waitForRequests(3));
    EXPECT_EQ(server.requests().last().query.queryItemValue(u"status"_s), u"on_hold"_s);
}

// At 18:30 on 14 December in Chicago, the machine's UTC clock on the 15th.
class OrdersInChicago : public OrdersState {
protected:
    OrdersInChicago()
        : OrdersState(std::make_shared<ManualClock>(
            QDateTime(QDate(2026, 12, 15), QTime(0, 30), QTimeZone::utc())))
    {
        // Set in the constructor body, after the base has put in the clock and before the test
        // first reads the list, so the list never works with another zone.
        container.overrideWithValue(companyTimezoneProvider, u"America/Chicago"_s);
    }
};

// An order due on the 10th is overdue and one due on the 20th is not, by the application's
// clock, whatever the machine's says.
TEST_F(OrdersInChicago, OverdueOrdersAreCountedFromTheUsersClock)
{
    Json late = orderJson("1", 1187.45);
    late["payment_due_date"] = "2026-12-10T00:00:00Z";
    Json coming = orderJson("2", 642.30);
    coming["payment_due_date"] = "2026-12-20T00:00:00Z";
    server.script("GET", u"/api/v1/orders"_s,
        ScriptedReply::json(200,
            Json { { "data", Json::array({ late, coming }) },
                { "meta", { { "current_page", 1 }, { "last_page", 1 } } } }));
    const auto kept = container.listen(ordersListProvider, [](const auto &, const auto &) {});
    // Both orders have to be listed before the criterion is set. Otherwise the single row awaited
    // below could not be put down to the filter.
    ASSERT_TRUE(waitUntil([&] { return listedIds().size() == 2; }));

    container.notifier(ordersFilterProvider)->setOverdueOnly(true);
    ASSERT_TRUE(waitUntil([&] { return listedIds() == QStringList { u"1"_s }; }))
        << listedIds().join(u' ').toStdString();
}

TEST_F(OrdersState, AFailedReadIsTheListsFailureNotAnEmptyList)
{
    server.script(
        "GET", u"/api/v1/orders"_s, ScriptedReply::json(500, Json { { "message", "down" } }));
    const auto kept = container.listen(ordersListProvider, [](const auto &, const auto &) {});
    // The value is read once loading has ended, since a provider still loading has no error to
    // show yet.
    ASSERT_TRUE(waitUntil([&] { return !container.read(ordersListProvider).isLoading(); }));
    EXPECT_TRUE(container.read(ordersListProvider).hasError());
}

TEST_F(OrdersState, ARefusedWriteReachesTheCaller)
{
    server.script("DELETE", u"/api/v1/orders/o1"_s,
        ScriptedReply::json(403, Json { { "message", "Not allowed" } }));
    server.script("POST", u"/api/v1/orders/o1/record-payment"_s,
        ScriptedReply::json(422, Json { { "message", "Unknown method" } }));
    const auto actions = container.notifier(orderActionsProvider);
    // awaitTask rethrows what the task ended with, so a 403 and the 422 of the payment below both
    // arrive as an AppException.
    EXPECT_THROW(awaitTask(actions->deleteOrder(u"o1"_s)), AppException);
    EXPECT_THROW(
        awaitTask(actions->recordPayment(u"o1"_s, u"m9"_s, std::nullopt, 10)), AppException);
}

// An order invoiced already answers with that invoice, which the caller opens like a new one;
// any other refusal reaches the caller.
TEST_F(OrdersState, InvoicingAnInvoicedOrderAnswersWithItsInvoice)
{
    const Json invoice { { "id", "i9" }, { "company_id", "co1" }, { "invoice_number", "INV-9" },
        { "status", "sent" }, { "issue_date", "2026-03-01T00:00:00Z" },
        { "due_date", "2026-03-31T00:00:00Z" }, { "currency", "USD" },
        { "created_at", "2026-03-01T00:00:00Z" }, { "updated_at", "2026-03-01T00:00:00Z" } };
    // The status is a refusal, but the body carries the invoice, and that is what turns the answer
    // into a result with alreadyExisted set. The 403 for o2 has no invoice and therefore throws.
    server.script("POST", u"/api/v1/invoices/from-order/o1"_s,
        ScriptedReply::json(422,
            Json { { "success", false }, { "error", "Invoice already exists" },
                { "invoice", invoice } }));
    server.script("POST", u"/api/v1/invoices/from-order/o2"_s,
        ScriptedReply::json(403, Json { { "message", "Not allowed" } }));
    const auto actions = container.notifier(orderActionsProvider);
    const OrderInvoice existing = awaitTask(actions->generateInvoice(u"o1"_s));
    EXPECT_TRUE(existing.alreadyExisted);
    EXPECT_EQ(existing.invoice.id, u"i9"_s);
    EXPECT_THROW(awaitTask(actions->generateInvoice(u"o2"_s)), AppException);
}

// How each answer of the backend comes back to the quote page: the order, or the refusal told
// apart with what the page needs to ask for.
struct CreateCase {
    const char *name;
    ScriptedReply reply;
    bool made;
    // Left empty when the wording is not pinned down. The test then only asks that a message
    // exists exactly when no order was made.
    std::optional<QString> message;
    bool poRequired;
    bool depositFailure;
    bool creditFailure;
    std::optional<QString> existingOrderId;
};

class CreateOrderResults : public OrdersState, public testing::WithParamInterface<CreateCase> { };

TEST_P(CreateOrderResults, TellTheFailuresApart)
{
    const CreateCase &c = GetParam();
    server.script("POST", u"/api/v1/orders/from-quote/q1"_s, c.reply);
    // Refusals come back inside the result. An exception, even for the dropped connection, would
    // escape awaitTask and fail the test.
    const CreateOrderResult result
        = awaitTask(createOrderFromQuoteAction(container, u"q1"_s, { .paymentTerms = u"net30"_s }));
    EXPECT_EQ(result.order.has_value(), c.made);
    // For "made" no message may be present; for "poNumberMissing" there must be one, although the
    // reply itself carries no text.
    if (c.message)
        EXPECT_EQ(result.errorMessage, c.message);
    else
        EXPECT_EQ(result.errorMessage.has_value(), !c.made);
    EXPECT_EQ(result.poRequired, c.poRequired);
    EXPECT_EQ(result.depositFailure, c.depositFailure);
    // Only the presence of the credit details is compared, not their contents.
    EXPECT_EQ(result.creditLimitFailure.has_value(), c.creditFailure);
    EXPECT_EQ(result.existingOrderId, c.existingOrderId);
}

// Apart from the first, each case has at most one of the special outcomes set. The last two have
// none: a server error and a lost connection must not be mistaken for a request for a purchase
// order, a deposit or an approval.
INSTANTIATE_TEST_SUITE_P(Answers, CreateOrderResults,
    testing::Values(
        CreateCase { "made", ScriptedReply::json(201, Json { { "data", orderJson("o1", 10) } }),
            true, std::nullopt, false, false, false, std::nullopt },
        CreateCase { "orderExists",
            ScriptedReply::json(422,
                { { "error_code", "ORDER_ALREADY_EXISTS" }, { "order_id", "o7" },
                    { "message", "An order already exists" } }),
            false, u"An order already exists"_s, false, false, false, u"o7"_s },
        CreateCase { "poNumberMissing", ScriptedReply::json(422, { { "po_required", true } }),
            false, std::nullopt, true, false, false, std::nullopt },
        CreateCase { "depositMissing",
            ScriptedReply::json(
                422, { { "deposit_required", true }, { "requires_deposit_override", true } }),
            false, std::nullopt, false, true, false, std::nullopt },
        CreateCase { "overTheCreditLimit",
            ScriptedReply::json(422, { { "requires_approval", true }, { "credit_limit", 100 } }),
            false, std::nullopt, false, false, true, std::nullopt },
        CreateCase { "anyOtherRefusal",
            ScriptedReply::json(500, { { "message", "Server on fire" } }), false, std::nullopt,
            false, false, false, std::nullopt },
        CreateCase { "connectionLost", ScriptedReply::drop(), false, std::nullopt, false, false,
            false, std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace ordersstatetest

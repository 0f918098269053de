/*
 * Makes orders from quotes and by hand, then pays, cancels and changes them through the backend's
 * routes, checking both the replies and what a later read returns. The usual path creates a quote,
 * accepts it, posts it to the from-quote route and records payments on the resulting order. Most
 * tests share one shop, so they look their results up by the ids of records they made themselves.
 * Tests that count all of a company's orders or alter its invoice settings build their own shop.
 * In the shared shop Bob's company must stay without orders, because the foreign-order cases
 * expect his list to total 0.
 */
#include "sales_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using salestest::idOf;
using salestest::Json;
using salestest::Reply;
using salestest::SalesShop;

namespace {

// One backend for the tables of this file; Ann's company blocks orders until the deposit.
SalesShop &orderShop()
{
    // The lambda runs once, on the first call, so the deposit setting is sent before any test
    // receives the shop.
    static SalesShop *shared = [] {
        SalesShop *created = &keptForTheRun(std::make_unique<SalesShop>());
        // The settings route is addressed by company id, which is read from Ann's own user record.
        const std::string company
            = created->backend.get(u"/auth/user"_s, created->ann).data()["user"]["company"]["id"];
        // The depositDue case and the test of a partly paid deposit rely on this setting for their
        // 422.
        created->backend.json("PUT",
            u"/companies/"_s + QString::fromStdString(company) + u"/settings/pricing"_s,
            Json { { "enforce_deposit_before_order", true } }, created->ann);
        return created;
    }();
    return *shared;
}

// The smallest body the from-quote tests send. Its deposit_required of false does not lift a
// deposit the quote asks for: the depositDue case sends this very body and is refused.
const Json kPlainOrder { { "payment_terms", "net_30" }, { "deposit_required", false } };

// Takes the base by value, so the shared constants stay as they are. A key present in both gets
// the later value, and nested objects are replaced, not merged. For example, kPlainOrder with a
// po_number gives a body of three members.
Json with(Json base, const Json &more)
{
    for (const auto &[key, value] : more.items())
        base[key] = value;
    return base;
}

// One attempt to turn a quote into an order: how the quote is prepared, what is posted and how the
// backend must answer. A status other than 201 means a refusal that must leave no order behind.
struct FromQuoteCase {
    const char *name;
    Json client; // the quote's client, none when null
    Json quote; // quote fields beyond the client and the project
    // Whether the quote is marked accepted before the order is asked for.
    bool accept;
    Json body;
    int status;
    const char *marker; // the member of the refusal the client tells it by
};

class OrdersFromQuotes : public testing::TestWithParam<FromQuoteCase> { };

TEST_P(OrdersFromQuotes, MakesTheOrderOrRefusesInTheShapeTheClientReads)
{
    const FromQuoteCase &c = GetParam();
    SalesShop &s = orderShop();
    // Works on a copy, since the case is const and the client's id is known only once the client
    // has been created.
    Json quoteFields = c.quote;
    if (!c.client.is_null())
        quoteFields["client_id"]
            = idOf(s.backend.json("POST", u"/clients"_s, c.client, s.ann)).toStdString();
    const QString quoteId = s.quote(quoteFields);
    if (c.accept) {
        ASSERT_EQ(s.quoteAction(quoteId, "mark-accepted").status, 200);
    }

    const Reply reply = s.backend.json("POST", u"/orders/from-quote/"_s + quoteId, c.body, s.ann);
    ASSERT_EQ(reply.status, c.status) << reply.bytes.toStdString();
    // Read before the outcomes part, because both need it: a refusal must leave no order for this
    // quote, a success exactly one.
    const Json orders = s.backend.get(u"/orders?quote_id="_s + quoteId, s.ann).data();
    if (c.status != 201) {
        EXPECT_EQ(reply.json["success"], false);
        // Cases without a telling member check only the status and the success flag.
        if (*c.marker) {
            EXPECT_EQ(reply.json[c.marker], true) << reply.bytes.toStdString();
        }
        EXPECT_TRUE(orders.empty());
        return;
    }
    const Json order = reply.data();
    // Guards the indexing on the next line and shows that one request made one order.
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(order["id"], orders[0]["id"]);
    EXPECT_EQ(order["quote_id"], quoteId.toStdString());
    EXPECT_EQ(order["status"], "active");
    EXPECT_EQ(order["total"], c.quote["total"]);
    EXPECT_EQ(order["payment_terms"], "net_30");
    EXPECT_EQ(order["payment_status"], "unpaid");
    // Nothing has been paid on these quotes, so the whole total is still due. That holds for
    // depositOverridden too: skipping the deposit leaves 1000 open and the order unpaid.
    EXPECT_EQ(order["balance_due"], c.quote["total"].get<double>());
    EXPECT_TRUE(order["number"].get<std::string>().starts_with("O-"));
}

const Json kTotal { { "total", 1000 } };
// A quarter of 1000 makes the deposit 250, the amount that ADepositPaidOnTheQuoteCountsOnTheOrder
// records.
const Json kDepositQuote { { "total", 1000 }, { "deposit_required", true },
    { "deposit_percentage", 25 } };

// Most refusals are paired with the change that lets the order through. A draft is refused while a
// sent quote passes without being accepted first. A purchase order number of blanks counts as
// missing. A total of 1000 exceeds a credit limit of 800 but fits 1500, which is given as text to
// show that such a limit is read as a number. The case names become part of the test names, so
// each must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Backend, OrdersFromQuotes,
    testing::Values(FromQuoteCase { "acceptedQuote", nullptr, kTotal, true, kPlainOrder, 201, "" },
        FromQuoteCase { "draftQuote", nullptr, kTotal, false, kPlainOrder, 422, "" },
        FromQuoteCase { "sentQuote", nullptr, with(kTotal, Json { { "status", "sent" } }), false,
            kPlainOrder, 201, "" },
        FromQuoteCase { "purchaseOrderMissing", Json { { "name", "Ash" }, { "po_required", true } },
            kTotal, true, kPlainOrder, 422, "po_required" },
        FromQuoteCase { "purchaseOrderBlank", Json { { "name", "Ash" }, { "po_required", true } },
            kTotal, true, with(kPlainOrder, Json { { "po_number", "  " } }), 422, "po_required" },
        FromQuoteCase { "purchaseOrderGiven", Json { { "name", "Ash" }, { "po_required", true } },
            kTotal, true, with(kPlainOrder, Json { { "po_number", "PO-7" } }), 201, "" },
        FromQuoteCase { "depositDue", nullptr, kDepositQuote, true, kPlainOrder, 422,
            "requires_deposit_override" },
        FromQuoteCase { "depositOverridden", nullptr, kDepositQuote, true,
            with(kPlainOrder, Json { { "skip_deposit_requirement", true } }), 201, "" },
        FromQuoteCase { "creditLimitExceeded", Json { { "name", "Elm" }, { "credit_limit", 800 } },
            kTotal, true, kPlainOrder, 422, "requires_approval" },
        FromQuoteCase { "creditLimitOverridden",
            Json { { "name", "Elm" }, { "credit_limit", 800 } }, kTotal, true,
            with(kPlainOrder, Json { { "credit_limit_override", true } }), 201, "" },
        FromQuoteCase { "withinCreditLimit",
            Json { { "name", "Elm" }, { "credit_limit", "1500.00" } }, kTotal, true, kPlainOrder,
            201, "" },
        FromQuoteCase { "negativeDeposit", nullptr, kTotal, true,
            with(kPlainOrder, Json { { "deposit_amount", -1 } }), 422, "" }),
    [](const auto &info) { return std::string(info.param.name); });

// Follows one client with a limit of 1500 through two quotes. The steps build on each other: the
// first order uses up credit, the second is refused for lack of it, and a payment then makes room.
TEST(OrderFromQuoteRefusal, ASecondOrderNamesTheFirstAndCreditCountsOpenBalances)
{
    SalesShop &s = orderShop();
    const QString client = idOf(s.backend.json(
        "POST", u"/clients"_s, Json { { "name", "Fir" }, { "credit_limit", 1500 } }, s.ann));
    const QString firstQuote
        = s.quote(Json { { "client_id", client.toStdString() }, { "total", 1000 } });
    s.quoteAction(firstQuote, "mark-accepted");
    const Reply first
        = s.backend.json("POST", u"/orders/from-quote/"_s + firstQuote, kPlainOrder, s.ann);
    ASSERT_EQ(first.status, 201);

    // Repeats the same request. The refusal carries the id of the existing order, so a caller can
    // go to it instead of making another.
    const Reply again
        = s.backend.json("POST", u"/orders/from-quote/"_s + firstQuote, kPlainOrder, s.ann);
    EXPECT_EQ(again.status, 422);
    EXPECT_EQ(again.json["error_code"], "ORDER_ALREADY_EXISTS");
    EXPECT_EQ(again.json["order_id"], first.data()["id"]);

    const QString secondQuote
        = s.quote(Json { { "client_id", client.toStdString() }, { "total", 700 } });
    s.quoteAction(secondQuote, "mark-accepted");
    // The open 1000 of the first order leaves 1500 - 1000 = 500 of credit, less than the 700 asked
    // for. The refusal reports all four figures.
    const Reply refused
        = s.backend.json("POST", u"/orders/from-quote/"_s + secondQuote, kPlainOrder, s.ann);
    ASSERT_EQ(refused.status, 422);
    EXPECT_EQ(refused.json["credit_limit"], 1500.0);
    EXPECT_EQ(refused.json["pending_amount"], 1000.0);
    EXPECT_EQ(refused.json["available_credit"], 500.0);
    EXPECT_EQ(refused.json["order_total"], 700.0);

    // Paying the first order frees the credit it held.
    ASSERT_EQ(s.backend
                  .json("POST", u"/orders/"_s + idOf(first) + u"/record-payment"_s,
                      Json { { "amount", 400 }, { "method", "cash" } }, s.ann)
                  .status,
        200);
    // With 400 paid the first order has 600 open, so 1500 - 600 = 900 now covers the 700. The
    // earlier refusal did not use the quote up.
    EXPECT_EQ(
        s.backend.json("POST", u"/orders/from-quote/"_s + secondQuote, kPlainOrder, s.ann).status,
        201);

    // The client's revenue is what its orders bring in, on its page and in the list alike.
    EXPECT_EQ(s.backend.get(u"/clients/"_s + client, s.ann).data()["total_revenue"], 1700.0);
    // Asks for a long page, since other tests leave their clients in the shared shop.
    for (const Json &listed : s.backend.get(u"/clients?per_page=100"_s, s.ann).data()) {
        if (listed["id"] == client.toStdString())
            EXPECT_EQ(listed["total_revenue"], 1700.0);
    }
}

// The order of a sent quote accepts it; going past the credit limit is for those who approve.
TEST(OrderFromQuoteRefusal, ASentQuoteIsAcceptedAndTheCreditOverrideNeedsTheApprovalRight)
{
    SalesShop &s = orderShop();
    const QString sent = s.quote(Json { { "total", 500 }, { "status", "sent" } });
    ASSERT_EQ(
        s.backend.json("POST", u"/orders/from-quote/"_s + sent, kPlainOrder, s.ann).status, 201);
    // Nothing marked this quote accepted, so the status can only come from making the order.
    EXPECT_EQ(s.quoteRecord(sent)["status"], "accepted");

    const QString client = idOf(s.backend.json(
        "POST", u"/clients"_s, Json { { "name", "Oak" }, { "credit_limit", 100 } }, s.ann));
    // At 900 against a limit of 100, the order can pass only with the override.
    const QString quoteId
        = s.quote(Json { { "client_id", client.toStdString() }, { "total", 900 } });
    s.quoteAction(quoteId, "mark-accepted");
    const Json overriding = with(kPlainOrder, Json { { "credit_limit_override", true } });
    // Sam's attempt must come first, because a quote gives only one order. Ann then sends the
    // identical body and succeeds, so the 403 is due to who asks and not to what is sent.
    const Reply bySeller
        = s.backend.json("POST", u"/orders/from-quote/"_s + quoteId, overriding, s.sam);
    EXPECT_EQ(bySeller.status, 403) << bySeller.bytes.toStdString();
    EXPECT_TRUE(s.backend.get(u"/orders?quote_id="_s + quoteId, s.ann).data().empty());
    EXPECT_EQ(
        s.backend.json("POST", u"/orders/from-quote/"_s + quoteId, overriding, s.ann).status, 201);
}

// The deposit of 250 is paid in full on the quote, so the plain body passes without the skip flag.
// The order then starts with that payment: 1000 - 250 leaves 750 due, and the status is partial
// from the outset.
TEST(OrderFromQuoteRefusal, ADepositPaidOnTheQuoteCountsOnTheOrder)
{
    SalesShop &s = orderShop();
    const QString quoteId = s.quote(kDepositQuote);
    s.quoteAction(quoteId, "mark-accepted");
    ASSERT_EQ(s.quoteAction(quoteId, "record-deposit",
                   Json { { "payment_method", "credit_card" }, { "payment_date", "2026-05-01" },
                       { "export_quickbooks", false }, { "amount", 250 } })
                  .status,
        200);
    const Reply order
        = s.backend.json("POST", u"/orders/from-quote/"_s + quoteId, kPlainOrder, s.ann);
    ASSERT_EQ(order.status, 201) << order.bytes.toStdString();
    EXPECT_EQ(order.data()["amount_paid"], 250.0);
    EXPECT_EQ(order.data()["balance_due"], 750.0);
    EXPECT_EQ(order.data()["payment_status"], "partial");
    // The deposit must appear as a single payment that keeps its method. The count is asserted
    // first because the following lines index it.
    ASSERT_EQ(order.data()["payments"].size(), 1u);
    EXPECT_EQ(order.data()["payments"][0]["is_deposit"], true);
    EXPECT_EQ(order.data()["payments"][0]["method"], "credit_card");
}

// A deposit asked as a percentage alone is that share of all the quote charges: 30 % of the 1080
// with tax. Less than that leaves the order waiting for the deposit; the rest lets it through.
TEST(OrderFromQuoteRefusal, TheDepositOfTheTotalPaidLetsTheOrderThrough)
{
    SalesShop &s = orderShop();
    const QString quoteId = s.quote(Json { { "subtotal", 1000 }, { "tax", 80 }, { "total", 1080 },
        { "deposit_required", true }, { "deposit_percentage", 30 } });
    s.quoteAction(quoteId, "mark-accepted");
    EXPECT_EQ(s.quoteRecord(quoteId)["deposit_paid"], false);
    // Each call records one more payment on the same quote, and the amounts add up: 300 and then
    // 24 make 324.
    const auto deposit = [&](double amount) {
        return s.quoteAction(quoteId, "record-deposit",
            Json { { "payment_method", "cash" }, { "payment_date", "2026-05-01" },
                { "export_quickbooks", false }, { "amount", amount } });
    };
    // 300 would be the full deposit if the 30 % were taken of the subtotal of 1000. It must not be
    // enough, which shows that the tax is included.
    const Reply part = deposit(300);
    ASSERT_EQ(part.status, 200) << part.bytes.toStdString();
    EXPECT_EQ(part.data()["quote"]["deposit_paid"], false);
    const Reply waiting
        = s.backend.json("POST", u"/orders/from-quote/"_s + quoteId, kPlainOrder, s.ann);
    EXPECT_EQ(waiting.status, 422) << waiting.bytes.toStdString();
    // The refusal states the whole deposit, 1080 * 0.30 = 324, and not the 24 still missing.
    EXPECT_EQ(waiting.json["deposit_amount"], 324.0);

    // 324 - 300 = 24 completes the deposit, and the request refused above now goes through
    // unchanged.
    const Reply rest = deposit(24);
    ASSERT_EQ(rest.status, 200) << rest.bytes.toStdString();
    EXPECT_EQ(rest.data()["quote"]["deposit_paid"], true);
    const Reply order
        = s.backend.json("POST", u"/orders/from-quote/"_s + quoteId, kPlainOrder, s.ann);
    EXPECT_EQ(order.status, 201) << order.bytes.toStdString();
}

// The order's invoice is made with it, unless the company's invoice settings wait for the
// order's completion.
TEST(OrderFromQuoteInvoice, ComesWithTheOrderUnlessTheCompanyInvoicesOnCompletion)
{
    // Uses its own shop, because the invoice setting it switches applies to the whole company.
    SalesShop s;
    const std::string company
        = s.backend.get(u"/auth/user"_s, s.ann).data()["user"]["company"]["id"];
    // Each turn needs a new quote, as the order of the first turn has used up its own.
    for (const bool defer : { false, true }) {
        SCOPED_TRACE(defer ? "invoiced on completion" : "invoiced with the order");
        ASSERT_LT(
            s.backend
                .json("PUT",
                    u"/companies/"_s + QString::fromStdString(company) + u"/settings/invoice"_s,
                    Json { { "defer_invoice_until_completion", defer } }, s.ann)
                .status,
            300);
        const QString quoteId
            = s.quote(Json { { "subtotal", 1000 }, { "tax", 0 }, { "total", 1000 } });
        ASSERT_EQ(s.quoteAction(quoteId, "mark-accepted").status, 200);
        const Reply order
            = s.backend.json("POST", u"/orders/from-quote/"_s + quoteId, kPlainOrder, s.ann);
        ASSERT_EQ(order.status, 201) << order.bytes.toStdString();
        // Filtering by the order's id keeps the invoice of the first turn out of the second turn's
        // result.
        const Json invoices
            = s.backend
                  .get(u"/invoices?order_id="_s
                          + QString::fromStdString(order.data()["id"].get<std::string>()),
                      s.ann)
                  .data();
        // Deferring holds back only the invoice: the order itself was made with 201 above.
        if (defer) {
            EXPECT_TRUE(invoices.empty()) << invoices.dump();
            continue;
        }
        ASSERT_EQ(invoices.size(), 1u) << invoices.dump();
        EXPECT_EQ(invoices[0]["total"], 1000.0);
        EXPECT_EQ(invoices[0]["order_id"], order.data()["id"]);
    }
}

// Payments sent to a fresh order of 1000 and the state they must leave. The list needs at least
// one body, because the test judges the last reply.
struct PaymentCase {
    const char *name;
    std::vector<Json> payments; // bodies sent one after another
    int lastStatus;
    // The sum the order must show as paid after all the bodies, without the refused ones.
    double paid;
    const char *paymentStatus;
};

class OrderPayments : public testing::TestWithParam<PaymentCase> { };

TEST_P(OrderPayments, SetThePaidAmountBalanceAndPaymentStatus)
{
    const PaymentCase &c = GetParam();
    SalesShop &s = orderShop();
    const QString orderId = s.order(kTotal);
    const QString path = u"/orders/"_s + orderId + u"/record-payment"_s;
    // Only the last reply's status is checked. An earlier payment that failed would still show up
    // in the paid amount.
    Reply last;
    for (const Json &payment : c.payments)
        last = s.backend.json("POST", path, payment, s.ann);
    EXPECT_EQ(last.status, c.lastStatus) << last.bytes.toStdString();
    // Read anew, so the stored order is checked even when the last payment was refused.
    const Json order = s.backend.get(u"/orders/"_s + orderId, s.ann).data();
    EXPECT_EQ(order["amount_paid"], c.paid);
    // The 1000 is the total in kTotal, and the two must change together. A payment of 400 leaves
    // 600.
    EXPECT_EQ(order["balance_due"], 1000.0 - c.paid);
    EXPECT_EQ(order["payment_status"], c.paymentStatus);
    // An accepted payment answers with the full order, equal to what a read returns.
    if (c.lastStatus == 200) {
        EXPECT_EQ(last.data(), order);
    }
}

// Both values are Json and not number and text, so that the table can also send a word as the
// amount or null as the method.
Json pay(Json amount, Json method = "cash")
{
    return Json { { "amount", std::move(amount) }, { "method", std::move(method) },
        { "reference", "R1" } };
}

// In binary floating point 0.1 + 0.2 is not exactly 0.3, yet centsAddUp must end at exactly 1000
// and paid. In moreThanTheBalance, 400 + 600.01 is one cent too much: the second payment is
// refused whole, not cut down to the balance, so 400 stays paid.
INSTANTIATE_TEST_SUITE_P(Backend, OrderPayments,
    testing::Values(PaymentCase { "part", { pay(400) }, 200, 400, "partial" },
        PaymentCase { "inTwoParts", { pay(400), pay(600) }, 200, 1000, "paid" },
        PaymentCase { "centsAddUp", { pay(0.1), pay(0.2), pay(999.7) }, 200, 1000, "paid" },
        PaymentCase { "moreThanTheBalance", { pay(400), pay(600.01) }, 422, 400, "partial" },
        PaymentCase { "zero", { pay(0) }, 422, 0, "unpaid" },
        PaymentCase { "negative", { pay(-10) }, 422, 0, "unpaid" },
        PaymentCase { "notANumber", { pay("lots") }, 422, 0, "unpaid" },
        PaymentCase { "noMethod", { pay(10, nullptr) }, 422, 0, "unpaid" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(OrderLife, ACancelledOrderTakesNoPaymentAndLeavesTheStatistics)
{
    // The statistics cover the whole company, so the exact counts below need a shop with no other
    // orders.
    SalesShop s;
    const QString big = s.order(Json { { "total", 1000 } });
    const QString small = s.order(Json { { "total", 500 } });
    const QString gone = s.order(Json { { "total", 90 } });
    s.backend.json("POST", u"/orders/"_s + small + u"/record-payment"_s, pay(500), s.ann);
    s.backend.json("POST", u"/orders/"_s + big + u"/record-payment"_s, pay(100), s.ann);
    const Reply cancelled
        = s.backend.json("POST", u"/orders/"_s + gone + u"/cancel"_s, Json::object(), s.ann);
    ASSERT_EQ(cancelled.status, 200);
    EXPECT_EQ(cancelled.data()["status"], "cancelled");
    // 10 is well within the order's total of 90, so it is the cancellation that refuses the
    // payment.
    EXPECT_EQ(
        s.backend.json("POST", u"/orders/"_s + gone + u"/record-payment"_s, pay(10), s.ann).status,
        422);

    // Two orders remain, worth 1000 + 500 = 1500, which again counts totals and not the 600
    // received. The partly paid one is the single unpaid order, with 1000 - 100 = 900 open. The
    // cancelled 90 enters none of these figures. All orders were made just now, so this month's
    // figures equal the overall ones.
    const Json stats = s.backend.get(u"/orders/stats"_s, s.ann).data();
    EXPECT_EQ(stats["total_orders"], 2);
    EXPECT_EQ(stats["total_revenue"], 1500.0);
    EXPECT_EQ(stats["unpaid_count"], 1);
    EXPECT_EQ(stats["unpaid_amount"], 900.0);
    EXPECT_EQ(stats["this_month"]["orders"], 2);
    EXPECT_EQ(stats["this_month"]["revenue"], 1500.0);
    EXPECT_EQ(s.backend.get(u"/orders/stats"_s, s.bob).data()["total_orders"], 0);
}

TEST(OrderChanges, KeepWhatIsPaidFollowingThePaymentsAndTheTotalTheQuotes)
{
    SalesShop &s = orderShop();
    const QString orderId = s.order(kTotal);
    const QString path = u"/orders/"_s + orderId;
    s.backend.json("POST", path + u"/record-payment"_s, pay(400), s.ann);
    // What is paid follows the payments and the total is the quote's: a change of them is refused
    // with the rest of its request.
    const Reply refused = s.backend.json("PATCH", path,
        Json { { "notes", "Rush" }, { "amount_paid", 1000 }, { "payment_status", "paid" },
            { "total", 500 } },
        s.ann);
    ASSERT_EQ(refused.status, 422) << refused.bytes.toStdString();
    // The refusal must name every field that may not be set, not just the first one found.
    for (const char *field : { "amount_paid", "payment_status", "total" })
        EXPECT_TRUE(refused.json["errors"].contains(field)) << field;
    // The note is accepted when sent alone. The values checked after it also show that nothing of
    // the refused request was kept: 400 paid, 600 due and a total of 1000.
    const Reply changed = s.backend.json("PATCH", path, Json { { "notes", "Rush" } }, s.ann);
    ASSERT_EQ(changed.status, 200) << changed.bytes.toStdString();
    EXPECT_EQ(changed.data()["notes"], "Rush");
    EXPECT_EQ(changed.data()["amount_paid"], 400.0);
    EXPECT_EQ(changed.data()["balance_due"], 600.0);
    EXPECT_EQ(changed.data()["payment_status"], "partial");
    EXPECT_EQ(changed.data()["total"], 1000);
}

// One request that Bob sends for an order of Ann's company.
struct ForeignOrderCase {
    const char *name;
    const char *method;
    const char *path; // "{order}" and "{quote}" stand for Ann's records
    Json body;
};

class OrderOfAnotherCompany : public testing::TestWithParam<ForeignOrderCase> { };

TEST_P(OrderOfAnotherCompany, IsAbsentAndStaysUnchanged)
{
    const ForeignOrderCase &c = GetParam();
    SalesShop &s = orderShop();
    const QString orderId = s.order(kTotal);
    // The whole order is kept and compared afterwards, so a change to any field it shows is
    // noticed, not just to those the request names.
    const Json before = s.backend.get(u"/orders/"_s + orderId, s.ann).data();
    // An order from the fixture belongs to a quote, whose id the fromQuote case needs for its
    // path.
    const QString quoteId = QString::fromStdString(before["quote_id"].get<std::string>());
    const QString path
        = QString::fromUtf8(c.path).replace(u"{order}"_s, orderId).replace(u"{quote}"_s, quoteId);
    // Another company's order is answered with 404, as if it did not exist, and not with 403.
    const Reply reply = s.backend.json(c.method, path, c.body, s.bob);
    EXPECT_EQ(reply.status, 404) << reply.bytes.toStdString();
    EXPECT_EQ(s.backend.get(u"/orders/"_s + orderId, s.ann).data(), before);
    // Still one order for the quote: the fromQuote request added none to Ann's company, and the
    // next line shows that Bob's gained none either.
    EXPECT_EQ(s.backend.get(u"/orders?quote_id="_s + quoteId, s.ann).data().size(), 1u);
    EXPECT_EQ(s.backend.get(u"/orders"_s, s.bob).json["meta"]["total"], 0);
}

// The bodies are of the kinds Ann's own requests succeed with elsewhere in these tests, so the 404
// comes from the company and not from the content.
INSTANTIATE_TEST_SUITE_P(Backend, OrderOfAnotherCompany,
    testing::Values(ForeignOrderCase { "read", "GET", "/orders/{order}", Json::object() },
        ForeignOrderCase { "fromQuote", "POST", "/orders/from-quote/{quote}", kPlainOrder },
        ForeignOrderCase { "recordPayment", "POST", "/orders/{order}/record-payment", pay(10) },
        ForeignOrderCase { "cancel", "POST", "/orders/{order}/cancel", Json::object() },
        ForeignOrderCase { "change", "PATCH", "/orders/{order}", Json { { "notes", "mine" } } }),
    [](const auto &info) { return std::string(info.param.name); });

// An order made by hand is numbered, active and counted like any other: the payment one route
// takes another reads; one of a quote is of an accepted quote of its own project.
TEST(OrderByHand, IsNumberedAndCountedOrRefused)
{
    SalesShop &s = orderShop();
    const Reply plain = s.backend.json(
        "POST", u"/orders"_s, Json { { "name", "Pantry wall" }, { "total", 2310.45 } }, s.ann);
    ASSERT_EQ(plain.status, 201) << plain.bytes.toStdString();
    const Json made = plain.data();
    EXPECT_TRUE(QString::fromStdString(made["number"].get<std::string>()).startsWith(u"O-"_s));
    EXPECT_EQ(made["status"], "active");
    EXPECT_EQ(made["payment_status"], "unpaid");
    EXPECT_EQ(made["balance_due"], 2310.45);
    // Pays a hand-made order through the same route as the others: 2310.45 - 310.45 leaves 2000.
    const Reply paid = s.backend.json("POST", u"/orders/"_s + idOf(plain) + u"/record-payment"_s,
        Json { { "method", "cash" }, { "amount", 310.45 } }, s.ann);
    ASSERT_EQ(paid.status, 200) << paid.bytes.toStdString();
    EXPECT_EQ(paid.data()["balance_due"], 2000.0);
    EXPECT_EQ(paid.data()["payment_status"], "partial");

    // This route is stricter than from-quote, which takes a sent quote and accepts it on the way.
    // Here the quote must already be accepted, or the answer is 409.
    const QString sent = s.quote(Json { { "status", "sent" }, { "total", 1480.5 } });
    const Reply unaccepted
        = s.backend.json("POST", u"/orders"_s, Json { { "quote_id", sent.toStdString() } }, s.ann);
    EXPECT_EQ(unaccepted.status, 409) << unaccepted.bytes.toStdString();
    EXPECT_EQ(unaccepted.json["error_code"], "quote_not_accepted");
    ASSERT_EQ(s.quoteAction(sent, "mark-accepted").status, 200);
    // The quote is accepted by now, so the 422 is about the project, which is not the quote's own.
    const Reply elsewhere = s.backend.json("POST", u"/orders"_s,
        Json { { "quote_id", sent.toStdString() }, { "project_id", s.project().toStdString() } },
        s.ann);
    EXPECT_EQ(elsewhere.status, 422) << elsewhere.bytes.toStdString();
    // The two refusals left the quote free to be ordered. The body gives only its id, so the
    // balance of 1480.5 comes from the quote's total.
    const Reply ofTheQuote
        = s.backend.json("POST", u"/orders"_s, Json { { "quote_id", sent.toStdString() } }, s.ann);
    ASSERT_EQ(ofTheQuote.status, 201) << ofTheQuote.bytes.toStdString();
    EXPECT_EQ(ofTheQuote.data()["balance_due"], 1480.5);
    EXPECT_EQ(ofTheQuote.data()["currency"], "EUR");
}

} // namespace

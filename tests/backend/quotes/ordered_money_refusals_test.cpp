// What the money of a sold kitchen refuses once it is ordered, paid or delivered: each write is
// answered with the reason, and the records it aimed at read as they did before it.

#include "sales_fixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using salestest::idOf;
using salestest::Json;
using salestest::Reply;
using salestest::SalesShop;

namespace {

// One refused write: what it sends, and where the records it aimed at are read.
struct Attempt {
    QByteArray method;
    QString path;
    Json body;
    // Read before and after the write. It need not be the path written to: a deposit is posted to
    // the quote, but its effect would show on the order.
    QString witness;
};

// Ann's shop with a base cabinet B24 at 300.00 in her catalogue.
struct OrderedShop {
    // Kept for the whole run and shared by the cases, which is why the helpers below make a new
    // quote or order on each call.
    SalesShop &shop;
    std::string base;

    OrderedShop()
        : shop(keptForTheRun(std::make_unique<SalesShop>()))
    {
        const auto made = [this](const QString &path, const Json &body) {
            return idOf(shop.backend.json("POST", path, body, shop.ann)).toStdString();
        };
        // The manufacturer comes first, then the line, then the item, as each needs the id of the
        // one before.
        const std::string maker = made(u"/catalog/manufacturers"_s, Json { { "name", "Oak" } });
        const std::string line = made(
            u"/catalog/lines"_s, Json { { "name", "Shaker" }, { "manufacturer_id", maker } });
        base = made(u"/catalog/items"_s,
            Json { { "line_id", line }, { "sku", "B24" }, { "description", "Base 24" },
                { "list_price", 300 } });
    }

    // Two B24 and three walls at 189.99, taxed at 8.25 %, with a deposit typed as 300.
    static Json kitchen()
    {
        // The sums the cases lean on: 2 x 450 + 3 x 189.99 = 1469.97, and with 8.25 % tax 1591.24.
        // The deposit of 300 fits well within that.
        return Json { { "currency", "USD" }, { "deposit_required", true },
            { "deposit_amount", 300 },
            { "line_items",
                Json::array({ Json { { "name", "Base 24" }, { "qty", 2 }, { "unit_price", 450 },
                                  { "tax_rate", 8.25 } },
                    Json { { "name", "Wall 30" }, { "qty", 3 }, { "unit_price", 189.99 },
                        { "tax_rate", 8.25 } } }) } };
    }

    // The default kitchen is built anew at each call, so changing a copy in one case does not
    // reach another.
    QString acceptedQuote(const Json &fields = kitchen())
    {
        const QString id = shop.quote(fields);
        shop.quoteAction(id, "mark-accepted");
        return id;
    }

    // An order of the accepted kitchen, with its invoice; gives the quote and the order.
    std::pair<QString, QString> ordered()
    {
        const QString quote = acceptedQuote();
        return { quote, idOf(post(u"/orders/from-quote/"_s + quote, Json::object())) };
    }

    // An order of two B24 boxes priced from the catalogue.
    QString boxedOrder()
    {
        // Starts without lines; the catalogue pricing supplies them, and has to do so before the
        // quote is accepted and ordered. The one entry becomes box 0 of the order, whatever its
        // quantity.
        const QString quote = shop.quote(Json { { "currency", "USD" } });
        shop.backend.json("PUT", u"/quotes/"_s + quote + u"/catalog-pricing"_s,
            Json {
                { "items", Json::array({ Json { { "catalog_item_id", base }, { "qty", 2 } } }) } },
            shop.ann);
        shop.quoteAction(quote, "mark-accepted");
        return idOf(post(u"/orders/from-quote/"_s + quote, Json::object()));
    }

    // A change of the quote, read back from the quote.
    static Attempt changeOf(const QString &quote, Json changes)
    {
        // Written and read at the same path, since the quote itself is what must not change.
        return Attempt { "PUT", u"/quotes/"_s + quote, std::move(changes), u"/quotes/"_s + quote };
    }

    // The kitchen priced from the catalogue with one line of `qty` base boxes.
    Attempt pricedWithABoxOf(double qty)
    {
        // The quote is neither accepted nor ordered, so a refusal can only be about the quantity.
        // That is a double to let a case ask for 2.5 boxes.
        const QString quote = shop.quote(kitchen());
        return Attempt { "PUT", u"/quotes/"_s + quote + u"/catalog-pricing"_s,
            Json { { "items",
                Json::array({ Json { { "catalog_item_id", base }, { "qty", qty } } }) } },
            u"/quotes/"_s + quote };
    }

    Reply post(const QString &path, const Json &body)
    {
        return shop.backend.json("POST", path, body, shop.ann);
    }
};

// Built on first use and never deleted, so it is there for the cases as well as for the
// cancellation test further down.
OrderedShop &orderedShop()
{
    static OrderedShop *shared = new OrderedShop;
    return *shared;
}

// A state of the shop, the write that state must refuse, and the reason expected in the reply.
struct Refusal {
    const char *name;
    // A function and not a finished Attempt, because the ids exist only once the shop is running.
    // It brings the shop into the needed state and returns the last write unsent.
    std::function<Attempt(OrderedShop &)> prepare;
    int status;
    // A name such as "items.0.qty" is one flat key of `errors`, dots included, and not a path into
    // nested objects.
    const char *error; // the member of `errors` it names, or the error code
};

class OrderedMoneyRefusals : public testing::TestWithParam<Refusal> { };

// Sends the prepared write and expects three things: the status, a message with the named reason,
// and a record equal to the one read before.
TEST_P(OrderedMoneyRefusals, NameTheReasonAndChangeNothing)
{
    const Refusal &c = GetParam();
    OrderedShop &m = orderedShop();
    // Has to run before the first read, so that the payments and deliveries made in preparation
    // are already part of the record compared.
    const Attempt attempt = c.prepare(m);
    const Json before = m.shop.backend.get(attempt.witness, m.shop.ann).data();
    const Reply refused
        = m.shop.backend.json(attempt.method, attempt.path, attempt.body, m.shop.ann);
    EXPECT_EQ(refused.status, c.status) << refused.bytes.toStdString();
    EXPECT_FALSE(refused.json.value("message", std::string()).empty())
        << refused.bytes.toStdString();
    // The reason may come in either of two forms: conflicts carry an error code, while refused
    // fields are listed under `errors`. A reply without a code gives null, which matches no name.
    const bool named = refused.json.value("error_code", Json()) == c.error
        || (refused.json.contains("errors") && refused.json["errors"].contains(c.error));
    EXPECT_TRUE(named) << c.error << " in " << refused.bytes.toStdString();
    EXPECT_EQ(m.shop.backend.get(attempt.witness, m.shop.ann).data(), before);
}

INSTANTIATE_TEST_SUITE_P(Backend, OrderedMoneyRefusals,
    testing::Values(Refusal { "RepriceAnOrderedQuote",
                        [](OrderedShop &m) {
                            const QString quote = m.ordered().first;
                            Json cheaper = OrderedShop::kitchen()["line_items"];
                            // Only the price of the first line changes, from 450 to 4.87; the rest
                            // is sent as it was.
                            cheaper[0]["unit_price"] = 4.87;
                            return OrderedShop::changeOf(quote, Json { { "line_items", cheaper } });
                        },
                        409, "quote_has_order" },
        Refusal { "DiscountAnOrderedQuote",
            [](OrderedShop &m) {
                // A discount of 10 % would still leave the total far above the deposit, so the
                // order is the only reason to refuse it.
                const QString quote = m.ordered().first;
                return OrderedShop::changeOf(
                    quote, Json { { "discount_type", "percentage" }, { "discount_value", 10 } });
            },
            409, "quote_has_order" },
        Refusal { "ADiscountThatTakesTheTotalUnderTheDeposit",
            [](OrderedShop &m) {
                // Not ordered, so the amounts decide: 85 % off leaves 1469.97 x 0.15 = 220.50,
                // with tax 238.69, which is less than the deposit of 300.
                const QString quote = m.shop.quote(OrderedShop::kitchen());
                return OrderedShop::changeOf(
                    quote, Json { { "discount_type", "percentage" }, { "discount_value", 85 } });
            },
            422, "deposit_amount" },
        Refusal { "ADepositTypedAboveTheTotal",
            [](OrderedShop &m) {
                // 2000 is more than the kitchen's total of 1591.24.
                const QString quote = m.shop.quote(OrderedShop::kitchen());
                return OrderedShop::changeOf(quote, Json { { "deposit_amount", 2000 } });
            },
            422, "deposit_amount" },
        Refusal { "ADepositAboveWhatTheOrderOwes",
            [](OrderedShop &m) {
                const auto [quote, order] = m.ordered();
                // Leaves 91.24 of the 1591.24 owing, so the deposit of 300 that follows would
                // overpay the order.
                m.post(u"/orders/"_s + order + u"/record-payment"_s,
                    Json { { "method", "cash" }, { "amount", 1500 } });
                return Attempt { "POST", u"/quotes/"_s + quote + u"/record-deposit"_s,
                    Json { { "amount", 300 }, { "payment_method", "cash" },
                        { "payment_date", "2027-01-04" } },
                    u"/orders/"_s + order };
            },
            422, "amount" },
        Refusal { "ABoxOfTwoAndAHalf", [](OrderedShop &m) { return m.pricedWithABoxOf(2.5); }, 422,
            "items.0.qty" },
        Refusal { "ABoxOfNone", [](OrderedShop &m) { return m.pricedWithABoxOf(0); }, 422,
            "items.0.qty" },
        Refusal { "ABoxDeliveredTwice",
            [](OrderedShop &m) {
                const QString order = m.boxedOrder();
                const QString deliveries = u"/orders/"_s + order + u"/deliveries"_s;
                // The first delivery takes box 0, which makes the same box in the second one a
                // repeat.
                m.post(deliveries,
                    Json { { "signed_by_name", "Rita" },
                        { "items", Json::array({ Json { { "box", 0 }, { "status", "ok" } } }) } });
                // The number in "items.0.box" is the place in this list, not the number of the
                // box; here both happen to be 0.
                return Attempt { "POST", deliveries,
                    Json { { "signed_by_name", "Rita" },
                        { "items",
                            Json::array({ Json {
                                { "box", 0 }, { "status", "damaged" }, { "qty", 2 } } }) } },
                    u"/orders/"_s + order + u"/fulfillment"_s };
            },
            422, "items.0.box" },
        Refusal { "APaidOrderCancelled",
            [](OrderedShop &m) {
                const QString order = m.ordered().second;
                // A part payment is enough: 500 of the 1591.24 already stands in the way of
                // cancelling.
                m.post(u"/orders/"_s + order + u"/record-payment"_s,
                    Json { { "method", "cash" }, { "amount", 500 } });
                return Attempt { "POST", u"/orders/"_s + order + u"/cancel"_s, Json::object(),
                    u"/orders/"_s + order };
            },
            409, "order_has_payments" }),
    [](const auto &info) { return std::string(info.param.name); });

// An order whose deposit is still on its quote alone is cancelled; the deposit waits there for
// the order made in its place, which counts it, and the cancelled one no longer does.
TEST(OrderCancellation, LeavesTheQuotesDepositToTheOrderMadeInItsPlace)
{
    // A shop of its own, because the invoice setting changed next would apply to every later order
    // in a shared one.
    SalesShop shop;
    // With the invoice put off until completion, the order is made without one and the deposit
    // stays recorded on the quote.
    shop.backend.json("PUT", u"/companies/"_s + shop.companyOf(shop.ann) + u"/settings/invoice"_s,
        Json { { "defer_invoice_until_completion", true } }, shop.ann);
    const QString quote = shop.quote(OrderedShop::kitchen());
    shop.quoteAction(quote, "mark-accepted");
    ASSERT_EQ(shop.quoteAction(quote, "record-deposit",
                      Json { { "amount", 300 }, { "payment_method", "cash" },
                          { "payment_date", "2027-01-04" } })
                  .status,
        200);
    // Fetches the order anew on each call, so a check after a later step sees what that step did.
    const auto order
        = [&](const QString &id) { return shop.backend.get(u"/orders/"_s + id, shop.ann).data(); };
    const QString first = idOf(
        shop.backend.json("POST", u"/orders/from-quote/"_s + quote, Json::object(), shop.ann));
    EXPECT_EQ(order(first)["amount_paid"], 300);
    const Reply cancelled
        = shop.backend.json("POST", u"/orders/"_s + first + u"/cancel"_s, Json::object(), shop.ann);
    ASSERT_EQ(cancelled.status, 200) << cancelled.bytes.toStdString();
    // The reply to the cancelling already shows the deposit released, before any new order exists.
    EXPECT_EQ(cancelled.data()["amount_paid"], 0);

    const QString second = idOf(
        shop.backend.json("POST", u"/orders/from-quote/"_s + quote, Json::object(), shop.ann));
    EXPECT_EQ(order(second)["amount_paid"], 300);
    // Read again after the second order was made: the 300 must count once, on the new order, and
    // not on both.
    EXPECT_EQ(order(first)["amount_paid"], 0);
    EXPECT_EQ(order(first)["status"], "cancelled");
}

// The invoice made with an order bills nothing once the order is cancelled unpaid.
TEST(OrderCancellation, VoidsTheOrdersUnpaidInvoice)
{
    OrderedShop &m = orderedShop();
    // The deposit is taken out, the typed amount along with the flag, so that nothing is paid or
    // due in advance and the order can be cancelled as unpaid.
    Json plain = OrderedShop::kitchen();
    plain["deposit_required"] = false;
    plain.erase("deposit_amount");
    const QString quote = m.acceptedQuote(plain);
    const Reply made = m.post(u"/orders/from-quote/"_s + quote, Json::object());
    ASSERT_EQ(made.status, 201) << made.bytes.toStdString();
    // The reply to making an order carries the invoice beside it: idOf(made) is the order's id,
    // and this is the invoice's.
    const std::string invoice = made.json["invoice"]["id"];
    EXPECT_EQ(made.json["invoice"]["status"], "draft");
    ASSERT_EQ(m.post(u"/orders/"_s + idOf(made) + u"/cancel"_s, Json::object()).status, 200);
    // The invoice is kept and goes from "draft" to "cancelled" along with its order; it is not
    // deleted.
    EXPECT_EQ(m.shop.invoiceRecord(QString::fromStdString(invoice))["status"], "cancelled");
}

} // namespace

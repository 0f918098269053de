// An order and the invoices made from it, as a shop bills a kitchen: what the invoices are paid
// reaches the order, their lines keep the order's quantities, and both name whom they bill.

#include "sales_fixture.h"

#include "document_figures/document_figures.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using salestest::idOf;
using salestest::Json;
using salestest::Reply;
using salestest::SalesShop;

namespace {

using documentfigures::Cents;
using documentfigures::toCents;

Cents amountInCents(const Json &record, const char *key)
{
    return toCents(record.at(key).get<double>());
}

// A shop's kitchen: two lines of one base cabinet (the run and the island), wall cabinets at a
// fractional price, taxed at 8.25 %, 10 % off, with a 30 % deposit.
Json kitchenQuote()
{
    const auto line = [](const char *name, double qty, double price) {
        return Json { { "type", "cabinet" }, { "name", name }, { "sku", "B24" }, { "qty", qty },
            { "unit_price", price }, { "tax_rate", 8.25 } };
    };
    Json wall = line("Wall 30x30", 3, 189.99);
    wall["sku"] = "W3030";
    return Json { { "currency", "USD" }, { "discount_type", "percentage" },
        { "discount_value", 10 }, { "deposit_required", true }, { "deposit_percentage", 30 },
        { "line_items",
            Json::array({ line("Base 24 - run", 6, 450), line("Base 24 - island", 2, 450),
                std::move(wall) }) } };
}

// The kitchen with the wall cabinets 5 % off on their own line as well.
Json lineDiscountedKitchenQuote()
{
    Json quote = kitchenQuote();
    quote["line_items"][2]["discount_type"] = "percentage";
    quote["line_items"][2]["discount_value"] = 5;
    return quote;
}

// A shop whose orders start without an invoice, so that each case invoices them as it says.
struct BillingShop : SalesShop {
    BillingShop()
    {
        backend.json("PUT", u"/companies/"_s + companyOf(ann) + u"/settings/invoice"_s,
            Json { { "defer_invoice_until_completion", true } }, ann);
    }

    Json orderRecord(const QString &id) { return backend.get(u"/orders/"_s + id, ann).data(); }

    Json invoiceFromOrder(const QString &orderId, const char *mode)
    {
        const Reply made = backend.json(
            "POST", u"/invoices/from-order/"_s + orderId, Json { { "mode", mode } }, ann);
        EXPECT_EQ(made.status, 201) << made.bytes.toStdString();
        return invoiceRecord(idOf(made));
    }

    // An invoice made from an order is a draft: it is issued before it is paid.
    void issue(const std::string &invoiceId)
    {
        const Reply issued = backend.send(
            "POST", u"/invoices/"_s + QString::fromStdString(invoiceId) + u"/activate"_s, {}, ann);
        EXPECT_LT(issued.status, 300) << issued.bytes.toStdString();
    }

    // Pays what is still due of the invoice, issuing it first.
    void payInFull(const Json &invoice)
    {
        issue(invoice["id"].get<std::string>());
        const Reply paid
            = pay(QString::fromStdString(invoice["id"].get<std::string>()), invoice["balance_due"]);
        ASSERT_EQ(paid.status, 201) << paid.bytes.toStdString();
    }

    Reply payOrder(const QString &orderId, const Json &amount)
    {
        return backend.json("POST", u"/orders/"_s + orderId + u"/record-payment"_s,
            Json { { "method", "cash" }, { "amount", amount } }, ann);
    }

    Json listed(const QString &path, const std::string &id)
    {
        for (const Json &row : backend.get(path, ann).data())
            if (row["id"] == id)
                return row;
        return nullptr;
    }
};

TEST(OrderPayments, FollowTheDepositInvoiceAndTheFinalInvoiceOnEveryReader)
{
    BillingShop s;
    const QString orderId = s.order(
        kitchenQuote(), Json { { "deposit_required", true }, { "deposit_percentage", 30 } });
    const Json order = s.orderRecord(orderId);
    const Cents total = amountInCents(order, "total");

    const Json deposit = s.invoiceFromOrder(orderId, "deposit_first");
    // Asked as a percentage alone, the deposit is that share of all the order charges.
    EXPECT_EQ(amountInCents(deposit, "total"), toCents(documentfigures::fromCents(total) * 0.3));
    s.payInFull(deposit);
    Json paidOnce = s.orderRecord(orderId);
    EXPECT_EQ(paidOnce["payment_status"], "partial");
    EXPECT_EQ(amountInCents(paidOnce, "amount_paid"), amountInCents(deposit, "total"));
    EXPECT_EQ(amountInCents(paidOnce, "balance_due"), total - amountInCents(deposit, "total"));

    const Json final = s.invoiceFromOrder(orderId, "full");
    EXPECT_EQ(amountInCents(final, "total"), total - amountInCents(deposit, "total"));
    s.payInFull(final);

    const std::string id = orderId.toStdString();
    const std::string project = order["project_id"];
    const Json read = s.orderRecord(orderId);
    const Json inList = s.listed(u"/orders"_s, id);
    const Json inProject = s.listed(u"/orders?project_id="_s + QString::fromStdString(project), id);
    for (const Json &shown : { read, inList, inProject }) {
        ASSERT_TRUE(shown.is_object());
        EXPECT_EQ(shown["payment_status"], "paid");
        EXPECT_EQ(amountInCents(shown, "amount_paid"), total);
        EXPECT_EQ(amountInCents(shown, "balance_due"), 0);
    }
    EXPECT_EQ(read["payments"].size(), 2u);
    for (const Json &invoice : read["invoices"])
        EXPECT_EQ(invoice["status"], "paid") << invoice["invoice_number"];
    EXPECT_EQ(s.payOrder(orderId, 1).status, 422) << "a paid order takes no more";
}

// The deposit taken on the quote is applied to the order's invoice: counted once, not as a
// payment of the quote and again as one of the invoice.
// Recorded before the order or once its invoice exists, the deposit is the invoice's: the order
// and the invoice count it alike, and the invoice's balance paid leaves the order paid whole.
class DepositOfAnOrder : public testing::TestWithParam<bool> { };

TEST_P(DepositOfAnOrder, IsCountedOnceOnTheOrderAndItsInvoice)
{
    const bool late = GetParam();
    SalesShop s;
    Json quote = kitchenQuote();
    quote["status"] = "accepted";
    const QString quoteId = s.quote(quote);
    const Json stored = s.quoteRecord(quoteId);
    const auto recordDeposit = [&] {
        const Reply deposit = s.quoteAction(quoteId, "record-deposit",
            Json { { "amount", stored["deposit_amount"] }, { "payment_method", "cash" },
                { "payment_date", "2027-01-02" } });
        ASSERT_EQ(deposit.status, 200) << deposit.bytes.toStdString();
    };
    if (!late)
        recordDeposit();
    const Reply made = s.backend.json("POST", u"/orders/from-quote/"_s + quoteId,
        Json { { "deposit_required", true }, { "deposit_percentage", 30 } }, s.ann);
    ASSERT_EQ(made.status, 201) << made.bytes.toStdString();
    const QString invoiceId = QString::fromStdString(made.json["invoice"]["id"]);
    if (late)
        recordDeposit();
    const Json invoice = s.invoiceRecord(invoiceId);
    const Cents deposit = toCents(stored["deposit_amount"].get<double>());
    EXPECT_EQ(amountInCents(invoice, "total_paid"), deposit);
    const Json owing = s.backend.get(u"/orders/"_s + idOf(made), s.ann).data();
    EXPECT_EQ(amountInCents(owing, "amount_paid"), deposit);
    EXPECT_EQ(amountInCents(owing, "balance_due"), amountInCents(invoice, "balance_due"));

    ASSERT_EQ(s.pay(invoiceId, invoice["balance_due"]).status, 201);
    const Json order = s.backend.get(u"/orders/"_s + idOf(made), s.ann).data();
    EXPECT_EQ(order["payment_status"], "paid");
    EXPECT_EQ(amountInCents(order, "amount_paid"), amountInCents(order, "total"));
    EXPECT_EQ(amountInCents(order, "balance_due"), 0);
    EXPECT_EQ(order["payments"].size(), 2u);
    EXPECT_EQ(order["invoices"][0]["status"], "paid");
    // Nothing is left to take as a deposit.
    EXPECT_EQ(s.quoteAction(quoteId, "record-deposit",
                   Json { { "amount", 1 }, { "payment_method", "cash" },
                       { "payment_date", "2027-01-03" } })
                  .status,
        422);
}

INSTANTIATE_TEST_SUITE_P(Backend, DepositOfAnOrder, testing::Values(false, true),
    [](const auto &info) { return info.param ? "RecordedLate" : "RecordedBeforeTheOrder"; });

// An invoice that holds payments of its own stays out of the trash until they are refunded or
// moved: its money would count nowhere. One that holds only the order's goes, and comes back;
// what was paid on the order itself stays the order's throughout.
TEST(OrderPayments, LeaveWithTheirInvoiceToTheTrashOnlyOnceNoMoneyOfItsOwnIsLeft)
{
    BillingShop s;
    const QString orderId = s.order(lineDiscountedKitchenQuote());
    ASSERT_EQ(s.payOrder(orderId, 500).status, 200);
    const Json invoice = s.invoiceFromOrder(orderId, "full");
    const QString invoiceId = QString::fromStdString(invoice["id"].get<std::string>());
    const Reply own = s.pay(invoiceId, 1234.56);
    ASSERT_EQ(own.status, 201);
    const Cents total = amountInCents(s.orderRecord(orderId), "total");

    struct Expected {
        Cents paid;
        std::size_t payments;
    };
    const auto expectPaid = [&](const Expected &expected, const char *when) {
        const Json order = s.orderRecord(orderId);
        EXPECT_EQ(amountInCents(order, "amount_paid"), expected.paid) << when;
        EXPECT_EQ(amountInCents(order, "balance_due"), total - expected.paid) << when;
        EXPECT_EQ(order["payment_status"], "partial") << when;
        EXPECT_EQ(order["payments"].size(), expected.payments) << when;
    };
    expectPaid({ 173456, 2 }, "invoiced and paid");
    const Reply refused = s.backend.send("DELETE", u"/invoices/"_s + invoiceId, {}, s.ann);
    EXPECT_EQ(refused.status, 409) << refused.bytes.toStdString();
    EXPECT_EQ(refused.json["error_code"], "invoice_has_payments");
    expectPaid({ 173456, 2 }, "the deletion refused");

    ASSERT_EQ(s.backend
                  .json("POST", u"/payments/"_s + salestest::idOf(own) + u"/refund"_s,
                      Json { { "amount", 1234.56 } }, s.ann)
                  .status,
        200);
    ASSERT_EQ(s.backend.send("DELETE", u"/invoices/"_s + invoiceId, {}, s.ann).status, 200);
    expectPaid({ 50000, 1 }, "the invoice deleted");
    ASSERT_EQ(
        s.backend.send("POST", u"/trash/invoices/"_s + invoiceId + u"/restore"_s, {}, s.ann).status,
        200);
    expectPaid({ 50000, 2 }, "the invoice restored");
}

// What was paid on the order and applied to an invoice now in the trash is applied to the
// invoice made from the order in its place: the two count it alike.
TEST(OrderPayments, OfTheOrderGoToTheInvoiceMadeInPlaceOfADeletedOne)
{
    BillingShop s;
    const QString orderId = s.order(lineDiscountedKitchenQuote());
    ASSERT_EQ(s.payOrder(orderId, 500.35).status, 200);
    const Json first = s.invoiceFromOrder(orderId, "full");
    ASSERT_EQ(amountInCents(first, "total_paid"), 50035);
    ASSERT_EQ(
        s.backend.send("DELETE", u"/invoices/"_s + QString::fromStdString(first["id"]), {}, s.ann)
            .status,
        200);
    const Json second = s.invoiceFromOrder(orderId, "full");
    EXPECT_EQ(amountInCents(second, "total_paid"), 50035);
    const Json order = s.orderRecord(orderId);
    EXPECT_EQ(amountInCents(order, "amount_paid"), 50035);
    EXPECT_EQ(amountInCents(order, "balance_due"), amountInCents(second, "balance_due"));
}

// A payment taken on the order page of an invoiced order is the payment of the invoice that
// still owes, so that the invoice and the order count it alike; what that invoice cannot take is
// refused with nothing stored. With no invoice owing, the payment is the order's own, and the
// next invoice made takes it.
TEST(OrderPayments, TakenOnAnInvoicedOrderPayTheInvoiceThatOwes)
{
    BillingShop s;
    const QString orderId = s.order(lineDiscountedKitchenQuote(),
        Json { { "deposit_required", true }, { "deposit_percentage", 30 } });
    const Json deposit = s.invoiceFromOrder(orderId, "deposit_first");
    const QString depositId = QString::fromStdString(deposit["id"].get<std::string>());
    const Cents owed = amountInCents(deposit, "balance_due");
    ASSERT_LT(owed, amountInCents(s.orderRecord(orderId), "balance_due"));

    const Reply tooMuch = s.payOrder(orderId, documentfigures::fromCents(owed + 1));
    EXPECT_EQ(tooMuch.status, 422) << tooMuch.bytes.toStdString();
    EXPECT_EQ(amountInCents(s.orderRecord(orderId), "amount_paid"), 0);

    struct Step {
        Cents amount;
        Cents depositPaid;
        const char *depositStatus;
    };
    for (const Step &step :
        { Step { 50025, 50025, "partially_paid" }, Step { owed - 50025, owed, "paid" } }) {
        const Reply paid = s.payOrder(orderId, documentfigures::fromCents(step.amount));
        ASSERT_EQ(paid.status, 200) << paid.bytes.toStdString();
        const Json onInvoice = s.invoiceRecord(depositId);
        EXPECT_EQ(amountInCents(onInvoice, "total_paid"), step.depositPaid);
        EXPECT_EQ(onInvoice["status"], step.depositStatus);
        EXPECT_EQ(amountInCents(s.orderRecord(orderId), "amount_paid"), step.depositPaid);
    }

    ASSERT_EQ(s.payOrder(orderId, 800.25).status, 200);
    const Json final = s.invoiceFromOrder(orderId, "full");
    EXPECT_EQ(amountInCents(final, "total_paid"), 80025);
    const Json order = s.orderRecord(orderId);
    EXPECT_EQ(amountInCents(order, "amount_paid"), owed + 80025);
    EXPECT_EQ(amountInCents(order, "balance_due"), amountInCents(final, "balance_due"));
}

// Money the order holds before it is invoiced lands on the invoice made from it; an invoice too
// small for it (a deposit invoice when more than the deposit is paid) is refused with nothing
// stored, for the order's money would stand above that invoice's total.
TEST(OrderPayments, HeldBeforeInvoicingRefuseAnInvoiceTooSmallForThem)
{
    BillingShop s;
    const QString orderId = s.order(lineDiscountedKitchenQuote(),
        Json { { "deposit_required", true }, { "deposit_percentage", 30 } });
    ASSERT_EQ(s.payOrder(orderId, 2000.35).status, 200);
    const Reply deposit = s.backend.json(
        "POST", u"/invoices/from-order/"_s + orderId, Json { { "mode", "deposit_first" } }, s.ann);
    EXPECT_EQ(deposit.status, 422) << deposit.bytes.toStdString();
    EXPECT_EQ(deposit.json["error_code"], "amount_above_invoice_balance");
    Json order = s.orderRecord(orderId);
    EXPECT_TRUE(order["invoices"].empty()) << order.dump();
    EXPECT_EQ(amountInCents(order, "amount_paid"), 200035);

    const Json full = s.invoiceFromOrder(orderId, "full");
    EXPECT_EQ(amountInCents(full, "total_paid"), 200035);
    order = s.orderRecord(orderId);
    EXPECT_EQ(amountInCents(order, "balance_due"), amountInCents(full, "balance_due"));
}

TEST(OrderInvoiceLines, KeepEachLinesQuantityAndPriceAndSumByTheFiguresRule)
{
    BillingShop s;
    const QString orderId = s.order(kitchenQuote());
    const Json invoice = s.invoiceFromOrder(orderId, "full");
    const Json order = s.orderRecord(orderId);
    struct Shown {
        std::string description;
        double quantity;
        double price;
    };
    const std::vector<Shown> expected { { "Base 24 - run", 6, 450 }, { "Base 24 - island", 2, 450 },
        { "Wall 30x30", 3, 189.99 } };
    const Json &lines = invoice["line_items"];
    ASSERT_EQ(lines.size(), expected.size()) << lines.dump();
    Cents sum = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // The order's own line reads as an invoice's line too, for an invoice written from it.
        EXPECT_EQ(order["line_items"][i]["description"], expected[i].description);
        EXPECT_EQ(order["line_items"][i]["quantity"].get<double>(), expected[i].quantity);
        EXPECT_EQ(lines[i]["description"], expected[i].description);
        EXPECT_EQ(lines[i]["quantity"].get<double>(), expected[i].quantity);
        EXPECT_EQ(lines[i]["unit_price"].get<double>(), expected[i].price);
        EXPECT_EQ(
            amountInCents(lines[i], "total"), toCents(expected[i].quantity * expected[i].price));
        sum += amountInCents(lines[i], "total");
    }
    EXPECT_EQ(amountInCents(invoice, "subtotal"), sum);
    EXPECT_EQ(amountInCents(invoice, "total"), amountInCents(order, "total"));
}

// An order's line keeps on its invoice what its quantity counts, so that the invoice prints
// "42.5 sq ft" where the quote did; a line that names none stays without, as invoices stored
// before kept their lines. An edit of the invoice sends the unit back and keeps it.
TEST(OrderInvoiceLines, KeepWhatEachLinesQuantityCounts)
{
    BillingShop s;
    Json quote = kitchenQuote();
    quote["line_items"]
        = Json::array({ Json { { "type", "material" }, { "name", "Quartz top" }, { "qty", 42.5 },
                            { "unit", "sqft" }, { "unit_price", 68.4 } },
            Json { { "type", "installation" }, { "name", "Install crew" }, { "qty", 12 },
                { "unit", "hour" }, { "unit_price", 85 } },
            Json { { "type", "cabinet" }, { "name", "Base 24" }, { "qty", 2 },
                { "unit_price", 450 } } });
    const Json invoice = s.invoiceFromOrder(s.order(quote), "full");
    Json lines = invoice["line_items"];
    ASSERT_EQ(lines.size(), 3u) << lines.dump();
    EXPECT_EQ(lines[0]["unit"], "sqft");
    EXPECT_EQ(lines[1]["unit"], "hour");
    EXPECT_FALSE(lines[2].contains("unit")) << lines[2].dump();

    lines[2]["quantity"] = 3;
    lines[2]["total"] = 1350;
    const QString id = QString::fromStdString(invoice["id"].get<std::string>());
    const Reply edited
        = s.backend.json("PUT", u"/invoices/"_s + id, Json { { "line_items", lines } }, s.ann);
    ASSERT_EQ(edited.status, 200) << edited.bytes.toStdString();
    const Json stored = s.invoiceRecord(id)["line_items"];
    EXPECT_EQ(stored[0]["unit"], "sqft");
    EXPECT_EQ(stored[1]["unit"], "hour");
    EXPECT_EQ(stored[2]["quantity"].get<double>(), 3);
}

// The company's invoice settings decide what the deposit invoice carries of the tax, whether the
// final invoice comes by itself once the deposit is paid, and how it shows the order.
struct InvoicingCase {
    const char *name;
    const char *strategy;
    const char *display;
    bool depositTaxed; // its share of the tax, else none until the last invoice
    bool finalByItself; // made once the deposit invoice is paid
    bool balanceOnly; // one line of the balance, else the order's lines and the deposit credited
};

class OrderInvoicing : public testing::TestWithParam<InvoicingCase> { };

TEST_P(OrderInvoicing, FollowsTheCompanysInvoiceSettings)
{
    const InvoicingCase &c = GetParam();
    BillingShop s;
    s.backend.json("PUT", u"/companies/"_s + s.companyOf(s.ann) + u"/settings/invoice"_s,
        Json { { "defer_invoice_until_completion", true },
            { "tax_allocation_strategy", c.strategy }, { "invoice_display_mode", c.display } },
        s.ann);
    const QString orderId = s.order(
        kitchenQuote(), Json { { "deposit_required", true }, { "deposit_percentage", 30 } });
    const Json order = s.orderRecord(orderId);
    EXPECT_EQ(order["effective_tax_allocation_strategy"], c.strategy);
    const Cents total = amountInCents(order, "total");
    const Cents tax = amountInCents(order, "tax");

    const Json deposit = s.invoiceFromOrder(orderId, "deposit_first");
    const Cents depositTotal = amountInCents(deposit, "total");
    EXPECT_EQ(amountInCents(deposit, "tax"),
        c.depositTaxed ? documentfigures::percentOf(tax, double(depositTotal) * 100 / total) : 0);
    EXPECT_EQ(amountInCents(deposit, "subtotal") + amountInCents(deposit, "tax"), depositTotal);
    s.payInFull(deposit);

    Json invoices = s.orderRecord(orderId)["invoices"];
    ASSERT_EQ(invoices.size(), c.finalByItself ? 2u : 1u) << invoices.dump();
    const Json final = c.finalByItself
        ? s.invoiceRecord(QString::fromStdString(invoices[1]["id"].get<std::string>()))
        : s.invoiceFromOrder(orderId, "full");
    EXPECT_EQ(final["invoice_type"], "final");
    EXPECT_EQ(amountInCents(final, "total"), total - depositTotal);
    EXPECT_EQ(amountInCents(deposit, "tax") + amountInCents(final, "tax"), tax);
    EXPECT_EQ(final["line_items"].size(), c.balanceOnly ? 1u : 4u) << final.dump();
    s.payInFull(final);
    EXPECT_EQ(s.orderRecord(orderId)["payment_status"], "paid");
}

INSTANTIATE_TEST_SUITE_P(Backend, OrderInvoicing,
    testing::Values(InvoicingCase { "Proportional", "proportional", "simple", true, false, false },
        InvoicingCase { "AllOnTheLastAsTheBalance", "last_invoice", "simple", false, true, true },
        InvoicingCase { "AllOnTheLastWithTheDepositCredited", "last_invoice", "gross_with_credit",
            false, true, false }),
    [](const auto &info) { return std::string(info.param.name); });

// The quote names no client (it was made on the project) and bills the client's account: the
// order, its invoice, their lists, the payment and the invoice's e-mail all name both.
TEST(OrderBillTo, CarriesTheQuotesAccountAndClientToEveryReader)
{
    BillingShop s;
    const Json account = s.backend
                             .json("POST", u"/accounts"_s,
                                 Json { { "name", "Cedar Ridge Builders" },
                                     { "email", "office@cedarridge.example" } },
                                 s.ann)
                             .data();
    const Json client
        = s.backend
              .json("POST", u"/clients"_s,
                  Json { { "name", "Jordan Ellis" }, { "email", "jordan@cedarridge.example" },
                      { "account_id", account["id"] } },
                  s.ann)
              .data();
    const Json project
        = s.backend
              .json("POST", u"/projects"_s,
                  Json { { "title", "Ellis kitchen" }, { "client_id", client["id"] } }, s.ann)
              .data();
    // The forms offer the account by its name, wherever they read the client from.
    const QString clientPath = u"/clients/"_s + QString::fromStdString(client["id"]);
    EXPECT_EQ(s.backend.get(clientPath, s.ann).data()["account_name"], "Cedar Ridge Builders");
    EXPECT_EQ(s.backend.get(u"/projects/"_s + QString::fromStdString(project["id"]), s.ann)
                  .data()["client"]["account_name"],
        "Cedar Ridge Builders");
    Json quote = kitchenQuote();
    quote["project_id"] = project["id"];
    quote["bill_to_type"] = "account";
    quote["bill_to_account_id"] = account["id"];
    const QString orderId = s.order(quote);
    const Json order = s.orderRecord(orderId);
    EXPECT_EQ(order["client_id"], client["id"]);
    EXPECT_EQ(order["bill_to_type"], "account");
    EXPECT_EQ(order["account_name"], "Cedar Ridge Builders");
    EXPECT_EQ(order["lead_name"], "Jordan Ellis");

    const Json invoice = s.invoiceFromOrder(orderId, "full");
    const std::string invoiceId = invoice["id"];
    const Json listed = s.listed(u"/invoices"_s, invoiceId);
    for (const Json &shown : { invoice, listed }) {
        ASSERT_TRUE(shown.is_object());
        EXPECT_EQ(shown["client_id"], client["id"]);
        EXPECT_EQ(shown["client_name"], "Jordan Ellis");
        EXPECT_EQ(shown["client_email"], "jordan@cedarridge.example");
        EXPECT_EQ(shown["bill_to_type"], "account");
        EXPECT_EQ(shown["account_name"], "Cedar Ridge Builders");
        EXPECT_EQ(shown["bill_to_account"]["email"], "office@cedarridge.example");
        EXPECT_EQ(shown["project_name"], "Ellis kitchen");
    }

    s.issue(invoiceId);
    const Reply paid = s.pay(QString::fromStdString(invoiceId), 100);
    ASSERT_EQ(paid.status, 201) << paid.bytes.toStdString();
    const Json payment = s.listed(u"/payments"_s, paid.data()["id"]);
    ASSERT_TRUE(payment.is_object());
    EXPECT_EQ(payment["client_name"], "Jordan Ellis");
    EXPECT_EQ(payment["project_name"], "Ellis kitchen");

    const Json preview
        = s.backend
              .json("POST",
                  u"/invoices/"_s + QString::fromStdString(invoiceId) + u"/email-preview"_s,
                  Json::object(), s.ann)
              .data();
    EXPECT_TRUE(preview["html"].get<std::string>().starts_with("<p>Hello Jordan Ellis,</p>"))
        << preview["html"];
    ASSERT_EQ(preview["contacts"].size(), 2u) << preview.dump();
    EXPECT_EQ(preview["contacts"][0]["email"], "office@cedarridge.example");
    EXPECT_EQ(preview["contacts"][1]["email"], "jordan@cedarridge.example");
}

TEST(OrderBillTo, AQuoteBillingTheClientBillsNoAccount)
{
    BillingShop s;
    const Json client
        = s.backend
              .json("POST", u"/clients"_s,
                  Json { { "name", "Marta Lima" }, { "email", "marta@example.com" } }, s.ann)
              .data();
    Json quote = kitchenQuote();
    quote["client_id"] = client["id"];
    const Json invoice = s.invoiceFromOrder(s.order(quote), "full");
    EXPECT_EQ(invoice["bill_to_type"], "client");
    EXPECT_EQ(invoice["client_name"], "Marta Lima");
    EXPECT_TRUE(invoice["bill_to_account"].is_null());
    EXPECT_TRUE(invoice["account_name"].is_null());
}

} // namespace

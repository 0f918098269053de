/*
 * Exercises orders and order statistics, from reading their JSON to the answers derived from them:
 * which invoices count, whether another may be created, which one takes a payment and what name is
 * shown. The tests are largely tables of cases run by parameterised fixtures, with small builders
 * supplying an order's required ids or an invoice with chosen amounts. Reading comes first, then
 * key order and writing, then the invoice and naming rules. The closing groups also take in
 * related records and cover the wording of read failures and the values that are written back
 * although they could not be understood.
 */
#include "data/labels/order_labels.h"
#include "data/models/catalog/catalog.h"
#include "data/models/catalog/catalog_pricing.h"
#include "data/models/catalog/pricing_settings.h"
#include "data/models/quotes/discount_preset.h"
#include "data/models/quotes/fulfillment.h"
#include "data/models/quotes/order.h"

#include "core/utils/json/json_io.h"
#include "l10n/app_localizations.h"
#include "src/core/utils/json_read_outcome.h"
#include "src/data/models/written_as_read.h"

#include "support/case_call.h"
#include "support/record_with.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

class OrderStatsRead : public testing::TestWithParam<ReadCase<OrderStats>> { };

TEST_P(OrderStatsRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// Money and counts follow different rules. Revenue may arrive as text, so "15000.75" reads as a
// number, but a count given as "12" ends in Type. A count may be a real as long as it is whole, as
// 12.0 is.
INSTANTIATE_TEST_SUITE_P(Json, OrderStatsRead,
    testing::Values(ReadCase<OrderStats> { "noData", "{}", Outcome::Value,
                        [](const OrderStats &s) {
                            // An empty object is a valid document and gives the same record as
                            // default construction.
                            EXPECT_EQ(s, OrderStats {});
                            EXPECT_FALSE(s.thisMonth);
                        } },
        ReadCase<OrderStats> { "revenueAsTextCountAsWholeReal",
            R"({"total_revenue":"15000.75","total_orders":12.0,"this_month":{"orders":2,
               "revenue":"300"}})",
            Outcome::Value,
            [](const OrderStats &s) {
                EXPECT_EQ(s.totalRevenue, 15000.75);
                EXPECT_EQ(s.totalOrders, 12);
                // thisMonth is optional, and comparing it with a plain value also fails when it is
                // unset, so no separate presence check is needed.
                EXPECT_EQ(s.thisMonth, (OrderMonthStats { 2, 300.0 }));
            } },
        ReadCase<OrderStats> { "countAsText", R"({"total_orders":"12"})", Outcome::Type },
        ReadCase<OrderStats> {
            "monthCountAsText", R"({"this_month":{"orders":"2"}})", Outcome::Type },
        ReadCase<OrderStats> { "monthNotAnObject", R"({"this_month":3})", Outcome::Type }),
    CaseName());

TEST(OrderStats, WritesItsKeysInOrderAndReadsBackEqual)
{
    expectWrittenAsRead<OrderStats>(R"({"total_orders":12,"total_revenue":15000.75,
        "unpaid_count":3,"unpaid_amount":2500.5,"needs_export":4,"needs_attention":1,
        "this_month":{"orders":2,"revenue":300.0}})");
    // An unset month is written as null rather than left out, and zero revenue stays a real, 0.0,
    // while the counts stay integers.
    expectWrittenAsRead<OrderStats>(R"({"total_orders":0,"total_revenue":0.0,"unpaid_count":0,
        "unpaid_amount":0.0,"needs_export":0,"needs_attention":0,"this_month":null})");
}

TEST(OrderStatuses, CarryTheirColoursAndIcons)
{
    EXPECT_EQ(orderStatusColor(OrderStatus::OnHold), 0xFF8F5E0Fu);
    EXPECT_EQ(orderPaymentStatusColor(OrderPaymentStatus::Refunded), 0xFF9C27B0u);
    EXPECT_EQ(orderPaymentStatusIcon(OrderPaymentStatus::Partial), u"payments"_s);
    EXPECT_EQ(quickBooksStatusColor(QuickBooksStatus::Exported), 0xFF3B6E4Du);
}

// One status text and the colour expected for it; an unset colour means the lookup has to report
// that it knows no such status.
struct PaymentColorCase {
    const char *name;
    QString status;
    std::optional<quint32> color;
};

class OrderPaymentStatusColorOf : public testing::TestWithParam<PaymentColorCase> { };

TEST_P(OrderPaymentStatusColorOf, MatchesTheWireNameExactly)
{
    EXPECT_EQ(orderPaymentStatusColorOf(GetParam().status), GetParam().color);
}

// The lookup takes raw text, not the enum, so it has to cope with anything. "paid" gives a colour,
// whereas "Paid", an unlisted word and the empty text give none.
INSTANTIATE_TEST_SUITE_P(Texts, OrderPaymentStatusColorOf,
    testing::Values(PaymentColorCase { "paid", u"paid"_s, 0xFF3B6E4D },
        PaymentColorCase { "unpaid", u"unpaid"_s, 0xFFA63A2B },
        PaymentColorCase { "capitalised", u"Paid"_s, std::nullopt },
        PaymentColorCase { "unknown", u"overdue"_s, std::nullopt },
        PaymentColorCase { "empty", u""_s, std::nullopt }),
    CaseName());

// Completes a JSON object with the three ids without which no order can be read, so that a case
// states only the keys it is about. The ids are assigned after parsing and therefore replace any
// that the text carries. The text has to hold an object, "{}" at the least.
Json orderWith(const char *extra)
{
    Json json = Json::parse(extra);
    json["id"] = "o1";
    json["company_id"] = "c1";
    json["project_id"] = "p1";
    return json;
}

// Builds an invoice from the fields the invoice rules look at. The balance is stored as given and
// not worked out: invoiceOf(200, Sent, 50, 0) has 50 paid and a raw balance of 0, not 150. The
// paid amount comes before the balance, and both are doubles, so swapping them compiles.
Invoice invoiceOf(double total, InvoiceStatus status, double totalPaid = 0, double balanceDue = 0)
{
    Invoice invoice;
    invoice.total = total;
    invoice.status = status;
    invoice.totalPaid = totalPaid;
    invoice.balanceDueRaw = balanceDue;
    return invoice;
}

// A case for reading an order: the keys added to the three ids, the outcome and, for readable
// input, a check of the result.
struct OrderReadCase {
    const char *name;
    const char *extra;
    Outcome outcome;
    // Left empty in the failing rows, where there is no record to look at.
    testsupport::CaseCall<void(const Order &)> check = {};
};

class OrderRead : public testing::TestWithParam<OrderReadCase> { };

TEST_P(OrderRead, ReadsOrFailsAsAgreed)
{
    const OrderReadCase &c = GetParam();
    const Json json = orderWith(c.extra);
    // This assertion has to be fatal. The check below reads the same JSON again outside outcomeOf,
    // where a failed read would escape as an exception.
    ASSERT_EQ(outcomeOf([&] { Order::fromJson(json); }), c.outcome);
    if (c.check)
        c.check(Order::fromJson(json));
}

INSTANTIATE_TEST_SUITE_P(Json, OrderRead,
    testing::Values(
        OrderReadCase { "onlyIds", "{}", Outcome::Value,
            [](const Order &o) {
                // The designated initialisers leave the other fields at their defaults, so this
                // one comparison covers the whole record; the lines below spell out the defaults
                // that matter most.
                EXPECT_EQ(o, (Order { .id = u"o1"_s, .companyId = u"c1"_s, .projectId = u"p1"_s }));
                EXPECT_EQ(o.currency, u"USD"_s);
                EXPECT_EQ(o.billToType, u"client"_s);
                EXPECT_EQ(o.paymentStatus, OrderPaymentStatus::Unpaid);
                EXPECT_EQ(o.quickbooksStatus, QuickBooksStatus::NotExported);
                EXPECT_EQ(o.status, OrderStatus::Active);
                // Absent payments and line items stay unset, so they can be told from empty lists.
                // Absent invoices simply become an empty list.
                EXPECT_FALSE(o.payments);
                EXPECT_FALSE(o.lineItems);
                EXPECT_TRUE(o.invoices.isEmpty());
            } },
        OrderReadCase { "moneyAsText", R"({"subtotal":"1250.50","total":"x","sqft":"x",
                           "deposit_amount":"300"})",
            Outcome::Value,
            [](const Order &o) {
                EXPECT_EQ(o.subtotal, 1250.5);
                // Text that is no number does not fail the read. The fallback depends on the
                // field: total becomes 0.0, while the optional sqft stays unset.
                EXPECT_EQ(o.total, 0.0);
                EXPECT_FALSE(o.sqft);
                EXPECT_EQ(o.depositAmount, 300.0);
            } },
        OrderReadCase { "installmentsCut", R"({"installments_count":3.9,"created_by":7})",
            Outcome::Value,
            [](const Order &o) {
                // The fraction is cut off and not rounded, so 3.9 gives 3. A count sent as text is
                // still refused, as the installmentsText row shows.
                EXPECT_EQ(o.installmentsCount, 3);
                EXPECT_EQ(o.createdBy, 7);
            } },
        OrderReadCase { "statesAndCommission", R"({"status":"on_hold","payment_status":"partial",
                           "quickbooks_status":"needs_attention","commission_type":"deductive",
                           "commission_rate_type":"both"})",
            Outcome::Value,
            [](const Order &o) {
                EXPECT_EQ(o.status, OrderStatus::OnHold);
                EXPECT_EQ(o.paymentStatus, OrderPaymentStatus::Partial);
                EXPECT_EQ(o.quickbooksStatus, QuickBooksStatus::NeedsAttention);
                EXPECT_EQ(o.commissionType, CommissionType::Deductive);
                EXPECT_EQ(o.commissionRateType, CommissionRateType::Both);
            } },
        OrderReadCase { "quoteKeyFillsTheSummary", R"({"quote":{"id":"q1","total":"900"}})",
            Outcome::Value,
            [](const Order &o) {
                // Fatal, because the lines below dereference the optional. The summary is read
                // from the key "quote", although the field has another name.
                ASSERT_TRUE(o.quoteSummary);
                EXPECT_EQ(o.quoteSummary->id, u"q1"_s);
                EXPECT_EQ(o.quoteSummary->status, u"draft"_s);
                EXPECT_EQ(o.quoteSummary->total, 900.0);
            } },
        OrderReadCase { "paymentDefaults", R"({"payments":[{"id":"p","date":"2024-05-01"}]})",
            Outcome::Value,
            [](const Order &o) {
                ASSERT_TRUE(o.payments);
                // A payment needs its id and date; without a date the read ends in Missing. The
                // method falls back to "cash" and the amount to 0.
                EXPECT_EQ(o.payments->at(0).method, u"cash"_s);
                EXPECT_EQ(o.payments->at(0).amount, 0.0);
            } },
        OrderReadCase { "installmentsText", R"({"installments_count":"3"})", Outcome::Type },
        OrderReadCase { "createdByText", R"({"created_by":"7"})", Outcome::Type },
        OrderReadCase {
            "paymentStatusOutsideTable", R"({"payment_status":"overdue"})", Outcome::Argument },
        OrderReadCase {
            "commissionTypeOutsideTable", R"({"commission_type":"split"})", Outcome::Argument },
        OrderReadCase { "paymentWithoutDate", R"({"payments":[{"id":"p"}]})", Outcome::Missing },
        OrderReadCase {
            "paymentDateNumber", R"({"payments":[{"id":"p","date":20240501}]})", Outcome::Type },
        OrderReadCase { "quoteWithoutId", R"({"quote":{"number":"Q-1"}})", Outcome::Missing },
        OrderReadCase { "lineItemsObject", R"({"line_items":{"a":1}})", Outcome::Type },
        OrderReadCase { "lineItemNotObject", R"({"line_items":[{"a":1},2]})", Outcome::Type },
        OrderReadCase { "snapshotList", R"({"drawing_snapshot":[]})", Outcome::Type },
        OrderReadCase { "billToAccountText", R"({"bill_to_account":"acme"})", Outcome::Type },
        OrderReadCase { "invoiceNotObject", R"({"invoices":[1]})", Outcome::Type },
        OrderReadCase { "projectText", R"({"project":"p1"})", Outcome::Type },
        OrderReadCase { "depositPaymentNumber", R"({"quote_deposit_payment":5})", Outcome::Type },
        OrderReadCase { "flagText", R"({"deposit_required":"yes"})", Outcome::Type },
        OrderReadCase { "saleDateNoDate", R"({"sale_date":"last week"})", Outcome::Format }),
    CaseName());

TEST(Order, RequiresItsThreeIds)
{
    for (const char *key : { "id", "company_id", "project_id" }) {
        // A fresh document for each key, so that exactly one id is wrong at a time.
        Json json = orderWith("{}");
        json.erase(key);
        EXPECT_EQ(outcomeOf([&] { Order::fromJson(json); }), Outcome::Missing) << key;
        // Puts the erased key back with a number in it, which moves the failure from Missing to
        // Type.
        json[key] = 4;
        EXPECT_EQ(outcomeOf([&] { Order::fromJson(json); }), Outcome::Type) << key;
    }
}

TEST(Order, WritesItsKeysInOrderAndReadsBackEqual)
{
    // The amounts agree with one another: 1000 + 80 - 50 gives the total of 1030, 300 paid leaves
    // a balance of 730, and 5 percent of 1030 is the commission of 51.5.
    Json json = orderWith(R"({"created_by":7,"quote_id":"q1","number":"SO-1","name":"Kitchen",
        "currency":"BRL","subtotal":1000.0,"tax":80.0,"discount_amount":50.0,"total":1030.0,
        "payment_status":"partial","amount_paid":300.0,"balance_due":730.0,
        "payment_due_date":"2024-06-01T00:00:00.000Z","payments":[{"id":"p","amount":300.0,
        "method":"card","reference":"R1","date":"2024-05-01","recorded_at":null,
        "is_deposit":true,"installment_number":1,"via_quickbooks":false}],
        "quickbooks_status":"exported","quickbooks_id":"QB7",
        "quickbooks_exported_at":"2024-05-02T00:00:00.000Z","quickbooks_error":null,
        "sale_date":null,"price_list":"Retail","salesperson":"Bo","line_items":[{"sku":"B15"}],
        "sqft":42.5,"notes":null,"po_number":"PO9","drawing_snapshot":{"areas":[]},
        "lead_name":"Ana","account_name":null,"bill_to_type":"account",
        "bill_to_account_id":"a1","bill_to_account":{"id":"a1"},"payment_terms":"Net 30",
        "deposit_required":true,"deposit_percentage":30.0,"deposit_amount":null,
        "installments_count":3,"tax_allocation_strategy":"proportional",
        "effective_tax_allocation_strategy":null,"invoice_display_mode":"simple",
        "status":"completed","created_at":"2024-05-01T10:00:00.000Z","updated_at":null,
        "commission_enabled":true,"commission_type":"inclusive",
        "commission_rate_type":"percentage","commission_percentage":5.0,
        "commission_fixed_amount":null,"commission_amount":51.5,
        "commission_visible_to_customer":false,"commission_recipient_type":"user",
        "commission_recipient_id":"u1","commission_per_item":[{"line":0,"amount":51.5}],
        "invoice":null})");
    // Nested records are added through their own toJson(), so they already have the full set of
    // keys that the order writes for them and can be compared value by value below.
    json["project"] = testsupport::recordWith<Project>([](Project &project) {
        project.id = u"p1"_s;
        project.title = u"Kitchen"_s;
    }).toJson();
    json["quote"] = QuoteSummary { .id = u"q1"_s, .total = 1030 }.toJson();
    json["quote_deposit_payment"] = QuoteDepositPayment { .id = u"d1"_s }.toJson();
    json["invoices"] = Json::array({ invoiceOf(309, InvoiceStatus::Sent).toJson() });
    json["creator"] = testsupport::recordWith<User>([](User &user) { user.id = u"u1"_s; }).toJson();
    // Reordered into the declared order of the fields.
    const Order order = Order::fromJson(json);
    const Json written = order.toJson();

    std::vector<std::string> keys;
    for (const auto &entry : written.items())
        keys.push_back(entry.key());
    // The expected order of the written keys. A field added to, removed from or moved within the
    // order's JSON needs the same change here.
    const std::vector<std::string> declared { "id", "company_id", "created_by", "project_id",
        "quote_id", "number", "name", "currency", "subtotal", "tax", "discount_amount", "total",
        "payment_status", "amount_paid", "balance_due", "payment_due_date", "payments",
        "quote_deposit_payment", "quickbooks_status", "quickbooks_id", "quickbooks_exported_at",
        "quickbooks_error", "sale_date", "price_list", "salesperson", "line_items", "sqft", "notes",
        "po_number", "drawing_snapshot", "lead_name", "account_name", "bill_to_type",
        "bill_to_account_id", "bill_to_account", "payment_terms", "deposit_required",
        "deposit_percentage", "deposit_amount", "installments_count", "tax_allocation_strategy",
        "effective_tax_allocation_strategy", "invoice_display_mode", "status", "created_at",
        "updated_at", "commission_enabled", "commission_type", "commission_rate_type",
        "commission_percentage", "commission_fixed_amount", "commission_amount",
        "commission_visible_to_customer", "commission_recipient_type", "commission_recipient_id",
        "commission_per_item", "project", "quote", "invoice", "invoices", "creator" };
    EXPECT_EQ(keys, declared);
    // Looks values up by key, because the input is in a different order from the output. Keys that
    // appear only in the output are caught by the list comparison above.
    for (const auto &entry : json.items())
        EXPECT_EQ(written.at(entry.key()), entry.value()) << entry.key();
    // Goes through text once more, so the way numbers, dates and nulls are printed is part of the
    // round trip.
    EXPECT_EQ(Order::fromJson(Json::parse(written.dump())), order);
}

TEST(Order, WritesAbsentPaymentsAsNullAndAbsentInvoicesAsAnEmptyList)
{
    const Json written = Order::fromJson(orderWith("{}")).toJson();
    // Payments and line items keep the difference between unset and empty when written: unset
    // gives null. Invoices have no unset state and give [].
    EXPECT_TRUE(written.at("payments").is_null());
    EXPECT_TRUE(written.at("line_items").is_null());
    EXPECT_EQ(written.at("invoices"), Json::array());
    EXPECT_EQ(written.at("payment_status"), "unpaid");
    EXPECT_EQ(written.at("quickbooks_status"), "not_exported");
}

TEST(OrderInvoices, TheListWinsOverTheSingleInvoiceAndCancelledOnesAreNotActive)
{
    const Invoice single = invoiceOf(100, InvoiceStatus::Sent);
    const Invoice listed = invoiceOf(200, InvoiceStatus::Cancelled);
    const Invoice paid = invoiceOf(300, InvoiceStatus::Paid);

    // With an empty list, the single invoice stands in as the only related one.
    Order order { .invoice = single };
    EXPECT_EQ(order.relatedInvoices(), QList<Invoice> { single });
    // The single invoice is still set here, yet it drops out as soon as the list has entries; the
    // two sources are not merged. Of the two listed, the cancelled one is related but not active.
    order.invoices = { listed, paid };
    EXPECT_EQ(order.relatedInvoices(), (QList<Invoice> { listed, paid }));
    EXPECT_EQ(order.activeInvoices(), QList<Invoice> { paid });
    EXPECT_TRUE(Order {}.relatedInvoices().isEmpty());
}

// The strategy in force, the order's own strategy and whether the pair means billing over several
// invoices.
struct BillingCase {
    const char *name;
    std::optional<QString> effectiveStrategy;
    std::optional<QString> strategy;
    bool multiInvoice;
};

class OrderMultiInvoiceBilling : public testing::TestWithParam<BillingCase> { };

TEST_P(OrderMultiInvoiceBilling, FollowsTheStrategyInForce)
{
    const BillingCase &c = GetParam();
    const Order order { .taxAllocationStrategy = c.strategy,
        .effectiveTaxAllocationStrategy = c.effectiveStrategy };
    EXPECT_EQ(order.isMultiInvoiceBilling(), c.multiInvoice);
}

// The strategy in force decides whenever it is present, and the order's own one is used only
// without it. So "proportional" in force beats an own "last_invoice" and gives false. The text has
// to match "last_invoice" exactly, including case.
INSTANTIATE_TEST_SUITE_P(Strategies, OrderMultiInvoiceBilling,
    testing::Values(BillingCase { "ownWhenNoneInForce", std::nullopt, u"last_invoice"_s, true },
        BillingCase { "inForceWins", u"proportional"_s, u"last_invoice"_s, false },
        BillingCase { "inForceOnly", u"last_invoice"_s, std::nullopt, true },
        BillingCase { "neither", std::nullopt, std::nullopt, false },
        BillingCase { "caseCounts", u"Last_Invoice"_s, std::nullopt, false }),
    CaseName());

struct CreateInvoiceCase {
    const char *name;
    double orderTotal;
    bool multiInvoice;
    QList<Invoice> invoices;
    bool canCreate;
};

class OrderCanCreateInvoice : public testing::TestWithParam<CreateInvoiceCase> { };

TEST_P(OrderCanCreateInvoice, WhileSomethingIsLeftToInvoice)
{
    const CreateInvoiceCase &c = GetParam();
    const Order order { .total = c.orderTotal,
        .taxAllocationStrategy = c.multiInvoice ? std::optional(u"last_invoice"_s) : std::nullopt,
        .invoices = c.invoices };
    EXPECT_EQ(order.canCreateInvoice(), c.canCreate);
}

// In plain billing, more than a cent must be left over. 1000 - 999.995 leaves 0.005, so no invoice
// can be created; 1000 - (500 + 499.98) leaves 0.02, so one can. With several invoices, the total
// plays no part: one active invoice for 300 of 1000 already blocks another, and an order with a
// total of 0 and no invoices allows one. Cancelled invoices are ignored in both modes.
INSTANTIATE_TEST_SUITE_P(Totals, OrderCanCreateInvoice,
    testing::Values(CreateInvoiceCase { "withinACent", 1000, false,
                        { invoiceOf(999.995, InvoiceStatus::Sent) }, false },
        CreateInvoiceCase { "twoCentsLeft", 1000, false,
            { invoiceOf(500, InvoiceStatus::Paid), invoiceOf(499.98, InvoiceStatus::Sent) }, true },
        CreateInvoiceCase { "zeroTotal", 0, false, {}, false },
        CreateInvoiceCase { "nothingInvoiced", 1000, false, {}, true },
        CreateInvoiceCase {
            "fullyInvoiced", 1000, false, { invoiceOf(1000, InvoiceStatus::Draft) }, false },
        CreateInvoiceCase { "cancelledDoesNotCount", 1000, false,
            { invoiceOf(1000, InvoiceStatus::Cancelled) }, true },
        CreateInvoiceCase {
            "multiOnlyCancelled", 1000, true, { invoiceOf(1000, InvoiceStatus::Cancelled) }, true },
        CreateInvoiceCase {
            "multiWithPartOfTheTotal", 1000, true, { invoiceOf(300, InvoiceStatus::Paid) }, false },
        CreateInvoiceCase { "multiWithNone", 0, true, {}, true }),
    CaseName());

struct PaymentTargetCase {
    const char *name;
    QList<Invoice> invoices;
    // Position of the expected invoice in the list above, counted from 0; unset when none should
    // be chosen.
    std::optional<qsizetype> chosen;
};

class OrderUnpaidInvoiceForPayment : public testing::TestWithParam<PaymentTargetCase> { };

TEST_P(OrderUnpaidInvoiceForPayment, IsTheFirstActiveInvoiceWithMoreThanACentOwed)
{
    const PaymentTargetCase &c = GetParam();
    const Order order { .invoices = c.invoices };
    // Both branches are spelled as optionals of Invoice so that the conditional has one type. The
    // position is used only when it is set.
    const auto expected
        = c.chosen ? std::optional(c.invoices.at(*c.chosen)) : std::optional<Invoice>();
    EXPECT_EQ(order.unpaidInvoiceForPayment(), expected);
}

// The raw balance counts when there is one or when something was paid: 50 paid with a balance of 0
// owes nothing. With neither, the full total of 200 is owed. The amount has to exceed one cent, so
// 0.01 is passed over and 0.02 is chosen. A paid invoice is skipped even with a raw balance of
// 100, which leaves position 2 in the skipsPaidAndCancelled row.
INSTANTIATE_TEST_SUITE_P(Invoices, OrderUnpaidInvoiceForPayment,
    testing::Values(PaymentTargetCase { "paymentsWithoutBalance",
                        { invoiceOf(200, InvoiceStatus::Sent, 50, 0) }, std::nullopt },
        PaymentTargetCase {
            "neitherBalanceNorPayment", { invoiceOf(200, InvoiceStatus::Sent, 0, 0) }, 0 },
        PaymentTargetCase { "exactlyACentOwed",
            { invoiceOf(200, InvoiceStatus::Sent, 199.99, 0.01) }, std::nullopt },
        PaymentTargetCase {
            "twoCentsOwed", { invoiceOf(200, InvoiceStatus::Sent, 199.98, 0.02) }, 0 },
        PaymentTargetCase {
            "aCentOfTotalAlone", { invoiceOf(0.01, InvoiceStatus::Draft) }, std::nullopt },
        PaymentTargetCase { "skipsPaidAndCancelled",
            { invoiceOf(100, InvoiceStatus::Paid, 0, 100), invoiceOf(100, InvoiceStatus::Cancelled),
                invoiceOf(100, InvoiceStatus::Overdue, 40, 60) },
            2 },
        PaymentTargetCase { "firstOfTwo",
            { invoiceOf(100, InvoiceStatus::Sent), invoiceOf(100, InvoiceStatus::Sent) }, 0 }),
    CaseName());

struct DisplayNameCase {
    const char *name;
    Order order;
    const char *language;
    QString displayName;
};

class OrderDisplayName : public testing::TestWithParam<DisplayNameCase> { };

TEST_P(OrderDisplayName, IsTheFirstPresentOfNumberNameAndProjectTitle)
{
    const DisplayNameCase &c = GetParam();
    EXPECT_EQ(orderDisplayName(c.order, AppLocalizations(QString::fromLatin1(c.language))),
        c.displayName);
}

// Present means set, not filled: an empty number is shown as empty text and the name "K" is not
// consulted. A project without a title is passed over, and the last resort is a translated word
// followed by the order's id, such as "Order 7" or "Pedido 7".
INSTANTIATE_TEST_SUITE_P(Orders, OrderDisplayName,
    testing::Values(
        DisplayNameCase { "number", { .id = u"7"_s, .number = u"SO-7"_s, .name = u"Kitchen"_s },
            "en", u"SO-7"_s },
        DisplayNameCase {
            "emptyNumber", { .id = u"7"_s, .number = u""_s, .name = u"K"_s }, "en", u""_s },
        DisplayNameCase { "name", { .id = u"7"_s, .name = u"Kitchen"_s }, "en", u"Kitchen"_s },
        DisplayNameCase { "projectTitle",
            { .id = u"7"_s, .project = testsupport::recordWith<Project>([](Project &project) {
                 project.title = u"Oak St"_s;
             }) },
            "en", u"Oak St"_s },
        DisplayNameCase {
            "projectWithoutTitle", { .id = u"7"_s, .project = Project {} }, "en", u"Order 7"_s },
        DisplayNameCase { "nothing", { .id = u"7"_s }, "en", u"Order 7"_s },
        DisplayNameCase { "nothingPortuguese", { .id = u"7"_s }, "pt", u"Pedido 7"_s },
        DisplayNameCase { "nothingSpanish", { .id = u"7"_s }, "es", u"Pedido 7"_s }),
    CaseName());

// A failure tells which record, which key and which value it stopped at, for whoever logs it.
struct OrderFamilyFailureCase {
    const char *name;
    testsupport::CaseCall<void(const Json &)> read;
    const char *json;
    // Fragments that all have to occur somewhere in the message; their order and the words between
    // them are left free.
    std::vector<std::string> named;
};

class OrderFamilyFailures : public testing::TestWithParam<OrderFamilyFailureCase> { };

TEST_P(OrderFamilyFailures, NameTheRecordKeyAndValue)
{
    const OrderFamilyFailureCase &c = GetParam();
    // Only JsonReadError is caught. Another kind of exception leaves the test body, and GoogleTest
    // reports it as a failure.
    try {
        c.read(Json::parse(c.json));
        // Reached only when the read succeeds, which is itself wrong for these inputs.
        FAIL() << "read without failing";
    } catch (const JsonReadError &failure) {
        for (const std::string &part : c.named)
            EXPECT_NE(std::string(failure.what()).find(part), std::string::npos)
                << failure.what() << " lacks " << part;
    }
}

// Gives the reading of any record type the plain function shape that the cases store, dropping the
// result.
template <typename Record> void readOnly(const Json &json)
{
    (void)Record::fromJson(json);
}

// For a nested record, the message has to name both the outer and the inner type, such as Order
// and PaymentRecord. Quotes in a fragment are deliberate parts of the match: 'date' is the key,
// and "12" with its quotes shows that the value was text. A missing key is reported with the word
// absent.
INSTANTIATE_TEST_SUITE_P(Records, OrderFamilyFailures,
    testing::Values(
        OrderFamilyFailureCase { "orderStatus", readOnly<Order>,
            R"({"id":"o","company_id":"c","project_id":"p","payment_status":"overdue"})",
            { "Order", "payment_status", "overdue" } },
        OrderFamilyFailureCase { "nestedPayment", readOnly<Order>,
            R"({"id":"o","company_id":"c","project_id":"p","payments":[{"id":"p","date":7}]})",
            { "Order", "PaymentRecord", "'date'", "7" } },
        OrderFamilyFailureCase { "statsCount", readOnly<OrderStats>, R"({"total_orders":"12"})",
            { "OrderStats", "total_orders", "\"12\"" } },
        OrderFamilyFailureCase { "boxNumber", readOnly<OrderFulfillment>,
            R"({"order":{"id":"o"},"boxes":[{"box":"two"}]})",
            { "OrderFulfillment", "OrderBox", "'box'", "two" } },
        OrderFamilyFailureCase { "lineCount", readOnly<CatalogLine>,
            R"({"id":"l","manufacturer_id":"m","name":"Oak","items_count":"3"})",
            { "CatalogLine", "items_count", "\"3\"" } },
        OrderFamilyFailureCase { "rememberedMod", readOnly<CatalogPricing>,
            R"({"remembered_mods":[{"index":"first"}]})",
            { "CatalogPricing", "RememberedMod", "'index'", "first" } },
        OrderFamilyFailureCase { "libraryDate", readOnly<LibraryManufacturer>,
            R"({"id":"m","effective_from":20250201})",
            { "LibraryManufacturer", "effective_from", "20250201" } },
        OrderFamilyFailureCase { "expirationDays", readOnly<PricingSettings>,
            R"({"id":"s","company_id":"c","quote_expiration_days":"14"})",
            { "PricingSettings", "quote_expiration_days", "14" } },
        OrderFamilyFailureCase { "presetName", readOnly<DiscountPreset>, R"({"id":1})",
            { "DiscountPreset", "'name'", "absent" } }),
    CaseName());

// A value the lenient reading cannot understand reads as its fallback, yet a save writes back
// exactly what arrived; absent and null keep their defaults and write them.
struct OrderUnreadCase {
    const char *name;
    // Reads the JSON and returns the object in which the key is then looked up; this need not be
    // the whole record.
    testsupport::CaseCall<Json(const Json &)> readAndWrite;
    const char *json;
    const char *key;
    // Held as JSON because what comes back may be text, an object, a list, a number, a boolean or
    // null.
    Json written;
};

class OrderUnreadValues : public testing::TestWithParam<OrderUnreadCase> { };

TEST_P(OrderUnreadValues, AreWrittenBackAsTheyArrived)
{
    const OrderUnreadCase &c = GetParam();
    EXPECT_EQ(c.readAndWrite(Json::parse(c.json)).at(c.key), c.written);
}

// Serves the record types whose cases can be written out in full, without help with required ids.
template <typename Record> Json writtenAfterReading(const Json &json)
{
    return Record::fromJson(json).toJson();
}

Json orderWritten(const Json &json)
{
    // orderWith takes text, so the value is printed and parsed again. The printed string is a
    // temporary that lives until the end of this statement, which keeps the pointer valid during
    // the call.
    return Order::fromJson(orderWith(json.dump().c_str())).toJson();
}

// Returns only the nested month, so that a case can name a key inside it.
Json monthWritten(const Json &json)
{
    return OrderStats::fromJson(json).toJson().at("this_month");
}

// The thousands separator makes "15,000.75" unreadable, so it comes back as that text and not as
// 0.0. Null is not kept in the same way: it gives 0.0 for total_revenue but stays null for the
// optional deposit_percentage. In the payment inside an order, only the amount is carried through
// as it came, while the absent keys beside it gain their defaults; its date "d" passes because a
// payment's date is not checked for format.
INSTANTIATE_TEST_SUITE_P(Figures, OrderUnreadValues,
    testing::Values(OrderUnreadCase { "revenueWithSeparator", writtenAfterReading<OrderStats>,
                        R"({"total_revenue":"15,000.75"})", "total_revenue", "15,000.75" },
        OrderUnreadCase { "unpaidAmountObject", writtenAfterReading<OrderStats>,
            R"({"unpaid_amount":{"usd":3}})", "unpaid_amount", Json::parse(R"({"usd":3})") },
        OrderUnreadCase { "revenueNull", writtenAfterReading<OrderStats>,
            R"({"total_revenue":null})", "total_revenue", 0.0 },
        OrderUnreadCase { "monthRevenueWord", monthWritten, R"({"this_month":{"revenue":"n/a"}})",
            "revenue", "n/a" },
        OrderUnreadCase { "paymentAmountWithSeparator", writtenAfterReading<PaymentRecord>,
            R"({"id":"p","date":"2024-05-01","amount":"1,250.00"})", "amount", "1,250.00" },
        OrderUnreadCase { "quoteTotalBoolean", writtenAfterReading<QuoteSummary>,
            R"({"id":"q","total":true})", "total", true },
        OrderUnreadCase { "quoteDepositPercentageWord", writtenAfterReading<QuoteSummary>,
            R"({"id":"q","deposit_percentage":"half"})", "deposit_percentage", "half" },
        OrderUnreadCase { "orderTotalWithSeparator", orderWritten, R"({"total":"1,250.00"})",
            "total", "1,250.00" },
        OrderUnreadCase { "orderSqftWord", orderWritten, R"({"sqft":"big"})", "sqft", "big" },
        OrderUnreadCase { "orderCommissionList", orderWritten, R"({"commission_amount":[5]})",
            "commission_amount", Json::parse("[5]") },
        OrderUnreadCase { "orderBalanceAbsent", orderWritten, "{}", "balance_due", 0.0 },
        OrderUnreadCase { "orderDepositNull", orderWritten, R"({"deposit_percentage":null})",
            "deposit_percentage", nullptr },
        OrderUnreadCase { "paymentInsideOrder", orderWritten,
            R"({"payments":[{"id":"p","date":"d","amount":"1.250,00"}]})", "payments",
            Json::parse(R"([{"id":"p","amount":"1.250,00","method":"cash","reference":null,
                "date":"d","recorded_at":null,"is_deposit":false,"installment_number":null,
                "via_quickbooks":false}])") },
        OrderUnreadCase { "quoteDepositAmountAbsent", writtenAfterReading<QuoteSummary>,
            R"({"id":"q"})", "deposit_amount", nullptr }),
    CaseName());

TEST(OrderUnreadValues, ReadAsTheirFallbackAndCountInEquality)
{
    const auto damaged = OrderStats::fromJson(Json::parse(R"({"total_revenue":"15,000.75"})"));
    EXPECT_EQ(damaged.totalRevenue, 0.0);
    // Both records show a revenue of 0.0, yet they would be saved differently, so the value that
    // was kept has to take part in the comparison and in the hash.
    EXPECT_NE(damaged, OrderStats {});
    EXPECT_NE(qHash(damaged), qHash(OrderStats {}));
}

} // namespace

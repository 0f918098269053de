// The readers of orders, fulfillment, the catalog and the money settings, fed thousands of
// damaged versions of their JSON, must end in a record or in one of the agreed read failures.

#include "data/models/catalog/catalog.h"
#include "data/models/catalog/catalog_pricing.h"
#include "data/models/catalog/pricing_settings.h"
#include "data/models/quotes/discount_preset.h"
#include "data/models/quotes/fulfillment.h"
#include "data/models/quotes/order.h"

#include "core/utils/json/json_io.h"
#include "src/data/models/record_fuzzing.h"
#include "support/record_with.h"

#include <gtest/gtest.h>

using jsonio::Json;

namespace {

// Builds an intact order document as the starting point for damage. It fills scalars, lists and
// nested objects so that the readers of those parts are reached, and it gives money both as text
// ("100") and as a number (110.5), since the order reader accepts either.
Json orderSeed()
{
    Json order = Json::parse(R"({"id":"o","company_id":"c","created_by":7,"project_id":"p",
        "subtotal":"100","total":110.5,"payment_status":"partial","amount_paid":"50",
        "payment_due_date":"2024-06-01T00:00:00Z","payments":[{"id":"p","amount":"50",
        "date":"2024-05-01"}],"quickbooks_status":"exported","line_items":[{"sku":"B"}],
        "sqft":"42","drawing_snapshot":{"a":1},"bill_to_account":{"id":"a"},
        "deposit_percentage":30,"installments_count":3,"status":"on_hold",
        "commission_type":"inclusive","commission_rate_type":"both",
        "commission_per_item":[{"line":0}],"project":{"id":"p","company_id":"c","title":"Kitchen"},
        "quote":{"id":"q","total":"110.5","sent_at":"2024-05-01T00:00:00Z"}})");
    // The nested records come from their own toJson(), so the seed follows the keys those types
    // write when their fields change.
    order["quote_deposit_payment"] = QuoteDepositPayment { .id = QStringLiteral("d") }.toJson();
    // The single invoice and the list are both filled, because an order reads them from separate
    // keys and prefers the list when it is not empty.
    order["invoice"] = Invoice {}.toJson();
    order["invoices"] = Json::array({ Invoice {}.toJson() });
    // The user gets its id from a callback that recordWith is given, and is then written out like
    // the other nested records.
    order["creator"]
        = testsupport::recordWith<User>([](User &user) { user.id = QStringLiteral("u"); }).toJson();
    return order;
}

// Lists one entry per record type: a name, an intact seed and a call that reads a JSON value as
// that type. The reader<T> helper supplies the call for the types that need nothing special. Order
// and LibraryManufacturer spell out their own, which also run derived methods on the result. A new
// record type joins the check by gaining an entry here.
std::vector<RecordReader> orderReaders()
{
    return {
        { "Order", orderSeed(),
            [](const Json &json) {
                // A failure thrown here skips the calls below. When the read succeeds, the order
                // may hold fallback values, and writing it, hashing it and searching its invoices
                // have to cope with those too. The results are discarded, since only the way the
                // call ends matters.
                const Order order = Order::fromJson(json);
                (void)order.toJson();
                (void)order.toText();
                (void)qHash(order);
                (void)order.canCreateInvoice();
                (void)order.unpaidInvoiceForPayment();
            } },
        reader<OrderFulfillment>("OrderFulfillment", Json::parse(R"({"order":{"id":"o",
            "sent_at":"2024-05-01T10:00:00Z"},"boxes":[{"box":0,"qty":2,"mods":["FE"]}],
            "deliveries":[{"id":"d","photos":["a"],"items":[{"box":0,"qty":1,
            "status":"damaged"}]}],"claims":[{"id":"c","delivery_id":"d","kind":"missing",
            "photos":["p"],"sent_at":"2024-05-02T10:00:00Z"}]})")),
        reader<ClaimEmail>("ClaimEmail", Json::parse(R"({"to":"a@b.c","subject":"s","body":"b"})")),
        reader<ProjectFulfillment>("ProjectFulfillment",
            Json::parse(R"({"order_id":"o","order_status":"ordered","eta":"x","open_claims":2})")),
        reader<Manufacturer>("Manufacturer",
            Json::parse(R"({"id":"m","company_id":"c","name":"M","lines_count":2})")),
        reader<CatalogLine>("CatalogLine", Json::parse(R"({"id":"l","manufacturer_id":"m",
            "name":"Oak","is_active":true,"manufacturer":{"id":"m","name":"M"},
            "items_count":3})")),
        reader<CatalogItem>("CatalogItem", Json::parse(R"({"id":"i","line_id":"l","sku":"B15",
            "kind":"base","width_in":"15","list_price":412.5,"options":{"modification":true}})")),
        reader<LaborRate>("LaborRate",
            Json::parse(R"({"id":"r","kind":"demo","name":"D","rate":"12","is_taxable":true})")),
        reader<CompanyMultiplier>("CompanyMultiplier", Json::parse(R"({"id":"x",
            "cost_multiplier":0.4,"manufacturer":{"id":"m","name":"M"},
            "line":{"id":"l","name":"L"}})")),
        reader<CatalogPricing>("CatalogPricing", Json::parse(R"({"line_items":[{"type":"cabinet",
            "catalog_item_id":3,"total":"10"}],"total":10,"gross_margin":0.3,
            "costs":[{"multiplier_source":"none"}],"tax_rate_source":"none",
            "unpriced":[{"sku":"x"}],"remembered_mods":[{"index":1,"name":"FE"}]})")),
        reader<LinePriceComparison>("LinePriceComparison", Json::parse(R"({"line_id":"l",
            "unmatched":[{"qty":1,"sku":"B","suggestion":{"sku":"C"}}],
            "items_mapped":[{"qty":1}],"multiplier_source":"none"})")),
        { "LibraryManufacturer", Json::parse(R"({"id":"m","activated":true,"edition":"2025",
              "effective_from":"2025-02-01","lines":[{"id":"l","items_count":120,
              "priced_items_count":100,"activated":true}]})"),
            [](const Json &json) {
                // This entry reads the record and asks for its two counts; unlike the Order entry
                // it does not write the record back.
                const auto manufacturer = LibraryManufacturer::fromJson(json);
                (void)manufacturer.itemsCount();
                (void)manufacturer.pricedItemsCount();
            } },
        reader<PricingSettings>("PricingSettings", Json::parse(R"({"id":"s","company_id":"c",
            "round_prices_to":"0.05","payment_terms_options":["a"],"quote_expiration_days":14,
            "default_deposit_percentage":"25","default_installments_count":3,
            "created_at":"2024-01-01T00:00:00Z"})")),
        reader<OrderStats>("OrderStats", Json::parse(R"({"total_orders":3,"total_revenue":"10",
            "unpaid_count":1,"unpaid_amount":2.5,"needs_export":1,"needs_attention":0,
            "this_month":{"orders":1,"revenue":"4"}})")),
        reader<QuoteSummary>("QuoteSummary", Json::parse(R"({"id":"q","number":"Q-1",
            "total":"10","sent_at":"2024-01-01T00:00:00Z","deposit_paid":true,
            "deposit_amount":"5"})")),
        reader<PaymentRecord>("PaymentRecord", Json::parse(R"({"id":"p","amount":"5",
            "date":"2024-01-01","is_deposit":true,"installment_number":1})")),
        reader<DiscountPreset>("DiscountPreset",
            Json::parse(R"({"id":1,"name":"S","value":"5","color":"#fff","sort_order":1})")),
    };
}

TEST(OrderReadersRobustness, DamagedJsonEndsInARecordOrAnAgreedFailure)
{
    // The entries are built on the spot, so a run starts from freshly parsed seeds and shares no
    // state with other tests.
    expectRobustReaders(orderReaders(), 20261217);
}

} // namespace

// A value that a lenient field of the quote records could not read still gives the field its
// fallback, and a save writes the value back exactly as it arrived.

#include "data/models/quotes/quote.h"
#include "data/models/quotes/quote_deposit_payment.h"
#include "data/models/quotes/quote_line_item.h"
#include "data/models/quotes/quote_material_option.h"
#include "data/models/quotes/quote_summaries.h"

#include "support/case_call.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>

using Json = nlohmann::ordered_json;

namespace {

// Gives every record type in the table the same signature, a JSON value in and a JSON value out,
// so one parameterised test can hold cases for quotes, lines, options and summaries side by side.
// A record used here needs both a static fromJson and a toJson.
template <typename Record> Json quoteWrittenBack(const Json &json)
{
    return Record::fromJson(json).toJson();
}

// One row of the table: `json` is read by the record that `readAndWrite` was instantiated for, and
// the value found under `key` in the result is compared with `written`. The quote rows also carry
// an id and a company id next to the field under test.
struct QuoteUnreadCase {
    const char *name;
    testsupport::CaseCall<Json(const Json &)> readAndWrite;
    const char *json;
    const char *key;
    const char *written; // the value under the key once read and written back
};

class QuoteUnreadValues : public testing::TestWithParam<QuoteUnreadCase> { };

TEST_P(QuoteUnreadValues, AreWrittenBackAsTheyArrived)
{
    const Json written = GetParam().readAndWrite(Json::parse(GetParam().json));
    // Both sides are parsed values, so the comparison tells the text "1250.5" from the number
    // 1250.5 but takes 1250 and 1250.0 as equal. `written` is const, and indexing a const value
    // with a key it lacks is undefined, so a row may only name a key that toJson writes for that
    // input.
    EXPECT_EQ(written[GetParam().key], Json::parse(GetParam().written));
}

// Unreadable rows stand beside readable ones, which are rewritten as numbers: "1,250.00" stays
// text, while " 1250.5 " becomes 1250.5. A map with one bad entry is kept whole, so
// {"a":1,"b":"x"} returns with both entries. Null counts as absent rather than unreadable, which
// is why a null quantity is written as its fallback 1.0 and a null custom tax rate stays null. Row
// names become part of the test names, so they must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Records, QuoteUnreadValues,
    testing::Values(
        QuoteUnreadCase { "quoteSubtotalWithThousandsComma", quoteWrittenBack<Quote>,
            R"({"id":"q","company_id":"c","subtotal":"1,250.00"})", "subtotal", R"("1,250.00")" },
        QuoteUnreadCase { "quoteSubtotalReadable", quoteWrittenBack<Quote>,
            R"({"id":"q","company_id":"c","subtotal":" 1250.5 "})", "subtotal", "1250.5" },
        QuoteUnreadCase { "quoteOverridesLosingAnEntry", quoteWrittenBack<Quote>,
            R"({"id":"q","company_id":"c","price_overrides":{"a":1,"b":"x"}})", "price_overrides",
            R"({"a":1,"b":"x"})" },
        QuoteUnreadCase { "quoteOverridesAsList", quoteWrittenBack<Quote>,
            R"({"id":"q","company_id":"c","unit_price_overrides":[1]})", "unit_price_overrides",
            "[1]" },
        QuoteUnreadCase { "quoteOverridesAllReadable", quoteWrittenBack<Quote>,
            R"({"id":"q","company_id":"c","price_overrides":{"a":"2"}})", "price_overrides",
            R"({"a":2.0})" },
        QuoteUnreadCase { "quoteDepositAmountWord", quoteWrittenBack<Quote>,
            R"({"id":"q","company_id":"c","deposit_amount":"half"})", "deposit_amount",
            R"("half")" },
        QuoteUnreadCase { "quoteCommissionBoolean", quoteWrittenBack<Quote>,
            R"({"id":"q","company_id":"c","commission_amount":false})", "commission_amount",
            "false" },
        QuoteUnreadCase { "quoteAbsentStaysAbsent", quoteWrittenBack<Quote>,
            R"({"id":"q","company_id":"c","custom_tax_rate":null})", "custom_tax_rate", "null" },
        QuoteUnreadCase { "depositAmountWithThousandsComma", quoteWrittenBack<QuoteDepositPayment>,
            R"({"id":"d1","amount":"1,250.00"})", "amount", R"("1,250.00")" },
        QuoteUnreadCase { "depositAmountReadable", quoteWrittenBack<QuoteDepositPayment>,
            R"({"id":"d1","amount":"1250.00"})", "amount", "1250.0" },
        QuoteUnreadCase { "lineQuantityWord", quoteWrittenBack<QuoteLineItem>, R"({"qty":"two"})",
            "qty", R"("two")" },
        QuoteUnreadCase {
            "lineQuantityNull", quoteWrittenBack<QuoteLineItem>, R"({"qty":null})", "qty", "1.0" },
        QuoteUnreadCase { "lineTaxRateBoolean", quoteWrittenBack<QuoteLineItem>,
            R"({"tax_rate":true})", "tax_rate", "true" },
        QuoteUnreadCase { "customItemPriceObject", quoteWrittenBack<QuoteCustomItem>,
            R"({"unit_price":{"amount":5}})", "unit_price", R"({"amount":5})" },
        QuoteUnreadCase { "optionSubtotalWithComma", quoteWrittenBack<QuoteMaterialOption>,
            R"({"subtotal":"1,250.00"})", "subtotal", R"("1,250.00")" },
        QuoteUnreadCase { "optionPricePerSqftWord", quoteWrittenBack<QuoteMaterialOption>,
            R"({"price_per_sqft":"n/a"})", "price_per_sqft", R"("n/a")" },
        QuoteUnreadCase { "optionLayoutKeysAsList", quoteWrittenBack<QuoteMaterialOption>,
            R"({"material_layout_keys":["a"]})", "material_layout_keys", R"(["a"])" },
        QuoteUnreadCase { "optionLineUnitPriceWord", quoteWrittenBack<QuoteMaterialOptionLine>,
            R"({"unit_price":"ask"})", "unit_price", R"("ask")" },
        QuoteUnreadCase { "orderBalanceWithComma", quoteWrittenBack<OrderSummary>,
            R"({"id":"o1","balance_due":"3,500"})", "balance_due", R"("3,500")" },
        QuoteUnreadCase { "paymentRefundWord", quoteWrittenBack<PaymentSummary>,
            R"({"refunded_amount":"none"})", "refunded_amount", R"("none")" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(QuoteUnreadValues, ReadAsTheFallbackAndKeepTheRecordApartFromOneThatSentIt)
{
    // The word "x" is no number, so this amount falls back to 0.0, the same number the second
    // record really received.
    const auto damaged = QuoteDepositPayment::fromJson(Json::parse(R"({"id":"d","amount":"x"})"));
    const auto zero = QuoteDepositPayment::fromJson(Json::parse(R"({"id":"d","amount":0})"));
    EXPECT_EQ(damaged.amount, 0.0);
    // The two amounts are equal at this point and so are the ids, so only the remembered unread
    // value can make the records differ.
    EXPECT_NE(damaged, zero);
    // Unequal records are allowed to share a hash, so this asks for more than the hash contract
    // does: the unread value has to take part in the hash as well as in equality.
    EXPECT_NE(qHash(damaged), qHash(zero));
}

} // namespace

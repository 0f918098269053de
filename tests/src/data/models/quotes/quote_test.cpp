/*
 * Tests the Quote record: how tolerant its reader is, what it writes, its text form and its
 * copies. A table of small JSON texts covers defaults, conversions and failures, while the other
 * tests mostly start from one sample that fills in the whole record. The last test joins reading,
 * copying and writing: a value that could not be understood must survive until a copy replaces it.
 */
#include "data/models/quotes/quote.h"

#include "src/core/utils/json_read_outcome.h"

#include "support/record_with.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// Every key of a quote, each holding a value that reads back as it is.
const char *const kFullQuote = R"({"id":"q1","company_id":"c1","project_id":"p1",
    "client_id":"cl1","source":"manual","facility_id":"f1","bill_to_type":"account",
    "bill_to_account_id":"a1","bill_to_account":{"name":"Acme"},"price_list_id":3,
    "price_list_revision":2,"number":"Q-100","name":"Kitchen","status":"sent",
    "superseded_by_id":null,"currency":"CAD","subtotal":1000.0,"tax":80.0,"total":1080.0,
    "valid_until":"2024-06-01T00:00:00.000Z",
    "line_items":[{"type":"material","name":"Top","qty":2.0,"unit_price":500.0,"total":1000.0,
        "hidden_on_quote":false,"unit":"sqft","discount_type":"none","discount_value":0.0,
        "allow_discount":true,"editable_price_on_quote":true,"tax_category":null,
        "tax_rate":0.0,"tax_amount":0.0,"is_taxable":true,"area_name":"Kitchen",
        "area_id":"ar1","area_units":1,"sku":null,"catalog_item_id":null,"hinge":null,
        "mods":[]}],
    "optional_items":[{"name":"Sealer","total":50,"selected":false}],
    "cabinet_selections":[{"manufacturer":"M","name":"Base"}],"notes":"Call first",
    "discount_type":"fixed","discount_value":20.0,"discount_amount":20.0,
    "discount_applies_to_tax":true,"payment_terms":"installments",
    "payment_terms_description":"Two parts","deposit_required":true,
    "deposit_percentage":30.0,"deposit_amount":null,"deposit_paid":false,"deposit_due":180.25,
    "deposit_paid_at":null,"deposit_payment_method":null,"deposit_payment_reference":null,
    "deposit_payment_url":"https://pay.example/q1",
    "pending_deposit_payment":{"id":"d1","number":null,"amount":300.0,"status":"pending",
        "payment_method":null,"payment_date":null,"description":null,"notes":null,
        "is_deposit":true,"payment_url":null,"created_at":null},
    "installments_count":2,"installments_schedule":[{"amount":540,"due_date":"2024-07-01"}],
    "payment_due_date":null,"tax_allocation_strategy":"proportional",
    "invoice_display_mode":"summary","response_deadline":null,
    "sent_at":"2024-05-01T10:00:00.000Z","viewed_at":null,"view_count":2,
    "views":[{"id":"v1","source":"portal","ip_address":null,"viewed_at":null}],
    "days_until_expiration":12,"is_expired":false,"is_expiring_soon":true,
    "expiration_status":"soon","expiration_status_label":"Expires soon",
    "days_without_response":3,"needs_follow_up":true,
    "follow_up_settings":{"enabled":true,"sent":1,"max":3},"last_follow_up_sent_at":null,
    "accepted_at":null,"accepted_by_name":null,"accepted_by_email":null,
    "has_digital_signature":false,"acceptance_notes":null,
    "created_at":"2024-04-30T09:00:00.000Z","updated_at":null,"approval_status":"approved",
    "approved_by":"17","approved_at":"2024-04-30T12:00:00.000Z","rejected_by":null,
    "rejected_at":null,"approval_notes":null,"can_be_sent":true,
    "can_submit_for_approval":false,"is_pending_approval":false,"is_approved":true,
    "is_rejected":false,"tax_rate_id":"t1","custom_tax_rate":null,
    "use_custom_tax_rate":false,"tax_inclusive":false,"price_overrides":{"top":950.0},
    "unit_price_overrides":{},
    "custom_items":[{"id":"x1","name":"Haul","description":"","quantity":1,
        "unit_price":75.0,"type":"charge","area_id":null}],
    "show_price_details":true,"group_cutout_line_items":false,"material_options":[],
    "selected_material_option":null,"drawing_id":"dr1","drawing_revision_id":null,
    "area_ids":["ar1"],"client_access_token":"tok-secret-123","commission_enabled":true,
    "commission_type":"inclusive","commission_rate_type":"both",
    "commission_percentage":5.0,"commission_fixed_amount":100.0,"commission_amount":154.0,
    "commission_visible_to_customer":false,"commission_recipient_type":"user",
    "commission_recipient_id":"u2","commission_per_item":[{"line":0,"amount":54}],
    "project":null,"salesperson_id":"u2","salesperson":null,"salesperson_name":"Bo",
    "assigned_to":null,"assigned_user":null,
    "orders":[{"id":"o1","number":null,"name":null,"currency":"CAD","total":1080.0,
        "payment_status":"unpaid","amount_paid":0.0,"balance_due":1080.0,"status":"active",
        "sale_date":null,"created_at":null}],
    "payments":[],"contracts":[]})";

// Shortcut for tests that expect the read to succeed; an exception from parsing or reading passes
// straight through and fails the calling test.
Quote readQuote(const char *json)
{
    return Quote::fromJson(Json::parse(json));
}

class QuoteRead : public testing::TestWithParam<ReadCase<Quote>> { };

TEST_P(QuoteRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// Strictness depends on the field. Amounts and some identifiers are converted, and an unreadable
// amount does not fail the quote. A client_id given as a number, a view count given as text and an
// enum word outside the list do fail it; enum words are case-sensitive, so "Sent" is refused.
// Failures inside nested records, such as a bad line or a deposit payment without an id, fail the
// whole quote.
INSTANTIATE_TEST_SUITE_P(Json, QuoteRead,
    testing::Values(
        ReadCase<Quote> { "onlyIdAndCompany", R"({"id":"q1","company_id":"c1"})", Outcome::Value,
            [](const Quote &q) {
                // The expected quote sets two fields and leaves the others at their defaults, so
                // this compares every default at once.
                EXPECT_EQ(q, testsupport::recordWith<Quote>([](Quote &quote) {
                    quote.id = u"q1"_s;
                    quote.companyId = u"c1"_s;
                }));
                EXPECT_EQ(q.status, QuoteStatus::Draft);
                // A missing project becomes an empty text, not an unset value, and is therefore
                // written as "" further down, where other unset fields are written as null.
                EXPECT_TRUE(q.projectId.isEmpty());
                EXPECT_EQ(q.source, u"manual"_s);
                EXPECT_EQ(q.billToType, u"client"_s);
                EXPECT_EQ(q.currency, u"USD"_s);
                EXPECT_EQ(q.discountType, u"none"_s);
                EXPECT_TRUE(q.canBeSent && q.canSubmitForApproval && q.showPriceDetails);
                EXPECT_FALSE(q.discountAppliesToTax);
                // Unset is kept apart from empty: a missing installments schedule is written as
                // null, whereas missing line items are written as an empty list.
                EXPECT_FALSE(q.installmentsSchedule);
                EXPECT_FALSE(q.commissionPerItem);
                const Json written = q.toJson();
                // The full key set is written even though two keys were read. Adding a field to
                // toJson means raising this count, the same count in the full-quote test, and the
                // full sample.
                EXPECT_EQ(written.size(), 111u);
                EXPECT_EQ(written["project_id"], "");
                EXPECT_TRUE(written["installments_schedule"].is_null());
                EXPECT_EQ(written["line_items"], Json::array());
                EXPECT_EQ(written["price_overrides"], Json::object());
                EXPECT_EQ(written["status"], "draft");
            } },
        ReadCase<Quote> { "statusNull", R"({"id":"q","company_id":"c","status":null})",
            Outcome::Value, [](const Quote &q) { EXPECT_EQ(q.status, QuoteStatus::Draft); } },
        ReadCase<Quote> { "statusCapitalised", R"({"id":"q","company_id":"c","status":"Sent"})",
            Outcome::Argument },
        ReadCase<Quote> { "statusNotListed", R"({"id":"q","company_id":"c","status":"void"})",
            Outcome::Argument },
        ReadCase<Quote> { "subtotalAsTexts",
            R"({"id":"q","company_id":"c","subtotal":"1250.5","tax":" 80 "})", Outcome::Value,
            [](const Quote &q) {
                // Spaces around a number in text are ignored, so " 80 " gives 80.0.
                EXPECT_EQ(q.subtotal, 1250.5);
                EXPECT_EQ(q.tax, 80.0);
            } },
        ReadCase<Quote> { "subtotalUnreadable",
            R"({"id":"q","company_id":"c","subtotal":"1,250.00","tax":true})", Outcome::Value,
            [](const Quote &q) {
                // The thousands comma makes "1,250.00" unreadable, and true is not taken as 1.
                // Both amounts fall back to 0.0.
                EXPECT_EQ(q.subtotal, 0.0);
                EXPECT_EQ(q.tax, 0.0);
            } },
        ReadCase<Quote> { "depositAmounts",
            R"({"id":"q","company_id":"c","deposit_amount":0,"deposit_percentage":"abc"})",
            Outcome::Value,
            [](const Quote &q) {
                // Optional amounts distinguish zero from unreadable: 0 stays a real 0.0, while
                // "abc" leaves the percentage unset and does not turn it into 0.
                EXPECT_EQ(q.depositAmount, 0.0);
                EXPECT_EQ(q.depositPercentage, std::nullopt);
            } },
        ReadCase<Quote> { "priceOverridesKeepReadableEntries",
            R"({"id":"q","company_id":"c","price_overrides":{"a":5,"b":"7.5","c":"x","d":true},
                "unit_price_overrides":[1]})",
            Outcome::Value,
            [](const Quote &q) {
                // Entries are judged one by one: 5 and "7.5" become 5.0 and 7.5, while "x" and
                // true are dropped without affecting the others.
                EXPECT_EQ(q.priceOverrides.json(), Json::parse(R"({"a":5.0,"b":7.5})"));
                // A list where an object is expected gives an empty value, not a failure.
                EXPECT_EQ(q.unitPriceOverrides, OpaqueJson());
            } },
        ReadCase<Quote> { "identifiersAsNumbers",
            R"({"id":"q","company_id":"c","approved_by":17,"project_id":42})", Outcome::Value,
            [](const Quote &q) {
                // These two identifiers accept numbers and hold them as text, so 42 is written
                // back as "42".
                EXPECT_EQ(q.approvedBy, u"17"_s);
                EXPECT_EQ(q.projectId, u"42"_s);
                EXPECT_EQ(q.toJson()["project_id"], "42");
            } },
        ReadCase<Quote> { "viewCountCutTowardZero",
            R"({"id":"q","company_id":"c","view_count":3.9})", Outcome::Value,
            [](const Quote &q) { EXPECT_EQ(q.viewCount, 3); } },
        ReadCase<Quote> {
            "clientIdNumber", R"({"id":"q","company_id":"c","client_id":5})", Outcome::Type },
        ReadCase<Quote> {
            "viewCountText", R"({"id":"q","company_id":"c","view_count":"3"})", Outcome::Type },
        ReadCase<Quote> {
            "areaIdNumber", R"({"id":"q","company_id":"c","area_ids":["a",1]})", Outcome::Type },
        ReadCase<Quote> { "companyMissing", R"({"id":"q"})", Outcome::Missing },
        ReadCase<Quote> { "commissionTypeNotListed",
            R"({"id":"q","company_id":"c","commission_rate_type":"hourly"})", Outcome::Argument },
        ReadCase<Quote> { "badLineFailsTheQuote",
            R"({"id":"q","company_id":"c","line_items":[{"mods":[1]}]})", Outcome::Type },
        ReadCase<Quote> { "depositPaymentWithoutId",
            R"({"id":"q","company_id":"c","pending_deposit_payment":{"amount":5}})",
            Outcome::Missing },
        ReadCase<Quote> { "optionalItemNotAnObject",
            R"({"id":"q","company_id":"c","optional_items":[1]})", Outcome::Type }),
    CaseName());

TEST(Quote, AFullQuoteWritesEveryKeyBackUnchanged)
{
    const Json full = Json::parse(kFullQuote);
    const Quote quote = Quote::fromJson(full);
    EXPECT_EQ(quote.toJson().size(), 111u);
    // The comparison works because the sample already uses the written form. For instance,
    // approved_by is the text "17"; the number 17 would come back as text and no longer match.
    EXPECT_EQ(quote.toJson(), full);
    expectRoundTrip<Quote>(kFullQuote);
}

TEST(Quote, TheTextFormTellsOnlyWhetherTheClientLinkTokenIsPresent)
{
    const QString text = readQuote(kFullQuote).toText();
    EXPECT_TRUE(text.startsWith(u"Quote(id: q1, companyId: c1, projectId: p1, "_s));
    EXPECT_TRUE(text.contains(u"clientAccessToken: <present>"_s));
    // This check means something only while the same token text stands in the full sample, so
    // change the two together.
    EXPECT_FALSE(text.contains(u"tok-secret-123"_s));
    // A quote without a token shows null, so the text form still tells the two states apart.
    EXPECT_TRUE(testsupport::recordWith<Quote>([](Quote &quote) { quote.id = u"q"_s; })
                    .toText()
                    .contains(u"clientAccessToken: null"_s));
}

TEST(Quote, ACopyChangesOnlyTheFieldsItGives)
{
    const Quote quote = readQuote(kFullQuote);
    // An edit that does nothing must give an equal quote, which shows that copying alone loses no
    // field.
    EXPECT_EQ(quote.copyWith([](Quote &) {}), quote);

    const Quote billed = quote.copyWith([](Quote &q) {
        q.billToType = u"client"_s;
        q.billToAccountId.reset();
        q.depositAmount = 250.0;
    });
    EXPECT_EQ(billed.billToType, u"client"_s);
    EXPECT_FALSE(billed.billToAccountId);
    EXPECT_EQ(billed.depositAmount, 250.0);
    // copyWith does not tidy up related fields. The account id was cleared and the billing type
    // changed, yet the account details remain, so callers must clear them themselves if they
    // should go.
    EXPECT_EQ(billed.toJson()["bill_to_account"], Json::parse(R"({"name":"Acme"})"));
}

TEST(Quote, ValuesItCouldNotReadAreWrittenBackUntilACopyReplacesThem)
{
    const Quote damaged = readQuote(R"({"id":"q","company_id":"c","subtotal":"1,250.00",
        "price_overrides":{"top":950,"edge":"ask"}})");
    // In memory this subtotal is 0.0, but the text that arrived is what gets written, so reading
    // and saving a quote does not overwrite it with zero.
    EXPECT_EQ(damaged.toJson()["subtotal"], "1,250.00");
    // The entry "ask" is not a readable price, yet it is written back together with its readable
    // neighbour.
    EXPECT_EQ(damaged.toJson()["price_overrides"], Json::parse(R"({"top":950,"edge":"ask"})"));

    const Quote repriced = damaged.copyWith([](Quote &q) { q.subtotal = 1250; });
    // Setting the subtotal in a copy ends the hold on the old text for that field alone; the
    // overrides still come back as they arrived.
    EXPECT_EQ(repriced.toJson()["subtotal"], 1250.0);
    EXPECT_EQ(repriced.toJson()["price_overrides"], Json::parse(R"({"top":950,"edge":"ask"})"));

    // The reverse case: new overrides replace the old object completely, so "edge" is gone, while
    // the unreadable subtotal is still preserved.
    const Quote overridden = damaged.copyWith(
        [](Quote &q) { q.priceOverrides = OpaqueJson(Json::parse(R"({"top":900.0})")); });
    EXPECT_EQ(overridden.toJson()["price_overrides"], Json::parse(R"({"top":900.0})"));
    EXPECT_EQ(overridden.toJson()["subtotal"], "1,250.00");
}

} // namespace

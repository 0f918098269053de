/*
 * Tests how commission payables and their summary are read from JSON, compared, hashed and written
 * back. The read tests run from tables: a ReadCase pairs JSON text with the outcome that reading
 * it has to give, and the cases that expect a value also carry a lambda that inspects the object.
 * Payable inputs mostly start from one valid object, so a case states just the key it is about.
 * Separate tests then check equality, hashing and a full round trip.
 */
#include "data/models/accounting/commission_payable.h"

#include "core/utils/json/json_io.h"
#include "src/core/utils/json_read_outcome.h"
#include "src/data/models/billing_test_json.h"

#include <gtest/gtest.h>

#include <string>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace commissionpayabletest {

// Callers pass extra as "key":value pairs with a comma after the last one, for example
// "order_id":3, with its comma. The base object already reads successfully by itself, so a failure
// in a case built here comes from the added keys. Cases about an absent key can't use this helper
// and spell out their JSON.
std::string payableJson(const char *extra = "")
{
    return withKeys(R"({"recipient_type":"team_member","recipient_name":"Ana",
        "commission_type":"inclusive","commission_rate_type":"percentage"})",
        extra);
}

class CommissionPayableRead : public testing::TestWithParam<ReadCase<CommissionPayable>> { };

TEST_P(CommissionPayableRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// The table below takes c_str() of these strings. Keeping them as named objects at namespace scope
// keeps those buffers alive for the whole test run.
const std::string kMinimal = payableJson();
const std::string kIds = payableJson(R"("id":42,"approved_by":7,"base_amount":"12.50",)");
const std::string kPercentage = payableJson(R"("commission_percentage":10,)");
const std::string kUpperStatus = payableJson(R"("status":"PAID",)");
// commission_type is in the base object too, so this case counts on the added "both" being the
// value that is read, not the base's "inclusive".
const std::string kUnknownType = payableJson(R"("commission_type":"both",)");
const std::string kOrderIdNumber = payableJson(R"("order_id":3,)");
const std::string kOrderList = payableJson(R"("order":[],)");
const std::string kDateNotIso = payableJson(R"("paid_at":"monday",)");

// The failures fall into four kinds. An enum word that is unknown, in the wrong case or absent
// gives Argument, so a missing commission_rate_type fails as "both" does for commission_type. An
// absent recipient_name gives Missing, a value of the wrong JSON kind gives Type, and a date that
// can't be parsed gives Format.
INSTANTIATE_TEST_SUITE_P(Json, CommissionPayableRead,
    testing::Values(ReadCase<CommissionPayable> { "minimal", kMinimal.c_str(), Outcome::Value,
                        [](const CommissionPayable &p) {
                            EXPECT_EQ(p.status, CommissionPayableStatus::Pending);
                            // An absent id becomes the four-letter text "null", not an empty
                            // string, while an absent approved_by leaves its optional empty.
                            EXPECT_EQ(p.id, u"null"_s);
                            EXPECT_FALSE(p.approvedBy);
                            EXPECT_TRUE(p.toJson()["payment_date"].is_null());
                        } },
        ReadCase<CommissionPayable> { "idsAndAmountText", kIds.c_str(), Outcome::Value,
            [](const CommissionPayable &p) {
                // Numeric ids are turned into text here, 42 into "42". order_id is stricter: the
                // number 3 fails with Type.
                EXPECT_EQ(p.id, u"42"_s);
                EXPECT_EQ(p.approvedBy, u"7"_s);
                EXPECT_EQ(p.baseAmount, 12.5);
            } },
        ReadCase<CommissionPayable> { "percentageNumber", kPercentage.c_str(), Outcome::Value,
            [](const CommissionPayable &p) { EXPECT_EQ(p.commissionPercentage, 10.0); } },
        ReadCase<CommissionPayable> { "statusUpperCase", kUpperStatus.c_str(), Outcome::Argument },
        ReadCase<CommissionPayable> { "unknownType", kUnknownType.c_str(), Outcome::Argument },
        ReadCase<CommissionPayable> { "rateTypeMissing",
            R"({"recipient_type":"client","recipient_name":"A","commission_type":"inclusive"})",
            Outcome::Argument },
        ReadCase<CommissionPayable> { "nameMissing",
            R"({"recipient_type":"client","commission_type":"inclusive",
            "commission_rate_type":"fixed"})",
            Outcome::Missing },
        ReadCase<CommissionPayable> { "orderIdNumber", kOrderIdNumber.c_str(), Outcome::Type },
        ReadCase<CommissionPayable> { "orderList", kOrderList.c_str(), Outcome::Type },
        ReadCase<CommissionPayable> { "dateNotIso", kDateNotIso.c_str(), Outcome::Format }),
    CaseName());

class CommissionSummaryRead : public testing::TestWithParam<ReadCase<CommissionSummary>> { };

TEST_P(CommissionSummaryRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// A count may be written as 5.0 and is read as the integer 5, but the text "5" is refused. The
// by_recipient cases show that the list itself and the entries in it are both type-checked.
INSTANTIATE_TEST_SUITE_P(Json, CommissionSummaryRead,
    testing::Values(ReadCase<CommissionSummary> { "empty", "{}", Outcome::Value,
                        [](const CommissionSummary &s) {
                            EXPECT_TRUE(s.byRecipient.isEmpty());
                            // A summary without recipients is written with an empty array, not
                            // with null.
                            EXPECT_EQ(s.toJson()["by_recipient"], Json::array());
                        } },
        ReadCase<CommissionSummary> { "countFraction", R"({"total_count":5.0})", Outcome::Value,
            [](const CommissionSummary &s) { EXPECT_EQ(s.count, 5); } },
        ReadCase<CommissionSummary> { "countText", R"({"total_count":"5"})", Outcome::Type },
        ReadCase<CommissionSummary> {
            "recipientIdNumber", R"({"by_recipient":[{"recipient_id":3}]})", Outcome::Type },
        ReadCase<CommissionSummary> { "recipientsObject", R"({"by_recipient":{}})", Outcome::Type },
        ReadCase<CommissionSummary> {
            "recipientNotObject", R"({"by_recipient":[1]})", Outcome::Type }),
    CaseName());

TEST(CommissionPayable, EqualAndHashedAlikeWhenRelatedObjectsHoldTheSameValues)
{
    const Json json = Json::parse(payableJson(R"("order":{"id":1,"lines":[{"a":1,"b":2}]},)"));
    Json reordered = json;
    // Only the order of object keys changes, at both levels: id and lines swap places, and so do a
    // and b. The array still has its single element, so both payables must compare equal and, as
    // hashed containers require of equal keys, give the same hash.
    reordered["order"] = Json::parse(R"({"lines":[{"b":2,"a":1}],"id":1})");
    const auto a = CommissionPayable::fromJson(json);
    const auto b = CommissionPayable::fromJson(reordered);
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));
}

TEST(Commission, WritesEveryKeyAndReadsBackEqual)
{
    // commission_percentage holds "ten", so the round trip also covers text that is no number in a
    // numeric key. The summary below does the same with "5,0" for a recipient's total_pending.
    expectRoundTrip<CommissionPayable>(R"({"id":"1","company_id":"2","order_id":"o",
        "quote_id":null,"invoice_id":"i","recipient_type":"client","recipient_id":"r",
        "recipient_name":"Ana","commission_type":"deductive","commission_rate_type":"both",
        "commission_percentage":"ten","commission_fixed_amount":50,"base_amount":1000,
        "commission_amount":150,"status":"partial","status_label":"Part","amount_paid":50,
        "balance_due":100,"payment_date":"2025-01-01T00:00:00.000Z","payment_method":"pix",
        "payment_reference":null,"notes":null,"approved_at":null,"approved_by":"7",
        "paid_at":null,"paid_by":null,"created_at":null,"updated_at":null,"order":{"id":1},
        "quote":null,"invoice":null})");
    expectRoundTrip<CommissionSummary>(R"({"total_commission":10,"total_paid":5,
        "total_pending":5,"total_approved":0,"total_partial":0,"total_cancelled":0,
        "total_count":2,"count_pending":1,"count_approved":0,"count_paid":1,"count_partial":0,
        "count_cancelled":0,"by_recipient":[{"recipient_id":"r","recipient_name":"Ana",
        "recipient_type":"client","total_commission":10,"total_paid":5,"total_pending":"5,0",
        "count":2}]})");
}

} // namespace commissionpayabletest

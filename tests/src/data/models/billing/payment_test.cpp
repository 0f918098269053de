/*
 * Checks how a payment is read from JSON, which faults it tolerates and which end the read, and
 * two values derived from it: the status label and whether it belongs to QuickBooks only. The read
 * cases are built from one minimal payment with single keys changed, so the outcome can be traced
 * to those keys. Amounts and processed_by are lenient, while ids, flags, dates and the status are
 * strict. A round trip with most fields filled in covers writing.
 */
#include "data/models/billing/payment.h"

#include "core/utils/json/json_io.h"
#include "src/core/utils/json_read_outcome.h"
#include "src/data/models/billing_test_json.h"

#include <gtest/gtest.h>

#include <string>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace paymenttest {

// The smallest payment, with `extra` keys put in front.
std::string paymentJson(const char *extra = "")
{
    // The base holds the keys a payment is read from with no extras. A key repeated in `extra`
    // overrides the base value, so `"id":7` turns the text id into a number and nothing else
    // changes.
    return withKeys(
        R"({"id":"p1","company_id":"c1","payment_method":"Cash","payment_date":"2024-03-01",
        "status":"completed","created_at":"2024-03-01T10:00:00Z",
        "updated_at":"2024-03-01T10:00:00Z"})",
        extra);
}

class PaymentRead : public testing::TestWithParam<ReadCase<Payment>> { };

TEST_P(PaymentRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// The case table keeps to c_str() pointers into these strings, so they have to last for the whole
// test run.
const std::string kMinimal = paymentJson();
// Three forms of an amount in one record: a number as text, an empty text and null. They are read
// as 150, 0 and 0, and none of them fails the payment.
const std::string kAmountTexts
    = paymentJson(R"("amount":"150.00","surcharge_amount":"","refunded_amount":null,)");
// Only the object form with an id is shown to give a value here: {"id":42} becomes the text "42".
// The bare number 42 and an object without an id leave the field unset, and the read still
// succeeds.
const std::string kProcessedByObject = paymentJson(R"("processed_by":{"id":42},)");
const std::string kProcessedByNumber = paymentJson(R"("processed_by":42,)");
const std::string kProcessedByNoId = paymentJson(R"("processed_by":{"name":"Ana"},)");
const std::string kPartiallyRefunded = paymentJson(R"("status":"partially_refunded",)");
const std::string kQuickBooksWithProject
    = paymentJson(R"("source":"quickbooks","project_id":"pr",)");
// An unknown status ends the read with Argument; no default status is put in its place.
const std::string kUnknownStatus = paymentJson(R"("status":"settled",)");
// Payment ids must be text. The number 7 ends in Type here, while a payment plan or payment method
// would turn it into "7".
const std::string kIdNumber = paymentJson(R"("id":7,)");
const std::string kBadDate = paymentJson(R"("payment_date":"yesterday",)");
// The details must be a JSON object, so the plain text "visa" ends in Type.
const std::string kDetailsText = paymentJson(R"("payment_method_details":"visa",)");
// Flags are not lenient as amounts are: the text "true" is not taken for the boolean true.
const std::string kFlagText = paymentJson(R"("is_deposit":"true",)");

INSTANTIATE_TEST_SUITE_P(Json, PaymentRead,
    testing::Values(ReadCase<Payment> { "minimal", kMinimal.c_str(), Outcome::Value,
                        [](const Payment &p) {
                            // With the optional keys left out, the amount is 0 and the source is
                            // "manual", which also makes isQuickBooksOnly() false.
                            EXPECT_EQ(p.amount, 0);
                            EXPECT_EQ(p.source, u"manual"_s);
                            EXPECT_FALSE(p.isDeposit);
                            EXPECT_FALSE(p.isQuickBooksOnly());
                            EXPECT_EQ(p.statusLabel(), u"Completed"_s);
                        } },
        ReadCase<Payment> { "amountTexts", kAmountTexts.c_str(), Outcome::Value,
            [](const Payment &p) {
                EXPECT_EQ(p.amount, 150);
                EXPECT_EQ(p.surchargeAmount, 0);
                EXPECT_EQ(p.refundedAmount, 0);
            } },
        ReadCase<Payment> { "processedByObject", kProcessedByObject.c_str(), Outcome::Value,
            [](const Payment &p) { EXPECT_EQ(p.processedBy, u"42"_s); } },
        ReadCase<Payment> { "processedByNumber", kProcessedByNumber.c_str(), Outcome::Value,
            [](const Payment &p) { EXPECT_FALSE(p.processedBy); } },
        ReadCase<Payment> { "processedByWithoutId", kProcessedByNoId.c_str(), Outcome::Value,
            [](const Payment &p) { EXPECT_FALSE(p.processedBy); } },
        ReadCase<Payment> { "partiallyRefunded", kPartiallyRefunded.c_str(), Outcome::Value,
            [](const Payment &p) {
                // The JSON spelling "partially_refunded" maps to an enum value, and the label
                // shown for it is made of separate capitalised words.
                EXPECT_EQ(p.status, PaymentStatus::PartiallyRefunded);
                EXPECT_EQ(p.statusLabel(), u"Partially Refunded"_s);
            } },
        ReadCase<Payment> { "quickBooksWithProject", kQuickBooksWithProject.c_str(), Outcome::Value,
            [](const Payment &p) { EXPECT_FALSE(p.isQuickBooksOnly()); } },
        ReadCase<Payment> { "unknownStatus", kUnknownStatus.c_str(), Outcome::Argument },
        ReadCase<Payment> { "idNumber", kIdNumber.c_str(), Outcome::Type },
        ReadCase<Payment> { "dateNotIso", kBadDate.c_str(), Outcome::Format },
        ReadCase<Payment> { "detailsNotObject", kDetailsText.c_str(), Outcome::Type },
        ReadCase<Payment> { "flagAsText", kFlagText.c_str(), Outcome::Type },
        ReadCase<Payment> { "methodMissing",
            R"({"id":"p","company_id":"c","payment_date":"2024-03-01","status":"pending",
            "created_at":"2024-03-01","updated_at":"2024-03-01"})",
            Outcome::Missing }),
    CaseName());

TEST(Payment, QuickBooksOnlyWhenImportedAndTiedToNoProject)
{
    // The minimal payment has no project_id, so adding the source alone meets both conditions. The
    // quickBooksWithProject case above has the same source plus a project and must give false.
    const Payment imported
        = Payment::fromJson(Json::parse(paymentJson(R"("source":"quickbooks",)")));
    EXPECT_TRUE(imported.isQuickBooksOnly());
}

TEST(Payment, WritesEveryKeyAndReadsBackEqual)
{
    // The dates come in three forms: milliseconds with Z, microseconds with Z and milliseconds
    // with no zone. Nested objects such as gateway_response and related go through the trip too,
    // as do several null fields.
    expectRoundTrip<Payment>(R"({"id":"p1","company_id":"c1","invoice_id":"i","project_id":null,
        "quote_id":"q","applied_to_invoice_id":null,"client_id":"cl","amount":150.5,
        "refunded_amount":"1,00","surcharge_amount":2.5,"currency":"EUR","payment_method":"Card",
        "payment_method_details":{"brand":"visa"},"check_photo_url":null,"transaction_id":"t",
        "reference_number":null,"payment_date":"2024-03-01T10:00:00.000Z","status":"refunded",
        "gateway":"quickbooks","gateway_response":{"ok":true},"notes":null,"description":"d",
        "processed_by":"7","project_code":null,"project_name":null,"client_name":"Ana",
        "client_avatar_url":null,"quickbooks_payment_id":"88",
        "quickbooks_synced_at":"2024-03-02T10:00:00.123456Z","is_applied_deposit":true,
        "is_deposit":false,"deposit_payment_url":null,"created_at":"2024-03-01T10:00:00.000Z",
        "updated_at":"2024-03-01T10:00:00.000","source":"quickbooks","related":{"a":[1]}})");
}

} // namespace paymenttest

/*
 * Tests the records that link local quotes, orders and payments to their QuickBooks estimates,
 * invoices and payments. Tables check how estimate and payment mappings are read, with the status
 * rules tested on estimates and the nested payment on payment mappings. The invoice mapping is
 * used to show that equality reaches into the stored QuickBooks data. A final test sends all three
 * kinds through a round trip.
 */
#include "data/models/accounting/quickbooks_document_mappings.h"

#include "core/utils/json/json_io.h"
#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace quickbooksdocumentmappingstest {

// The four ids of a minimal estimate mapping. Cases that need another key repeat this text in
// full, since a literal can't be extended at run time.
constexpr const char *kEstimate
    = R"({"id":"m","company_id":"c","quote_id":"q","quickbooks_estimate_id":"e"})";

class EstimateMappingRead : public testing::TestWithParam<ReadCase<QuickBooksEstimateMapping>> { };

TEST_P(EstimateMappingRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// Ids must be text here: the number 12 for quote_id gives Type and is not converted. An absent
// estimate id gives Missing. An unknown status word gives Argument, and quickbooks_data has to be
// an object, so even an empty list is refused.
INSTANTIATE_TEST_SUITE_P(Json, EstimateMappingRead,
    testing::Values(ReadCase<QuickBooksEstimateMapping> { "minimal", kEstimate, Outcome::Value,
                        [](const QuickBooksEstimateMapping &m) {
                            // Absent and null sync_status both mean Synced; the "statusNull" case
                            // below covers the null. Only a word that is present but unknown
                            // fails.
                            EXPECT_EQ(m.syncStatus, QuickBooksMappingSyncStatus::Synced);
                            EXPECT_FALSE(m.convertedAt);
                            const Json written = m.toJson();
                            // The key has to be present and hold null. Testing contains first
                            // keeps an omitted key from being looked up in the constant object and
                            // tells it apart from a null one.
                            EXPECT_TRUE(written.contains("converted_at")
                                && written["converted_at"].is_null());
                            EXPECT_TRUE(written["quickbooks_invoice_id"].is_null());
                        } },
        ReadCase<QuickBooksEstimateMapping> { "needsUpdate",
            R"({"id":"m","company_id":"c","quote_id":"q","quickbooks_estimate_id":"e",
            "sync_status":"needs_update"})",
            Outcome::Value,
            [](const QuickBooksEstimateMapping &m) {
                EXPECT_EQ(m.syncStatus, QuickBooksMappingSyncStatus::NeedsUpdate);
                // The enumerator NeedsUpdate is written with an underscore, in the same form in
                // which it was read.
                EXPECT_EQ(m.toJson()["sync_status"], Json("needs_update"));
            } },
        ReadCase<QuickBooksEstimateMapping> { "statusNull",
            R"({"id":"m","company_id":"c","quote_id":"q","quickbooks_estimate_id":"e",
            "sync_status":null})",
            Outcome::Value,
            [](const QuickBooksEstimateMapping &m) {
                EXPECT_EQ(m.syncStatus, QuickBooksMappingSyncStatus::Synced);
            } },
        ReadCase<QuickBooksEstimateMapping> { "unknownStatus",
            R"({"id":"m","company_id":"c","quote_id":"q","quickbooks_estimate_id":"e",
            "sync_status":"lost"})",
            Outcome::Argument },
        ReadCase<QuickBooksEstimateMapping> { "quoteIdNumber",
            R"({"id":"m","company_id":"c","quote_id":12,"quickbooks_estimate_id":"e"})",
            Outcome::Type },
        ReadCase<QuickBooksEstimateMapping> {
            "estimateMissing", R"({"id":"m","company_id":"c","quote_id":"q"})", Outcome::Missing },
        ReadCase<QuickBooksEstimateMapping> { "dataList",
            R"({"id":"m","company_id":"c","quote_id":"q","quickbooks_estimate_id":"e",
            "quickbooks_data":[]})",
            Outcome::Type },
        ReadCase<QuickBooksEstimateMapping> { "dateNotIso",
            R"({"id":"m","company_id":"c","quote_id":"q","quickbooks_estimate_id":"e",
            "converted_at":"x"})",
            Outcome::Format }),
    CaseName());

class PaymentMappingRead : public testing::TestWithParam<ReadCase<QuickBooksPaymentMapping>> { };

TEST_P(PaymentMappingRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// The payment is optional, but once present it is read as strictly as if it stood alone. Without
// its payment_date the whole mapping fails with Missing, and a bare "p" in place of the object
// gives Type, so a broken payment is never dropped quietly.
INSTANTIATE_TEST_SUITE_P(Json, PaymentMappingRead,
    testing::Values(
        ReadCase<QuickBooksPaymentMapping> { "withoutPayment",
            R"({"id":"m","company_id":"c","payment_id":"p","quickbooks_payment_id":"q"})",
            Outcome::Value, [](const QuickBooksPaymentMapping &m) { EXPECT_FALSE(m.payment); } },
        ReadCase<QuickBooksPaymentMapping> { "paymentAmountText",
            R"({"id":"m","company_id":"c","payment_id":"p","quickbooks_payment_id":"q",
            "payment":{"id":"p","invoice_id":"i","amount":"150.25","payment_method":"Cash",
            "payment_date":"2025-01-01","status":"completed"}})",
            Outcome::Value,
            [](const QuickBooksPaymentMapping &m) {
                // Stops the lambda if no payment was read, because the next line dereferences the
                // optional.
                ASSERT_TRUE(m.payment);
                // The payment's amount came as the text "150.25" and must arrive as a number.
                EXPECT_EQ(m.payment->amount, 150.25);
            } },
        ReadCase<QuickBooksPaymentMapping> { "paymentDateMissing",
            R"({"id":"m","company_id":"c","payment_id":"p","quickbooks_payment_id":"q",
            "payment":{"id":"p","invoice_id":"i","payment_method":"Cash","status":"completed"}})",
            Outcome::Missing },
        ReadCase<QuickBooksPaymentMapping> { "paymentText",
            R"({"id":"m","company_id":"c","payment_id":"p","quickbooks_payment_id":"q",
            "payment":"p"})",
            Outcome::Type }),
    CaseName());

// Equal mappings must give equal hashes for use as keys in hashed containers. The hashes of
// unequal mappings are not compared, since two different values may share one.
TEST(QuickBooksInvoiceMapping, DiffersByOneEntryOfItsDataAndHashesAlikeWhenEqual)
{
    const Json json = Json::parse(R"({"id":"m","company_id":"c","order_id":"o",
        "quickbooks_invoice_id":"q","quickbooks_data":{"DocNumber":"1001","Line":[1,2]}})");
    const auto a = QuickBooksInvoiceMapping::fromJson(json);
    EXPECT_EQ(a, QuickBooksInvoiceMapping::fromJson(json));
    EXPECT_EQ(qHash(a), qHash(QuickBooksInvoiceMapping::fromJson(json)));
    Json other = json;
    // Line goes from [1,2] to [1,3], a change two levels down in the data with every other field
    // the same. A comparison that looked only at the ids, or only at which keys the data has,
    // would miss it.
    other["quickbooks_data"]["Line"][1] = 3;
    EXPECT_NE(a, QuickBooksInvoiceMapping::fromJson(other));
}

TEST(QuickBooksDocumentMappings, WriteEveryKeyAndReadBackEqual)
{
    // The three inputs use different status words, converted, conflict and pending, and between
    // them cover quickbooks_data as an object and as null. converted_at is null although the
    // status is "converted", so the date is not filled in from the status.
    expectRoundTrip<QuickBooksEstimateMapping>(R"({"id":"m","company_id":"c","quote_id":"q",
        "quickbooks_estimate_id":"e","quickbooks_doc_number":"1001","sync_token":"3",
        "sync_status":"converted","quickbooks_invoice_id":"i","quickbooks_data":{"a":1},
        "last_synced_at":"2025-01-01T00:00:00.000Z","converted_at":null,"created_at":null,
        "updated_at":"2025-01-02T00:00:00.000Z"})");
    expectRoundTrip<QuickBooksInvoiceMapping>(R"({"id":"m","company_id":"c","order_id":"o",
        "quickbooks_invoice_id":"q","quickbooks_doc_number":null,"sync_token":null,
        "sync_status":"conflict","quickbooks_data":null,"last_synced_at":null,
        "created_at":"2025-01-01T00:00:00.000Z","updated_at":null})");
    // The nested payment has the amount "1 200", with a space inside, so the round trip includes
    // number text in an unusual form, one level below the mapping itself.
    expectRoundTrip<QuickBooksPaymentMapping>(R"({"id":"m","company_id":"c","payment_id":"p",
        "quickbooks_payment_id":"q","sync_token":"1","sync_status":"pending",
        "quickbooks_data":{"b":[true]},"last_synced_at":null,"created_at":null,"updated_at":null,
        "payment":{"id":"p","invoice_id":"i","amount":"1 200","payment_method":"Card",
        "payment_date":"2025-01-01T00:00:00.000Z","status":"completed"}})");
}

} // namespace quickbooksdocumentmappingstest

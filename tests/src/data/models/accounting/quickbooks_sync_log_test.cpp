/*
 * Checks how JSON rows turn into QuickBooksSyncLog and QuickBooksPendingChange objects, and which
 * kind of failure a bad row gives. The parameterized suites hand ReadCase entries to runReadCase:
 * a name, JSON text, an expected Outcome and, for rows that should read, a lambda that inspects
 * the object. One base object with overridden keys supplies the sync log rows, except the row that
 * lacks a type. A separate test passes a full sync log to expectRoundTrip.
 */
#include "data/models/accounting/quickbooks_pending_change.h"
#include "data/models/accounting/quickbooks_sync_log.h"

#include "core/utils/json/json_io.h"
#include "src/core/utils/json_read_outcome.h"
#include "src/data/models/billing_test_json.h"

#include <gtest/gtest.h>

#include <string>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace quickbookssynclogtest {

// The extra text is a run of key-value pairs ending in a comma, without braces. A key may repeat
// one of the base object, and the extra value is then expected to win:
// "sync_type":"payment_method" over the base "invoice" must read as PaymentMethod.
std::string logJson(const char *extra = "")
{
    return withKeys(R"({"sync_type":"invoice","direction":"export","status":"success",
        "created_at":"2025-01-01T00:00:00Z"})",
        extra);
}

class QuickBooksSyncLogRead : public testing::TestWithParam<ReadCase<QuickBooksSyncLog>> { };

TEST_P(QuickBooksSyncLogRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// These strings have static storage, so the c_str() pointers taken in the case list below stay
// valid while the tests run.
const std::string kMinimal = logJson();
const std::string kPaymentMethod = logJson(R"("sync_type":"payment_method","local_id":15,)");
const std::string kUnknownType = logJson(R"("sync_type":"bill",)");
const std::string kUnknownDirection = logJson(R"("direction":"both",)");
const std::string kUnknownStatus = logJson(R"("status":"done",)");
const std::string kDataList = logJson(R"("data":[1],)");

// An unknown sync type, direction or status counts as a bad argument, and so does an absent sync
// type, which is not reported as Missing. A list under data is a type failure instead.
INSTANTIATE_TEST_SUITE_P(Json, QuickBooksSyncLogRead,
    testing::Values(ReadCase<QuickBooksSyncLog> { "minimal", kMinimal.c_str(), Outcome::Value,
                        [](const QuickBooksSyncLog &l) {
                            // The base object has no id, and an absent id reads as the text
                            // "null", not as an empty string.
                            EXPECT_EQ(l.id, u"null"_s);
                            EXPECT_FALSE(l.localId);
                        } },
        ReadCase<QuickBooksSyncLog> { "paymentMethod", kPaymentMethod.c_str(), Outcome::Value,
            [](const QuickBooksSyncLog &l) {
                EXPECT_EQ(l.syncType, QuickBooksSyncType::PaymentMethod);
                // The JSON number 15 is accepted for local_id and kept as text.
                EXPECT_EQ(l.localId, u"15"_s);
                EXPECT_EQ(l.toJson()["sync_type"], Json("payment_method"));
                EXPECT_TRUE(l.toText().contains(u"syncType: QuickBooksSyncType.paymentMethod"_s));
            } },
        ReadCase<QuickBooksSyncLog> { "unknownType", kUnknownType.c_str(), Outcome::Argument },
        ReadCase<QuickBooksSyncLog> {
            "unknownDirection", kUnknownDirection.c_str(), Outcome::Argument },
        ReadCase<QuickBooksSyncLog> { "unknownStatus", kUnknownStatus.c_str(), Outcome::Argument },
        ReadCase<QuickBooksSyncLog> { "typeMissing",
            R"({"direction":"export","status":"success","created_at":"2025-01-01"})",
            Outcome::Argument },
        ReadCase<QuickBooksSyncLog> { "dataList", kDataList.c_str(), Outcome::Type }),
    CaseName());

TEST(QuickBooksSyncLog, WritesEveryKeyAndReadsBackEqual)
{
    expectRoundTrip<QuickBooksSyncLog>(R"({"id":"1","company_id":"2","sync_type":"tax_rate",
        "direction":"import","local_id":null,"quickbooks_id":"77","status":"failed",
        "error_message":"Duplicate","data":{"doc":"1001"},"created_at":"2025-01-01T00:00:00.000Z"})");
}

class QuickBooksPendingChangeRead
    : public testing::TestWithParam<ReadCase<QuickBooksPendingChange>> { };

TEST_P(QuickBooksPendingChangeRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// Here an absent entity type or operation gives Missing, unlike the absent sync type above, which
// gives Argument.
INSTANTIATE_TEST_SUITE_P(Json, QuickBooksPendingChangeRead,
    testing::Values(ReadCase<QuickBooksPendingChange> { "minimal",
                        R"({"qb_entity_type":"Customer","operation":"update"})", Outcome::Value,
                        [](const QuickBooksPendingChange &c) {
                            EXPECT_EQ(c.summary, QString());
                            EXPECT_EQ(c.id, u"null"_s);
                            EXPECT_FALSE(c.createdAt);
                        } },
        ReadCase<QuickBooksPendingChange> { "dateNotADate",
            R"({"qb_entity_type":"Customer","operation":"update","created_at":"soon",
            "target_id":12})",
            Outcome::Value,
            [](const QuickBooksPendingChange &c) {
                // The text "soon" leaves the date unset without failing the row, so the other keys
                // are still read.
                EXPECT_FALSE(c.createdAt);
                EXPECT_EQ(c.targetId, u"12"_s);
            } },
        ReadCase<QuickBooksPendingChange> { "date",
            R"({"qb_entity_type":"Invoice","operation":"create",
            "created_at":"2025-01-01T10:00:00Z"})",
            Outcome::Value,
            [](const QuickBooksPendingChange &c) {
                EXPECT_EQ(c.createdAt, DateTime::parse(u"2025-01-01T10:00:00Z"_s));
            } },
        ReadCase<QuickBooksPendingChange> {
            "entityTypeMissing", R"({"operation":"update"})", Outcome::Missing },
        ReadCase<QuickBooksPendingChange> {
            "operationMissing", R"({"qb_entity_type":"Customer"})", Outcome::Missing },
        ReadCase<QuickBooksPendingChange> { "summaryNumber",
            R"({"qb_entity_type":"Customer","operation":"update","summary":1})", Outcome::Type }),
    CaseName());

} // namespace quickbookssynclogtest

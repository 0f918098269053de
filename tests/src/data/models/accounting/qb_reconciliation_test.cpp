/*
 * Tests the comparison of local records with QuickBooks documents as it arrives in JSON. One table
 * covers reading, including nested counts, rows and documents found only in QuickBooks; a second
 * checks when a row counts as matching. The last test writes and rereads a full reconciliation and
 * the document list of a single customer.
 */
#include "data/models/accounting/qb_reconciliation.h"

#include "core/utils/json/json_io.h"
#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace qbreconciliationtest {

class QbReconciliationRead : public testing::TestWithParam<ReadCase<QbReconciliation>> { };

TEST_P(QbReconciliationRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// Failures inside nested parts fail the whole read: a row without entity gives Missing, and a
// count of "2" as text gives Type. Containers are checked as well, so counts must not be a list
// and rows must not be an object.
INSTANTIATE_TEST_SUITE_P(Json, QbReconciliationRead,
    testing::Values(ReadCase<QbReconciliation> { "empty", "{}", Outcome::Value,
                        [](const QbReconciliation &r) {
                            EXPECT_EQ(r.counts, QbReconciliationCounts {});
                            EXPECT_TRUE(r.rows.isEmpty());
                            EXPECT_TRUE(r.quickbooksOnly.isEmpty());
                            // The counts are written as zeros even when the input had none.
                            EXPECT_EQ(r.toJson()["counts"],
                                Json::parse(R"({"in_sync":0,"warning":0,"error":0})"));
                        } },
        ReadCase<QbReconciliation> { "row",
            R"({"rows":[{"entity":"invoice","local_id":15,"local_amount":"abc"}]})", Outcome::Value,
            [](const QbReconciliation &r) {
                // ASSERT ends the lambda when the row count is wrong, so the index below is not
                // used on an empty list.
                ASSERT_EQ(r.rows.size(), 1);
                const QbReconciliationRow &row = r.rows[0];
                EXPECT_EQ(row.localId, u"15"_s);
                EXPECT_EQ(row.localNumber, QString());
                // "abc" can't be read as a number and gives 0 without failing the row, whereas an
                // absent quickbooks_amount stays an empty optional. Code that needs to tell zero
                // from unknown can do so for the second only.
                EXPECT_EQ(row.localAmount, 0);
                EXPECT_FALSE(row.quickbooksAmount);
                EXPECT_EQ(row.direction, u"unchanged"_s);
            } },
        ReadCase<QbReconciliation> { "qbOnly",
            R"({"quickbooks_only":[{"qb_entity":"SalesReceipt","local_id":15}]})", Outcome::Value,
            [](const QbReconciliation &r) {
                // The import name is the entity in lower case: "SalesReceipt" becomes
                // "salesreceipt".
                EXPECT_EQ(r.quickbooksOnly[0].importEntity(), u"salesreceipt"_s);
                EXPECT_EQ(r.quickbooksOnly[0].localId, u"15"_s);
                // An absent QuickBooks id reads as the text "null", unlike the absent local_number
                // of a row, which reads as an empty string.
                EXPECT_EQ(r.quickbooksOnly[0].quickbooksId, u"null"_s);
            } },
        ReadCase<QbReconciliation> { "checkedNotIso", R"({"checked_at":"now"})", Outcome::Format },
        ReadCase<QbReconciliation> { "countsList", R"({"counts":[]})", Outcome::Type },
        ReadCase<QbReconciliation> { "rowsObject", R"({"rows":{}})", Outcome::Type },
        ReadCase<QbReconciliation> { "rowWithoutEntity", R"({"rows":[{}]})", Outcome::Missing },
        ReadCase<QbReconciliation> { "countText", R"({"counts":{"warning":"2"}})", Outcome::Type },
        ReadCase<QbReconciliation> { "flagNumber", R"({"connected":1})", Outcome::Type }),
    CaseName());

// A row as JSON and whether matches() must accept it.
struct MatchCase {
    const char *name;
    const char *row;
    bool matches;
};

class QbReconciliationRowMatch : public testing::TestWithParam<MatchCase> { };

TEST_P(QbReconciliationRowMatch, OnlyTheSeverityDecides)
{
    EXPECT_EQ(
        QbReconciliationRow::fromJson(Json::parse(GetParam().row)).matches(), GetParam().matches);
}

// Severity and status contradict each other in two cases to show which one counts. A warning with
// status in_sync doesn't match, while severity in_sync with an amount mismatch does. No severity
// counts as a match, and "IN_SYNC" doesn't because case matters.
INSTANTIATE_TEST_SUITE_P(Rows, QbReconciliationRowMatch,
    testing::Values(MatchCase { "noSeverity", R"({"entity":"quote"})", true },
        MatchCase { "warningInSync",
            R"({"entity":"quote","severity":"warning","status":"in_sync"})", false },
        MatchCase { "inSyncMismatch",
            R"({"entity":"quote","severity":"in_sync","status":"amount_mismatch"})", true },
        MatchCase { "otherCase", R"({"entity":"quote","severity":"IN_SYNC"})", false }),
    CaseName());

TEST(QbReconciliation, WritesEveryKeyAndReadsBackEqual)
{
    // local_balance is "x" and a QuickBooks amount is "5.5", so amounts given as text take part in
    // the round trip beside plain numbers.
    expectRoundTrip<QbReconciliation>(R"({"connected":true,
        "checked_at":"2025-01-01T00:00:00.000Z","quickbooks_unreachable":false,
        "counts":{"in_sync":1,"warning":1,"error":0},"rows":[{"entity":"payment",
        "local_id":"9","local_number":"P-9","local_amount":10,"local_balance":"x",
        "quickbooks_id":"77","quickbooks_doc_number":"1001","quickbooks_amount":10,
        "quickbooks_balance":null,"status":"applied_elsewhere","severity":"warning",
        "direction":"inbound","detail":{"other_invoice":"5"}}],"quickbooks_only":[{
        "qb_entity":"Estimate","quickbooks_id":"8","doc_number":null,"txn_date":"2025-01-01",
        "amount":"5.5","balance":0,"status":"Pending","voided":false,"in_app":true,
        "local_entity":"quote","local_id":"3","local_number":"Q-3"}]})");
    // The document here carries three keys only, so this input also exercises absent keys.
    expectRoundTrip<QbCustomerDocs>(R"({"connected":true,"client_linked":true,
        "quickbooks_unreachable":true,"documents":[{"qb_entity":"Invoice","quickbooks_id":"1",
        "amount":1}]})");
}

} // namespace qbreconciliationtest

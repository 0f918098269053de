/*
 * Covers reading a QuoteDepositPayment from JSON, its pending rule and writing it back. Read cases
 * run through runReadCase, status cases build a payment directly and ask isPending, and the last
 * test compares the written JSON with its source. Only the id is needed for a read to succeed;
 * what is missing besides it falls back to defaults.
 */
#include "data/models/quotes/quote_deposit_payment.h"

#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class QuoteDepositPaymentRead : public testing::TestWithParam<ReadCase<QuoteDepositPayment>> { };

TEST_P(QuoteDepositPaymentRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// Dates are not treated alike: "next friday" is accepted as a payment date, but "soon" as
// "created_at" fails with Outcome::Format. An amount may be text with spaces around it, so "
// 500.00 " reads as 500, while an id must be a text.
INSTANTIATE_TEST_SUITE_P(Json, QuoteDepositPaymentRead,
    testing::Values(ReadCase<QuoteDepositPayment> { "onlyId", R"({"id":"d1"})", Outcome::Value,
                        [](const QuoteDepositPayment &p) {
                            EXPECT_EQ(p, QuoteDepositPayment { .id = u"d1"_s });
                            EXPECT_EQ(p.amount, 0.0);
                            // A payment without a status counts as pending, although one whose
                            // status is an empty text does not, as the status table below shows.
                            EXPECT_TRUE(p.isPending());
                            EXPECT_TRUE(p.isDeposit);
                        } },
        ReadCase<QuoteDepositPayment> { "amountAsText", R"({"id":"d1","amount":" 500.00 "})",
            Outcome::Value, [](const QuoteDepositPayment &p) { EXPECT_EQ(p.amount, 500.0); } },
        ReadCase<QuoteDepositPayment> { "paymentDateIsNoDate",
            R"({"id":"d1","payment_date":"next friday"})", Outcome::Value,
            [](const QuoteDepositPayment &p) {
                EXPECT_EQ(p.paymentDate, u"next friday"_s);
                // The payment date is carried as plain text, so even one that is no date is
                // written back unchanged.
                EXPECT_EQ(p.toJson()["payment_date"], "next friday");
            } },
        ReadCase<QuoteDepositPayment> { "idMissing", R"({"amount":5})", Outcome::Missing },
        ReadCase<QuoteDepositPayment> { "idNumber", R"({"id":5})", Outcome::Type },
        ReadCase<QuoteDepositPayment> {
            "isDepositText", R"({"id":"d1","is_deposit":"yes"})", Outcome::Type },
        ReadCase<QuoteDepositPayment> {
            "createdAtNoDate", R"({"id":"d1","created_at":"soon"})", Outcome::Format }),
    CaseName());

struct DepositPendingCase {
    const char *status;
    bool pending;
};

class QuoteDepositPaymentPending : public testing::TestWithParam<DepositPendingCase> { };

TEST_P(QuoteDepositPaymentPending, OnlyTheExactStatusIsPending)
{
    const QuoteDepositPayment payment { .id = u"d1"_s,
        .status = QString::fromUtf8(GetParam().status) };
    EXPECT_EQ(payment.isPending(), GetParam().pending);
}

// The match is exact and case-sensitive: "Pending" with a capital is not pending, and neither is
// an empty status.
INSTANTIATE_TEST_SUITE_P(Statuses, QuoteDepositPaymentPending,
    testing::Values(DepositPendingCase { "pending", true }, DepositPendingCase { "Pending", false },
        DepositPendingCase { "completed", false }, DepositPendingCase { "", false }));

TEST(QuoteDepositPayment, WritesElevenKeysAndReadsBackEqual)
{
    const char *full = R"({"id":"d1","number":"DP-7","amount":250.5,"status":"completed",
        "payment_method":"card","payment_date":"2024-05-01","description":"Deposit",
        "notes":null,"is_deposit":false,"payment_url":"https://pay.example/x?t=1",
        "created_at":"2024-05-01T10:00:00.000Z"})";
    expectRoundTrip<QuoteDepositPayment>(full);
    // Objects of ordered_json are equal only when their keys also stand in the same order, so
    // toJson has to follow the order of the text above. It must also write the null "notes" and
    // keep the ".000" of the creation time.
    EXPECT_EQ(QuoteDepositPayment::fromJson(nlohmann::ordered_json::parse(full)).toJson(),
        nlohmann::ordered_json::parse(full));
}

} // namespace

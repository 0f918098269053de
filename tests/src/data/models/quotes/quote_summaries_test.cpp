/*
 * Checks the small records listed alongside a quote: orders, payments, contracts and views. A
 * table per type feeds JSON texts through runReadCase and states whether a record or a certain
 * kind of failure must come out. A final test sends one filled-in sample of each type through
 * writing and reading again. The tables mainly show where the types differ in strictness, such as
 * which keys are required and which texts must be dates.
 */
#include "data/models/quotes/quote_summaries.h"

#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

class OrderSummaryRead : public testing::TestWithParam<ReadCase<OrderSummary>> { };

TEST_P(OrderSummaryRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// The id is required and must be text: leaving it out is a Missing failure, and the number 1 is a
// Type failure, not converted to "1". A sale date that cannot be parsed fails the whole record.
INSTANTIATE_TEST_SUITE_P(Json, OrderSummaryRead,
    testing::Values(ReadCase<OrderSummary> { "onlyId", R"({"id":"o1"})", Outcome::Value,
                        [](const OrderSummary &o) {
                            // The expected record sets just the id, so every other field has to
                            // equal its default. The literals below pin three of those defaults.
                            EXPECT_EQ(o, OrderSummary { .id = u"o1"_s });
                            EXPECT_EQ(o.currency, u"USD"_s);
                            EXPECT_EQ(o.paymentStatus, u"unpaid"_s);
                            EXPECT_EQ(o.status, u"active"_s);
                        } },
        ReadCase<OrderSummary> { "idMissing", R"({"total":1})", Outcome::Missing },
        ReadCase<OrderSummary> { "idNumber", R"({"id":1})", Outcome::Type },
        ReadCase<OrderSummary> {
            "saleDateNoDate", R"({"id":"o1","sale_date":"May"})", Outcome::Format }),
    CaseName());

class PaymentSummaryRead : public testing::TestWithParam<ReadCase<PaymentSummary>> { };

TEST_P(PaymentSummaryRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// Unlike an order, a payment can be read from an empty object. Its amount may come as text, so
// "120.5" gives 120.5. The two time fields differ: recorded_at is kept as plain text, so
// "yesterday" is written back as it came, while the same word in payment_date is a Format failure.
INSTANTIATE_TEST_SUITE_P(Json, PaymentSummaryRead,
    testing::Values(ReadCase<PaymentSummary> { "emptyObject", "{}", Outcome::Value,
                        [](const PaymentSummary &p) {
                            EXPECT_EQ(p, PaymentSummary {});
                            EXPECT_EQ(p.method, u"cash"_s);
                        } },
        ReadCase<PaymentSummary> { "amountAsText", R"({"amount":"120.5"})", Outcome::Value,
            [](const PaymentSummary &p) { EXPECT_EQ(p.amount, 120.5); } },
        ReadCase<PaymentSummary> { "recordedAtIsNoDate", R"({"recorded_at":"yesterday"})",
            Outcome::Value,
            [](const PaymentSummary &p) { EXPECT_EQ(p.toJson()["recorded_at"], "yesterday"); } },
        ReadCase<PaymentSummary> {
            "paymentDateIsNoDate", R"({"payment_date":"yesterday"})", Outcome::Format },
        ReadCase<PaymentSummary> { "methodNumber", R"({"method":2})", Outcome::Type }),
    CaseName());

class ContractSummaryRead : public testing::TestWithParam<ReadCase<ContractSummary>> { };

TEST_P(ContractSummaryRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// An id is not enough for a contract, since the title is required too. The switch must be a real
// boolean: the text "no" is refused and not read as false.
INSTANTIATE_TEST_SUITE_P(Json, ContractSummaryRead,
    testing::Values(ReadCase<ContractSummary> { "idAndTitle", R"({"id":"c1","title":"Install"})",
                        Outcome::Value,
                        [](const ContractSummary &c) {
                            EXPECT_EQ(c.status, u"draft"_s);
                            EXPECT_FALSE(c.hasSignedPdf);
                        } },
        ReadCase<ContractSummary> { "titleMissing", R"({"id":"c1"})", Outcome::Missing },
        ReadCase<ContractSummary> {
            "signedPdfAsText", R"({"id":"c1","title":"t","has_signed_pdf":"no"})", Outcome::Type }),
    CaseName());

class QuoteViewRead : public testing::TestWithParam<ReadCase<QuoteView>> { };

TEST_P(QuoteViewRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Json, QuoteViewRead,
    testing::Values(ReadCase<QuoteView> { "emptyObject", "{}", Outcome::Value,
                        [](const QuoteView &v) {
                            // Going through toJson shows that unset fields are still written, as
                            // nulls. Comparing ordered_json objects also takes the order of the
                            // keys into account.
                            EXPECT_EQ(v.toJson(),
                                Json::parse(R"({"id":null,"source":null,"ip_address":null,
                                    "viewed_at":null})"));
                        } },
        ReadCase<QuoteView> { "viewedAtNumber", R"({"viewed_at":5})", Outcome::Type }),
    CaseName());

TEST(QuoteSummaries, WriteEveryKeyAndReadBackEqual)
{
    expectRoundTrip<QuoteView>(R"({"id":"v1","source":"portal","ip_address":"10.0.0.1",
        "viewed_at":"2024-05-01T10:00:00Z"})");
    // Currency, payment status and status differ from the defaults USD, unpaid and active, so a
    // field lost on the way would show up.
    expectRoundTrip<OrderSummary>(R"({"id":"o1","number":"SO-1","name":"Smith","currency":"CAD",
        "total":5000,"payment_status":"partial","amount_paid":1500,"balance_due":3500,
        "status":"on_hold","sale_date":"2024-05-02T00:00:00Z","created_at":null})");
    // The recorded_at value is not in the format of the other dates, which works because it is
    // handled as text.
    expectRoundTrip<PaymentSummary>(R"({"id":"p1","amount":1500,"refunded_amount":100,
        "method":"card","reference":"ch_1","payment_date":"2024-05-02T00:00:00Z",
        "recorded_at":"2024-05-02 09:00","order_id":"o1","order_number":"SO-1"})");
    expectRoundTrip<ContractSummary>(R"({"id":"c1","number":"CT-1","title":"Install",
        "status":"signed","sent_at":"2024-05-01T00:00:00Z","signed_at":"2024-05-03T00:00:00Z",
        "signed_by_name":"Ana","has_signed_pdf":true,"created_at":"2024-05-01T00:00:00Z"})");
}

} // namespace

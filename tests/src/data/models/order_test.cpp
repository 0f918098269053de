/*
 * Checks order figures, status colours and the treatment of amounts that cannot be understood.
 * Counts are read strictly, while amounts are read leniently: a bad amount gets a fallback value
 * but its original JSON is kept for writing. One table covers ordinary reading, and another runs
 * several record types through reading and writing to show that such values survive. The final
 * test shows that the kept value also counts in equality and hashing.
 */
#include "data/models/order.h"

#include "core/utils/json_io.h"
#include "src/core/utils/json_read_outcome.h"
#include "src/data/models/written_as_read.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

class OrderStatsRead : public testing::TestWithParam<ReadCase<OrderStats>> { };

TEST_P(OrderStatsRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// Revenue may come as text, so "15000.75" and "300" become numbers, but a count given as the text
// "12" is refused, also inside the month. A whole real such as 12.0 is accepted as a count.
INSTANTIATE_TEST_SUITE_P(Json, OrderStatsRead,
    testing::Values(ReadCase<OrderStats> { "noData", "{}", Outcome::Value,
                        [](const OrderStats &s) {
                            EXPECT_EQ(s, OrderStats {});
                            // A missing month stays unset instead of becoming a month of zeros.
                            EXPECT_FALSE(s.thisMonth);
                        } },
        ReadCase<OrderStats> { "revenueAsTextCountAsWholeReal",
            R"({"total_revenue":"15000.75","total_orders":12.0,"this_month":{"orders":2,
               "revenue":"300"}})",
            Outcome::Value,
            [](const OrderStats &s) {
                EXPECT_EQ(s.totalRevenue, 15000.75);
                EXPECT_EQ(s.totalOrders, 12);
                EXPECT_EQ(s.thisMonth, (OrderMonthStats { 2, 300.0 }));
            } },
        ReadCase<OrderStats> { "countAsText", R"({"total_orders":"12"})", Outcome::Type },
        ReadCase<OrderStats> {
            "monthCountAsText", R"({"this_month":{"orders":"2"}})", Outcome::Type },
        ReadCase<OrderStats> { "monthNotAnObject", R"({"this_month":3})", Outcome::Type }),
    CaseName());

TEST(OrderStats, WritesItsKeysInOrderAndReadsBackEqual)
{
    expectWrittenAsRead<OrderStats>(R"({"total_orders":12,"total_revenue":15000.75,
        "unpaid_count":3,"unpaid_amount":2500.5,"needs_export":4,"needs_attention":1,
        "this_month":{"orders":2,"revenue":300.0}})");
    // The second input holds the defaults, where the month is written as null while the figures
    // are written as zeros.
    expectWrittenAsRead<OrderStats>(R"({"total_orders":0,"total_revenue":0.0,"unpaid_count":0,
        "unpaid_amount":0.0,"needs_export":0,"needs_attention":0,"this_month":null})");
}

TEST(OrderStatuses, CarryTheirColoursAndIcons)
{
    EXPECT_EQ(orderStatusColor(OrderStatus::OnHold), 0xFF8F5E0Fu);
    EXPECT_EQ(orderPaymentStatusColor(OrderPaymentStatus::Refunded), 0xFF9C27B0u);
    EXPECT_EQ(orderPaymentStatusIcon(OrderPaymentStatus::Partial), u"payments"_s);
    EXPECT_EQ(quickBooksStatusColor(QuickBooksStatus::Exported), 0xFF3B6E4Du);
}

struct PaymentColorCase {
    const char *name;
    QString status;
    // No value means that the text is not a known payment status, which leaves the choice of a
    // fallback colour to the caller.
    std::optional<quint32> color;
};

class OrderPaymentStatusColorOf : public testing::TestWithParam<PaymentColorCase> { };

TEST_P(OrderPaymentStatusColorOf, MatchesTheWireNameExactly)
{
    EXPECT_EQ(orderPaymentStatusColorOf(GetParam().status), GetParam().color);
}

// Matching is by exact text, so "Paid" with a capital gets no colour although "paid" does, and
// neither does an empty text.
INSTANTIATE_TEST_SUITE_P(Texts, OrderPaymentStatusColorOf,
    testing::Values(PaymentColorCase { "paid", u"paid"_s, 0xFF3B6E4D },
        PaymentColorCase { "unpaid", u"unpaid"_s, 0xFFA63A2B },
        PaymentColorCase { "capitalised", u"Paid"_s, std::nullopt },
        PaymentColorCase { "unknown", u"overdue"_s, std::nullopt },
        PaymentColorCase { "empty", u""_s, std::nullopt }),
    CaseName());

// A value the lenient reading cannot understand reads as its fallback, yet a save writes back
// exactly what arrived; absent and null keep their defaults and write them.
struct OrderUnreadCase {
    const char *name;
    // Hides the record type behind a plain JSON-to-JSON function, so that rows for different
    // records can share one table.
    std::function<Json(const Json &)> readAndWrite;
    const char *json;
    const char *key;
    Json written;
};

class OrderUnreadValues : public testing::TestWithParam<OrderUnreadCase> { };

TEST_P(OrderUnreadValues, AreWrittenBackAsTheyArrived)
{
    const OrderUnreadCase &c = GetParam();
    // A lookup with at() throws when the key is absent. The [] operator would insert a null here,
    // and the quoteDepositAmountAbsent row, which expects null, would then pass even if the key
    // were not written.
    EXPECT_EQ(c.readAndWrite(Json::parse(c.json)).at(c.key), c.written);
}

template <typename Record> Json writtenAfterReading(const Json &json)
{
    return Record::fromJson(json).toJson();
}

// The month's revenue lies one level down, while the test looks up its key at the top, so this
// returns the nested object instead of the whole record.
Json monthWritten(const Json &json)
{
    return OrderStats::fromJson(json).toJson().at("this_month");
}

// "15,000.75" is not understood because of its separator and is written back as that same text;
// objects, booleans and words are kept likewise. A null revenue is not kept: it takes the default
// and is written as 0.0. The absent deposit amount is written as null, which is its own default.
INSTANTIATE_TEST_SUITE_P(Figures, OrderUnreadValues,
    testing::Values(OrderUnreadCase { "revenueWithSeparator", writtenAfterReading<OrderStats>,
                        R"({"total_revenue":"15,000.75"})", "total_revenue", "15,000.75" },
        OrderUnreadCase { "unpaidAmountObject", writtenAfterReading<OrderStats>,
            R"({"unpaid_amount":{"usd":3}})", "unpaid_amount", Json::parse(R"({"usd":3})") },
        OrderUnreadCase { "revenueNull", writtenAfterReading<OrderStats>,
            R"({"total_revenue":null})", "total_revenue", 0.0 },
        OrderUnreadCase { "monthRevenueWord", monthWritten, R"({"this_month":{"revenue":"n/a"}})",
            "revenue", "n/a" },
        OrderUnreadCase { "paymentAmountWithSeparator", writtenAfterReading<PaymentRecord>,
            R"({"id":"p","date":"2024-05-01","amount":"1,250.00"})", "amount", "1,250.00" },
        OrderUnreadCase { "quoteTotalBoolean", writtenAfterReading<QuoteSummary>,
            R"({"id":"q","total":true})", "total", true },
        OrderUnreadCase { "quoteDepositPercentageWord", writtenAfterReading<QuoteSummary>,
            R"({"id":"q","deposit_percentage":"half"})", "deposit_percentage", "half" },
        OrderUnreadCase { "quoteDepositAmountAbsent", writtenAfterReading<QuoteSummary>,
            R"({"id":"q"})", "deposit_amount", nullptr }),
    CaseName());

TEST(OrderUnreadValues, ReadAsTheirFallbackAndCountInEquality)
{
    const auto damaged = OrderStats::fromJson(Json::parse(R"({"total_revenue":"15,000.75"})"));
    // Judged by this figure alone, the damaged record looks just like an empty one.
    EXPECT_EQ(damaged.totalRevenue, 0.0);
    // The kept text makes the difference, so a record with an unreadable amount is not mistaken
    // for one without data.
    EXPECT_NE(damaged, OrderStats {});
    // The kept text has to enter the hash as well. Equal hashes would be allowed for unequal
    // values, so this asks for more than the hash contract does.
    EXPECT_NE(qHash(damaged), qHash(OrderStats {}));
}

} // namespace

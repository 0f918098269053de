/*
 * Checks the sums and dates behind a payment plan: sharing an amount in cents, finding what is
 * still unpaid, writing the rows into a request body and judging a split. The redistribution tests
 * follow the way of the data, from a plan's instalments through unpaidRows to rowsBalance and
 * redistributionBody. The split tests cover the limits on the parts and the two rows a split
 * starts with. Amounts are doubles, so sums are compared with a tolerance, while due dates are
 * compared as plain calendar days.
 */
#include "presentation/features/orders/order_page/order_plan_maths.h"

#include "src/core/utils/local_zone_guard.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A due date that cannot be read becomes a default DateTime and does not stop the test. Cases in
// which the date plays no part leave it out and fall due on 15 January 2027.
Installment installmentOf(const char *id, qint64 number, double amount, InstallmentStatus status,
    const char *due = "2027-01-15")
{
    Installment installment;
    installment.id = QString::fromLatin1(id);
    installment.installmentNumber = number;
    installment.amount = amount;
    installment.status = status;
    installment.dueDate = DateTime::parse(QString::fromLatin1(due)).value_or(DateTime());
    return installment;
}

TEST(OrderPlanRedistribution, SpreadsTheTargetInCentsWithTheRestOnTheLastRow)
{
    struct Case {
        double target;
        int rows;
        QList<double> shares;
    };
    // Each share is rounded down to a cent and the last row takes the rest: 0.05 in two is 2.5
    // cents each, which becomes 0.02 and 0.03. Sharing among no rows gives an empty list.
    const Case cases[] { { 100, 3, { 33.33, 33.33, 33.34 } },
        { 1000, 3, { 333.33, 333.33, 333.34 } }, { 0.05, 2, { 0.02, 0.03 } },
        { 10, 4, { 2.5, 2.5, 2.5, 2.5 } }, { 99.99, 1, { 99.99 } }, { 100, 0, {} } };
    for (const Case &c : cases) {
        const QList<double> shares = evenShares(c.target, c.rows);
        ASSERT_EQ(shares.size(), c.shares.size()) << c.target << " in " << c.rows;
        double sum = 0;
        for (qsizetype i = 0; i < shares.size(); ++i) {
            EXPECT_DOUBLE_EQ(shares.at(i), c.shares.at(i)) << c.target << " in " << c.rows;
            sum += shares.at(i);
        }
        // With no rows there is no sum that could match the target, so the comparison is left out.
        if (c.rows > 0) {
            EXPECT_NEAR(sum, c.target, 1e-9);
        }
    }
}

TEST(OrderPlanRedistribution, TargetsTheUnpaidInstalmentsAndKeepsThePaidOnesOut)
{
    // A plan of 1,000 in three, the first paid: what is left is what the two others hold, not
    // three times the instalment less what was paid.
    PaymentPlan plan;
    plan.installmentAmount = 333.33;
    plan.totalInstallments = 3;
    // The instalments are given out of sequence, so the unpaid ones have to be sorted: b of 15
    // February comes before c of 15 March. The target is 333.34 + 333.33 = 666.67, whereas 3 times
    // 333.33 less the paid 333.33 would be 666.66. An overdue instalment counts as unpaid like a
    // pending one.
    plan.installments = { installmentOf("c", 3, 333.34, InstallmentStatus::Pending, "2027-03-15"),
        installmentOf("a", 1, 333.33, InstallmentStatus::Paid),
        installmentOf("b", 2, 333.33, InstallmentStatus::Overdue, "2027-02-15") };
    EXPECT_DOUBLE_EQ(redistributionTarget(plan), 666.67);
    const QList<PlanRow> rows = unpaidRows(plan);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.at(0).id, u"b"_s);
    EXPECT_EQ(rows.at(1).id, u"c"_s);
    EXPECT_TRUE(rowsBalance(666.67, rows));
    EXPECT_FALSE(rowsBalance(666.67, { rows.at(0) }));
    // No rows do not balance, not even against a target of 0.
    EXPECT_FALSE(rowsBalance(0, {}));
}

TEST(OrderPlanRedistribution, SendsKeptAndAddedRowsInOneBodyWithPlainDates)
{
    QList<PlanRow> rows { { u"b"_s, 333.335, QDate(2027, 2, 15) } };
    // The new row falls due 30 days after the last one, from 15 February to 17 March. Without rows
    // the count starts at the day given, so 31 December leads to 30 January.
    rows << PlanRow { std::nullopt, 100, nextRowDue(rows, QDate(2026, 12, 31)) };
    EXPECT_EQ(nextRowDue({}, QDate(2026, 12, 31)), QDate(2027, 1, 30));
    const nlohmann::ordered_json body = redistributionBody(rows);
    ASSERT_EQ(body.size(), 2u);
    EXPECT_EQ(body[0]["id"], "b");
    // The half cent in 333.335 is rounded up when the body is written.
    EXPECT_DOUBLE_EQ(body[0]["amount"].get<double>(), 333.34);
    EXPECT_EQ(body[0]["due_date"], "2027-02-15");
    // A row that was added has no id key at all, not one with a null value.
    EXPECT_FALSE(body[1].contains("id"));
    EXPECT_EQ(body[1]["due_date"], "2027-03-17");
}

TEST(OrderPlanRedistribution, KeepsTheDueDayAsWrittenInAZoneBehindUtc)
{
    // Midnight UTC on the day summer time starts in New York is still the evening before there.
    const testsupport::LocalZoneGuard zone("America/New_York");
    PaymentPlan plan;
    // Midnight UTC on 14 March is 19:00 on 13 March in New York. A due day taken in local time
    // would therefore be a day early, and the body would send that wrong day back.
    plan.installments
        = { installmentOf("a", 1, 50, InstallmentStatus::Pending, "2027-03-14T00:00:00Z"),
              installmentOf("b", 2, 50, InstallmentStatus::Pending, "2027-04-14") };
    const QList<PlanRow> rows = unpaidRows(plan);
    EXPECT_EQ(rows.at(0).due, QDate(2027, 3, 14));
    EXPECT_EQ(rows.at(1).due, QDate(2027, 4, 14));
    EXPECT_EQ(redistributionBody(rows)[0]["due_date"], "2027-03-14");
}

TEST(OrderPlanSplit, AddsUpWithinTwoCentsInTwoToTwelveParts)
{
    struct Case {
        const char *name;
        QList<double> parts;
        bool addsUp;
    };
    // Eleven times 8.33 and 8.37 make 100, and so do twelve times 7.69 and 7.72, yet the latter
    // fails because thirteen parts are one too many. A single part of 100 fails in the same way. A
    // gap of one cent passes and one of two cents does not, in either direction.
    const Case cases[] { { "halves", { 50, 50 }, true }, { "aCentShort", { 50, 49.99 }, true },
        { "twoCentsShort", { 50, 49.98 }, false }, { "twoCentsOver", { 50, 50.02 }, false },
        { "onePart", { 100 }, false }, { "twelveParts", QList<double>(11, 8.33) << 8.37, true },
        { "thirteenParts", QList<double>(12, 7.69) << 7.72, false } };
    for (const Case &c : cases)
        EXPECT_EQ(splitAddsUp(100, c.parts), c.addsUp) << c.name;
}

TEST(OrderPlanSplit, StartsWithHalvesAMonthApart)
{
    const QList<PlanRow> rows = startingSplit(100, QDate(2027, 1, 15));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_DOUBLE_EQ(rows.at(0).amount, 50);
    EXPECT_DOUBLE_EQ(rows.at(1).amount, 50);
    EXPECT_EQ(rows.at(0).due, QDate(2027, 1, 15));
    // The month is 30 days, so 15 January is followed by 14 February.
    EXPECT_EQ(rows.at(1).due, QDate(2027, 2, 14));
    // 100.01 has no equal halves in cents. The test asks that nothing gets lost and leaves open
    // which half has the odd cent.
    const QList<PlanRow> odd = startingSplit(100.01, QDate(2027, 1, 15));
    EXPECT_DOUBLE_EQ(odd.at(0).amount + odd.at(1).amount, 100.01);
}

} // namespace

/*
 * Checks how a balance is split into dated instalments and how the typed number of instalments is
 * read. The schedule table feeds planSchedule a balance, a count, a frequency and a first date,
 * then compares the sum in cents and, where given, the exact rows. The count table passes the same
 * text to two functions, one naming the problem and one giving the number, so that their answers
 * stay in step.
 */
#include "presentation/features/billing/payment_plan/payment_plan_schedule.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace paymentplanscheduletest {

using F = PaymentPlanFrequency;

struct ScheduleCase {
    const char *name;
    double balance;
    int count;
    F frequency;
    QDate first;
    QList<PlannedInstallment> expected; // empty: only the sum and the count are checked
};

class PlanSchedule : public testing::TestWithParam<ScheduleCase> { };

// Whatever the split, the instalments add up to the balance to the cent.
TEST_P(PlanSchedule, SplitsTheBalanceToTheCentAndDatesEachInstalment)
{
    const ScheduleCase &c = GetParam();
    const QList<PlannedInstallment> schedule
        = planSchedule(c.balance, c.count, c.frequency, c.first);
    // A wrong number of instalments ends the test here, before the sums are compared.
    ASSERT_EQ(schedule.size(), c.count);
    qint64 cents = 0;
    // Each amount is rounded to whole cents before adding, because doubles such as 333.33 are not
    // exact and their plain sum could miss the balance.
    for (const PlannedInstallment &each : schedule)
        cents += std::llround(each.amount * 100);
    EXPECT_EQ(cents, std::llround(c.balance * 100));
    if (!c.expected.isEmpty())
        EXPECT_EQ(schedule, c.expected);
}

// Shares are cut down to the cent and the odd cent goes to the last one: 1082.51 in two gives
// 541.25 and 541.26. Monthly dates count from the first date, not from the previous one, so 31
// January leads to 28 February and then back to 31 March. The last row lists no instalments:
// 123457 cents are 24 shares of 5144 with 1 cent over, and only count and sum are checked.
INSTANTIATE_TEST_SUITE_P(Plans, PlanSchedule,
    testing::Values(
        ScheduleCase { "thousandInThreeMonthly", 1000, 3, F::Monthly, QDate(2027, 1, 10),
            { { 1, QDate(2027, 1, 10), 333.33 }, { 2, QDate(2027, 2, 10), 333.33 },
                { 3, QDate(2027, 3, 10), 333.34 } } },
        ScheduleCase { "thirtyFirstOfJanuaryKeepsTheMonthsEnd", 400, 4, F::Monthly,
            QDate(2027, 1, 31),
            { { 1, QDate(2027, 1, 31), 100 }, { 2, QDate(2027, 2, 28), 100 },
                { 3, QDate(2027, 3, 31), 100 }, { 4, QDate(2027, 4, 30), 100 } } },
        ScheduleCase { "leapFebruary", 200, 2, F::Monthly, QDate(2028, 1, 31),
            { { 1, QDate(2028, 1, 31), 100 }, { 2, QDate(2028, 2, 29), 100 } } },
        ScheduleCase { "weeklySevenDaysApart", 100, 2, F::Weekly, QDate(2027, 12, 28),
            { { 1, QDate(2027, 12, 28), 50 }, { 2, QDate(2028, 1, 4), 50 } } },
        ScheduleCase { "biweeklyFourteenDaysApart", 0.05, 2, F::Biweekly, QDate(2027, 3, 1),
            { { 1, QDate(2027, 3, 1), 0.02 }, { 2, QDate(2027, 3, 15), 0.03 } } },
        ScheduleCase { "customStartsMonthly", 10, 2, F::Custom, QDate(2027, 5, 31),
            { { 1, QDate(2027, 5, 31), 5 }, { 2, QDate(2027, 6, 30), 5 } } },
        ScheduleCase { "twoOfAnOddCent", 1082.51, 2, F::Monthly, QDate(2027, 1, 1),
            { { 1, QDate(2027, 1, 1), 541.25 }, { 2, QDate(2027, 2, 1), 541.26 } } },
        ScheduleCase { "threeEvenSharesOfAnEvenBalance", 300.15, 3, F::Monthly, QDate(2027, 1, 1),
            { { 1, QDate(2027, 1, 1), 100.05 }, { 2, QDate(2027, 2, 1), 100.05 },
                { 3, QDate(2027, 3, 1), 100.05 } } },
        ScheduleCase {
            "twentyFourOfAnAwkwardBalance", 1234.57, 24, F::Weekly, QDate(2027, 1, 1), {} }),
    [](const auto &info) { return std::string(info.param.name); });

struct CountCase {
    const char *text;
    InstallmentCountProblem problem;
    // Holds a number only when the problem is none.
    std::optional<int> count;
};

class InstallmentCount : public testing::TestWithParam<CountCase> { };

TEST_P(InstallmentCount, TakesTwoToTwentyFour)
{
    const QString text = QString::fromUtf8(GetParam().text);
    EXPECT_EQ(installmentCountProblem(text), GetParam().problem);
    EXPECT_EQ(installmentCountOf(text), GetParam().count);
}

using P = InstallmentCountProblem;
// Both ends of the range are tried from each side: 1 and 2, 24 and 25. Leading zeros are accepted,
// so "0003" is 3. These cases have no names, so the tests are numbered by position.
INSTANTIATE_TEST_SUITE_P(Texts, InstallmentCount,
    testing::Values(CountCase { "", P::empty, std::nullopt },
        CountCase { "0", P::tooFew, std::nullopt }, CountCase { "1", P::tooFew, std::nullopt },
        CountCase { "2", P::none, 2 }, CountCase { "24", P::none, 24 },
        CountCase { "25", P::tooMany, std::nullopt }, CountCase { "0003", P::none, 3 },
        CountCase { "99999999999999999999999", P::tooFew, std::nullopt }));

} // namespace paymentplanscheduletest

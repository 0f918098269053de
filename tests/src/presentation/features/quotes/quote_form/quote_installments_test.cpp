/*
 * Checks the arithmetic that splits a quote into instalments and into a run of invoices. Each
 * group follows one pattern: a struct holds a named case, a parameterised suite feeds it to a
 * single test body, and the result is compared with a list written out by hand. The rebalancing
 * test builds on the splitting one, since it first calls calculateInstallments and then edits that
 * list in place. The schedule tests stand apart and take their count and percentage as text.
 */
#include "presentation/features/quotes/quote_form/quote_installments.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quoteinstallmentstest {

QDateTime at(int year, int month, int day, int hour = 0)
{
    // No time zone is given, so this is local time; inputs and expected dates are built the same
    // way and the comparisons hold in whichever zone the tests run.
    return QDateTime(QDate(year, month, day), QTime(hour, 0));
}

struct SplitCase {
    const char *name;
    double base;
    int count;
    // One entry for each share in order, so the length of the list is checked too; an empty list
    // means that no instalment may come back.
    QList<double> amounts;
};

class InstallmentSplit : public testing::TestWithParam<SplitCase> { };

// Shares to the cent, the cents left over one each on the last shares, so the amounts add up to
// the base, none below 0.
TEST_P(InstallmentSplit, AddsUpToTheBase)
{
    const SplitCase &c = GetParam();
    QList<double> amounts;
    for (const InstallmentPreview &installment :
        calculateInstallments(c.base, c.count, u"monthly"_s, at(2025, 3, 10)))
        amounts.append(installment.amount);
    // The lists are compared double for double with no tolerance, so a share must be the very
    // double its literal stands for. A sum or quotient left unrounded, such as 333.3333, fails
    // here.
    EXPECT_EQ(amounts, c.amounts);
}

// Worked in cents, 100 in 6 is 10000 / 6 = 1666 with 4 left over, so two shares stay at 16.66 and
// the last four get 16.67. With 5 cents in 8 the even share is 0 and the 5 left over go to the
// last five. A count of 0 or below gives an empty list.
INSTANTIATE_TEST_SUITE_P(Cases, InstallmentSplit,
    testing::Values(SplitCase { "thousandInThree", 1000, 3, { 333.33, 333.33, 333.34 } },
        SplitCase { "balanceAfterDeposit", 550, 2, { 275, 275 } },
        SplitCase {
            "leftoverCentsOnTheLast", 100, 6, { 16.66, 16.66, 16.67, 16.67, 16.67, 16.67 } },
        SplitCase { "fewerCentsThanShares", 0.05, 8, { 0, 0, 0, 0.01, 0.01, 0.01, 0.01, 0.01 } },
        SplitCase { "one", 99.99, 1, { 99.99 } }, SplitCase { "none", 1000, 0, {} },
        SplitCase { "negativeCount", 1000, -2, {} }),
    [](const auto &info) { return std::string(info.param.name); });

struct DateCase {
    const char *name;
    QDateTime start;
    const char *frequency;
    QList<QDateTime> dates;
};

class InstallmentDates : public testing::TestWithParam<DateCase> { };

// Months keep to the start's day, or to the month's last day when it is shorter.
TEST_P(InstallmentDates, FollowTheFrequency)
{
    const DateCase &c = GetParam();
    QList<QDateTime> dates;
    // Index 0 is the start itself. Each date is asked for from the start and not from the date
    // before it, which is how 31 January can give 28 February and then 31 March again; stepping
    // from 28 February would stay on the 28th.
    for (int i = 0; i < c.dates.size(); ++i)
        dates.append(nextInstallmentDate(c.start, i, QString::fromLatin1(c.frequency)));
    EXPECT_EQ(dates, c.dates);
}

// Weekly and biweekly dates keep the 9 o'clock of the start, while monthly ones fall to midnight,
// the first of them included. The frequency "other" steps by months: 15 November, 15 December, 15
// January.
INSTANTIATE_TEST_SUITE_P(Cases, InstallmentDates,
    testing::Values(DateCase { "weekly", at(2025, 3, 10, 9), "weekly",
                        { at(2025, 3, 10, 9), at(2025, 3, 17, 9), at(2025, 3, 24, 9) } },
        DateCase { "biweekly", at(2025, 3, 10, 9), "biweekly",
            { at(2025, 3, 10, 9), at(2025, 3, 24, 9), at(2025, 4, 7, 9) } },
        DateCase { "monthlyAtMidnight", at(2025, 3, 10, 9), "monthly",
            { at(2025, 3, 10), at(2025, 4, 10), at(2025, 5, 10) } },
        DateCase { "monthEndsKept", at(2025, 1, 31), "monthly",
            { at(2025, 1, 31), at(2025, 2, 28), at(2025, 3, 31), at(2025, 4, 30) } },
        DateCase {
            "leapFebruary", at(2024, 1, 31), "monthly", { at(2024, 1, 31), at(2024, 2, 29) } },
        DateCase { "intoNextYear", at(2025, 11, 15), "other",
            { at(2025, 11, 15), at(2025, 12, 15), at(2026, 1, 15) } }),
    [](const auto &info) { return std::string(info.param.name); });

struct RebalanceCase {
    const char *name;
    int count;
    int edited;
    double amount;
    QList<double> amounts;
};

class InstallmentRebalance : public testing::TestWithParam<RebalanceCase> { };

// The edited instalment keeps what the user set; the others share the rest of the base.
TEST_P(InstallmentRebalance, SharesTheRestAmongTheOthers)
{
    const RebalanceCase &c = GetParam();
    QList<InstallmentPreview> installments
        = calculateInstallments(1000, c.count, u"monthly"_s, at(2025, 3, 10));
    // Taken before the call below changes the list in place, so that the untouched due dates can
    // be compared afterwards.
    const QList<InstallmentPreview> before = installments;
    // The instalment is picked by its number, which counts from 1, not by its index. 1 June is
    // none of the dates that monthly steps from 10 March give, so a date moved on the wrong
    // instalment shows up.
    rebalanceInstallments(installments, c.edited, c.amount, at(2025, 6, 1), 1000);
    QList<double> amounts;
    for (const InstallmentPreview &installment : installments)
        amounts.append(installment.amount);
    EXPECT_EQ(amounts, c.amounts);
    for (qsizetype i = 0; i < installments.size(); ++i) {
        const bool edited = installments.at(i).number == c.edited;
        EXPECT_EQ(installments.at(i).dueDate, edited ? at(2025, 6, 1) : before.at(i).dueDate);
    }
}

// Setting the second of three to 100 leaves 900, so the others get 450 each; 0.01 on the first of
// four leaves 999.99, or 333.33 for each of three. A lone instalment keeps its 700 although nobody
// is there to take the other 300, so the sum then differs from the base.
INSTANTIATE_TEST_SUITE_P(Cases, InstallmentRebalance,
    testing::Values(RebalanceCase { "firstToHalf", 3, 1, 500, { 500, 250, 250 } },
        RebalanceCase { "middleUneven", 3, 2, 100, { 450, 100, 450 } },
        RebalanceCase { "lastOfFour", 4, 4, 1, { 333, 333, 333, 1 } },
        RebalanceCase { "thirdsOfTheRest", 4, 1, 0.01, { 0.01, 333.33, 333.33, 333.33 } },
        RebalanceCase { "onlyOne", 1, 1, 700, { 700 } }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace quoteinstallmentstest

namespace quoteinstallmentstest {

struct ScheduleCase {
    const char *name;
    double base;
    double tax;
    const char *count;
    bool deposit;
    const char *percentage;
    QList<InvoiceScheduleEntry> entries;
};

class MultiInvoiceSchedule : public testing::TestWithParam<ScheduleCase> { };

// All tax on the final invoice; unreadable texts fall back to one part and a 50 % deposit.
TEST_P(MultiInvoiceSchedule, PutsAllTaxOnTheFinalInvoice)
{
    const ScheduleCase &c = GetParam();
    EXPECT_EQ(multiInvoiceSchedule(c.base, c.tax, QString::fromLatin1(c.count), c.deposit,
                  QString::fromLatin1(c.percentage)),
        c.entries);
}

// With a 30 % deposit on 1000, 300 goes first and the other 700 is halved; the last half is the
// final invoice and carries the 80 of tax. Only progress invoices have a number, from 1. The
// deposit stays between 0 and the base: 150 % of 100 gives 100 and leaves 0, and a base of -50
// gives a deposit of 0 with the whole -50 on the final invoice.
INSTANTIATE_TEST_SUITE_P(Cases, MultiInvoiceSchedule,
    testing::Values(ScheduleCase { "depositAndTwo", 1000, 80, "2", true, "30",
                        { { u"deposit"_s, std::nullopt, 300, 0 }, { u"progress"_s, 1, 350, 0 },
                            { u"final"_s, std::nullopt, 350, 80 } } },
        ScheduleCase { "unreadableTexts", 1000, 0, "x", true, "",
            { { u"deposit"_s, std::nullopt, 500, 0 }, { u"final"_s, std::nullopt, 500, 0 } } },
        ScheduleCase { "noDeposit", 900, 90, "3", false, "30",
            { { u"progress"_s, 1, 300, 0 }, { u"progress"_s, 2, 300, 0 },
                { u"final"_s, std::nullopt, 300, 90 } } },
        ScheduleCase { "depositAboveTheBase", 100, 0, "1", true, "150",
            { { u"deposit"_s, std::nullopt, 100, 0 }, { u"final"_s, std::nullopt, 0, 0 } } },
        ScheduleCase { "negativeBase", -50, 0, "1", true, "30",
            { { u"deposit"_s, std::nullopt, 0, 0 }, { u"final"_s, std::nullopt, -50, 0 } } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(MultiInvoiceScheduleLimit, TwentyFourInvoicesAtMost)
{
    // Thirty are asked for and the list stops at 24; there is no deposit here, so the limit is
    // seen on the split parts alone.
    EXPECT_EQ(multiInvoiceSchedule(2400, 0, u"30"_s, false, {}).size(), 24);
}

} // namespace quoteinstallmentstest

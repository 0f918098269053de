/*
 * Checks two newest-first pickers and the amount chosen for an overdue invoice, all as plain
 * function calls on hand-built records. Small builders fill in just an id and a date, so order is
 * the only thing that can differ between records. The ordering tests reduce each result to its ids
 * and compare them as a list, while the amounts run as a table with one test for each row.
 */
#include "presentation/features/dashboard/providers/overdue_invoices_provider.h"
#include "presentation/features/dashboard/providers/recent_payments_provider.h"
#include "presentation/features/dashboard/providers/recent_quotes_provider.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace recentliststest {

Payment paidOn(const char *id, const char *day)
{
    Payment payment;
    payment.id = QString::fromLatin1(id);
    // The parse result is dereferenced unchecked, so the day must be a well-formed timestamp.
    payment.paymentDate = *DateTime::parse(QString::fromLatin1(day));
    return payment;
}

QStringList idsOf(const QList<Payment> &payments)
{
    QStringList ids;
    for (const Payment &payment : payments)
        ids.append(payment.id);
    return ids;
}

TEST(NewestPayments, AreTheLatestByPaymentDateWhateverTheServersOrder)
{
    const QList<Payment> page { paidOn("a", "2026-03-01T10:00:00Z"),
        paidOn("b", "2026-05-01T10:00:00Z"), paidOn("c", "2026-04-01T10:00:00Z"),
        paidOn("d", "2026-05-01T10:00:00Z"), paidOn("e", "2026-01-01T10:00:00Z"),
        paidOn("f", "2026-06-01T10:00:00Z"), paidOn("g", "2026-02-01T10:00:00Z") };
    // Seven payments are cut to five, dropping g (February) and e (January). Both b and d fall on
    // 1 May, and b must stay first because it came first in the page.
    EXPECT_EQ(
        idsOf(newestPayments(page, 5)), (QStringList { u"f"_s, u"b"_s, u"d"_s, u"c"_s, u"a"_s }));
    // A page shorter than the limit comes back whole: a and b give two ids, not five.
    EXPECT_EQ(idsOf(newestPayments(page.mid(0, 2), 5)), (QStringList { u"b"_s, u"a"_s }));
}

Quote madeOn(const char *id, const char *when)
{
    Quote quote;
    quote.id = QString::fromLatin1(id);
    // A null date leaves createdAt unset, which makes the undated quote of the test below.
    if (when)
        quote.createdAt = DateTime::parse(QString::fromLatin1(when));
    return quote;
}

TEST(NewestQuotes, PutUndatedQuotesAfterEveryDatedOne)
{
    // The undated quote leads the page, so it drops out of the first three only if a missing date
    // ranks below even June 2000.
    const QList<Quote> page { madeOn("undated", nullptr), madeOn("old", "2001-01-01T00:00:00Z"),
        madeOn("new", "2026-01-01T00:00:00Z"), madeOn("older", "2000-06-01T00:00:00Z") };
    QStringList ids;
    for (const Quote &quote : newestQuotes(page, 3))
        ids.append(quote.id);
    EXPECT_EQ(ids, (QStringList { u"new"_s, u"old"_s, u"older"_s }));
}

struct AmountCase {
    const char *name;
    double balanceDue;
    double totalPaid;
    double total;
    double expected;
};

class OverdueAmounts : public testing::TestWithParam<AmountCase> { };

TEST_P(OverdueAmounts, ShowWhatIsStillDueFirst)
{
    Invoice invoice;
    invoice.balanceDueRaw = GetParam().balanceDue;
    invoice.totalPaid = GetParam().totalPaid;
    invoice.total = GetParam().total;
    EXPECT_DOUBLE_EQ(overdueInvoiceAmount(invoice), GetParam().expected);
}

// A non-zero balance wins: 40, 60, 100 shows 40. With a balance of 0 the amount comes from a
// figure that is not zero: 0, 0, 100 gives the total of 100, and 0, 30, 0 gives the 30 paid.
INSTANTIATE_TEST_SUITE_P(Table, OverdueAmounts,
    testing::Values(AmountCase { "partlyPaid", 40, 60, 100, 40 },
        AmountCase { "nothingPaidNoBalanceSent", 0, 0, 100, 100 },
        AmountCase { "paidInFullButStillListed", 0, 100, 100, 100 },
        AmountCase { "overpaidBalanceZero", 0, 30, 0, 30 }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace recentliststest

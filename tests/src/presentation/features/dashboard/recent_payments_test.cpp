/*
 * Feeds a shuffled page of payments to the newest-first picker and compares the ids that come
 * back, covering order, ties and the limit.
 */
#include "presentation/features/dashboard/providers/recent_payments_provider.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace recentpaymentstest {

Payment paidOn(const char *id, const char *day)
{
    Payment payment;
    payment.id = QString::fromLatin1(id);
    // Dereferenced without a check, so a malformed day must not be passed in.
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
    // June comes first, then the two of 1 May in page order, b before d, then April and March. The
    // limit of 5 cuts off February and January.
    EXPECT_EQ(
        idsOf(newestPayments(page, 5)), (QStringList { u"f"_s, u"b"_s, u"d"_s, u"c"_s, u"a"_s }));
    // With two payments and a limit of 5, both are returned, still sorted newest first.
    EXPECT_EQ(idsOf(newestPayments(page.mid(0, 2), 5)), (QStringList { u"b"_s, u"a"_s }));
}

} // namespace recentpaymentstest

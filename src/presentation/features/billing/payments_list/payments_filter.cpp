/*
 * Picks the payments that meet each condition that is set, then sorts them. apply() does the work
 * on pointers into the caller's list, which must therefore stay unchanged until it returns. An
 * unset condition lets each payment through.
 */
#include "presentation/features/billing/payments_list/payments_filter.h"

#include "data/models/billing/payment.h"

#include <QDateTime>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

bool mentions(const std::optional<QString> &text, const QString &needle)
{
    return text && text->contains(needle, Qt::CaseInsensitive);
}

// Only digits, a point and a minus can occur in an amount written as "1250.00".
bool mayBeAmount(const QString &needle)
{
    // An empty text gives true as well, which has no effect because apply() skips the search then.
    return std::all_of(needle.begin(), needle.end(),
        [](QChar c) { return c.isDigit() || c == u'.' || c == u'-'; });
}

bool paymentMatches(const Payment &payment, const QString &needle, bool amountToo)
{
    // The amount is compared as text with two decimals and no grouping: 1250 becomes "1250.00", so
    // "50.0" finds it.
    return payment.paymentMethod.contains(needle, Qt::CaseInsensitive)
        || mentions(payment.referenceNumber, needle) || mentions(payment.transactionId, needle)
        || mentions(payment.notes, needle)
        || (amountToo && QString::number(payment.amount, 'f', 2).contains(needle));
}

qint64 startOf(const QDate &day)
{
    // Local midnight, with milliseconds raised to the microseconds that payment dates are compared
    // in.
    return day.startOfDay().toMSecsSinceEpoch() * 1000;
}

qint64 endOf(const QDate &day)
{
    return QDateTime(day, QTime(23, 59, 59)).toMSecsSinceEpoch() * 1000;
}

} // namespace

bool PaymentsFilter::hasFilters() const
{
    return (search && !search->isEmpty()) || dateFrom || dateTo || minAmount || maxAmount;
}

QList<Payment> PaymentsFilter::apply(const QList<Payment> &payments) const
{
    const QString needle = search.value_or(QString());
    const bool amountToo = mayBeAmount(needle);
    // The payments are sorted by reference and copied once, in their final order.
    std::vector<const Payment *> kept;
    kept.reserve(payments.size());
    for (const Payment &payment : payments) {
        if (!needle.isEmpty() && !paymentMatches(payment, needle, amountToo))
            continue;
        const qint64 at = payment.paymentDate.microsecondsSinceEpoch();
        if (dateFrom && at < startOf(*dateFrom))
            continue;
        if (dateTo && at > endOf(*dateTo))
            continue;
        // Both amount bounds are inclusive: a minimum of 100 keeps a payment of exactly 100.
        if (minAmount && payment.amount < *minAmount)
            continue;
        if (maxAmount && payment.amount > *maxAmount)
            continue;
        kept.push_back(&payment);
    }
    const auto before = [this](const Payment *a, const Payment *b) {
        switch (sortBy) {
        case PaymentsSortBy::createdAt:
            return a->createdAt.microsecondsSinceEpoch() < b->createdAt.microsecondsSinceEpoch();
        case PaymentsSortBy::paymentDate:
            return a->paymentDate.microsecondsSinceEpoch()
                < b->paymentDate.microsecondsSinceEpoch();
        case PaymentsSortBy::amount:
            return a->amount < b->amount;
        case PaymentsSortBy::method:
            return a->paymentMethod < b->paymentMethod;
        }
        return false;
    };
    // Descending order swaps the arguments instead of negating the result. A negated comparison
    // would be true for equal payments, which stable_sort does not allow. Payments with equal keys
    // keep their incoming order in both directions.
    if (sortAscending)
        std::stable_sort(kept.begin(), kept.end(), before);
    else
        std::stable_sort(kept.begin(), kept.end(),
            [&before](const Payment *a, const Payment *b) { return before(b, a); });
    QList<Payment> sorted;
    sorted.reserve(qsizetype(kept.size()));
    for (const Payment *payment : kept)
        sorted.append(*payment);
    return sorted;
}

/*
 * Narrows a list of commissions in memory. `apply` prepares the search text once and hands each
 * commission to `passes`, which stops at the first criterion that fails; a criterion that isn't
 * set lets everything through.
 */
#include "presentation/common/commissions/commissions_filter.h"

#include <QDateTime>

namespace commissionsfilter {
namespace {

bool matchesSearch(const CommissionPayable &commission, const QString &needle)
{
    // The amount is matched in the form 'f' with 2 gives: a dot and no thousands separator, so
    // 1234.5 is found by "1234.50" or "34.5" but not by "1,234".
    return commission.recipientName.contains(needle, Qt::CaseInsensitive)
        || (commission.notes && commission.notes->contains(needle, Qt::CaseInsensitive))
        || QString::number(commission.commissionAmount, 'f', 2).contains(needle);
}

// The creation day as the user's clock reads it.
std::optional<QDate> createdDay(const CommissionPayable &commission)
{
    if (!commission.createdAt)
        return std::nullopt;
    const QDateTime moment = commission.createdAt->toQDateTime();
    // A UTC moment is moved to local time before its day is taken: 23:30 UTC on the 4th is the 5th
    // at UTC+2. Other moments keep the day they carry.
    return (commission.createdAt->isUtc() ? moment.toLocalTime() : moment).date();
}

bool passes(
    const CommissionPayable &commission, const CommissionsFilter &filter, const QString &needle)
{
    if (!needle.isEmpty() && !matchesSearch(commission, needle))
        return false;
    if (filter.dateFrom || filter.dateTo) {
        const std::optional<QDate> day = createdDay(commission);
        // Once either bound is set, a commission without a creation time is dropped.
        if (!day || (filter.dateFrom && *day < *filter.dateFrom)
            || (filter.dateTo && *day > *filter.dateTo))
            return false;
    }
    if (filter.minAmount && commission.commissionAmount < *filter.minAmount)
        return false;
    return !filter.maxAmount || commission.commissionAmount <= *filter.maxAmount;
}

} // namespace
} // namespace commissionsfilter

bool CommissionsFilter::hasFilters() const
{
    return (search && !search->isEmpty()) || dateFrom || dateTo || minAmount || maxAmount;
}

QList<CommissionPayable> CommissionsFilter::apply(const QList<CommissionPayable> &commissions) const
{
    const QString needle = search.value_or(QString()).toLower();
    QList<CommissionPayable> kept;
    for (const CommissionPayable &commission : commissions) {
        if (commissionsfilter::passes(commission, *this, needle))
            kept.append(commission);
    }
    return kept;
}

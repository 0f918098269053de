/*
 * Narrows and sorts orders that are already loaded, and works out which criteria the backend has
 * to apply. apply() prepares the shared criteria once, tests each order, and sorts the positions
 * of those kept instead of moving the orders. The order status, payment status and project are not
 * tested here, so the list passed to apply() must have been fetched with backendQuery() for them
 * to hold.
 */
#include "presentation/common/orders/orders_filter.h"

#include "presentation/common/invoices/invoices_filter.h"

#include <QTime>

#include <algorithm>
#include <array>

namespace ordersfilter {
namespace {

// Balances are floating-point sums of money, so a remainder such as 0.004 does not count as still
// due.
constexpr double kBalanceTolerance = 0.01;

// Midnight on 1 January in local time, in microseconds to compare with DateTime values.
qint64 localMicros(int year)
{
    return QDateTime(QDate(year, 1, 1), QTime(0, 0)).toMSecsSinceEpoch() * 1000;
}

// Qt counts in milliseconds; the factor of 1000 brings the value to the unit DateTime uses.
qint64 micros(const QDateTime &value)
{
    return value.toMSecsSinceEpoch() * 1000;
}

bool containsNeedle(const std::optional<QString> &text, const QString &needle)
{
    return text && text->contains(needle, Qt::CaseInsensitive);
}

// The whole needle has to occur within one field. "smith 12" does not find an order named "Smith"
// with the number "12".
bool matchesSearch(const Order &order, const QString &needle)
{
    return containsNeedle(order.name, needle) || containsNeedle(order.number, needle)
        || containsNeedle(order.leadName, needle) || containsNeedle(order.accountName, needle)
        || containsNeedle(order.salesperson, needle) || containsNeedle(order.poNumber, needle);
}

// The sale date, else the creation date.
std::optional<qint64> referenceDate(const Order &order)
{
    if (order.saleDate)
        return order.saleDate->microsecondsSinceEpoch();
    if (order.createdAt)
        return order.createdAt->microsecondsSinceEpoch();
    return std::nullopt;
}

// What every order is held against, worked out once per list: the lower-case search, the
// moment an overdue order is past and the date bounds in microseconds.
struct Criteria {
    // Empty means that no search is applied.
    QString needle;
    qint64 now = 0;
    std::optional<qint64> from;
    std::optional<qint64> to;

    Criteria(const OrdersFilter &filter, const DateTime &moment)
        : needle(filter.search.value_or(QString()).toLower())
        , now(moment.microsecondsSinceEpoch())
    {
        // The lower bound counts from its exact moment, whereas the upper one is moved to the end
        // of its day.
        if (filter.dateFrom)
            from = micros(*filter.dateFrom);
        if (filter.dateTo)
            to = micros(endOfBoundDay(*filter.dateTo));
    }
};

// Both bounds are inclusive. An order with neither a sale date nor a creation date passes only
// while no bound is set.
bool passesDates(const Order &order, const Criteria &criteria)
{
    if (!criteria.from && !criteria.to)
        return true;
    const std::optional<qint64> date = referenceDate(order);
    if (!date)
        return false;
    if (criteria.from && *date < *criteria.from)
        return false;
    return !criteria.to || *date <= *criteria.to;
}

// The comparison is strict, so an order due exactly at `now` is not yet overdue; one without a due
// date never is.
bool isOverdue(const Order &order, qint64 now)
{
    return order.paymentDueDate && order.paymentDueDate->microsecondsSinceEpoch() < now
        && order.paymentStatus != OrderPaymentStatus::Paid;
}

// All criteria must hold, and one that is not set lets the order through.
bool passes(const Order &order, const OrdersFilter &filter, const Criteria &criteria)
{
    if (!criteria.needle.isEmpty() && !matchesSearch(order, criteria.needle))
        return false;
    if (filter.quickbooksStatus && order.quickbooksStatus != *filter.quickbooksStatus)
        return false;
    if (!passesDates(order, criteria))
        return false;
    if (filter.minAmount && order.total < *filter.minAmount)
        return false;
    if (filter.maxAmount && order.total > *filter.maxAmount)
        return false;
    if (filter.overdueOnly && !isOverdue(order, criteria.now))
        return false;
    return !filter.hasBalanceOnly || order.balanceDue > kBalanceTolerance;
}

template <typename T> int compareValues(const T &a, const T &b)
{
    if (a < b)
        return -1;
    return b < a ? 1 : 0;
}

qint64 dateOr(const std::optional<DateTime> &date, qint64 missing)
{
    return date ? date->microsecondsSinceEpoch() : missing;
}

// By reference: the sort asks for it twice on each of its many comparisons.
const QString &clientOf(const Order &order)
{
    // Static, so that the reference returned for an order without a client stays valid after the
    // call.
    static const QString none;
    // A lead name that is present but empty still wins over the account name.
    if (order.leadName)
        return *order.leadName;
    return order.accountName ? *order.accountName : none;
}

// The keys of one sort, worked out once per list rather than once per comparison.
struct SortKeys {
    // Orders without a creation or sale date sort as if dated 2000, before later dates when
    // ascending.
    qint64 createdMissing = localMicros(2000);
    // A missing due date sorts as 2099, so ascending order puts such orders after those due
    // sooner.
    qint64 dueMissing = localMicros(2099);
};

// Negative, zero or positive as `a` comes before, with or after `b` in ascending order; the caller
// applies the direction.
int compareOrders(const Order &a, const Order &b, OrdersSortBy sortBy, const SortKeys &keys)
{
    switch (sortBy) {
    case OrdersSortBy::createdAt:
        return compareValues(
            dateOr(a.createdAt, keys.createdMissing), dateOr(b.createdAt, keys.createdMissing));
    case OrdersSortBy::saleDate:
        return compareValues(
            dateOr(a.saleDate, keys.createdMissing), dateOr(b.saleDate, keys.createdMissing));
    case OrdersSortBy::dueDate:
        return compareValues(
            dateOr(a.paymentDueDate, keys.dueMissing), dateOr(b.paymentDueDate, keys.dueMissing));
    case OrdersSortBy::amount:
        return compareValues(a.total, b.total);
    case OrdersSortBy::balanceDue:
        return compareValues(a.balanceDue, b.balanceDue);
    case OrdersSortBy::client:
        // By character codes, so that capitals come before small letters.
        return clientOf(a).compare(clientOf(b));
    }
    return 0;
}

// Looks the value up in the enum's name table. An unset value and one not in the table both give
// nothing, which leaves that field of the query unset.
template <typename E, std::size_t N>
std::optional<QString> wireName(
    const std::array<jsonio::EnumName<E>, N> &names, const std::optional<E> &value)
{
    if (!value)
        return std::nullopt;
    for (const auto &entry : names) {
        if (entry.value == *value)
            return QString::fromLatin1(entry.wire);
    }
    return std::nullopt;
}

} // namespace
} // namespace ordersfilter

// Optionals are tested for presence, not value: a minimum amount of 0 counts as a filter, while an
// empty search does not.
bool OrdersFilter::hasFilters() const
{
    return paymentStatus || quickbooksStatus || orderStatus || dateFrom || dateTo || minAmount
        || maxAmount || (search && !search->isEmpty()) || overdueOnly || hasBalanceOnly;
}

OrderFilters OrdersFilter::backendQuery() const
{
    OrderFilters query;
    query.status = ordersfilter::wireName(kOrderStatusNames, orderStatus);
    query.paymentStatus = ordersfilter::wireName(kOrderPaymentStatusNames, paymentStatus);
    query.projectId = projectId;
    return query;
}

ListedRows<Order> OrdersFilter::apply(QList<Order> orders, const DateTime &now) const
{
    const ordersfilter::Criteria criteria(*this, now);
    QList<qsizetype> kept;
    kept.reserve(orders.size());
    for (qsizetype i = 0; i < orders.size(); ++i) {
        if (ordersfilter::passes(orders.at(i), *this, criteria))
            kept.append(i);
    }
    const ordersfilter::SortKeys keys;
    // Equal orders must give false in both directions, as the sort requires, and they keep their
    // incoming order. Totals of 50, 80 and 50 sort descending to positions 1, 0, 2 and ascending
    // to 0, 2, 1.
    std::stable_sort(kept.begin(), kept.end(), [&](qsizetype a, qsizetype b) {
        const int order = ordersfilter::compareOrders(orders.at(a), orders.at(b), sortBy, keys);
        return sortAscending ? order < 0 : order > 0;
    });
    // The list is moved only now because the comparison reads it by reference; the positions index
    // this same list.
    return ListedRows<Order>(std::move(orders), std::move(kept));
}

/*
 * Narrows and orders invoices without moving them: apply collects the positions of those that
 * pass, sorts the positions and returns them with the list. Criteria prepares the search and the
 * dates before the loop, and passes holds each invoice against them and against the filter's other
 * fields. compareInvoices gives a three-way result that apply reads in either direction.
 */
#include "presentation/common/invoices/invoices_filter.h"

#include <QTime>

#include <algorithm>

namespace invoicesfilter {
namespace {

qint64 micros(const QDateTime &value)
{
    // Scales Qt's milliseconds to the unit the invoice dates are compared in: 1500 becomes
    // 1500000.
    return value.toMSecsSinceEpoch() * 1000;
}

// Compared without case and without making a lower-case copy of each text: the list is
// filtered again on every keystroke.
bool containsNeedle(const std::optional<QString> &text, const QString &needle)
{
    return text && text->contains(needle, Qt::CaseInsensitive);
}

bool matchesSearch(const Invoice &invoice, const QString &needle)
{
    return invoice.invoiceNumber.contains(needle, Qt::CaseInsensitive)
        || containsNeedle(invoice.clientName, needle) || containsNeedle(invoice.accountName, needle)
        || containsNeedle(invoice.clientEmail, needle)
        || containsNeedle(invoice.projectName, needle) || containsNeedle(invoice.notes, needle);
}

// What every invoice is held against, worked out once per list: the lower-case search and the
// date bounds in microseconds.
struct Criteria {
    QString needle;
    std::optional<qint64> from;
    std::optional<qint64> to;

    explicit Criteria(const InvoicesFilter &filter)
        : needle(filter.search.value_or(QString()).toLower())
    {
        if (filter.dateFrom)
            from = micros(*filter.dateFrom);
        if (filter.dateTo)
            to = micros(endOfBoundDay(*filter.dateTo));
    }
};

bool passes(const Invoice &invoice, const InvoicesFilter &filter, const Criteria &criteria)
{
    const qint64 issued = invoice.issueDate.microsecondsSinceEpoch();
    if (!criteria.needle.isEmpty() && !matchesSearch(invoice, criteria.needle))
        return false;
    if (criteria.from && issued < *criteria.from)
        return false;
    if (criteria.to && issued > *criteria.to)
        return false;
    // The name must match exactly, case included, unlike the search.
    if (filter.salesperson && invoice.salespersonName != filter.salesperson)
        return false;
    if (filter.minAmount && invoice.total < *filter.minAmount)
        return false;
    return !filter.maxAmount || invoice.total <= *filter.maxAmount;
}

template <typename T> int compareValues(const T &a, const T &b)
{
    // Needs only operator<; two values of which neither is less count as equal and give 0.
    if (a < b)
        return -1;
    return b < a ? 1 : 0;
}

// By reference: the sort asks for it twice on each of its many comparisons.
const QString &clientOf(const Invoice &invoice)
{
    static const QString none;
    return invoice.clientName ? *invoice.clientName : none;
}

// Names compare by their character codes, so that capitals come before small letters.
int compareNames(const Invoice &a, const Invoice &b)
{
    return clientOf(a).compare(clientOf(b));
}

int compareInvoices(const Invoice &a, const Invoice &b, InvoicesSortBy sortBy)
{
    switch (sortBy) {
    case InvoicesSortBy::createdAt:
        return compareValues(
            a.createdAt.microsecondsSinceEpoch(), b.createdAt.microsecondsSinceEpoch());
    case InvoicesSortBy::issueDate:
        return compareValues(
            a.issueDate.microsecondsSinceEpoch(), b.issueDate.microsecondsSinceEpoch());
    case InvoicesSortBy::dueDate:
        return compareValues(
            a.dueDate.microsecondsSinceEpoch(), b.dueDate.microsecondsSinceEpoch());
    case InvoicesSortBy::amount:
        return compareValues(a.total, b.total);
    case InvoicesSortBy::client:
        return compareNames(a, b);
    }
    return 0;
}

} // namespace
} // namespace invoicesfilter

QDateTime endOfBoundDay(const QDateTime &bound)
{
    // The day is taken after the change to local time: at UTC+2, 22:30 UTC on 10 May is 00:30 on
    // 11 May, so the bound is the end of 11 May.
    return QDateTime(bound.toLocalTime().date(), QTime(23, 59, 59));
}

bool InvoicesFilter::hasFilters() const
{
    // An empty search counts as none, just as passes skips an empty needle.
    return (search && !search->isEmpty()) || dateFrom || dateTo || minAmount || maxAmount
        || salesperson;
}

ListedRows<Invoice> InvoicesFilter::apply(QList<Invoice> invoices) const
{
    const invoicesfilter::Criteria criteria(*this);
    QList<qsizetype> kept;
    kept.reserve(invoices.size());
    for (qsizetype i = 0; i < invoices.size(); ++i) {
        if (invoicesfilter::passes(invoices.at(i), *this, criteria))
            kept.append(i);
    }
    std::stable_sort(kept.begin(), kept.end(), [&](qsizetype a, qsizetype b) {
        const int order = invoicesfilter::compareInvoices(invoices.at(a), invoices.at(b), sortBy);
        // Equal invoices must give false in both directions, as the sort needs a strict order;
        // negating the ascending test would break that. Totals 50, 80, 50 give positions 0, 2, 1
        // ascending and 1, 0, 2 descending, so ties keep their incoming order.
        return sortAscending ? order < 0 : order > 0;
    });
    // Moved only now, because the sort's comparison still reads the invoices.
    return ListedRows<Invoice>(std::move(invoices), std::move(kept));
}

#include "presentation/common/invoices/invoices_filter.h"

#include <QTime>

#include <algorithm>
#include <vector>

namespace invoicesfilter {
namespace {

qint64 micros(const QDateTime &value)
{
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

bool passes(const Invoice &invoice, const InvoicesFilter &filter, const QString &needle)
{
    const qint64 issued = invoice.issueDate.microsecondsSinceEpoch();
    if (!needle.isEmpty() && !matchesSearch(invoice, needle))
        return false;
    if (filter.dateFrom && issued < micros(*filter.dateFrom))
        return false;
    if (filter.dateTo && issued > micros(endOfBoundDay(*filter.dateTo)))
        return false;
    if (filter.salesperson && invoice.salespersonName != filter.salesperson)
        return false;
    if (filter.minAmount && invoice.total < *filter.minAmount)
        return false;
    return !filter.maxAmount || invoice.total <= *filter.maxAmount;
}

template <typename T> int compareValues(const T &a, const T &b)
{
    if (a < b)
        return -1;
    return b < a ? 1 : 0;
}

// Names compare by their character codes, so that capitals come before small letters.
int compareNames(const Invoice &a, const Invoice &b)
{
    return a.clientName.value_or(QString()).compare(b.clientName.value_or(QString()));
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
    return QDateTime(bound.toLocalTime().date(), QTime(23, 59, 59));
}

bool InvoicesFilter::hasFilters() const
{
    return (search && !search->isEmpty()) || dateFrom || dateTo || minAmount || maxAmount
        || salesperson;
}

QList<Invoice> InvoicesFilter::apply(const QList<Invoice> &invoices) const
{
    const QString needle = search.value_or(QString()).toLower();
    // The survivors are ordered by reference, then copied once in their order.
    std::vector<const Invoice *> kept;
    kept.reserve(std::size_t(invoices.size()));
    for (const Invoice &invoice : invoices) {
        if (invoicesfilter::passes(invoice, *this, needle))
            kept.push_back(&invoice);
    }
    std::stable_sort(kept.begin(), kept.end(), [this](const Invoice *a, const Invoice *b) {
        const int order = invoicesfilter::compareInvoices(*a, *b, sortBy);
        return sortAscending ? order < 0 : order > 0;
    });
    QList<Invoice> result;
    result.reserve(qsizetype(kept.size()));
    for (const Invoice *invoice : kept)
        result.append(*invoice);
    return result;
}

#pragma once

#include "presentation/common/invoices/invoices_filter.h"

#include "state/state.h"

#include <QDateTime>
#include <QSet>
#include <QString>

#include <optional>

/// The invoices list's filter and sort, kept for the whole run. Each change is a new filter.
class InvoicesFilterNotifier final : public state::Notifier<InvoicesFilter> {
public:
    InvoicesFilter build() override { return {}; }

    /// An absent or empty text clears the search.
    void setSearch(std::optional<QString> search);
    void setSalesperson(std::optional<QString> salesperson);
    /// Each absent bound clears that bound.
    void setAmountRange(std::optional<double> minimum, std::optional<double> maximum);
    void setDateRange(std::optional<QDateTime> start, std::optional<QDateTime> end);
    void setSortBy(InvoicesSortBy sortBy);
    void setSortAscending(bool ascending);
    /// Back to no criteria, newest first.
    void clearAll();
};

inline const auto invoicesFilterProvider
    = state::notifierProvider<InvoicesFilterNotifier>(state::Lifetime::KeepAlive);

/// The trimmed search text the invoices list sends to the backend; none when it is empty.
inline const auto invoiceListSearchProvider = state::stateProvider(
    [](state::Ref &) { return std::optional<QString>(); }, state::Lifetime::KeepAlive);

/// The invoices whose deletion was asked for: the invoice lists leave them out at once. An id
/// leaves the set only when its deletion fails.
class PendingInvoiceDeletionsNotifier final : public state::Notifier<QSet<QString>> {
public:
    QSet<QString> build() override { return {}; }

    QSet<QString> mark(const QString &invoiceId);
    void unmark(const QString &invoiceId);
};

inline const auto pendingInvoiceDeletionsProvider
    = state::notifierProvider<PendingInvoiceDeletionsNotifier>(state::Lifetime::KeepAlive);

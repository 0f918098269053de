#pragma once

#include "presentation/features/billing/payments_list/payments_filter.h"

#include "state/state.h"

#include <QDate>
#include <QString>

#include <optional>

/// The payments list's filter and sort, kept for the whole run. Each change is a new filter.
class PaymentsFilterNotifier final : public state::Notifier<PaymentsFilter> {
public:
    PaymentsFilter build() override { return {}; }

    /// An absent or empty text clears the search.
    void setSearch(std::optional<QString> search);
    /// Each absent bound clears that bound.
    void setDateRange(std::optional<QDate> start, std::optional<QDate> end);
    void setAmountRange(std::optional<double> minimum, std::optional<double> maximum);
    void setSortBy(PaymentsSortBy sortBy);
    void setSortAscending(bool ascending);
    /// Back to nothing set, newest payment first.
    void clearAll();
};

inline const auto paymentsFilterProvider
    = state::notifierProvider<PaymentsFilterNotifier>(state::Lifetime::KeepAlive);

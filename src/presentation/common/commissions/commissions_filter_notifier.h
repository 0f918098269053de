#pragma once

#include "presentation/common/commissions/commissions_filter.h"

#include "state/state.h"

#include <QDate>
#include <QString>

#include <optional>

/// The commission report's filter, kept for the whole run: it is still in force when the
/// report opens again. Each change is a new filter.
class CommissionsFilterNotifier final : public state::Notifier<CommissionsFilter> {
public:
    CommissionsFilter build() override { return {}; }

    /// An absent or empty text clears the search.
    void setSearch(std::optional<QString> search);
    /// Each absent bound clears that bound.
    void setDateRange(std::optional<QDate> start, std::optional<QDate> end);
    void setAmountRange(std::optional<double> minimum, std::optional<double> maximum);
    void clearAll();
};

inline const auto commissionsFilterProvider
    = state::notifierProvider<CommissionsFilterNotifier>(state::Lifetime::KeepAlive);

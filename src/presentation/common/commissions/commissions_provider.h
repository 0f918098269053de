#pragma once

#include "data/models/accounting/commission_payable.h"

#include "state/state.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <cstddef>
#include <optional>

/// Which commissions the report asks the backend for: one status, or every one.
struct CommissionsQuery {
    std::optional<QString> status;

    bool operator==(const CommissionsQuery &) const = default;
};
std::size_t qHash(const CommissionsQuery &query, std::size_t seed = 0);

QCoro::Task<QList<CommissionPayable>> loadCommissions(state::Ref &ref, CommissionsQuery query);
QCoro::Task<CommissionSummary> loadCommissionSummary(state::Ref &ref);
QCoro::Task<CommissionPayable> loadCommission(state::Ref &ref, QString commissionId);

/// Every commission of the query, all pages, in the backend's order.
inline const auto commissionsProvider
    = state::futureProviderFamily<CommissionsQuery>(loadCommissions);
/// The company's totals by status over every date.
inline const auto commissionSummaryProvider = state::futureProvider(loadCommissionSummary);
inline const auto commissionProvider = state::futureProviderFamily<QString>(loadCommission);

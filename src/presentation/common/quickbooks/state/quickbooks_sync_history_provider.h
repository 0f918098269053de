#pragma once

#include "data/models/accounting/quickbooks_sync_log.h"

#include "state/providers.h"

#include <QList>

#include <qcoro/qcorotask.h>

#include <cstddef>
#include <optional>

/// Which entries of the sync log a reader asks for; a filter left out lets every value pass.
struct QuickBooksSyncHistoryKey {
    std::optional<QuickBooksSyncDirection> direction;
    int page = 1;
    std::optional<QuickBooksSyncStatus> status;
    std::optional<QuickBooksSyncType> type;
    bool operator==(const QuickBooksSyncHistoryKey &) const = default;
};

std::size_t qHash(const QuickBooksSyncHistoryKey &key, std::size_t seed = 0);

/// The first twenty entries of the company's sync log that pass the key's filters, newest
/// first; the backend is asked for its first page whatever the key's page holds.
QCoro::Task<QList<QuickBooksSyncLog>> loadQuickBooksSyncHistory(
    state::Ref &ref, QuickBooksSyncHistoryKey key);

/// One member per filter combination, dropped once nothing shows it.
inline const auto quickBooksSyncHistoryProvider
    = state::futureProviderFamily<QuickBooksSyncHistoryKey>(loadQuickBooksSyncHistory);

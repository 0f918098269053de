#pragma once

#include "data/models/accounting/quickbooks_connection.h"

#include "state/state.h"

#include <qcoro/qcorotask.h>

#include <optional>

/// The company's QuickBooks connection; none when the company has none (the backend says so,
/// or answers 404). Any other failure, an unreadable reply included, is the state's error, so
/// that a screen shows it with a retry and never takes it for "not connected".
QCoro::Task<std::optional<QuickBooksConnection>> loadQuickBooksConnection(state::Ref &ref);

inline const auto quickBooksConnectionProvider = state::futureProvider(loadQuickBooksConnection);

/// Whether the connection is loaded and switched on.
inline bool quickBooksActive(const state::AsyncValue<std::optional<QuickBooksConnection>> &value)
{
    const auto &known = value.valueOrNull();
    return !value.hasError() && known && *known && (*known)->isActive;
}

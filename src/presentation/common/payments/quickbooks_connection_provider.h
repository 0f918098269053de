#pragma once

#include "data/models/accounting/quickbooks_connection.h"

#include "state/state.h"

#include <qcoro/qcorotask.h>

#include <optional>

/// The company's QuickBooks connection; none without one. A failed status request is logged
/// and also gives none: the screens that ask only decide whether to offer QuickBooks actions.
QCoro::Task<std::optional<QuickBooksConnection>> loadQuickBooksConnection(state::Ref &ref);

inline const auto quickBooksConnectionProvider = state::futureProvider(loadQuickBooksConnection);

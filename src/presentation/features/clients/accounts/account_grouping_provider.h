#pragma once

#include "data/models/clients/account_grouping.h"

#include "state/state.h"

#include <qcoro/qcorotask.h>

QCoro::Task<AccountGroupingResult> loadAccountGroupingSuggestions(state::Ref &ref);

/// The backend's proposals of accounts for clients that share a business e-mail domain, read
/// when the grouping page opens and dropped when it closes.
inline const auto accountGroupingSuggestionsProvider
    = state::futureProvider(loadAccountGroupingSuggestions, state::Lifetime::AutoDispose);

#pragma once

#include "state/state.h"

#include <QString>

#include <nlohmann/json.hpp>
#include <qcoro/qcorotask.h>

/// How many customers one search lists.
inline constexpr int kQuickBooksCustomerSearchLimit = 20;

QCoro::Task<nlohmann::ordered_json> loadQuickBooksCustomerSearch(state::Ref &ref, QString typed);

/// The QuickBooks customers whose name or e-mail holds the typed text (every customer for an
/// empty text), as the backend answers them; dropped when the search dialog closes.
inline const auto quickBooksCustomerSearchProvider
    = state::futureProviderFamily<QString>(loadQuickBooksCustomerSearch);

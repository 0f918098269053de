#pragma once

#include "data/models/clients/client.h"
#include "data/models/clients/global_search_result.h"

#include "state/state.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <tuple>

/// The backend's result, with the clients the client list found when the backend found none;
/// a found client without a name is left out. `typeLabel` names a client's type.
GlobalSearchResult withClientFallback(GlobalSearchResult result, const QList<Client> &clients,
    const std::function<QString(ClientType)> &typeLabel);

/// A query and the most hits of each kind.
using GlobalSearchKey = std::tuple<QString, int>;

QCoro::Task<GlobalSearchResult> loadEnhancedGlobalSearch(state::Ref &ref, GlobalSearchKey key);

/// One search, while the results page shows it: a query shorter than two characters finds
/// nothing without asking.
inline const auto enhancedGlobalSearchResultsProvider
    = state::futureProviderFamily<GlobalSearchKey>(loadEnhancedGlobalSearch);

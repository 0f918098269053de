/*
 * Builds the TrashDatasource that consumers share, from the watched ApiClient; being inline, the
 * provider is one object program-wide.
 */
#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/administration/trash_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto trashDatasourceProvider = state::provider(
    [](state::Ref &ref) { return std::make_shared<TrashDatasource>(ref.watch(apiClientProvider)); },
    state::Lifetime::KeepAlive);

/*
 * Registers a keep-alive provider that builds the team data source on the API client it watches.
 */
#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/team/team_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto teamDataSourceProvider = state::provider(
    [](state::Ref &ref) { return std::make_shared<TeamDataSource>(ref.watch(apiClientProvider)); },
    state::Lifetime::KeepAlive);

/*
 * Provides a keep-alive punch data source whose API client comes from watching the HTTP client
 * provider.
 */
#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/projects/punch_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto punchDataSourceProvider = state::provider(
    [](state::Ref &ref) { return std::make_shared<PunchDataSource>(ref.watch(apiClientProvider)); },
    state::Lifetime::KeepAlive);

#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/administration/api_token_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto apiTokenDataSourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<ApiTokenDataSource>(ref.watch(apiClientProvider));
    },
    state::Lifetime::KeepAlive);

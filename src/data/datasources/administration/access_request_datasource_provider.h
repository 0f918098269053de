#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/administration/access_request_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto accessRequestDataSourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<AccessRequestDataSource>(ref.watch(apiClientProvider));
    },
    state::Lifetime::KeepAlive);

#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/administration/admin_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto adminDataSourceProvider = state::provider(
    [](state::Ref &ref) { return std::make_shared<AdminDataSource>(ref.watch(apiClientProvider)); },
    state::Lifetime::KeepAlive);

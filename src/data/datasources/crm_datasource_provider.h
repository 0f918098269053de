#pragma once

#include "core/network/dio_provider.h"
#include "data/datasources/crm_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto crmDataSourceProvider = state::provider(
    [](state::Ref &ref) { return std::make_shared<CrmDataSource>(ref.watch(apiClientProvider)); },
    state::Lifetime::KeepAlive);

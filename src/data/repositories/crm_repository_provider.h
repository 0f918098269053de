/*
 * Builds the repository on the watched CRM data source; `inline` gives the including sources one
 * provider object instead of one apiece.
 */
#pragma once

#include "data/datasources/crm_datasource_provider.h"
#include "data/repositories/crm_repository.h"

#include "state/providers.h"

#include <memory>

inline const auto crmRepositoryProvider = state::provider(
    [](state::Ref &ref) -> std::shared_ptr<CrmRepository> {
        return std::make_shared<CrmRepository>(ref.watch(crmDataSourceProvider));
    },
    state::Lifetime::KeepAlive);

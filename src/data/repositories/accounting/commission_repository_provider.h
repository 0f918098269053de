#pragma once

#include "data/datasources/accounting/commission_datasource_provider.h"
#include "data/repositories/accounting/commission_repository.h"

#include "state/providers.h"

#include <memory>

// Made once over the data source of that moment and kept for the whole run.
inline const auto commissionRepositoryProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<CommissionRepository>(ref.read(commissionDatasourceProvider));
    },
    state::Lifetime::KeepAlive);

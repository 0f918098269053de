#pragma once

#include "core/providers/dio_provider.h"
#include "data/datasources/clients/contact_import_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto contactImportDatasourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<ContactImportDatasource>(ref.watch(dioProvider));
    },
    state::Lifetime::KeepAlive);

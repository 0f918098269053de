/*
 * Gives the app its DepartmentDatasource, built on the client that apiClientProvider supplies and
 * registered with the KeepAlive lifetime.
 */
#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/company/department_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto departmentDatasourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<DepartmentDatasource>(ref.watch(apiClientProvider));
    },
    state::Lifetime::KeepAlive);

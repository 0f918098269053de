#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/projects/install_sign_off_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto installSignOffDatasourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<InstallSignOffDatasource>(ref.watch(httpClientProvider));
    },
    state::Lifetime::KeepAlive);

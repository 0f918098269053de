/*
 * Provides one CompanyCamDataSource built on the client from apiClientProvider, with the KeepAlive
 * lifetime.
 */
#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/files/companycam_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto companyCamDataSourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<CompanyCamDataSource>(ref.watch(apiClientProvider));
    },
    state::Lifetime::KeepAlive);

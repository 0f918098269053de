/*
 * Gives the app its CountertopSheetDataSource, built on the client that apiClientProvider
 * supplies, with the KeepAlive lifetime.
 */
#pragma once

#include "core/network/dio_provider.h"
#include "data/datasources/countertop_sheet_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto countertopSheetDataSourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<CountertopSheetDataSource>(ref.watch(apiClientProvider));
    },
    state::Lifetime::KeepAlive);

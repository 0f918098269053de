/*
 * Provides a keep-alive reminders data source, built on the API client obtained by watching the
 * HTTP client provider.
 */
#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/projects/reminders_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto remindersDataSourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<RemindersDataSource>(ref.watch(apiClientProvider));
    },
    state::Lifetime::KeepAlive);

/*
 * Provides one shared task datasource, built over the watched HTTP client and registered with the
 * keep-alive lifetime.
 */
#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/calendar/task_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto taskDatasourceProvider = state::provider(
    [](state::Ref &ref) { return std::make_shared<TaskDatasource>(ref.watch(httpClientProvider)); },
    state::Lifetime::KeepAlive);

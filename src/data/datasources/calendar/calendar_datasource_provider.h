/*
 * Provides one `CalendarDatasource`, built on the watched HTTP client and kept alive, as a shared
 * pointer.
 */
#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/calendar/calendar_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto calendarDatasourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<CalendarDatasource>(ref.watch(httpClientProvider));
    },
    state::Lifetime::KeepAlive);

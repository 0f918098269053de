/*
 * Provides the calendar import data source as a kept-alive provider, built on the HTTP client its
 * ref watches.
 */
#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/calendar/calendar_import_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto calendarImportDatasourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<CalendarImportDatasource>(ref.watch(httpClientProvider));
    },
    state::Lifetime::KeepAlive);

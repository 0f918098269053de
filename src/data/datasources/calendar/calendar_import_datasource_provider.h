#pragma once

#include "core/providers/dio_provider.h"
#include "data/datasources/calendar/calendar_import_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto calendarImportDatasourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<CalendarImportDatasource>(ref.watch(dioProvider));
    },
    state::Lifetime::KeepAlive);

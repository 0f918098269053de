#pragma once

#include "core/providers/dio_provider.h"
#include "data/datasources/calendar/calendar_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto calendarDatasourceProvider = state::provider(
    [](state::Ref &ref) { return std::make_shared<CalendarDatasource>(ref.watch(dioProvider)); },
    state::Lifetime::KeepAlive);

/*
 * Wraps the watched calendar datasource in a shared CalendarRepository, under a provider
 * registered with the KeepAlive lifetime.
 */
#pragma once

#include "data/datasources/calendar/calendar_datasource_provider.h"
#include "data/repositories/calendar/calendar_repository.h"

#include "state/providers.h"

#include <memory>

inline const auto calendarRepositoryProvider = state::provider(
    [](state::Ref &ref) -> std::shared_ptr<CalendarRepository> {
        return std::make_shared<CalendarRepository>(ref.watch(calendarDatasourceProvider));
    },
    state::Lifetime::KeepAlive);

/*
 * Supplies the calendar import repository through the state container, with the KeepAlive
 * lifetime, over a datasource obtained with ref.watch.
 */
#pragma once

#include "data/datasources/calendar/calendar_import_datasource_provider.h"
#include "data/repositories/calendar/calendar_import_repository.h"

#include "state/providers.h"

#include <memory>

inline const auto calendarImportRepositoryProvider = state::provider(
    [](state::Ref &ref) -> std::shared_ptr<CalendarImportRepository> {
        return std::make_shared<CalendarImportRepository>(
            ref.watch(calendarImportDatasourceProvider));
    },
    state::Lifetime::KeepAlive);

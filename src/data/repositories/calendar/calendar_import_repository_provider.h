#pragma once

#include "core/providers/dio_provider.h"
#include "data/repositories/calendar/calendar_import_repository.h"

#include "state/providers.h"

#include <memory>

inline const auto calendarImportRepositoryProvider = state::provider(
    [](state::Ref &ref) -> std::shared_ptr<CalendarImportRepository> {
        return std::make_shared<CalendarImportRepository>(ref.watch(dioProvider));
    },
    state::Lifetime::KeepAlive);

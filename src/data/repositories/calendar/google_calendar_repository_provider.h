#pragma once

#include "data/datasources/calendar/google_calendar_datasource_provider.h"
#include "data/repositories/calendar/google_calendar_repository.h"

#include "state/providers.h"

#include <memory>
#include <optional>

// One repository per company id; the one without an id names no company.
inline const auto googleCalendarRepositoryProvider = state::providerFamily<std::optional<QString>>(
    [](state::Ref &ref,
        std::optional<QString> companyId) -> std::shared_ptr<GoogleCalendarRepository> {
        return std::make_shared<GoogleCalendarRepository>(
            ref.watch(googleCalendarDatasourceProvider(companyId)));
    },
    state::Lifetime::KeepAlive);

#pragma once

#include "core/providers/dio_provider.h"
#include "data/repositories/calendar/google_calendar_repository.h"

#include "state/providers.h"

#include <memory>
#include <optional>

// One repository per company id; the one without an id names no company.
inline const auto googleCalendarRepositoryProvider = state::providerFamily<std::optional<QString>>(
    [](state::Ref &ref,
        std::optional<QString> companyId) -> std::shared_ptr<GoogleCalendarRepository> {
        return std::make_shared<GoogleCalendarRepository>(ref.watch(dioProvider), companyId);
    },
    state::Lifetime::KeepAlive);

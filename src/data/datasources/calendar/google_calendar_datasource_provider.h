#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/calendar/google_calendar_datasource.h"

#include "state/providers.h"

#include <memory>
#include <optional>

// One data source per company id; the one without an id names no company.
inline const auto googleCalendarDatasourceProvider = state::providerFamily<std::optional<QString>>(
    [](state::Ref &ref,
        std::optional<QString> companyId) -> std::shared_ptr<GoogleCalendarDatasource> {
        return std::make_shared<GoogleCalendarDatasource>(ref.watch(httpClientProvider), companyId);
    },
    state::Lifetime::KeepAlive);

/*
 * Provides the calendar feed data source as a kept-alive provider, built on the API client its ref
 * watches.
 */
#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/calendar/calendar_feed_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto calendarFeedDataSourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<CalendarFeedDataSource>(ref.watch(apiClientProvider));
    },
    state::Lifetime::KeepAlive);

#pragma once

#include "core/network/backend_resources.h"
#include "data/datasources/calendar/calendar_feed_datasource_provider.h"

#include "state/providers.h"
#include "state/state.h"

/// The signed-in user's feed link as the backend holds it; read again after each change.
inline const auto calendarFeedProvider
    = state::futureProvider([](state::Ref &ref) -> QCoro::Task<CalendarFeedLink> {
          ref.reads({ backendresource::calendarFeed });
          const auto source = ref.watch(calendarFeedDataSourceProvider);
          co_return co_await source->get();
      });

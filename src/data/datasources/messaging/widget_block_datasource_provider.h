#pragma once

#include "core/providers/dio_provider.h"
#include "data/datasources/messaging/widget_block_datasource.h"

#include "state/providers.h"

#include <nlohmann/json.hpp>

#include <memory>

inline const auto widgetBlockDataSourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<WidgetBlockDataSource>(ref.watch(apiClientProvider));
    },
    state::Lifetime::KeepAlive);

/// The current blocks; invalidated by whoever bans or unbans a visitor.
inline const auto widgetBlocksProvider
    = state::futureProvider([](state::Ref &ref) -> QCoro::Task<nlohmann::ordered_json> {
          const std::shared_ptr<WidgetBlockDataSource> source
              = ref.watch(widgetBlockDataSourceProvider);
          co_return co_await source->list();
      });

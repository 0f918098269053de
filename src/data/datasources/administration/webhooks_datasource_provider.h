/*
 * Builds the WebhooksDataSource that consumers share, from the watched ApiClient; being inline,
 * the provider is one object program-wide.
 */
#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/administration/webhooks_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto webhooksDataSourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<WebhooksDataSource>(ref.watch(apiClientProvider));
    },
    state::Lifetime::KeepAlive);

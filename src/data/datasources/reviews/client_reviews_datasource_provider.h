/*
 * Builds the client reviews data source on the watched API client.
 */
#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/reviews/client_reviews_datasource.h"

#include "state/providers.h"

#include <memory>

/* `inline` makes all including files share one provider object. */
inline const auto clientReviewsDataSourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<ClientReviewsDataSource>(ref.watch(apiClientProvider));
    },
    state::Lifetime::KeepAlive);

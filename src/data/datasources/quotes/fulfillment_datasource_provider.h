/*
 * Builds the FulfillmentDataSource on the client that apiClientProvider gives, under the KeepAlive
 * lifetime; `inline` keeps it one provider object program-wide.
 */
#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/quotes/fulfillment_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto fulfillmentDataSourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<FulfillmentDataSource>(ref.watch(apiClientProvider));
    },
    state::Lifetime::KeepAlive);

/*
 * Builds the OrdersDataSource on the client that apiClientProvider gives, under the KeepAlive
 * lifetime; `inline` keeps it one provider object program-wide.
 */
#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/quotes/orders_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto ordersDataSourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<OrdersDataSource>(ref.watch(apiClientProvider));
    },
    state::Lifetime::KeepAlive);

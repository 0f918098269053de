#pragma once

#include "core/network/backend_resources.h"
#include "data/datasources/accounting/quickbooks_datasource.h"
#include "data/datasources/accounting/quickbooks_datasource_provider.h"
#include "data/models/accounting/quickbooks_connection.h"

#include "state/providers.h"

#include <optional>

/// The company's QuickBooks connection, none when the company never connected.
inline const auto quickBooksConnectionProvider = state::futureProvider(
    [](state::Ref &ref) -> QCoro::Task<std::optional<QuickBooksConnection>> {
        ref.reads({ backendresource::quickBooksConnection });
        const auto repository = ref.watch(quickBooksDatasourceProvider);
        co_return co_await repository->getConnection();
    });

/// Whether the status dot shows the connection as active: loaded and switched on.
inline bool quickBooksActive(const state::AsyncValue<std::optional<QuickBooksConnection>> &value)
{
    const auto &known = value.valueOrNull();
    return !value.hasError() && known && *known && (*known)->isActive;
}

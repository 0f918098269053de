#include "presentation/common/catalog/catalog_providers.h"

#include <optional>

QCoro::Task<QList<CatalogItem>> loadLineItems(state::Ref &ref, LineItemsKey key)
{
    ref.reads({ backendresource::catalog });
    const auto catalog = ref.watch(catalogDataSourceProvider);
    const auto &[kind, lineId, query] = key;
    auto loading = catalog->allItems(lineId, kind.isEmpty() ? std::nullopt : std::optional(kind),
        query.isEmpty() ? std::nullopt : std::optional(query));
    co_return co_await std::move(loading);
}

/*
 * Loads the sync log for a combination of filters and supplies the hash by which such combinations
 * are told apart as keys.
 */
#include "presentation/common/quickbooks/state/quickbooks_sync_history_provider.h"

#include "core/network/backend_resources.h"
#include "data/datasources/accounting/quickbooks_datasource.h"
#include "data/datasources/accounting/quickbooks_datasource_provider.h"

#include <QHashFunctions>

namespace {

// Adding 1 keeps an enumerator of value 0 from being hashed as 0; an absent filter yields the bare
// seed.
template <typename E> std::size_t hashOfFilter(const std::optional<E> &value, std::size_t seed)
{
    return value ? qHash(int(*value) + 1, seed) : seed;
}

} // namespace

std::size_t qHash(const QuickBooksSyncHistoryKey &key, std::size_t seed)
{
    // The shifts keep filters with equal numbers from cancelling out, as x ^ x is 0. Page is
    // included because equality compares it, though the request below leaves it out.
    return hashOfFilter(key.direction, seed) ^ qHash(key.page, seed)
        ^ (hashOfFilter(key.status, seed) << 1) ^ (hashOfFilter(key.type, seed) << 2);
}

QCoro::Task<QList<QuickBooksSyncLog>> loadQuickBooksSyncHistory(
    state::Ref &ref, QuickBooksSyncHistoryKey key)
{
    ref.reads({ backendresource::quickBooksSyncHistory });
    const auto quickBooks = ref.watch(quickBooksDatasourceProvider);
    auto fetching = quickBooks->getSyncHistory(
        { .syncType = key.type, .direction = key.direction, .status = key.status });
    QList<QuickBooksSyncLog> entries = co_await std::move(fetching);
    co_return entries;
}

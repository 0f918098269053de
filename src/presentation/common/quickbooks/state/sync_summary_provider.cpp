/*
 * Fetches the sync totals as the datasource gives them, registering the summary resource and
 * watching the datasource before the request; a failure passes through to the state.
 */
#include "presentation/common/quickbooks/state/sync_summary_provider.h"

#include "core/network/backend_resources.h"
#include "data/datasources/accounting/quickbooks_datasource.h"
#include "data/datasources/accounting/quickbooks_datasource_provider.h"

QCoro::Task<nlohmann::ordered_json> loadSyncSummary(state::Ref &ref)
{
    ref.reads({ backendresource::quickBooksSyncSummary });
    const auto quickBooks = ref.watch(quickBooksDatasourceProvider);
    auto fetching = quickBooks->getSyncSummary();
    co_return co_await std::move(fetching);
}

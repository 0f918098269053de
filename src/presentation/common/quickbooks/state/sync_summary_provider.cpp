#include "presentation/common/quickbooks/state/sync_summary_provider.h"

#include "core/network/backend_resources.h"
#include "data/datasources/accounting/quickbooks_datasource.h"
#include "data/datasources/accounting/quickbooks_datasource_provider.h"

#include <nlohmann/json.hpp>

QCoro::Task<nlohmann::ordered_json> loadSyncSummary(state::Ref &ref)
{
    // The counts are those of the log, so whatever adds to the log changes them.
    ref.reads({ backendresource::quickBooksSyncHistory });
    const auto quickBooks = ref.watch(quickBooksDatasourceProvider);
    auto fetching = quickBooks->getSyncSummary();
    nlohmann::ordered_json summary = co_await std::move(fetching);
    co_return summary;
}

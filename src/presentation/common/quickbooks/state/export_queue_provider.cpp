/*
 * Fetches the orders waiting for export and logs before and after, so a start line without a count
 * line in the log points to a read that failed or is still running.
 */
#include "presentation/common/quickbooks/state/export_queue_provider.h"

#include "core/network/backend_resources.h"
#include "core/utils/debug_log.h"
#include "data/datasources/accounting/quickbooks_datasource.h"
#include "data/datasources/accounting/quickbooks_datasource_provider.h"

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

QCoro::Task<QList<nlohmann::ordered_json>> loadExportQueue(state::Ref &ref)
{
    // Registers for the queue's change notices, which load it again.
    ref.reads({ backendresource::quickBooksExportQueue });
    const auto quickBooks = ref.watch(quickBooksDatasourceProvider);
    debugLog(u"QuickBooks: loading the export queue"_s);
    auto fetching = quickBooks->getExportQueue();
    QList<nlohmann::ordered_json> rows = co_await std::move(fetching);
    debugLog(u"QuickBooks: export queue holds %1 orders"_s.arg(rows.size()));
    co_return rows;
}

#include "presentation/features/integrations/quickbooks/sync_preview/quickbooks_sync_preview_provider.h"

#include "core/network/backend_resources.h"
#include "data/datasources/accounting/quickbooks_datasource.h"
#include "data/datasources/accounting/quickbooks_datasource_provider.h"

QCoro::Task<nlohmann::ordered_json> loadQuickBooksSyncPreview(state::Ref &ref)
{
    // The counts follow what the user runs, and the user asks for them again (reload, New
    // Preview); a change of the connection, a disconnect above all, reads them again at once.
    ref.reads({ backendresource::quickBooksConnection });
    const auto quickBooks = ref.watch(quickBooksDatasourceProvider);
    auto fetching = quickBooks->syncPreview();
    nlohmann::ordered_json preview = co_await std::move(fetching);
    co_return preview;
}

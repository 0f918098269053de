/*
 * Holds one project's comparison with QuickBooks, loaded by `build` and recomputed by `refresh`.
 */
#include "presentation/common/quickbooks/state/project_reconciliation_provider.h"

#include "core/network/backend_resources.h"
#include "data/datasources/accounting/quickbooks_datasource.h"
#include "data/datasources/accounting/quickbooks_datasource_provider.h"

QCoro::Task<QbReconciliation> ProjectQuickBooksReconciliation::build()
{
    ref().reads({ backendresource::quotes, backendresource::orders, backendresource::invoices,
        backendresource::payments });
    const auto repository = watch(quickBooksDatasourceProvider);
    const QString projectId = _projectId;
    // False accepts the backend's last check, so reloads after billing writes stay cheap;
    // `refresh` passes true to compare anew.
    co_return co_await repository->getProjectReconciliation(projectId, false);
}

QCoro::Task<void> ProjectQuickBooksReconciliation::refresh()
{
    // Derives the loading state from the current one, which keeps the previous check on show.
    setState(state().asLoading());
    const auto repository = read(quickBooksDatasourceProvider);
    const QString projectId = _projectId;
    try {
        QbReconciliation checked = co_await repository->getProjectReconciliation(projectId, true);
        setData(std::move(checked));
    } catch (...) {
        // The failure ends up in the state, so awaiting `refresh` does not throw it.
        setError(std::current_exception());
    }
}

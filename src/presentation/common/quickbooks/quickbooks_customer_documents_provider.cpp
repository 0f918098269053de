/*
 * Loads the QuickBooks documents of a project's customer through the datasource, as the function
 * behind a provider family keyed by project id.
 */
#include "presentation/common/quickbooks/quickbooks_customer_documents_provider.h"

#include "core/network/backend_resources.h"
#include "data/datasources/accounting/quickbooks_datasource.h"
#include "data/datasources/accounting/quickbooks_datasource_provider.h"

QCoro::Task<QbCustomerDocs> loadQuickBooksCustomerDocuments(state::Ref &ref, QString projectId)
{
    // Names the billing resources this result depends on; a kind left out here would not count as
    // one.
    ref.reads({ backendresource::quotes, backendresource::orders, backendresource::invoices,
        backendresource::payments });
    const auto repository = ref.watch(quickBooksDatasourceProvider);
    auto loading = repository->getProjectQuickBooksCustomerDocuments(std::move(projectId));
    co_return co_await std::move(loading);
}

/*
 * Loads the quote-to-estimate links and adds new ones, waiting after a write until the readers
 * have reloaded.
 */
#include "presentation/common/quickbooks/state/estimate_mappings_notifier.h"

#include "core/network/backend_resources.h"
#include "data/datasources/accounting/quickbooks_datasource.h"
#include "data/datasources/accounting/quickbooks_datasource_provider.h"

QCoro::Task<QList<QuickBooksEstimateMapping>> EstimateMappings::build()
{
    // The invoice and payment links register for this same resource, so a change notice for it
    // concerns all three lists.
    reads({ backendresource::quickBooksDocumentMappings });
    const auto datasource = watch(quickBooksDatasourceProvider);
    co_return co_await datasource->getEstimateMappings();
}

QCoro::Task<> EstimateMappings::createMapping(QString quoteId, QString quickBooksEstimateId)
{
    const auto datasource = read(quickBooksDatasourceProvider);
    auto creating
        = datasource->createEstimateMapping(std::move(quoteId), std::move(quickBooksEstimateId));
    co_await std::move(creating);
    // Without this wait the caller could go on while the list still lacks the new link.
    co_await readersSettled(backendresource::quickBooksDocumentMappings);
}

/*
 * Loads the order-to-invoice links and adds new ones; the reload comes from the change notice, not
 * from editing the held list.
 */
#include "presentation/common/quickbooks/state/invoice_mappings_notifier.h"

#include "core/network/backend_resources.h"
#include "data/datasources/accounting/quickbooks_datasource.h"
#include "data/datasources/accounting/quickbooks_datasource_provider.h"

QCoro::Task<QList<QuickBooksInvoiceMapping>> InvoiceMappings::build()
{
    reads({ backendresource::quickBooksDocumentMappings });
    const auto datasource = watch(quickBooksDatasourceProvider);
    co_return co_await datasource->getInvoiceMappings();
}

// The order's id goes first and the QuickBooks id second; both are strings, so a swap would
// compile. A refused write throws before the wait for readers.
QCoro::Task<> InvoiceMappings::createMapping(QString orderId, QString quickBooksInvoiceId)
{
    const auto datasource = read(quickBooksDatasourceProvider);
    auto creating
        = datasource->createInvoiceMapping(std::move(orderId), std::move(quickBooksInvoiceId));
    co_await std::move(creating);
    co_await readersSettled(backendresource::quickBooksDocumentMappings);
}

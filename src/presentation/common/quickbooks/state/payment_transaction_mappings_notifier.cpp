/*
 * Loads the links between payments and QuickBooks payments and adds new ones, by the same path as
 * the estimate and invoice links.
 */
#include "presentation/common/quickbooks/state/payment_transaction_mappings_notifier.h"

#include "core/network/backend_resources.h"
#include "data/datasources/accounting/quickbooks_datasource.h"
#include "data/datasources/accounting/quickbooks_datasource_provider.h"

QCoro::Task<QList<QuickBooksPaymentMapping>> PaymentTransactionMappings::build()
{
    reads({ backendresource::quickBooksDocumentMappings });
    const auto datasource = watch(quickBooksDatasourceProvider);
    co_return co_await datasource->getPaymentMappings();
}

QCoro::Task<> PaymentTransactionMappings::createMapping(
    QString paymentId, QString quickBooksPaymentId)
{
    const auto datasource = read(quickBooksDatasourceProvider);
    auto creating
        = datasource->createPaymentMapping(std::move(paymentId), std::move(quickBooksPaymentId));
    co_await std::move(creating);
    // Waits for every reader of the document mappings resource, which includes the estimate and
    // invoice lists, not just this one.
    co_await readersSettled(backendresource::quickBooksDocumentMappings);
}

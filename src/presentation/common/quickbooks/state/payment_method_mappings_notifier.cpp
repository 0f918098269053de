/*
 * Loads two lists, the QuickBooks payment methods and their links to the company's own, and
 * forwards the writes that change them. Both lists register for the same resource, so one change
 * notice reloads the two together and they stay in step.
 */
#include "presentation/common/quickbooks/state/payment_method_mappings_notifier.h"

#include "core/network/backend_resources.h"
#include "data/datasources/accounting/quickbooks_datasource_provider.h"

QCoro::Task<QList<QuickBooksPaymentMethod>> loadQuickBooksPaymentMethods(state::Ref &ref)
{
    ref.reads({ backendresource::quickBooksPaymentMethodLinks });
    const auto datasource = ref.watch(quickBooksDatasourceProvider);
    co_return co_await datasource->getQuickBooksPaymentMethods();
}

QCoro::Task<QList<QuickBooksPaymentMethodMapping>> PaymentMethodMappings::build()
{
    reads({ backendresource::quickBooksPaymentMethodLinks });
    const auto datasource = watch(quickBooksDatasourceProvider);
    co_return co_await datasource->getPaymentMethodMappings();
}

// Returns as soon as the backend answers. Like the other writes here it does not wait for
// `readersSettled`, so either list may still show its earlier content.
QCoro::Task<nlohmann::ordered_json> PaymentMethodMappings::importFromQuickBooks()
{
    const auto datasource = read(quickBooksDatasourceProvider);
    co_return co_await datasource->importPaymentMethods();
}

QCoro::Task<QuickBooksPaymentMethodMapping> PaymentMethodMappings::linkPaymentMethod(
    QString paymentMethodId, QString quickBooksPaymentMethodId)
{
    const auto datasource = read(quickBooksDatasourceProvider);
    co_return co_await datasource->linkPaymentMethod(
        std::move(paymentMethodId), std::move(quickBooksPaymentMethodId));
}

// Takes the id of the link, not that of either payment method.
QCoro::Task<> PaymentMethodMappings::unlinkPaymentMethod(QString mappingId)
{
    const auto datasource = read(quickBooksDatasourceProvider);
    co_await datasource->unlinkPaymentMethod(std::move(mappingId));
}

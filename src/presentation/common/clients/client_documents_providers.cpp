/*
 * Loads one client's invoices and payments from the billing datasource, each loader first
 * declaring the backend resource it reads and then querying with a filter that holds the client
 * id.
 */
#include "presentation/common/clients/client_documents_providers.h"

#include "core/network/backend_resources.h"
#include "data/datasources/billing/billing_datasource.h"
#include "data/datasources/billing/billing_datasource_provider.h"

QCoro::Task<QList<Invoice>> loadClientInvoices(state::Ref &ref, QString clientId)
{
    ref.reads({ backendresource::invoices });
    const auto repository = ref.watch(billingDatasourceProvider);
    // Nothing but the client id is set, so the rest of the filter keeps its defaults.
    InvoiceFilter filter;
    filter.clientId = clientId;
    co_return co_await repository->getInvoices(filter);
}

QCoro::Task<QList<Payment>> loadClientPayments(state::Ref &ref, QString clientId)
{
    ref.reads({ backendresource::payments });
    const auto repository = ref.watch(billingDatasourceProvider);
    BillingDatasource::PaymentFilter filter;
    filter.clientId = clientId;
    // Every page: the client's paid total is summed from these.
    co_return co_await repository->getEveryPayment(filter);
}

/*
 * Loads one project's invoices and payments from the billing datasource, each through a filter
 * that carries the project's id.
 */
#include "presentation/common/projects/project_children_provider.h"

#include "core/network/backend_resources.h"
#include "data/datasources/billing/billing_datasource.h"
#include "data/datasources/billing/billing_datasource_provider.h"

QCoro::Task<QList<Invoice>> loadProjectInvoices(state::Ref &ref, QString projectId)
{
    ref.reads({ backendresource::invoices });
    const auto repository = ref.watch(billingDatasourceProvider);
    InvoiceFilter filter;
    // Only the project is set; the other filter fields keep their defaults, so nothing else is
    // narrowed here.
    filter.projectId = projectId;
    co_return co_await repository->getInvoices(filter);
}

QCoro::Task<QList<Payment>> loadProjectPayments(state::Ref &ref, QString projectId)
{
    ref.reads({ backendresource::payments });
    const auto repository = ref.watch(billingDatasourceProvider);
    BillingDatasource::PaymentFilter filter;
    filter.projectId = projectId;
    // Every page: the project's paid total is summed from these.
    co_return co_await repository->getEveryPayment(filter);
}

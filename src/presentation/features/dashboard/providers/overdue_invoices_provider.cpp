/*
 * Picks the amount to show for an overdue invoice and loads a short list of such invoices through
 * the billing data source.
 */
#include "presentation/features/dashboard/providers/overdue_invoices_provider.h"

#include "core/network/backend_resources.h"
#include "data/datasources/billing/billing_datasource_provider.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kOverdueShown = 5;

} // namespace

double overdueInvoiceAmount(const Invoice &invoice)
{
    // With 300 still due and 200 paid it gives 300; with nothing due and 500 paid, 500.
    if (invoice.balanceDue() > 0)
        return invoice.balanceDue();
    if (invoice.totalPaid > 0)
        return invoice.totalPaid;
    return invoice.total;
}

QCoro::Task<QList<Invoice>> loadOverdueInvoices(state::Ref &ref)
{
    ref.reads({ backendresource::invoices, backendresource::payments });
    const auto billing = ref.watch(billingDatasourceProvider);
    InvoiceFilter overdue;
    overdue.status = u"overdue"_s;
    auto reading = billing->getFirstDueInvoices(overdue, kOverdueShown);
    co_return co_await std::move(reading);
}

/*
 * Loads invoices, a single invoice, its payments and the statistics from the billing data source.
 * A loader first names the backend resources its result rests on and watches the state that shapes
 * the request, then awaits one call. The statistics take their dates and salesperson from a window
 * derived separately from the invoices filter.
 */
#include "presentation/common/invoices/invoices_provider.h"

#include "core/network/backend_resources.h"
#include "data/datasources/billing/billing_datasource.h"
#include "data/datasources/billing/billing_datasource_provider.h"
#include "presentation/common/invoices/invoices_filter_notifier.h"

#include <QHashFunctions>

#include <algorithm>

// An absent field adds 1, a present one the hash of its text. qHashMulti mixes by position, so the
// same id as client and as project normally hashes differently.
std::size_t qHash(const InvoicesQuery &query, std::size_t seed)
{
    const auto part
        = [](const std::optional<QString> &text) { return text ? qHash(*text) : std::size_t(1); };
    return qHashMulti(seed, part(query.status), part(query.clientId), part(query.projectId));
}

QCoro::Task<QList<Invoice>> loadInvoices(state::Ref &ref, InvoicesQuery query)
{
    // A payment settles an invoice, so its change reloads the list too.
    ref.reads({ backendresource::invoices, backendresource::payments });
    // Taken before the request and applied to its answer, so a row whose deletion is pending stays
    // out of the list even if the backend still returns it.
    const QSet<QString> pending = ref.watch(pendingInvoiceDeletionsProvider);
    InvoiceFilter filter { query.projectId, query.clientId, std::nullopt, query.status };
    // The search text is watched only in this branch, so typing a search does not reload a
    // client's or a project's list.
    if (!query.clientId && !query.projectId)
        filter.search = ref.watch(invoiceListSearchProvider);
    const auto billing = ref.read(billingDatasourceProvider);
    auto reading = billing->getInvoices(std::move(filter));
    QList<Invoice> invoices = co_await std::move(reading);
    if (!pending.isEmpty()) {
        invoices.removeIf(
            [&pending](const Invoice &invoice) { return pending.contains(invoice.id); });
    }
    co_return invoices;
}

QCoro::Task<Invoice> loadInvoice(state::Ref &ref, QString invoiceId)
{
    ref.reads({ backendresource::invoices, backendresource::payments });
    const auto billing = ref.watch(billingDatasourceProvider);
    auto reading = billing->getInvoice(std::move(invoiceId));
    co_return co_await std::move(reading);
}

QCoro::Task<QList<Payment>> loadInvoicePayments(state::Ref &ref, QString invoiceId)
{
    ref.reads({ backendresource::payments, backendresource::invoices });
    const auto billing = ref.watch(billingDatasourceProvider);
    auto reading = billing->getInvoicePayments(std::move(invoiceId));
    co_return co_await std::move(reading);
}

InvoiceStatsWindow invoiceStatsWindowOf(state::Ref &ref)
{
    const InvoicesFilter filter = ref.watch(invoicesFilterProvider);
    // The day is the local one: 23:30 UTC on 1 March is 2 March at UTC+2. Bounds that differ only
    // in the time of one local day give equal windows.
    const auto day = [](const std::optional<QDateTime> &bound) -> std::optional<QDate> {
        return bound ? std::optional(bound->toLocalTime().date()) : std::nullopt;
    };
    return { day(filter.dateFrom), day(filter.dateTo), filter.salesperson };
}

QCoro::Task<nlohmann::ordered_json> loadInvoiceStats(state::Ref &ref)
{
    ref.reads({ backendresource::invoices, backendresource::payments });
    const InvoiceStatsWindow window = ref.watch(invoiceStatsWindowProvider);
    const auto billing = ref.watch(billingDatasourceProvider);
    auto reading = billing->getInvoiceStats(window.from, window.to, window.salesperson);
    co_return co_await std::move(reading);
}

#include "presentation/features/dashboard/providers/overdue_invoices_provider.h"

#include "core/network/api_client.h"
#include "core/network/backend_resources.h"
#include "core/providers/dio_provider.h"
#include "data/wire/reply_shapes.h"

#include <nlohmann/json.hpp>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int kOverdueShown = 5;

} // namespace

double overdueInvoiceAmount(const Invoice &invoice)
{
    if (invoice.balanceDue() > 0)
        return invoice.balanceDue();
    if (invoice.totalPaid > 0)
        return invoice.totalPaid;
    return invoice.total;
}

QCoro::Task<QList<Invoice>> loadOverdueInvoices(state::Ref &ref)
{
    ref.reads({ backendresource::invoices, backendresource::payments });
    const auto client = ref.watch(apiClientProvider);
    http::Query query;
    query.append({ u"overdue"_s, u"true"_s });
    query.append({ u"sort"_s, u"due_date"_s });
    query.append({ u"per_page"_s, QString::number(kOverdueShown) });
    const http::Response response = co_await client->get(u"/invoices"_s, query);
    QList<Invoice> invoices
        = replyshape::readEach<Invoice>(replyshape::pageDataList(response.data));
    std::stable_sort(invoices.begin(), invoices.end(), [](const Invoice &a, const Invoice &b) {
        return a.dueDate.microsecondsSinceEpoch() < b.dueDate.microsecondsSinceEpoch();
    });
    co_return invoices.mid(0, kOverdueShown);
}

#include "presentation/features/dashboard/providers/dashboard_summary_provider.h"

#include "core/network/api_client.h"
#include "core/network/backend_resources.h"
#include "core/providers/dio_provider.h"
#include "core/utils/provider_registry.h"
#include "data/wire/reply_shapes.h"

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

const ProviderRegistration kDashboardSummaryRegistration(
    u"dashboardSummaryProvider"_s, dashboardSummaryProvider);

} // namespace

QCoro::Task<DashboardSummary> loadDashboardSummary(state::Ref &ref)
{
    ref.reads({ backendresource::payments, backendresource::quotes, backendresource::invoices,
        backendresource::projects });
    const auto client = ref.watch(apiClientProvider);
    const http::Response response = co_await client->get(u"/dashboard/summary"_s);
    co_return DashboardSummary::fromJson(replyshape::dataObject(response.data));
}

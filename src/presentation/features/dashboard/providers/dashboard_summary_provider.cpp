/*
 * Loads the headline figures from the analytics repository and registers their provider by name
 * while the program's static objects are set up.
 */
#include "presentation/features/dashboard/providers/dashboard_summary_provider.h"

#include "core/network/backend_resources.h"
#include "core/utils/provider_registry.h"
#include "data/repositories/reports/analytics_repository_provider.h"

using namespace Qt::StringLiterals;

namespace {

const ProviderRegistration kDashboardSummaryRegistration(
    u"dashboardSummaryProvider"_s, dashboardSummaryProvider);

} // namespace

QCoro::Task<DashboardSummary> loadDashboardSummary(state::Ref &ref)
{
    ref.reads({ backendresource::payments, backendresource::quotes, backendresource::invoices,
        backendresource::projects });
    const auto repository = ref.watch(analyticsRepositoryProvider);
    // Nothing is caught here, so a failed request leaves the coroutine as its exception.
    co_return co_await repository->getDashboardSummary();
}

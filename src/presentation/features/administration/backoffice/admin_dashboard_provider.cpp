#include "presentation/features/administration/backoffice/admin_dashboard_provider.h"

#include "data/datasources/administration/admin_datasource_provider.h"

QCoro::Task<nlohmann::ordered_json> adminDashboard(state::Ref &ref)
{
    // Kept: no reads(...). The figures count the whole service, which no write of this session
    // names; the page's refresh reads them again.
    const auto datasource = ref.watch(adminDataSourceProvider);
    co_return co_await datasource->getDashboard();
}

#include "presentation/features/settings/company/lead_sources/lead_sources_provider.h"

#include "core/network/backend_resources.h"
#include "data/datasources/clients/lead_source_datasource.h"
#include "data/datasources/clients/lead_source_datasource_provider.h"
#include "presentation/common/company/current_company_id_provider.h"

QCoro::Task<QList<LeadSource>> loadLeadSources(state::Ref &ref)
{
    ref.watch(currentCompanyIdProvider);
    ref.reads({ backendresource::leadSources });
    const auto datasource = ref.watch(leadSourceDataSourceProvider);
    co_return co_await datasource->getSources();
}

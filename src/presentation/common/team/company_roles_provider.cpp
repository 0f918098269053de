#include "presentation/common/team/company_roles_provider.h"

#include "core/network/backend_resources.h"
#include "data/datasources/company/department_datasource_provider.h"

QCoro::Task<nlohmann::ordered_json> loadCompanyRoles(state::Ref &ref, QString companyId)
{
    // The roles are the company's own, changed by its writes.
    ref.reads({ backendresource::company });
    const auto datasource = ref.watch(departmentDatasourceProvider);
    co_return co_await datasource->getCompanyRoles(companyId);
}

#include "presentation/common/team/company_roles_provider.h"

#include "data/datasources/company/department_datasource_provider.h"

QCoro::Task<nlohmann::ordered_json> loadCompanyRoles(state::Ref &ref, QString companyId)
{
    const auto datasource = ref.watch(departmentDatasourceProvider);
    co_return co_await datasource->getCompanyRoles(companyId);
}

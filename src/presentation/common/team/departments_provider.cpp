/*
 * Loads the department list from the data source.
 */
#include "presentation/common/team/departments_provider.h"

#include "core/network/backend_resources.h"
#include "data/datasources/company/department_datasource_provider.h"
#include "presentation/common/company/current_company_id_provider.h"

QCoro::Task<QList<Department>> loadDepartments(state::Ref &ref)
{
    // The id itself is not used: watching it ties the list to the company, so removing this line
    // would leave the old company's departments showing.
    ref.watch(currentCompanyIdProvider);
    ref.reads({ backendresource::departments });
    const auto datasource = ref.watch(departmentDatasourceProvider);
    co_return co_await datasource->getDepartments();
}

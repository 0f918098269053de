#include "presentation/common/team/departments_provider.h"

#include "data/datasources/company/department_datasource_provider.h"
#include "presentation/common/company/current_company_id_provider.h"

QCoro::Task<QList<Department>> loadDepartments(state::Ref &ref)
{
    ref.watch(currentCompanyIdProvider);
    const auto datasource = ref.watch(departmentDatasourceProvider);
    co_return co_await datasource->getDepartments();
}

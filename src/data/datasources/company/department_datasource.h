#pragma once

#include "data/datasources/base_datasource.h"
#include "data/models/company/department.h"
#include "data/models/company/department_requests.h"

#include <QList>
#include <QString>

#include <memory>

class ApiClient;

/// The company's departments, and the roles the department screens offer.
class DepartmentDatasource : public BaseDataSource {
public:
    explicit DepartmentDatasource(std::shared_ptr<ApiClient> client);

    QCoro::Task<QList<Department>> getDepartments();
    /// The company's roles, as a list of objects.
    QCoro::Task<Json> getCompanyRoles(QString companyId);
    QCoro::Task<Department> createDepartment(DepartmentInput department);
    QCoro::Task<Department> updateDepartment(QString id, DepartmentInput department);
    QCoro::Task<> deleteDepartment(QString id);

private:
    std::shared_ptr<ApiClient> _client;
};

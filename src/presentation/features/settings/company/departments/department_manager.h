#pragma once

#include "data/datasources/company/department_datasource.h"

#include <memory>

/// Creates, changes and deletes the company's departments. Each write's change notice makes the
/// department list load again; a failure is logged and reaches the caller.
class DepartmentManager {
public:
    explicit DepartmentManager(std::shared_ptr<DepartmentDatasource> datasource);

    QCoro::Task<Department> create(DepartmentInput department);
    QCoro::Task<Department> update(QString id, DepartmentInput department);
    QCoro::Task<> remove(QString id);

private:
    std::shared_ptr<DepartmentDatasource> _datasource;
};

#pragma once

#include "data/datasources/base_datasource.h"
#include "data/models/company/department.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class ApiClient;

/// A department as the department form saves it; absent values are left out of a new
/// department and cleared on an existing one.
struct DepartmentInput {
    QString name;
    std::optional<QString> description;
    std::optional<QString> color;
    std::optional<QStringList> activityTypes;
    std::optional<QStringList> memberIds;
    std::optional<QStringList> roleIds;
    std::optional<bool> requireClockPhoto;
    std::optional<bool> requireClockJustification;
    std::optional<bool> showInFilters;
};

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

#pragma once

#include "data/datasources/company/department_datasource.h"

#include "state/state.h"

/// The department actions' state when none runs and none failed.
struct DepartmentActionsIdle {
    bool operator==(const DepartmentActionsIdle &) const = default;
};

/// Creates, changes and deletes the company's departments. Its state carries no data: idle,
/// loading while an action runs, or the failure of the last one. Each write's change notice
/// makes the department list load again; a failure is logged and reaches the caller.
class DepartmentManager : public state::AsyncNotifier<DepartmentActionsIdle> {
public:
    QCoro::Task<DepartmentActionsIdle> build() override;

    QCoro::Task<Department> create(DepartmentInput department);
    QCoro::Task<Department> update(QString id, DepartmentInput department);
    QCoro::Task<> remove(QString id);

private:
    void failed(const QString &operation, const std::exception_ptr &failure);
};

/// Kept from its first use: a write still on its way when the page closes finishes.
inline const auto departmentManagerProvider
    = state::asyncNotifierProvider<DepartmentManager>(state::Lifetime::KeepAlive);

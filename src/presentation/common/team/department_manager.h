#pragma once

#include "data/models/company/department.h"
#include "data/models/company/department_requests.h"

#include "state/state.h"

/// The department actions hold nothing: their state is always this.
struct DepartmentActionsIdle {
    bool operator==(const DepartmentActionsIdle &) const = default;
};

/// Creates, changes and deletes the company's departments. Each write's change notice makes the
/// department list load again; a failure is logged and reaches the caller.
class DepartmentManager : public state::AsyncNotifier<DepartmentActionsIdle> {
public:
    QCoro::Task<DepartmentActionsIdle> build() override;

    QCoro::Task<Department> create(DepartmentInput department);
    QCoro::Task<Department> update(QString id, DepartmentInput department);
    QCoro::Task<> remove(QString id);
};

/// Kept from its first use: a write still on its way when the page closes finishes.
inline const auto departmentManagerProvider
    = state::asyncNotifierProvider<DepartmentManager>(state::Lifetime::KeepAlive);

#pragma once

#include "data/models/company/department.h"

#include "state/state.h"

#include <QList>

#include <qcoro/qcorotask.h>

/// The signed-in company's departments; loaded again when the company changes.
QCoro::Task<QList<Department>> loadDepartments(state::Ref &ref);

inline const auto departmentsProvider = state::futureProvider(loadDepartments);

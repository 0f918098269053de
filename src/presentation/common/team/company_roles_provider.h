#pragma once

#include "state/state.h"

#include <QString>

#include <nlohmann/json.hpp>

#include <qcoro/qcorotask.h>

QCoro::Task<nlohmann::ordered_json> loadCompanyRoles(state::Ref &ref, QString companyId);

/// The roles of one company as the backend lists them (objects with `id`, `name`,
/// `description`, `is_custom` and `is_active`).
inline const auto companyRolesProvider = state::futureProviderFamily<QString>(loadCompanyRoles);

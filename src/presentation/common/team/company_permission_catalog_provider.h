#pragma once

#include "data/models/identity/permission_catalog.h"

#include "state/state.h"

#include <QString>

#include <qcoro/qcorotask.h>

/// One company's permission catalogue, read afresh on every build: its roles change with the
/// company's role writes.
QCoro::Task<PermissionCatalog> loadCompanyPermissionCatalog(state::Ref &ref, QString companyId);

inline const auto companyPermissionCatalogProvider
    = state::futureProviderFamily<QString>(loadCompanyPermissionCatalog);

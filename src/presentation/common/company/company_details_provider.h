#pragma once

#include "data/models/identity/user.h"

#include "state/state.h"

#include <QString>

#include <qcoro/qcorotask.h>

QCoro::Task<Company> loadCompanyDetails(state::Ref &ref, QString companyId);

/// The full record of one company, fetched once and kept for the whole run; a write to the
/// company fetches it again (when shown) or marks it stale.
inline const auto companyDetailsProvider
    = state::futureProviderFamily<QString>(loadCompanyDetails, state::Lifetime::KeepAlive);

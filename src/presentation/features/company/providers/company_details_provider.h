#pragma once

#include "data/models/identity/user.h"

#include "state/state.h"

#include <QString>

#include <qcoro/qcorotask.h>

QCoro::Task<Company> loadCompanyDetails(state::Ref &ref, QString companyId);

/// The full record of one company, fetched once and kept for the whole run; the screens that
/// change a company invalidate it after their save.
inline const auto companyDetailsProvider
    = state::futureProviderFamily<QString>(loadCompanyDetails, state::Lifetime::KeepAlive);

/// Makes the next read of that company's details, and of its public profile, fetch them again.
void invalidateCompanyDetails(state::Scope &scope, const QString &companyId);

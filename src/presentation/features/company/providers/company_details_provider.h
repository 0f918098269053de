#pragma once

#include "data/models/user.h"

#include "state/state.h"

#include <QString>

#include <qcoro/qcorotask.h>

QCoro::Task<Company> loadCompanyDetails(state::Ref &ref, QString companyId);

/// The full record of a company, fetched once and kept for the run.
inline const auto companyDetailsProvider
    = state::futureProviderFamily<QString>(loadCompanyDetails, state::Lifetime::KeepAlive);

/// Makes the next read of the company's record reach the backend; screens that saved the
/// company call it.
void invalidateCompanyDetails(state::Container &container, const QString &companyId);

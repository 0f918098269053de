#pragma once

#include "data/models/identity/user.h"

#include "state/state.h"

#include <QString>

#include <qcoro/qcorotask.h>

QCoro::Task<Company> loadCompanyPublicProfile(state::Ref &ref, QString slugOrId);

/// What anybody signed in may read of a company, by its id or its subdomain: fetched once and
/// kept for the whole run, like the full record of the own company.
inline const auto companyPublicProfileProvider
    = state::futureProviderFamily<QString>(loadCompanyPublicProfile, state::Lifetime::KeepAlive);

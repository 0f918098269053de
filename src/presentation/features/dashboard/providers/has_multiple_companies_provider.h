#pragma once

#include "state/providers.h"

#include <qcoro/qcorotask.h>

/// Whether the signed-in user belongs to more than one company (GET /user/companies); false
/// without a company.
QCoro::Task<bool> loadHasMultipleCompanies(state::Ref &ref);

/// Read by the dashboard's hero, which offers the company switch on the company's name.
inline const auto hasMultipleCompaniesProvider = state::futureProvider(loadHasMultipleCompanies);

#pragma once

#include "data/models/calendar/company_activity_type.h"

#include "state/state.h"

#include <QList>

#include <qcoro/qcorotask.h>

QCoro::Task<QList<CompanyActivityType>> loadCompanyActivityTypes(state::Ref &ref);
QCoro::Task<QList<CompanyActivityType>> loadActiveCompanyActivityTypes(state::Ref &ref);

/// The activity types the company defined itself, active or not, in their sort order; fetched
/// again after every write to them. Empty while nobody is signed in; a failed fetch is its error.
inline const auto companyActivityTypesProvider = state::futureProvider(loadCompanyActivityTypes);

/// The company's activity types that are in use, in the same order.
inline const auto activeCompanyActivityTypesProvider
    = state::futureProvider(loadActiveCompanyActivityTypes);

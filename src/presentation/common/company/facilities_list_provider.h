#pragma once

#include "data/models/company/facility.h"

#include "state/providers.h"

#include <QList>

#include <qcoro/qcorotask.h>

/// The company's facilities; `active` keeps the active ones only.
QCoro::Task<QList<Facility>> loadFacilitiesList(state::Ref &ref, bool active);

inline const auto facilitiesListProvider
    = state::futureProviderFamily<bool>(loadFacilitiesList, state::Lifetime::KeepAlive);

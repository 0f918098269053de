#pragma once

#include "data/models/company/service_area.h"

#include "state/providers.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

/// One facility's service areas, in the backend's order.
QCoro::Task<QList<ServiceArea>> loadFacilityServiceAreas(state::Ref &ref, QString facilityId);

inline const auto facilityServiceAreasProvider
    = state::futureProviderFamily<QString>(loadFacilityServiceAreas);

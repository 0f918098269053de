#pragma once

#include "data/models/quotes/fulfillment.h"

#include "state/state.h"

#include <QMap>
#include <QString>

#include <qcoro/qcorotask.h>

/// Every project's manufacturer order at a glance, by project id: one request serves every
/// project card on screen.
QCoro::Task<QMap<QString, ProjectFulfillment>> loadProjectFulfillment(state::Ref &ref);

inline const auto projectFulfillmentProvider = state::futureProvider(loadProjectFulfillment);

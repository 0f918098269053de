#pragma once

#include "data/models/clients/lead_source.h"

#include "state/state.h"

#include <QList>

#include <qcoro/qcorotask.h>

/// The company's lead sources, in the backend's order; loaded again after every write to them.
QCoro::Task<QList<LeadSource>> loadLeadSources(state::Ref &ref);

inline const auto leadSourcesProvider = state::futureProvider(loadLeadSources);

#pragma once

#include "state/providers.h"

#include <QList>

#include <nlohmann/json_fwd.hpp>

#include <qcoro/qcorotask.h>

/// The company's orders the backend holds ready for export to QuickBooks, each row as the
/// backend sends it. A failed read is the state's error.
QCoro::Task<QList<nlohmann::ordered_json>> loadExportQueue(state::Ref &ref);

inline const auto exportQueueProvider = state::futureProvider(loadExportQueue);

#pragma once

#include "data/models/administration/trash_item.h"

#include "state/providers.h"

#include <QList>
#include <QMap>
#include <QString>

#include <qcoro/qcorotask.h>

/// How many deleted records of each kind the trash holds, by the kind's backend key.
QCoro::Task<QMap<QString, qint64>> trashSummary(state::Ref &ref);
/// Who deleted the records of the kind `slug` that are in the trash.
QCoro::Task<QList<TrashDeletedBy>> trashDeleters(state::Ref &ref, QString slug);

// Both live while the trash page shows them; a restore's change notice reads them again.
inline const auto trashSummaryProvider = state::futureProvider(trashSummary);
inline const auto trashDeletersProvider = state::futureProviderFamily<QString>(trashDeleters);

#pragma once

#include "data/models/projects/punch_item.h"

#include "state/state.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

QCoro::Task<QList<PunchItem>> loadPunchItems(state::Ref &ref, QString projectId);

/// A project's punch items, in the backend's order.
inline const auto punchItemsProvider = state::futureProviderFamily<QString>(loadPunchItems);

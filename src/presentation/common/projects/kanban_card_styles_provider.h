#pragma once

#include "data/models/projects/kanban_field_style.h"

#include "state/state.h"

#include <QHash>
#include <QString>

#include <qcoro/qcorotask.h>

/// The signed-in company's styles of project card fields, by field key; empty while no company
/// is signed in.
QCoro::Task<QHash<QString, KanbanFieldStyle>> loadKanbanCardStyles(state::Ref &ref);

inline const auto kanbanCardStylesProvider = state::futureProvider(loadKanbanCardStyles);

#pragma once

#include "data/models/kanban_stage.h"

#include "state/state.h"

#include <QList>

#include <qcoro/qcorotask.h>

QCoro::Task<QList<KanbanStage>> loadKanbanStagesList(state::Ref &ref);

/// The company's kanban stages in their board order.
inline const auto kanbanStagesListProvider = state::futureProvider(loadKanbanStagesList);

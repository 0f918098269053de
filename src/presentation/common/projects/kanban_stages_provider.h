#pragma once

#include "data/models/messaging/workflow_email_template_option.h"
#include "data/models/projects/auto_action_type.h"
#include "data/models/projects/kanban_stage.h"
#include "presentation/common/projects/kanban_stages_notifier.h"

#include "state/state.h"

#include <QList>

#include <qcoro/qcorotask.h>

/// The company's stages, sorted by `sort_order`.
QCoro::Task<QList<KanbanStage>> loadKanbanStagesList(state::Ref &ref);
/// The deleted stages that can be restored, sorted by `sort_order`.
QCoro::Task<QList<KanbanStage>> loadTrashedKanbanStages(state::Ref &ref);
/// The catalogue of automatic actions a stage can carry, in the backend's order.
QCoro::Task<QList<AutoActionType>> loadAutoActionTypes(state::Ref &ref);
/// The company's workflow e-mail templates, in the backend's order.
QCoro::Task<QList<WorkflowEmailTemplateOption>> loadWorkflowEmailTemplates(state::Ref &ref);

/// Loaded once and kept for the whole run; only an invalidation fetches it again.
inline const auto kanbanStagesListProvider
    = state::futureProvider(loadKanbanStagesList, state::Lifetime::KeepAlive);
inline const auto kanbanStagesProvider = state::asyncNotifierProvider<KanbanStagesNotifier>();
inline const auto trashedKanbanStagesProvider = state::futureProvider(loadTrashedKanbanStages);
inline const auto autoActionTypesProvider = state::futureProvider(loadAutoActionTypes);
inline const auto workflowEmailTemplatesProvider
    = state::futureProvider(loadWorkflowEmailTemplates);

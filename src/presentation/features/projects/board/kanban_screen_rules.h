#pragma once

#include "data/models/projects/kanban_stage.h"
#include "presentation/common/projects/kanban_board/kanban_board_rules.h"
#include "presentation/common/projects/kanban_grouping.h"
#include "presentation/common/settings/screen_view_preferences.h"

#include <QList>
#include <QString>

/// The stages that get a column: active and shown on the board, and cancelled ones only while
/// cancelled projects are shown; in the stage list's order.
QList<KanbanStage> visibleKanbanStages(const QList<KanbanStage> &stages, bool showCancelled);

/// What decides whether the page offers its "New Project" button.
struct NewProjectButtonInputs {
    bool selectionMode = false;
    bool canCreate = false;
    ProjectViewMode mode = ProjectViewMode::kanban;
    bool stagesLoaded = false;
    bool groupingLoaded = false;
    /// The grouping the page shows.
    KanbanColumns columns;
};

/// Hidden in selection mode, without the right to create, and when the list or table would
/// show its own empty state with a create action; the board never counts as empty.
bool showsNewProjectButton(const NewProjectButtonInputs &inputs);

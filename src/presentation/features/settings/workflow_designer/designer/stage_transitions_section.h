#pragma once

#include "data/models/projects/kanban_stage.h"
#include "presentation/features/settings/workflow_designer/designer/stage_transitions_edit.h"

#include <QList>
#include <QWidget>

class QGridLayout;
class QLabel;
class SavingButton;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The stages a project may be moved to from one stage, ticked and saved with one button.
class StageTransitionsSection : public QWidget {
    Q_OBJECT
public:
    StageTransitionsSection(state::Scope &scope, const KanbanStage &stage,
        const QList<KanbanStage> &stages, QWidget *parent = nullptr);

    /// A newer record of the same stage leaves the ticks alone; another stage starts afresh.
    void setStages(const KanbanStage &stage, const QList<KanbanStage> &stages);

private:
    void load();
    void showTargets();
    void save();

    state::Scope &_scope;
    KanbanStage _stage;
    QList<KanbanStage> _targets;
    StageTransitionsEdit _edit;
    QLabel *_intro;
    QGridLayout *_grid;
    SavingButton *_save;
};

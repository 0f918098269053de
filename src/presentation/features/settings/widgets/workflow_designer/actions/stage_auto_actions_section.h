#pragma once

#include "data/models/projects/kanban_stage.h"

#include <QList>
#include <QString>
#include <QWidget>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The automatic actions a stage runs when a project enters it: switched on and off from the
/// backend's catalogue of action types, each with its editor, saved as one list.
class StageAutoActionsSection : public QWidget {
    Q_OBJECT
public:
    /// `focusActionType` names the action to bring forward; empty for none.
    StageAutoActionsSection(state::Scope &scope, const KanbanStage &stage,
        const QString &focusActionType, QWidget *parent = nullptr);
};

#pragma once

#include "data/models/projects/kanban_stage.h"

#include <QList>
#include <QString>
#include <QWidget>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The checklist categories, items and answer options a stage gives its projects.
class StageChecklistSection : public QWidget {
    Q_OBJECT
public:
    StageChecklistSection(state::Scope &scope, const KanbanStage &stage, QWidget *parent = nullptr);
};

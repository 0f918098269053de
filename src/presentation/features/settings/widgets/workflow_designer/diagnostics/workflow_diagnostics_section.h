#pragma once

#include "data/models/projects/kanban_stage.h"

#include <QList>
#include <QString>
#include <QWidget>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// What is missing or broken in the company's workflow, worked out from its stages and rules.
class WorkflowDiagnosticsSection : public QWidget {
    Q_OBJECT
public:
    explicit WorkflowDiagnosticsSection(state::Scope &scope, QWidget *parent = nullptr);
    void setStages(const QList<KanbanStage> &stages);
};

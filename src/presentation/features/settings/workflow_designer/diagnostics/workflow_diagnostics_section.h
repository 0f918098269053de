#pragma once

#include "data/models/projects/kanban_stage.h"

#include "state/widgets.h"

#include <QList>
#include <QString>
#include <QWidget>

class QVBoxLayout;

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

protected:
    void changeEvent(QEvent *event) override;

private:
    void render();

    state::Scope &_scope;
    QList<KanbanStage> _stages;
    QVBoxLayout *_layout;
    state::Subscription _settings;
    state::Subscription _activityTypes;
};

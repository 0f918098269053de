#pragma once

#include "data/models/projects/project.h"

#include "state/subscription.h"

#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

class QVBoxLayout;
namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The phases of the project the page shows, each with its kanban stage, size and value, and
/// the ways to rename a phase, change its areas or remove it. Without phases it takes no room.
class ProjectPhasesCard : public QWidget {
    Q_OBJECT
public:
    ProjectPhasesCard(state::Scope &scope, QString projectId, QWidget *parent = nullptr);

private:
    void render();
    QWidget *phaseRow(const Project &project, const ProjectPhase &phase);
    [[nodiscard]] QString moneyOf(const ProjectPhase &phase) const;
    QCoro::Task<> removePhase(ProjectPhase phase);

    state::Scope &_scope;
    QString _projectId;
    QVBoxLayout *_layout;
    QWidget *_card = nullptr;
    state::Subscription _bundle;
    state::Subscription _visibility;
    state::Subscription _settings;
};

#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

namespace state {
class Container;
}

/// What the board asks of a project's phases: moving one phase card to another kanban stage.
class ProjectPhaseActions {
public:
    explicit ProjectPhaseActions(state::Container &container)
        : _container(container)
    { }
    virtual ~ProjectPhaseActions() = default;

    /// Sends the phase to the stage, then makes the project's phases, its detail, its details
    /// bundle and the board fetch again (without waiting for the board). A failed request
    /// reaches the caller.
    virtual QCoro::Task<> move(QString projectId, QString phaseId, QString kanbanStageId);

private:
    state::Container &_container;
};

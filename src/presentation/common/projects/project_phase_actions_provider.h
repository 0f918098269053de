#pragma once

#include "data/datasources/projects/project_phase_datasource.h"

#include "state/state.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

#include <qcoro/qcorotask.h>

namespace state {
class Container;
}

/// Every change to a project's phases: a phase card moved to another kanban stage, a phase
/// renamed or given other areas, a project split into phases, a phase removed. Each sends its
/// request, then makes the project's phases fetch again and the board show the server's
/// grouping (the project's detail and details bundle follow the write's change notice). A failed
/// request reaches the caller and refreshes nothing.
class ProjectPhaseActions {
public:
    explicit ProjectPhaseActions(state::Container &container)
        : _container(container)
    { }
    virtual ~ProjectPhaseActions() = default;

    virtual QCoro::Task<> move(QString projectId, QString phaseId, QString kanbanStageId);
    /// The phase's size is worked out again by the backend: `total_sqft` is sent as null.
    QCoro::Task<> editPhase(QString projectId, QString phaseId, QStringList areaIds, QString name,
        QStringList shapeIds);
    /// `reassign` when an entry takes an area that a phase of the project holds already.
    QCoro::Task<QList<ProjectPhase>> split(
        QString projectId, QList<NewProjectPhase> entries, bool reassign);
    QCoro::Task<> remove(QString projectId, QString phaseId);

private:
    state::Container &_container;
};

inline const auto projectPhaseActionsProvider = state::provider(
    [](state::Ref &ref) { return std::make_shared<ProjectPhaseActions>(ref.container()); },
    state::Lifetime::KeepAlive);

#pragma once

#include "data/models/projects/project_phase.h"

#include "state/state.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

/// A project's phases, in the order the backend gives them; one member per project id.
QCoro::Task<QList<ProjectPhase>> loadProjectPhases(state::Ref &ref, QString projectId);

inline const auto projectPhasesProvider = state::futureProviderFamily<QString>(loadProjectPhases);

#pragma once

#include "data/datasources/projects/project_requests.h"
#include "data/models/projects/project.h"
#include "data/models/projects/stage_update_result.h"

#include "state/state.h"

#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <qcoro/qcorotask.h>

/// The company's plain project list and every project mutation. After a change it waits until
/// the shown readers of projects, this list among them, hold the backend's new data. A load answers
/// only when it is still the newest one: the container drops the answer of a superseded build.
class CrmRepository;

/// Sends a project's new stage and reports a qualified lead to analytics; reloads nothing, so a
/// caller that shows no list (the board) sends no read it does not need.
QCoro::Task<StageUpdateResult> sendProjectStage(CrmRepository &repository, StageChange change);

class ProjectsNotifier final : public state::AsyncNotifier<QList<Project>> {
public:
    QCoro::Task<QList<Project>> build() override;

    QCoro::Task<Project> createProject(NewProject project);
    QCoro::Task<Project> updateProject(ProjectUpdate update);
    QCoro::Task<Project> patchProject(QString projectId, nlohmann::ordered_json fields);
    QCoro::Task<StageUpdateResult> updateProjectStage(StageChange change);
    QCoro::Task<Project> generateProjectCode(QString projectId);
    QCoro::Task<Project> patchProjectCode(QString projectId, QString code);
    /// Removes the project from the list at once and puts the list back when the backend
    /// refuses, then throws.
    QCoro::Task<void> deleteProject(QString projectId);
};

#pragma once

#include "data/models/projects/project.h"
#include "data/models/projects/project_requests.h"
#include "data/models/projects/stage_update_result.h"

#include "state/state.h"

#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <qcoro/qcorotask.h>

/// The company's plain project list and every project mutation. After a change it waits until
/// the shown readers of projects, this list among them, hold the backend's new data. A load answers
/// only when it is still the newest one: the container drops the answer of a superseded build.
namespace state {
class Container;
}

/// Sends a project's new stage and reports a qualified lead to analytics; reloads nothing, so a
/// caller that shows no list (the board) sends no read it does not need. A refusal throws.
QCoro::Task<StageUpdateResult> sendProjectStage(state::Container &container, StageChange change);
/// Sends a card's new place in its column, with or without a new stage; reloads nothing either.
QCoro::Task<StageUpdateResult> sendProjectReorder(
    state::Container &container, ProjectReorder reorder);
/// Creates a kitchen project with nothing else set: the company's kitchen type, or the custom
/// type name "Kitchen" when it has none. Answers the new project's id; a refusal throws.
QCoro::Task<QString> createFirstKitchenProject(state::Container &container);
/// Stores a project's description or internal notes; the project's views follow the change
/// notice. A refusal throws.
QCoro::Task<void> saveProjectNotes(state::Container &container, ProjectNotesUpdate update);
/// Adds a note to the project's timeline; a refusal throws.
QCoro::Task<void> addProjectNote(state::Container &container, QString projectId, QString note);
/// Lets the project past one stage requirement (`mode` as the backend names it, none for its
/// default); the project's warnings follow the change notice. A refusal throws.
QCoro::Task<void> skipStageRequirement(state::Container &container, QString projectId,
    QString requirementKey, std::optional<QString> mode);
/// Deletes a project without touching any list: for a caller that settles the board itself
/// once its last delete has ended. A refusal throws.
QCoro::Task<void> sendProjectDelete(state::Container &container, QString projectId);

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

/*
 * Sends project writes to the repository and keeps a plain project list in step with them. The
 * free functions take a container and refresh nothing themselves. Among the notifier's methods,
 * creating, updating and deleting wait through showProjectsAfterWrite until the readers of
 * projects have settled, a stage change waits through readersSettled, and patches and code changes
 * return as soon as the backend answers. sendProjectStage and updateProjectStage share sendStage,
 * which also makes the analytics report.
 */
#include "presentation/common/projects/projects_notifier.h"

#include "core/errors/failure_log.h"
#include "core/network/backend_resources.h"
#include "core/services/firebase_service.h"
#include "data/models/projects/project_activity.h"
#include "data/models/projects/project_type.h"
#include "data/models/projects/stage_warning.h"
#include "data/repositories/projects/crm_repository_provider.h"
#include "presentation/common/projects/first_kitchen.h"
#include "presentation/common/projects/projects_board_provider.h"
#include "presentation/common/projects/projects_provider.h"

#include "state/container.h"

#include <QDebug>

#include <nlohmann/json.hpp>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Slugs that count as a qualified lead when a project is moved to them; sendStage compares them
// exactly, so case matters.
const QStringList kQualifiedLeadStages { u"design"_s, u"quoted"_s, u"approved"_s, u"production"_s,
    u"installation"_s, u"completed"_s };

// `action` completes the sentence "Error ...:", as in "creating project". Both texts go in by one
// arg call, so a "%1" inside the failure's text stays as it is.
void logProjectFailure(const QString &action, const std::exception_ptr &failure)
{
    qDebug().noquote() << u"Error %1: %2"_s.arg(action, describeFailure(failure));
}

// Builds a new list and leaves the given one alone, as deleteProject still needs it to undo the
// removal. An id that is not in the list gives an equal list.
QList<Project> withoutProject(const QList<Project> &projects, const QString &projectId)
{
    QList<Project> rest;
    std::copy_if(projects.cbegin(), projects.cend(), std::back_inserter(rest),
        [&projectId](const Project &project) { return project.id != projectId; });
    return rest;
}

} // namespace

QCoro::Task<QList<Project>> ProjectsNotifier::build()
{
    reads({ backendresource::projects });
    const auto repository = read(crmRepositoryProvider);
    const ProjectListQuery firstPage;
    // One request with the default query; unlike fetchAllProjects it does not go on through
    // further pages.
    co_return co_await repository->getProjects(firstPage);
}

QCoro::Task<Project> ProjectsNotifier::createProject(NewProject project)
{
    try {
        const auto repository = read(crmRepositoryProvider);
        const Project created = co_await repository->createProject(std::move(project));
        // The holder may be gone after the write; the project exists all the same and is returned,
        // just without the wait for the lists.
        if (mounted())
            co_await showProjectsAfterWrite(ref().container(), true);
        co_return created;
    } catch (...) {
        logProjectFailure(u"creating project"_s, std::current_exception());
        throw;
    }
}

QCoro::Task<Project> ProjectsNotifier::updateProject(ProjectUpdate update)
{
    try {
        const auto repository = read(crmRepositoryProvider);
        const Project updated = co_await repository->updateProject(std::move(update));
        if (mounted())
            co_await showProjectsAfterWrite(ref().container(), true);
        co_return updated;
    } catch (...) {
        logProjectFailure(u"updating project"_s, std::current_exception());
        throw;
    }
}

// Does not wait for any list: the caller gets the backend's project while lists may still hold the
// old one.
QCoro::Task<Project> ProjectsNotifier::patchProject(
    QString projectId, nlohmann::ordered_json fields)
{
    try {
        const auto repository = read(crmRepositoryProvider);
        const Project patched = co_await repository->patchProject(std::move(fields), projectId);
        co_return patched;
    } catch (...) {
        logProjectFailure(u"patching project"_s, std::current_exception());
        throw;
    }
}

namespace {

// Reports only after the backend has accepted the move, since a refusal throws out of the await. A
// move to "quoted" is reported, one to a slug outside the list is only sent; the stage left behind
// plays no part.
QCoro::Task<StageUpdateResult> sendStage(CrmRepository &repository, StageChange change)
{
    // Copied before `change` is moved away in the next statement.
    const QString stage = change.stage.slug;
    const StageUpdateResult result = co_await repository.updateProjectStage(std::move(change));
    if (kQualifiedLeadStages.contains(stage))
        FirebaseService::logQualifyLead(stage);
    co_return result;
}

} // namespace

QCoro::Task<StageUpdateResult> sendProjectStage(state::Container &container, StageChange change)
{
    // Held in this frame until the await ends, because sendStage keeps only a reference.
    const auto repository = container.read(crmRepositoryProvider);
    auto sending = sendStage(*repository, std::move(change));
    co_return co_await std::move(sending);
}

QCoro::Task<StageUpdateResult> sendProjectReorder(
    state::Container &container, ProjectReorder reorder)
{
    const auto repository = container.read(crmRepositoryProvider);
    auto reordering = repository->reorderProject(std::move(reorder));
    co_return co_await std::move(reordering);
}

// Two requests in turn: the types, then the project. If the first fails, no project is created.
// Nothing is logged here; either failure goes straight to the caller.
QCoro::Task<QString> createFirstKitchenProject(state::Container &container)
{
    const auto repository = container.read(crmRepositoryProvider);
    const QList<ProjectType> types = co_await repository->getProjectTypes();
    NewProject project;
    if (const ProjectType *kitchen = kitchenProjectType(types))
        project.fields.projectTypeIds = { kitchen->id };
    else
        project.fields.customTypeName = u"Kitchen"_s;
    const Project created = co_await repository->createProject(std::move(project));
    co_return created.id;
}

QCoro::Task<void> saveProjectNotes(state::Container &container, ProjectNotesUpdate update)
{
    const auto repository = container.read(crmRepositoryProvider);
    try {
        co_await repository->updateProjectNotes(std::move(update));
    } catch (...) {
        logProjectFailure(u"updating project notes"_s, std::current_exception());
        throw;
    }
}

QCoro::Task<void> addProjectNote(state::Container &container, QString projectId, QString note)
{
    const auto repository = container.read(crmRepositoryProvider);
    try {
        // Note first, id second: both are strings, so swapped arguments would still compile.
        co_await repository->addProjectNote(std::move(note), std::move(projectId));
    } catch (...) {
        logProjectFailure(u"adding project note"_s, std::current_exception());
        throw;
    }
}

QCoro::Task<void> skipStageRequirement(state::Container &container, QString projectId,
    QString requirementKey, std::optional<QString> mode)
{
    const auto repository = container.read(crmRepositoryProvider);
    try {
        co_await repository->skipStageRequirement(
            std::move(mode), std::move(projectId), std::move(requirementKey));
    } catch (...) {
        logProjectFailure(u"skipping a stage requirement"_s, std::current_exception());
        throw;
    }
}

QCoro::Task<void> sendProjectDelete(state::Container &container, QString projectId)
{
    const auto repository = container.read(crmRepositoryProvider);
    try {
        co_await repository->deleteProject(projectId);
    } catch (...) {
        logProjectFailure(u"deleting project"_s, std::current_exception());
        throw;
    }
}

QCoro::Task<StageUpdateResult> ProjectsNotifier::updateProjectStage(StageChange change)
{
    try {
        auto sending = sendStage(*read(crmRepositoryProvider), std::move(change));
        const StageUpdateResult result = co_await std::move(sending);
        // Waits for the readers of projects but leaves the board's own copy of a move alone,
        // whereas showProjectsAfterWrite clears it too.
        co_await readersSettled(backendresource::projects);
        co_return result;
    } catch (...) {
        logProjectFailure(u"updating project stage"_s, std::current_exception());
        throw;
    }
}

QCoro::Task<Project> ProjectsNotifier::generateProjectCode(QString projectId)
{
    try {
        const auto repository = read(crmRepositoryProvider);
        const Project project = co_await repository->generateProjectCode(projectId);
        co_return project;
    } catch (...) {
        logProjectFailure(u"generating project code"_s, std::current_exception());
        throw;
    }
}

QCoro::Task<Project> ProjectsNotifier::patchProjectCode(QString projectId, QString code)
{
    try {
        const auto repository = read(crmRepositoryProvider);
        // Code first, id second, the reverse of this method's parameters; both are strings, so a
        // swap would compile.
        const Project project = co_await repository->patchProjectCode(code, projectId);
        co_return project;
    } catch (...) {
        logProjectFailure(u"updating project code"_s, std::current_exception());
        throw;
    }
}

QCoro::Task<void> ProjectsNotifier::deleteProject(QString projectId)
{
    // Taken before the removal, as the catch block puts back this whole state. With A, B and C
    // listed, deleting B shows A and C at once and a refusal brings back all three.
    const state::AsyncValue<QList<Project>> previous = state();
    const auto repository = read(crmRepositoryProvider);
    if (previous.hasValue())
        setData(withoutProject(previous.value(), projectId));
    try {
        co_await repository->deleteProject(projectId);
        if (mounted())
            co_await showProjectsAfterWrite(ref().container(), true);
    } catch (...) {
        logProjectFailure(u"deleting project"_s, std::current_exception());
        if (mounted())
            setState(previous);
        throw;
    }
}

/*
 * Carries out the changes to a project's phases: move, edit, split and remove. Each method sends
 * its request through the phase datasource and awaits it, and only then invalidates that project's
 * phases and refreshes the board, so the views never fetch ahead of the write. Move and edit
 * differ only in the JSON fields they build and share `updatePhase`; split and remove make their
 * own request and share just the refresh.
 */
#include "presentation/common/projects/project_phase_actions_provider.h"

#include "presentation/common/projects/project_phases_provider.h"
#include "presentation/common/projects/projects_board_provider.h"

#include "data/datasources/projects/project_phase_datasource_provider.h"

#include <nlohmann/json.hpp>

namespace {

nlohmann::ordered_json phaseTextList(const QStringList &texts)
{
    // Started as an array on purpose: a default JSON value is null, so an empty list would be sent
    // as null instead of [].
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const QString &text : texts)
        list.push_back(text.toStdString());
    return list;
}

// The container, not the actions, is held across the request: a session reset may drop the
// actions while it runs.
QCoro::Task<> showPhasesAgain(state::Container &container, QString projectId)
{
    // Kept: the phase's path does not name its project, whose phases alone are shown again.
    container.invalidate(projectPhasesProvider(projectId));
    co_await showProjectsAfterWrite(container);
}

QCoro::Task<> updatePhase(
    state::Container &container, QString projectId, QString phaseId, nlohmann::ordered_json fields)
{
    const auto phases = container.read(projectPhaseDatasourceProvider);
    auto updating = phases->update(phaseId, std::move(fields));
    // An exception from the request leaves here, before the refresh. `projectId` is untouched
    // until then and is moved only into the refresh, its last use.
    co_await std::move(updating);
    auto showing = showPhasesAgain(container, std::move(projectId));
    co_await std::move(showing);
}

} // namespace

QCoro::Task<> ProjectPhaseActions::move(QString projectId, QString phaseId, QString kanbanStageId)
{
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    fields[std::string("kanban_stage_id")] = kanbanStageId.toStdString();
    // `_container` is read before the first suspension and passed on by reference; after the wait
    // this method touches no member.
    auto updating
        = updatePhase(_container, std::move(projectId), std::move(phaseId), std::move(fields));
    co_await std::move(updating);
}

QCoro::Task<> ProjectPhaseActions::editPhase(
    QString projectId, QString phaseId, QStringList areaIds, QString name, QStringList shapeIds)
{
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    fields[std::string("name")] = name.toStdString();
    // The phase's whole lists are sent, not the differences: an empty `areaIds` goes out as an
    // empty array, with the key still present.
    fields[std::string("area_ids")] = phaseTextList(areaIds);
    fields[std::string("shape_ids")] = phaseTextList(shapeIds);
    // Assigning null keeps the key in the object, so the request carries it; leaving the line out
    // would send no such field at all.
    fields[std::string("total_sqft")] = nullptr;
    auto updating
        = updatePhase(_container, std::move(projectId), std::move(phaseId), std::move(fields));
    co_await std::move(updating);
}

QCoro::Task<QList<ProjectPhase>> ProjectPhaseActions::split(
    QString projectId, QList<NewProjectPhase> entries, bool reassign)
{
    state::Container &container = _container;
    const auto phases = container.read(projectPhaseDatasourceProvider);
    // `projectId` is passed without a move because the refresh below still needs it, while
    // `entries` has its last use here.
    auto splitting = phases->split(projectId, std::move(entries), reassign);
    // Held across the refresh, so the caller gets the new phases only after the project's phases
    // were invalidated.
    QList<ProjectPhase> created = co_await std::move(splitting);
    auto showing = showPhasesAgain(container, std::move(projectId));
    co_await std::move(showing);
    co_return created;
}

QCoro::Task<> ProjectPhaseActions::remove(QString projectId, QString phaseId)
{
    state::Container &container = _container;
    const auto phases = container.read(projectPhaseDatasourceProvider);
    // The backend is given only the phase's id; the project's id serves to pick which phases are
    // refreshed.
    auto deleting = phases->deletePhase(phaseId);
    co_await std::move(deleting);
    auto showing = showPhasesAgain(container, std::move(projectId));
    co_await std::move(showing);
}

/*
 * Moves a phase card to another kanban stage by sending that one field to the backend, then
 * refreshes the project's phases and the projects board; a failed request leaves at the first
 * `co_await`, so neither refresh runs.
 */
#include "presentation/common/projects/project_phase_actions.h"

#include "presentation/common/projects/project_phases_provider.h"
#include "presentation/common/projects/projects_board_provider.h"

#include "data/datasources/projects/project_phase_datasource_provider.h"

#include <nlohmann/json.hpp>

QCoro::Task<> ProjectPhaseActions::move(QString projectId, QString phaseId, QString kanbanStageId)
{
    // Taken from the member before the first suspension, so the rest of the coroutine does not
    // touch `this`.
    state::Container &container = _container;
    const auto phases = container.read(projectPhaseDatasourceProvider);
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    fields[std::string("kanban_stage_id")] = kanbanStageId.toStdString();
    co_await phases->update(phaseId, std::move(fields));
    // Kept: the phase's path does not name its project, whose phases alone are shown again.
    container.invalidate(projectPhasesProvider(projectId));
    co_await showProjectsAfterWrite(container);
}

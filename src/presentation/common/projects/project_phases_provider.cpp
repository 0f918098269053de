#include "presentation/common/projects/project_phases_provider.h"

#include "data/datasources/projects/project_phase_datasource_provider.h"

QCoro::Task<QList<ProjectPhase>> loadProjectPhases(state::Ref &ref, QString projectId)
{
    // Kept: no reads(...). The phase actions show again the phases of the one project they
    // changed; the projects notice of every project write would reload every project's phases.
    const auto phases = ref.watch(projectPhaseDatasourceProvider);
    co_return co_await phases->list(projectId);
}

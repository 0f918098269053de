#include "presentation/common/projects/project_phases_provider.h"

#include "data/datasources/projects/project_phase_datasource_provider.h"

QCoro::Task<QList<ProjectPhase>> loadProjectPhases(state::Ref &ref, QString projectId)
{
    const auto phases = ref.watch(projectPhaseDatasourceProvider);
    co_return co_await phases->list(projectId);
}

/*
 * Carries out the CRM's project and project estimate operations. Project calls go to the
 * `projects` source and estimate calls to `estimates`; each awaits one data source call and
 * returns its result, with no retry, cache or check in between. Request structs and JSON are moved
 * along, while ids are passed as they are. Several calls change the argument order, which needs
 * care where the arguments are all strings.
 */
#include "data/repositories/projects/crm_repository.h"

#include "data/datasources/projects/projects_datasource.h"
#include "data/datasources/quotes/estimates_datasource.h"
#include "data/models/projects/project_details_bundle.h"
#include "data/models/projects/project_estimate.h"
#include "data/models/projects/project_pending_warning.h"
#include "data/models/projects/project_summary.h"
#include "data/models/projects/stage_update_result.h"
#include "data/models/projects/stage_warning.h"

#include <nlohmann/json.hpp>

// The pointers are not checked here. A null source shows only when an operation that uses it runs,
// so `projects` and `estimates` must be set before the calls below.
CrmRepository::CrmRepository(CrmDataSources dataSources)
    : _sources(std::move(dataSources))
{ }

// `query` belongs to this coroutine and is not read again, so moving it spares a copy of its
// contents.
QCoro::Task<QList<Project>> CrmRepository::getProjects(ProjectListQuery query)
{
    co_return co_await _sources.projects->getProjects(std::move(query));
}

QCoro::Task<PaginatedProjects> CrmRepository::getProjectsPaginated(ProjectPageQuery query)
{
    co_return co_await _sources.projects->getProjectsPaginated(std::move(query));
}

QCoro::Task<Project> CrmRepository::getProject(QString projectId)
{
    co_return co_await _sources.projects->getProject(projectId);
}

QCoro::Task<ProjectSummary> CrmRepository::getProjectSummary(QString projectId)
{
    co_return co_await _sources.projects->getProjectSummary(projectId);
}

QCoro::Task<ProjectDetailsBundle> CrmRepository::getProjectDetailsBundle(QString projectId)
{
    co_return co_await _sources.projects->getProjectDetailsBundle(projectId);
}

// The limit and offset go on unchanged, with no clamping of zero or negative values.
QCoro::Task<QList<ProjectPendingWarning>> CrmRepository::getPendingWarnings(int limit, int offset)
{
    co_return co_await _sources.projects->getPendingWarnings(limit, offset);
}

QCoro::Task<Project> CrmRepository::createProject(NewProject project)
{
    co_return co_await _sources.projects->createProject(std::move(project));
}

QCoro::Task<Project> CrmRepository::updateProject(ProjectUpdate update)
{
    co_return co_await _sources.projects->updateProject(std::move(update));
}

QCoro::Task<StageUpdateResult> CrmRepository::updateProjectStage(StageChange change)
{
    co_return co_await _sources.projects->updateProjectStage(std::move(change));
}

QCoro::Task<StageUpdateResult> CrmRepository::reorderProject(ProjectReorder reorder)
{
    co_return co_await _sources.projects->reorderProject(std::move(reorder));
}

// Only the JSON is moved, as copying it would duplicate the whole tree.
QCoro::Task<Project> CrmRepository::patchProject(Json fields, QString projectId)
{
    co_return co_await _sources.projects->patchProject(std::move(fields), projectId);
}

// The data source wants the id first, so ("New roof", "p1") goes on as ("p1", "New roof"). Both
// are QString, and the compiler would not notice a swap.
QCoro::Task<Project> CrmRepository::patchProjectDescription(QString description, QString projectId)
{
    co_return co_await _sources.projects->patchProjectDescription(projectId, description);
}

QCoro::Task<Project> CrmRepository::generateProjectCode(QString projectId)
{
    co_return co_await _sources.projects->generateProjectCode(projectId);
}

// Unlike patchProjectDescription, this keeps the order: the code first, then the project id.
QCoro::Task<Project> CrmRepository::patchProjectCode(QString code, QString projectId)
{
    co_return co_await _sources.projects->patchProjectCode(code, projectId);
}

// Awaiting makes the caller's task finish after the deletion does, and carries a failure to the
// caller.
QCoro::Task<> CrmRepository::deleteProject(QString projectId)
{
    co_await _sources.projects->deleteProject(projectId);
}

QCoro::Task<QByteArray> CrmRepository::exportJobHeaderPdf(QString projectId)
{
    co_return co_await _sources.projects->exportJobHeaderPdf(projectId);
}

// `mode` moves from first to last place. An empty one is passed on as empty, since that is the
// value that undoes a skip.
QCoro::Task<QList<StageWarning>> CrmRepository::skipStageRequirement(
    std::optional<QString> mode, QString projectId, QString requirementKey)
{
    co_return co_await _sources.projects->skipStageRequirement(projectId, requirementKey, mode);
}

QCoro::Task<QList<ProjectEstimate>> CrmRepository::getProjectEstimates(QString projectId)
{
    co_return co_await _sources.estimates->getProjectEstimates(projectId);
}

QCoro::Task<ProjectEstimate> CrmRepository::getProjectEstimate(QString estimateId)
{
    co_return co_await _sources.estimates->getProjectEstimate(estimateId);
}

// The id goes first in the data source call, the reverse of patchProject, which keeps the fields
// in front.
QCoro::Task<ProjectEstimate> CrmRepository::patchProjectEstimate(Json fields, QString estimateId)
{
    co_return co_await _sources.estimates->patchProjectEstimate(estimateId, std::move(fields));
}

QCoro::Task<> CrmRepository::deleteProjectEstimate(QString estimateId)
{
    co_await _sources.estimates->deleteProjectEstimate(estimateId);
}

QCoro::Task<> CrmRepository::recordProjectEstimatePayment(EstimatePayment payment)
{
    co_await _sources.estimates->recordProjectEstimatePayment(std::move(payment));
}

// No estimate comes back, so a caller that shows the export state has to read the estimate again.
QCoro::Task<> CrmRepository::exportProjectEstimateToQuickBooks(QString estimateId)
{
    co_await _sources.estimates->exportProjectEstimateToQuickBooks(estimateId);
}

QCoro::Task<ProjectEstimate> CrmRepository::acceptProjectEstimate(QString estimateId)
{
    co_return co_await _sources.estimates->acceptProjectEstimate(estimateId);
}

QCoro::Task<ProjectEstimate> CrmRepository::sendProjectEstimate(QString estimateId)
{
    co_return co_await _sources.estimates->sendProjectEstimate(estimateId);
}

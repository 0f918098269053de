#pragma once

#include "data/datasources/base_datasource.h"
#include "data/models/projects/project_requests.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

class ApiClient;
struct ProjectActivity;
struct ProjectDetailsBundle;
struct ProjectPendingWarning;
struct ProjectSummary;
struct ProjectTravelInfo;
struct StageTransitionPreview;
struct StageUpdateResult;
struct StageWarning;

/// Projects on the backend: lists, details, the project form, notes, codes and stage moves.
class ProjectsDataSource : public BaseDataSource {
public:
    explicit ProjectsDataSource(std::shared_ptr<ApiClient> client);

    virtual QCoro::Task<QList<Project>> getProjects(ProjectListQuery query);
    virtual QCoro::Task<PaginatedProjects> getProjectsPaginated(ProjectPageQuery query);
    virtual QCoro::Task<Project> getProject(QString id);
    virtual QCoro::Task<ProjectSummary> getProjectSummary(QString id);
    virtual QCoro::Task<ProjectDetailsBundle> getProjectDetailsBundle(QString id);
    virtual QCoro::Task<QList<ProjectPendingWarning>> getPendingWarnings(int limit, int offset = 0);
    /// What moving the project to `targetStageSlug` would ask for; nothing is moved.
    virtual QCoro::Task<StageTransitionPreview> getStageTransitionPreview(
        QString projectId, QString targetStageSlug);
    /// The drive from the company's facility to the project's site.
    virtual QCoro::Task<ProjectTravelInfo> getProjectTravelInfo(QString projectId);
    /// The job header PDF document.
    virtual QCoro::Task<QByteArray> exportJobHeaderPdf(QString id);
    virtual QCoro::Task<Project> createProject(NewProject project);
    virtual QCoro::Task<Project> updateProject(ProjectUpdate update);
    /// Sends `fields` as they stand.
    virtual QCoro::Task<Project> patchProject(Json fields, QString id);
    virtual QCoro::Task<Project> updateProjectNotes(ProjectNotesUpdate update);
    virtual QCoro::Task<ProjectActivity> addProjectNote(QString note, QString projectId);
    virtual QCoro::Task<Project> generateProjectCode(QString id);
    virtual QCoro::Task<Project> patchProjectCode(QString code, QString id);
    virtual QCoro::Task<StageUpdateResult> updateProjectStage(StageChange change);
    virtual QCoro::Task<StageUpdateResult> reorderProject(ProjectReorder reorder);
    virtual QCoro::Task<void> deleteProject(QString id);
    /// `mode` "completed" or "no_scheduling" overrides the requirement, none undoes that; gives
    /// the project's stage warnings afterwards.
    virtual QCoro::Task<QList<StageWarning>> skipStageRequirement(
        QString projectId, QString reqKey, std::optional<QString> mode);
    virtual QCoro::Task<Project> patchProjectDescription(QString projectId, QString description);

private:
    std::shared_ptr<ApiClient> _client;
};

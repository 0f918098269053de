/*
 * Declares the coroutine calls that list, create, change, reorder and delete project types through
 * one shared `ApiClient`. The methods are virtual, so a subclass can replace single calls.
 */
#pragma once

#include "data/datasources/base_datasource.h"
#include "data/models/projects/project_requests.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class ApiClient;
// Only declared here, so code that awaits a `ProjectType` must include its full definition.
struct ProjectType;

/// The company's project types on the backend.
class ProjectTypesDataSource : public BaseDataSource {
public:
    explicit ProjectTypesDataSource(std::shared_ptr<ApiClient> client);

    virtual QCoro::Task<QList<ProjectType>> getProjectTypes();
    virtual QCoro::Task<ProjectType> createProjectType(ProjectTypeFields type);
    virtual QCoro::Task<ProjectType> updateProjectType(QString id, ProjectTypeFields type);
    /// `ids` in their new order.
    virtual QCoro::Task<void> reorderProjectTypes(QStringList ids);
    virtual QCoro::Task<void> deleteProjectType(QString id);

private:
    std::shared_ptr<ApiClient> _client;
};

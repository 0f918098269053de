#pragma once

#include "data/datasources/base_datasource.h"
#include "data/models/files/project_file.h"
#include "data/models/files/project_file_requests.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class ApiClient;
class CrashReporting;

/// The files and folders of projects, pieces, clients, accounts and activities, and drawings.
class ProjectFilesDataSource : public BaseDataSource {
public:
    explicit ProjectFilesDataSource(std::shared_ptr<ApiClient> client);

    /// The owner's folder tree and its loose files.
    virtual QCoro::Task<ProjectFilesResponse> getProjectFiles(FileOwner owner);
    /// The project's inventory pieces that hold files.
    virtual QCoro::Task<QList<InventoryGroup>> getProjectInventoryFiles(QString projectId);
    /// The activity's folder, made when it has none: at the activity's root, or inside the
    /// project's folders when `projectId` is given.
    virtual QCoro::Task<ProjectFolder> getOrCreateActivityFolder(
        QString activityId, std::optional<QString> projectId);
    /// Uploads every file in one request, into `folderId` when given, and answers them as stored.
    virtual QCoro::Task<QList<ProjectFile>> uploadProjectFiles(
        QList<FileToUpload> files, FileOwner owner, std::optional<QString> folderId);
    virtual QCoro::Task<ProjectFile> updateProjectFile(FileOwner owner, ProjectFileUpdate update);
    virtual QCoro::Task<> deleteProjectFile(FileOwner owner, QString fileId);
    virtual QCoro::Task<> deleteProjectFilesBulk(QStringList fileIds, QString projectId);
    virtual QCoro::Task<ProjectFolder> createProjectFolder(
        FileOwner owner, QString name, std::optional<QString> parentId);
    virtual QCoro::Task<ProjectFolder> updateProjectFolder(
        FileOwner owner, ProjectFolderUpdate update);
    virtual QCoro::Task<> deleteProjectFolder(FileOwner owner, QString folderId);
    /// The project's drawings as the backend keeps them.
    virtual QCoro::Task<QList<Json>> getProjectDrawings(QString projectId);
    /// Saves the members of `drawing` (numbers that are not finite become 0, `reporting` hears
    /// where) and answers the drawing as stored.
    virtual QCoro::Task<Json> updateDrawing(
        QString drawingId, Json drawing, CrashReporting &reporting);

private:
    std::shared_ptr<ApiClient> _client;
};

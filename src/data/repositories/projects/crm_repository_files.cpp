/*
 * Passes file, folder, drawing and storage requests on to the data sources, one awaited call per
 * method. Most go to `_sources.files`, with a FileOwner saying whose files are meant in the
 * general file and folder methods; the client-wide reads at the end go to `_sources.clients`
 * instead. Results and exceptions come back through the awaited call unchanged.
 */
#include "data/repositories/projects/crm_repository.h"

#include "data/datasources/clients/clients_datasource.h"
#include "data/datasources/files/project_files_datasource.h"
#include "data/models/files/client_files.h"
#include "data/models/files/client_storage.h"
#include "data/models/files/project_file.h"

#include <nlohmann/json.hpp>

QCoro::Task<ProjectFilesResponse> CrmRepository::getProjectFiles(FileOwner owner)
{
    co_return co_await _sources.files->getProjectFiles(std::move(owner));
}

// Files and owner are moved because this is their last use; an absent `folderId` is handed down as
// absent and gets no default here.
QCoro::Task<QList<ProjectFile>> CrmRepository::uploadProjectFiles(
    QList<FileToUpload> files, FileOwner owner, std::optional<QString> folderId)
{
    co_return co_await _sources.files->uploadProjectFiles(
        std::move(files), std::move(owner), folderId);
}

QCoro::Task<ProjectFile> CrmRepository::updateProjectFile(FileOwner owner, ProjectFileUpdate update)
{
    co_return co_await _sources.files->updateProjectFile(std::move(owner), std::move(update));
}

QCoro::Task<> CrmRepository::deleteProjectFile(FileOwner owner, QString fileId)
{
    co_await _sources.files->deleteProjectFile(std::move(owner), fileId);
}

QCoro::Task<ProjectFolder> CrmRepository::createProjectFolder(
    FileOwner owner, QString name, std::optional<QString> parentId)
{
    co_return co_await _sources.files->createProjectFolder(std::move(owner), name, parentId);
}

QCoro::Task<ProjectFolder> CrmRepository::updateProjectFolder(
    FileOwner owner, ProjectFolderUpdate update)
{
    co_return co_await _sources.files->updateProjectFolder(std::move(owner), std::move(update));
}

QCoro::Task<> CrmRepository::deleteProjectFolder(FileOwner owner, QString folderId)
{
    co_await _sources.files->deleteProjectFolder(std::move(owner), folderId);
}

QCoro::Task<ProjectFolder> CrmRepository::getOrCreateActivityFolder(
    QString activityId, std::optional<QString> projectId)
{
    co_return co_await _sources.files->getOrCreateActivityFolder(activityId, projectId);
}

QCoro::Task<QList<InventoryGroup>> CrmRepository::getProjectInventoryFiles(QString projectId)
{
    co_return co_await _sources.files->getProjectInventoryFiles(projectId);
}

QCoro::Task<QList<CrmRepository::Json>> CrmRepository::getProjectDrawings(QString projectId)
{
    co_return co_await _sources.files->getProjectDrawings(projectId);
}

// `reporting` is the one reference parameter here: the coroutine frame stores the reference, not
// the object, so the caller must keep it alive until the task has finished, not merely until this
// call returns.
QCoro::Task<CrmRepository::Json> CrmRepository::updateDrawing(
    QString drawingId, Json drawing, CrashReporting &reporting)
{
    co_return co_await _sources.files->updateDrawing(drawingId, std::move(drawing), reporting);
}

// Keyed by client id rather than FileOwner, and served by the clients data source.
QCoro::Task<ClientStorage> CrmRepository::getClientStorage(QString clientId)
{
    co_return co_await _sources.clients->getClientStorage(clientId);
}

QCoro::Task<ClientFilesResponse> CrmRepository::getClientFiles(QString clientId)
{
    co_return co_await _sources.clients->getClientFiles(clientId);
}

#include "presentation/common/files/project_file_writes_holder.h"

#include "data/repositories/projects/crm_repository.h"
#include "data/repositories/projects/crm_repository_provider.h"

// Kept: no reads(...): the holder's state is nothing read, so no change notice has anything
// to rebuild; what its writes change reloads through the notices they send.

QCoro::Task<QList<ProjectFile>> ProjectFileWritesHolder::uploadProjectFiles(
    QList<FileToUpload> files, FileOwner owner, std::optional<QString> folderId)
{
    const auto crm = read(crmRepositoryProvider);
    auto running = crm->uploadProjectFiles(std::move(files), std::move(owner), std::move(folderId));
    co_return co_await std::move(running);
}

QCoro::Task<> ProjectFileWritesHolder::updateProjectFile(FileOwner owner, ProjectFileUpdate update)
{
    const auto crm = read(crmRepositoryProvider);
    auto running = crm->updateProjectFile(std::move(owner), std::move(update));
    co_await std::move(running);
}

QCoro::Task<> ProjectFileWritesHolder::deleteProjectFile(FileOwner owner, QString fileId)
{
    const auto crm = read(crmRepositoryProvider);
    auto running = crm->deleteProjectFile(std::move(owner), std::move(fileId));
    co_await std::move(running);
}

QCoro::Task<ProjectFolder> ProjectFileWritesHolder::createProjectFolder(
    FileOwner owner, QString name, std::optional<QString> parentId)
{
    const auto crm = read(crmRepositoryProvider);
    auto running = crm->createProjectFolder(std::move(owner), std::move(name), std::move(parentId));
    co_return co_await std::move(running);
}

QCoro::Task<> ProjectFileWritesHolder::updateProjectFolder(
    FileOwner owner, ProjectFolderUpdate update)
{
    const auto crm = read(crmRepositoryProvider);
    auto running = crm->updateProjectFolder(std::move(owner), std::move(update));
    co_await std::move(running);
}

QCoro::Task<> ProjectFileWritesHolder::deleteProjectFolder(FileOwner owner, QString folderId)
{
    const auto crm = read(crmRepositoryProvider);
    auto running = crm->deleteProjectFolder(std::move(owner), std::move(folderId));
    co_await std::move(running);
}

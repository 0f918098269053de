/*
 * Sends a project's gathered files and renamed drawing areas to the backend through CrmRepository.
 * uploadLocalFiles() sends the root's files and then walks the folders depth first, since a
 * folder's new id is needed before anything can go into it. sendAreaNames() works independently of
 * that. Both catch what their requests throw and log it, but only the upload tells its caller.
 */
#include "presentation/features/projects/project_form/project_form_uploads.h"

#include "core/errors/error_messages.h"
#include "data/repositories/projects/crm_repository.h"

#include <QDebug>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

QList<FileToUpload> uploadsOf(const QList<LocalFile> &files)
{
    QList<FileToUpload> uploads;
    for (const LocalFile &file : files)
        uploads.append({ .bytes = file.bytes, .name = file.name });
    return uploads;
}

// The repository is a plain reference, kept alive by the shared pointer in the frame of
// uploadLocalFiles(), which awaits this. Nothing is caught here: an exception from any depth ends
// the whole walk and reaches that caller's handler.
QCoro::Task<> uploadFolders(CrmRepository &repository, QList<LocalFolder> folders,
    std::optional<QString> parentId, QString projectId)
{
    const FileOwner owner { .projectId = projectId };
    for (const LocalFolder &folder : folders) {
        auto creating = repository.createProjectFolder(owner, folder.name, parentId);
        const ProjectFolder created = co_await std::move(creating);
        if (!folder.files.isEmpty()) {
            auto uploading
                = repository.uploadProjectFiles(uploadsOf(folder.files), owner, created.id);
            co_await std::move(uploading);
        }
        // With folder A holding file f and subfolder B, the order is: create A, upload f under A's
        // id, create B with A's id as its parent.
        if (!folder.children.isEmpty()) {
            auto nested = uploadFolders(repository, folder.children, created.id, projectId);
            co_await std::move(nested);
        }
    }
}

} // namespace

QCoro::Task<bool> uploadLocalFiles(
    std::shared_ptr<CrmRepository> repository, LocalFileTree tree, QString projectId)
{
    if (tree.isEmpty())
        co_return true;
    try {
        const FileOwner owner { .projectId = projectId };
        if (!tree.rootFiles().isEmpty()) {
            auto uploading
                = repository->uploadProjectFiles(uploadsOf(tree.rootFiles()), owner, std::nullopt);
            co_await std::move(uploading);
        }
        auto folders = uploadFolders(*repository, tree.folders(), std::nullopt, projectId);
        co_await std::move(folders);
    } catch (...) {
        qDebug().noquote() << u"Error uploading files: "_s
                + friendlyErrorMessage(std::current_exception());
        co_return false;
    }
    co_return true;
}

QCoro::Task<> sendAreaNames(std::shared_ptr<CrmRepository> repository,
    std::shared_ptr<CrashReporting> reporting, Project project, ProjectFormState state)
{
    if (state.areas.isEmpty() || !project.latestCountertopDrawing)
        co_return;
    nlohmann::ordered_json changes = areaNameChanges(state);
    // The names came from the latest countertop drawing: they go back to it, whatever the
    // backend lists first.
    const std::optional<QString> drawingId = latestDrawingId(project);
    if (changes.empty() || !drawingId)
        co_return;
    try {
        // Both pointers are dereferenced from here on, so neither may be null once there is a
        // change to send.
        nlohmann::ordered_json body { { "areas", std::move(changes) } };
        auto updating = repository->updateDrawing(*drawingId, std::move(body), *reporting);
        co_await std::move(updating);
    } catch (...) {
        qDebug().noquote() << u"Failed to update area names: "_s
                + friendlyErrorMessage(std::current_exception());
    }
}

/*
 * Replaces the design images in a project's files with a new set that the client can see. The send
 * reads the file listing, picks out the images remembered from the last send, uploads the new
 * ones, marks each visible, and only then deletes the old ones. The remembered ids in the user's
 * preferences link one send to the next and are written twice, before and after the deletion.
 */
#include "presentation/features/layout/three_d/send_design_to_client.h"

#include "data/models/files/project_file.h"
#include "presentation/common/layout/layout_holder.h"
#include "presentation/features/layout/three_d/sent_design_images.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace {

const QString kDesignImagePrefix = u"Kitchen design – "_s;
// Begins with the design prefix as well, so a rendering passes the first test in
// isEarlierDesignImage and needs the second one to be kept out of the removal.
const QString kPhotoRenderPrefix = u"Kitchen design – photoreal "_s;

void collectFolderFiles(const ProjectFolder &folder, QList<ProjectFile> &into)
{
    into.append(folder.files);
    for (const ProjectFolder &child : folder.children)
        collectFolderFiles(child, into);
}

// The images the last send left that are still there: known by their ids, and still named as
// design images (a file renamed since is the user's now).
QStringList earlierDesignImageIds(const ProjectFilesResponse &listing, const QStringList &sent)
{
    QStringList ids;
    for (const ProjectFile &file : allProjectFiles(listing)) {
        if (sent.contains(file.id) && isEarlierDesignImage(file.originalName))
            ids.append(file.id);
    }
    return ids;
}

} // namespace

bool isEarlierDesignImage(const QString &originalName)
{
    return originalName.startsWith(kDesignImagePrefix)
        && !originalName.startsWith(kPhotoRenderPrefix);
}

QList<ProjectFile> allProjectFiles(const ProjectFilesResponse &listing)
{
    QList<ProjectFile> files = listing.files;
    for (const ProjectFolder &folder : listing.folders)
        collectFolderFiles(folder, files);
    return files;
}

// The project id, images and id store are taken by value because the coroutine uses them after
// suspending; `files` is a reference and must outlive the whole send.
QCoro::Task<qsizetype> sendDesignToClient(LayoutHolder &files, QString projectId,
    QList<layout::DesignImage> images, SentDesignImages sentBefore)
{
    const FileOwner owner { .projectId = projectId };
    const ProjectFilesResponse listing = co_await files.projectFiles(owner);
    // Worked out from the listing read before the upload, so it holds earlier images alone.
    const QStringList earlier = earlierDesignImageIds(listing, sentBefore.of(projectId));

    const std::optional<QString> topLevel;
    QList<FileToUpload> uploads;
    uploads.reserve(images.size());
    for (const layout::DesignImage &image : images)
        uploads.append({ .bytes = image.bytes, .name = image.name });
    const QList<ProjectFile> created = co_await files.uploadProjectFiles(uploads, owner, topLevel);

    QSet<QString> createdIds;
    QStringList createdList;
    for (const ProjectFile &file : created) {
        createdIds.insert(file.id);
        createdList.append(file.id);
        const ProjectFileUpdate visible { .fileId = file.id, .clientVisible = true };
        co_await files.updateProjectFile(owner, visible);
    }
    QStringList stale;
    for (const QString &id : earlier) {
        // An upload that answers with an earlier file's id keeps that file: with earlier a, b and
        // created b, c, only a is stale.
        if (!createdIds.contains(id))
            stale.append(id);
    }
    // Leaves before the store is touched, so the earlier ids stay remembered for the next send.
    if (created.isEmpty())
        co_return 0;
    // Remembered before the removal: should it fail, the next send still knows the new set,
    // and the earlier set stays remembered beside it.
    sentBefore.remember(projectId, createdList + stale);
    if (!stale.isEmpty())
        co_await files.deleteProjectFilesBulk(stale, projectId);
    sentBefore.remember(projectId, createdList);
    co_return created.size();
}

/*
 * Works out whose files the browser lists, which folder is on screen and how names, sizes and
 * colours are shown. The functions read a fetched listing and return copies or pointers into it;
 * the listing itself is left unchanged. Only FolderPath changes after construction, through its
 * open and back steps. Its currentFolderId is the value folderViewOf resolves against the tree.
 */
#include "presentation/common/files/file_browser_rules.h"

#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

bool isExport(const ProjectFile &file)
{
    return file.category == u"export"_s;
}

// `removed` is added to, not reset, so one counter can run through the whole folder tree.
QList<ProjectFile> keptFiles(const QList<ProjectFile> &files, qint64 &removed)
{
    QList<ProjectFile> kept;
    for (const ProjectFile &file : files) {
        if (isExport(file))
            ++removed;
        else
            kept.append(file);
    }
    return kept;
}

// Each folder is copied before its files and children are replaced, so its other fields survive. A
// folder left empty by the filter stays in the list.
QList<ProjectFolder> keptFolders(const QList<ProjectFolder> &folders, qint64 &removed)
{
    QList<ProjectFolder> kept;
    kept.reserve(folders.size());
    for (const ProjectFolder &folder : folders) {
        ProjectFolder copy = folder;
        copy.files = keptFiles(folder.files, removed);
        copy.children = keptFolders(folder.children, removed);
        kept.append(std::move(copy));
    }
    return kept;
}

} // namespace

FileBrowserOwner::FileBrowserOwner(const FileBrowserInputs &inputs, int scopeIndex)
{
    if (!inputs.scopes.isEmpty()) {
        // Clamping keeps a stale index usable: with 3 scopes, 5 becomes 2 and -1 becomes 0.
        _index = std::clamp(scopeIndex, 0, int(inputs.scopes.size()) - 1);
        _scope = inputs.scopes.at(_index);
        _key.projectId = _scope->projectId.value_or(QString());
        _key.clientId = _scope->clientId;
        _key.pieceId = _scope->pieceId;
        // A scope replaces the single-owner inputs completely; account and activity are read only
        // when there are no scopes.
        return;
    }
    _key.projectId = inputs.projectId.value_or(QString());
    _key.accountId = inputs.accountId;
    _key.activityId = inputs.activityId;
}

// The result points into `folders`, so it is valid only while that list lives unchanged.
const ProjectFolder *findFolder(const QList<ProjectFolder> &folders, const QString &id)
{
    for (const ProjectFolder &folder : folders) {
        if (folder.id == id)
            return &folder;
        if (const ProjectFolder *inside = findFolder(folder.children, id))
            return inside;
    }
    return nullptr;
}

FolderView folderViewOf(const ProjectFilesResponse &listing, const std::optional<QString> &folderId)
{
    if (!folderId)
        return { listing.folders, listing.files };
    const ProjectFolder *folder = findFolder(listing.folders, *folderId);
    return folder ? FolderView { folder->children, folder->files } : FolderView {};
}

bool shouldFallBackToJobRoot(bool fellBack, const std::optional<QString> &currentFolderId,
    bool currentViewEmpty, const std::optional<QString> &initialFolderId, bool rootHasContent,
    const std::optional<QString> &rootFolderId)
{
    // currentFolderId is known to be set when it is compared, so an unset initialFolderId cannot
    // match it.
    if (fellBack || rootFolderId || !currentFolderId || currentFolderId != initialFolderId
        || !currentViewEmpty)
        return false;
    return rootHasContent;
}

ProjectFilesResponse withoutExports(const ProjectFilesResponse &listing)
{
    qint64 removed = 0;
    ProjectFilesResponse kept = listing;
    kept.files = keptFiles(listing.files, removed);
    kept.folders = keptFolders(listing.folders, removed);
    // The total drops by exports found at every depth: 10 files with 3 exports give 7. The lower
    // bound stops it going negative if the listing holds more exports than its total.
    kept.totalFiles = std::clamp(listing.totalFiles - removed, qint64(0), listing.totalFiles);
    return kept;
}

// names and ids grow together, so one index addresses the same crumb in both.
void FolderPath::open(const ProjectFolder &folder)
{
    currentFolderId = folder.id;
    names.append(folder.name);
    ids.append(folder.id);
}

void FolderPath::goToRoot()
{
    resetTo(std::nullopt);
}

void FolderPath::backTo(int index)
{
    if (index < 0 || index >= ids.size())
        return;
    // With ids a, b, c, index 1 makes b current and leaves a, b.
    currentFolderId = ids.at(index);
    names = names.first(index + 1);
    ids = ids.first(index + 1);
}

void FolderPath::resetTo(const std::optional<QString> &folderId)
{
    currentFolderId = folderId;
    names.clear();
    ids.clear();
}

QString displayNameOf(const ProjectFile &file)
{
    return file.originalName.isEmpty() ? file.name : file.originalName;
}

QString fileMetaLine(const ProjectFile &file, const QString &uploadedByClient)
{
    QStringList parts;
    if (file.humanSize && !file.humanSize->isEmpty())
        parts.append(*file.humanSize);
    if (!file.uploadedBy && file.clientId)
        parts.append(uploadedByClient);
    return parts.join(u" · "_s);
}

std::optional<unsigned> folderColorOf(const std::optional<QString> &color)
{
    static const QRegularExpression pattern(u"^#[0-9A-Fa-f]{6}$"_s);
    if (!color || !pattern.match(*color).hasMatch())
        return std::nullopt;
    // The pattern has already ensured hex digits, so the conversion needs no check: "#1E88E5"
    // gives 0xFF1E88E5.
    return 0xFF000000u | color->mid(1).toUInt(nullptr, 16);
}

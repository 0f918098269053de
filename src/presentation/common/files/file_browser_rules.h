#pragma once

#include "data/models/files/project_file.h"
#include "data/models/files/project_file_requests.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

/// One owner the file browser can switch to: a project, a client's documents or a piece.
struct FileScope {
    QString label;
    QString icon;
    std::optional<QString> projectId;
    std::optional<QString> clientId;
    std::optional<QString> pieceId;

    bool operator==(const FileScope &) const = default;
};

/// What the view that embeds the file browser gives it.
struct FileBrowserInputs {
    QList<FileScope> scopes;
    std::optional<QString> projectId;
    std::optional<QString> activityId;
    std::optional<QString> accountId;
    bool canEdit = false;
    std::optional<QString> initialFolderId;
    // Stands in for the owner's root: nothing above it is shown.
    std::optional<QString> rootFolderId;
};

/// Whose files the browser shows, read from its inputs and the chosen scope.
class FileBrowserOwner {
public:
    FileBrowserOwner(const FileBrowserInputs &inputs, int scopeIndex);

    /// The scope in use, clamped to the list; none without scopes.
    [[nodiscard]] std::optional<FileScope> activeScope() const { return _scope; }
    [[nodiscard]] int activeIndex() const { return _index; }
    /// The owner of the listing and of every request about its files.
    [[nodiscard]] FileOwner key() const { return _key; }
    [[nodiscard]] bool supportsFolders() const { return !_key.pieceId; }
    /// Sharing with the client portal applies to project files only.
    [[nodiscard]] bool showsPortalVisibility() const
    {
        return !_key.projectId.isEmpty() && !_key.pieceId && !_key.clientId && !_key.accountId
            && !_key.activityId;
    }
    /// Document details (tag, expiry) apply to account and client files.
    [[nodiscard]] bool keepsDocumentDetails() const { return _key.accountId || _key.clientId; }

private:
    std::optional<FileScope> _scope;
    int _index = 0;
    FileOwner _key;
};

/// The folder with `id` anywhere in `folders`, searched depth first; none when absent.
const ProjectFolder *findFolder(const QList<ProjectFolder> &folders, const QString &id);

/// The folders and files shown for one place of the tree.
struct FolderView {
    QList<ProjectFolder> folders;
    QList<ProjectFile> files;

    [[nodiscard]] bool isEmpty() const { return folders.isEmpty() && files.isEmpty(); }
};

/// The root's content without a folder, the folder's own content with one, nothing for a
/// folder the listing does not hold.
FolderView folderViewOf(
    const ProjectFilesResponse &listing, const std::optional<QString> &folderId);

/// Whether a browser that opened on an empty starting folder goes to the owner's root instead:
/// once, only when the root holds something and no folder stands in for the root.
bool shouldFallBackToJobRoot(bool fellBack, const std::optional<QString> &currentFolderId,
    bool currentViewEmpty, const std::optional<QString> &initialFolderId, bool rootHasContent,
    const std::optional<QString> &rootFolderId);

/// The listing without quote exports at any depth; the total drops by what was taken out.
ProjectFilesResponse withoutExports(const ProjectFilesResponse &listing);

/// Where the browser stands: the folder on screen and the path of names that led to it.
struct FolderPath {
    std::optional<QString> currentFolderId;
    QStringList names;
    QStringList ids;

    void open(const ProjectFolder &folder);
    void goToRoot();
    /// Back to crumb `index`, keeping the crumbs up to it.
    void backTo(int index);
    /// To `folderId` (the owner's root when none) with an empty path.
    void resetTo(const std::optional<QString> &folderId);

    bool operator==(const FolderPath &) const = default;
};

/// The name a file is shown by: its original name, else its stored name.
QString displayNameOf(const ProjectFile &file);

/// The size and, for a file the client uploaded, who uploaded it, joined by " · ".
QString fileMetaLine(const ProjectFile &file, const QString &uploadedByClient);

/// A "#RRGGBB" folder colour as an opaque ARGB value; none for any other text.
std::optional<unsigned> folderColorOf(const std::optional<QString> &color);

#pragma once

#include "data/models/files/project_file.h"
#include "data/models/projects/project.h"
#include "presentation/common/files/file_browser_rules.h"
#include "presentation/common/files/file_browser_tiles.h"

#include <QList>
#include <QString>

#include <optional>

class AppLocalizations;

/// Whose files the picker offers and what is chosen already.
struct FilePickerStart {
    std::optional<QString> projectId;
    std::optional<QString> clientId;
    QList<ProjectFile> selection;
};

/// Whether the picker lists projects to offer as owners: those of the client, or the company's
/// when it starts with neither a project nor a client.
[[nodiscard]] bool pickerListsProjects(const FilePickerStart &start);
/// The owners offered, in order: the project's files, the client's documents, then each listed
/// project but the one already offered, as "code · title".
[[nodiscard]] QList<FileScope> pickerScopes(
    const FilePickerStart &start, const QList<Project> &projects, const AppLocalizations &l10n);
/// The icon and colour of a file's kind in the picker's rows.
[[nodiscard]] FileKindLook pickerFileLook(ProjectFileType type);

/// The most that the chosen files may weigh together: 20 MB.
inline constexpr qint64 kPickedFilesLimit = 20LL * 1024 * 1024;

/// One file found by a search, with the path of the folders it lies in ("" at the root).
struct PickerMatch {
    ProjectFile file;
    QString folderPath;
};

/// The size a file shows: its own text, else the text of its bytes in the page's language.
[[nodiscard]] QString pickerFileSize(const ProjectFile &file, const AppLocalizations &l10n);
/// The files whose name or original name holds the query (any case): the root files first,
/// then each folder's own files before those of its subfolders.
[[nodiscard]] QList<PickerMatch> pickerMatches(
    const ProjectFilesResponse &listing, const QString &query);
/// The folder with the id, depth first; none when it is gone.
[[nodiscard]] std::optional<ProjectFolder> pickerFolder(
    const QList<ProjectFolder> &folders, const QString &id);
/// The sum of the files' sizes, a file without a size counting nothing.
[[nodiscard]] qint64 pickedBytes(const QList<ProjectFile> &files);

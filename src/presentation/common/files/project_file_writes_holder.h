#pragma once

#include "data/models/files/project_file.h"
#include "data/models/files/project_file_requests.h"

#include "state/state.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

/// The file writes' state: they keep none, a failure reaches the caller.
struct ProjectFileWritesIdle {
    bool operator==(const ProjectFileWritesIdle &) const = default;
};

/// Uploads, changes and removes the files and folders of a project, client or activity. Each
/// write throws its failure; its change notice reloads the file lists.
class ProjectFileWritesHolder final : public state::Notifier<ProjectFileWritesIdle> {
public:
    ProjectFileWritesIdle build() override { return {}; }

    /// The files the backend accepted, which may be fewer than those sent.
    QCoro::Task<QList<ProjectFile>> uploadProjectFiles(
        QList<FileToUpload> files, FileOwner owner, std::optional<QString> folderId);
    QCoro::Task<> updateProjectFile(FileOwner owner, ProjectFileUpdate update);
    QCoro::Task<> deleteProjectFile(FileOwner owner, QString fileId);
    /// The folder the backend made.
    QCoro::Task<ProjectFolder> createProjectFolder(
        FileOwner owner, QString name, std::optional<QString> parentId);
    QCoro::Task<> updateProjectFolder(FileOwner owner, ProjectFolderUpdate update);
    QCoro::Task<> deleteProjectFolder(FileOwner owner, QString folderId);
};

/// Kept from its first use: an upload still on its way when its page closes finishes.
inline const auto projectFileWritesProvider
    = state::notifierProvider<ProjectFileWritesHolder>(state::Lifetime::KeepAlive);

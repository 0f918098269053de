#pragma once

#include "core/utils/time/date_time.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

/// Whose files and folders a request is about. The first id given, in the order piece, client,
/// account, activity, names the owner (an empty id counts as given); with none, the project
/// owns them. Folders never belong to a piece.
struct FileOwner {
    QString projectId;
    std::optional<QString> pieceId;
    std::optional<QString> clientId;
    std::optional<QString> accountId;
    std::optional<QString> activityId;

    bool operator==(const FileOwner &) const = default;
};

/// One picked file to upload.
struct FileToUpload {
    QByteArray bytes;
    QString name; // with its extension, which chooses the content type

    bool operator==(const FileToUpload &) const = default;
};

/// One inventory piece of a project with the number of files stored on it.
struct InventoryGroup {
    qint64 filesCount = 0;
    QString id;
    QString title;

    bool operator==(const InventoryGroup &) const = default;
};

/// What an update does to a file's notes. Renaming, moving, tagging, expiring or showing a file
/// keeps them; only the notes editor clears or sets them.
enum class FileNotesChange { Keep, Clear, Set };

/// The changes to one stored file; a value left out stays as it is. A `set...` flag without its
/// value clears that value.
struct ProjectFileUpdate {
    QString fileId;
    std::optional<QString> name;
    std::optional<QString> folderId;
    bool setFolderId = false; // without `folderId`: move to the owner's top level
    FileNotesChange notesChange = FileNotesChange::Keep;
    QString notes; // with `FileNotesChange::Set`
    std::optional<QString> category;
    bool setCategory = false;
    std::optional<DateTime> expiresAt; // sent as its calendar date
    bool setExpiresAt = false;
    std::optional<bool> clientVisible;

    bool operator==(const ProjectFileUpdate &) const = default;
};

/// The changes to one folder; a value left out stays as it is.
struct ProjectFolderUpdate {
    QString folderId;
    std::optional<QString> name;
    std::optional<QString> parentId;
    bool setParentId = false; // without `parentId`: make it a top-level folder
    std::optional<bool> clientVisible;

    bool operator==(const ProjectFolderUpdate &) const = default;
};

#pragma once

#include "data/models/identity/user.h"

#include "core/utils/enum_name.h"
#include "core/utils/json/opaque_json.h"
#include "core/utils/time/date_time.h"

#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstddef>
#include <functional>
#include <optional>

enum class ProjectFileType { Image, Document, Spreadsheet, Pdf, Cad, Archive, Other };

inline constexpr std::array<jsonio::EnumName<ProjectFileType>, 7> kProjectFileTypeNames { {
    { ProjectFileType::Image, "image" },
    { ProjectFileType::Document, "document" },
    { ProjectFileType::Spreadsheet, "spreadsheet" },
    { ProjectFileType::Pdf, "pdf" },
    { ProjectFileType::Cad, "cad" },
    { ProjectFileType::Archive, "archive" },
    { ProjectFileType::Other, "other" },
} };

// Folders nest at most this deep: a deeper tree is refused as malformed before it can exhaust the
// stack.
inline constexpr int kMaxFolderDepth = 100;

// One stored file of a project, activity, business account, client or piece.
struct ProjectFile {
    QString id;
    std::optional<QString> projectId;
    std::optional<QString> accountId;
    std::optional<QString> clientId;
    // None for a file at the root.
    std::optional<QString> folderId;
    // None for a file that the client uploaded.
    std::optional<QString> uploadedBy;
    std::optional<User> uploader;
    QString name;
    QString originalName;
    QString url;
    std::optional<QString> mimeType;
    std::optional<qint64> size;
    std::optional<QString> humanSize;
    std::optional<QString> extension;
    ProjectFileType fileType = ProjectFileType::Other;
    std::optional<qint64> width;
    std::optional<qint64> height;
    std::optional<QString> thumbnailUrl;
    bool isImage = false;
    bool isPreviewable = false;
    bool has3dModel = false;
    std::optional<QString> viewer3dUrl;
    std::optional<QString> notes;
    std::optional<OpaqueJson> metadata;
    std::optional<QString> category;
    bool clientVisible = false;
    std::optional<DateTime> expiresAt;
    qint64 order = 0;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;

    static ProjectFile fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const ProjectFile &) const = default;
};

std::size_t qHash(const ProjectFile &value, std::size_t seed = 0);

// A folder with its sub-folders and its own files.
struct ProjectFolder {
    QString id;
    std::optional<QString> projectId;
    std::optional<QString> accountId;
    std::optional<QString> clientId;
    // None for a top-level folder.
    std::optional<QString> parentId;
    QString name;
    std::optional<QString> color;
    qint64 order = 0;
    std::optional<QString> path;
    bool clientVisible = false;
    QList<ProjectFolder> children;
    QList<ProjectFile> files;
    std::optional<qint64> filesCount;
    std::optional<qint64> totalFilesCount;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;

    // A copy with the fields that `edit` sets.
    [[nodiscard]] ProjectFolder copyWith(const std::function<void(ProjectFolder &)> &edit) const;
    static ProjectFolder fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const ProjectFolder &) const = default;
};

std::size_t qHash(const ProjectFolder &value, std::size_t seed = 0);

// The whole tree of one owner's files.
struct ProjectFilesResponse {
    QList<ProjectFolder> folders;
    // Files that lie in no folder.
    QList<ProjectFile> files;
    qint64 totalFiles = 0;
    qint64 totalFolders = 0;

    [[nodiscard]] ProjectFilesResponse copyWith(
        const std::function<void(ProjectFilesResponse &)> &edit) const;
    static ProjectFilesResponse fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const ProjectFilesResponse &) const = default;
};

std::size_t qHash(const ProjectFilesResponse &value, std::size_t seed = 0);

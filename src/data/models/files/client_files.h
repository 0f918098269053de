#pragma once

#include "core/utils/json/opaque_json.h"

#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>

// One project's files; the file objects stay in the backend's form.
struct ClientProjectFiles {
    // "null" when the backend sent no project id: never usable in a request path.
    QString projectId;
    std::optional<QString> projectTitle;
    QList<OpaqueJson> files;
    qint64 totalSize = 0;

    static ClientProjectFiles fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const ClientProjectFiles &) const = default;
};

std::size_t qHash(const ClientProjectFiles &value, std::size_t seed = 0);

// A client's files, grouped by project.
struct ClientFilesResponse {
    qint64 totalFiles = 0;
    qint64 totalSize = 0;
    QString humanSize = QStringLiteral("0 B");
    QList<ClientProjectFiles> projects;

    static ClientFilesResponse fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const ClientFilesResponse &) const = default;
};

std::size_t qHash(const ClientFilesResponse &value, std::size_t seed = 0);

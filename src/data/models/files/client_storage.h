#pragma once

#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>
#include <utility>

// How many files of one type a client's projects hold, and their size.
struct FileTypeStats {
    qint64 count = 0;
    qint64 bytes = 0;

    static FileTypeStats fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const FileTypeStats &) const = default;
};

std::size_t qHash(const FileTypeStats &value, std::size_t seed = 0);

// The breakdown by the backend's file-type names, in the order they arrived. Equal to another
// holding the same entries in any order.
struct FileTypeStatsMap {
    QList<std::pair<QString, FileTypeStats>> entries;

    [[nodiscard]] std::optional<FileTypeStats> value(const QString &type) const;

    // Anything but an object gives the empty map.
    static FileTypeStatsMap fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const FileTypeStatsMap &other) const;
};

std::size_t qHash(const FileTypeStatsMap &value, std::size_t seed = 0);

// What a client's projects hold in files, as the backend counts it.
struct ClientStorage {
    qint64 totalBytes = 0;
    qint64 totalFiles = 0;
    QString humanSize = QStringLiteral("0 B");
    qint64 projectsWithFiles = 0;
    FileTypeStatsMap filesByType;

    static ClientStorage fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const ClientStorage &) const = default;
};

std::size_t qHash(const ClientStorage &value, std::size_t seed = 0);

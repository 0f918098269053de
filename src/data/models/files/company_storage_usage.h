/*
 * Carries a company's storage use as byte counts, each paired with an optional readable size, plus
 * a file count and two optional times.
 */
#pragma once

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>

struct CompanyStorageUsage {
    qint64 totalBytes = 0;
    std::optional<QString> totalHuman;
    qint64 projectFilesBytes = 0;
    std::optional<QString> projectFilesHuman;
    qint64 mediaBytes = 0;
    std::optional<QString> mediaHuman;
    qint64 generalStorageBytes = 0;
    std::optional<QString> generalStorageHuman;
    qint64 totalFiles = 0;
    /* Both times stay as text and are not parsed into a DateTime, so two spellings of the same
       moment compare unequal. */
    std::optional<QString> calculatedAt;
    std::optional<QString> lastCalculatedAt;

    static CompanyStorageUsage fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const CompanyStorageUsage &) const = default;
};

std::size_t qHash(const CompanyStorageUsage &value, std::size_t seed = 0);

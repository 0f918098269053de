/*
 * Holds a company's file totals and listings as plain values, with project files kept apart from
 * company assets. Equality goes member by member, while JSON, text and hash go through field
 * tables, so a new member also needs a table entry or it will be compared but not read or written.
 */
#pragma once

#include "core/utils/json/opaque_json.h"

#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>

// One project's files; the file objects stay in the backend's form.
struct CompanyProjectFiles {
    QString projectId;
    // No title and an empty title are different values and compare unequal.
    std::optional<QString> projectTitle;
    QList<OpaqueJson> files;
    qint64 totalSize = 0;

    static CompanyProjectFiles fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const CompanyProjectFiles &) const = default;
};

std::size_t qHash(const CompanyProjectFiles &value, std::size_t seed = 0);

struct CompanyFilesResponse {
    qint64 totalFiles = 0;
    qint64 totalSize = 0;
    // The readable sizes are stored beside the byte counts and not derived from them, so changing
    // a count leaves its text as it was.
    QString humanSize = QStringLiteral("0 B");
    QList<CompanyProjectFiles> projects;
    qint64 projectFilesSize = 0;
    QString projectFilesHuman = QStringLiteral("0 B");
    QList<OpaqueJson> companyAssets;
    qint64 companyAssetsSize = 0;
    QString companyAssetsHuman = QStringLiteral("0 B");

    static CompanyFilesResponse fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const CompanyFilesResponse &) const = default;
};

std::size_t qHash(const CompanyFilesResponse &value, std::size_t seed = 0);

#pragma once

#include "core/utils/json/opaque_json.h"
#include "core/utils/time/date_time.h"

#include <QString>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>

// A company's template for install sign-off documents.
struct InstallSignOffTemplate {
    QString id = QStringLiteral("null");
    QString companyId = QStringLiteral("null");
    QString name;
    QString slug;
    // Held as the backend sent it; may use the variables below.
    QString bodyHtml;
    // None when the backend sent none, unlike an empty list.
    std::optional<QStringList> availableVariables;
    bool isActive = true;
    qint64 sortOrder = 0;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;
    // Values that could not be read, written back as they arrived.
    OpaqueJson unread;

    static InstallSignOffTemplate fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const InstallSignOffTemplate &) const = default;
};

std::size_t qHash(const InstallSignOffTemplate &value, std::size_t seed = 0);

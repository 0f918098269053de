#pragma once

#include "core/utils/time/date_time.h"

#include <QString>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <optional>

// An API token's description; the token's own text is never part of it.
struct ApiToken {
    QString id;
    QString name;
    std::optional<QStringList> permissions;
    std::optional<DateTime> lastUsedAt;
    std::optional<DateTime> expiresAt;
    bool isActive = true;
    std::optional<bool> isValid;
    DateTime createdAt;
    DateTime updatedAt;

    static ApiToken fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] bool isExpired(const DateTime &now) const;
};

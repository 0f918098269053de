#pragma once

#include "core/utils/time/date_time.h"

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>

// A change detected in QuickBooks that waits for a user's approval. Read only, never written back.
struct QuickBooksPendingChange {
    QString id;
    QString qbEntityType;
    QString qbEntityId;
    QString operation;
    QString summary;
    std::optional<QString> status;
    std::optional<QString> targetType;
    std::optional<QString> targetId;
    // Absent too when the backend's text is no date.
    std::optional<DateTime> createdAt;

    static QuickBooksPendingChange fromJson(const nlohmann::ordered_json &json);
};

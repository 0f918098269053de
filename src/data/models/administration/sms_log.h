/*
 * Describes one text message log entry as a plain value struct, with optional members for what an
 * entry may lack and a static factory that builds it from JSON.
 */
#pragma once

#include "core/utils/json/opaque_json.h"
#include "core/utils/time/date_time.h"

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>

struct SmsLog {
    QString id;
    QString companyId;
    std::optional<QString> projectId;
    std::optional<QString> clientId;
    QString recipientPhone;
    QString message;
    QString type;
    QString status;
    std::optional<QString> errorMessage;
    std::optional<OpaqueJson> metadata;
    std::optional<QString> messageId;
    /* Optional, unlike createdAt, so an entry can exist without a sending time. */
    std::optional<DateTime> sentAt;
    DateTime createdAt;

    static SmsLog fromJson(const nlohmann::ordered_json &json);
};

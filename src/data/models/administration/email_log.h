/*
 * Holds one email log entry as plain values, built from a JSON record by a static factory.
 * Optional members keep an absent value apart from an empty text.
 */
#pragma once

#include "core/utils/json/opaque_json.h"
#include "core/utils/time/date_time.h"

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>

struct EmailLog {
    QString id;
    QString recipientEmail;
    std::optional<QString> subject;
    QString type;
    QString status;
    std::optional<QString> errorMessage;
    /* Stays false unless something sets it, so a default-built entry does not count as resendable. */
    bool resendable = false;
    std::optional<OpaqueJson> metadata;
    std::optional<QString> projectId;
    std::optional<QString> clientId;
    std::optional<DateTime> sentAt;
    DateTime createdAt;
    std::optional<QString> bodyHtml;

    static EmailLog fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] bool isFailed() const;
    [[nodiscard]] bool isQueued() const;
};

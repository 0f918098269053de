#pragma once

#include "core/utils/time/date_time.h"

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>

// An e-mail the backend sends when a workflow event fires; variables stand as "{{name}}". A
// plain value without equality or text form.
struct WorkflowEmailTemplate {
    QString id;
    QString name;
    QString slug;
    QString subject;
    // Held as the backend sent it.
    QString bodyHtml;
    std::optional<QString> bodyText;
    QString triggerEvent;
    bool isActive = true;
    bool isSystem = false;
    qint64 sortOrder = 0;
    // "company", "sender" or "custom".
    std::optional<QString> replyToMode;
    std::optional<QString> replyToEmail;
    std::optional<DateTime> createdAt;

    static WorkflowEmailTemplate fromJson(const nlohmann::ordered_json &json);
    // What a request sends; empty optional texts are left out.
    [[nodiscard]] nlohmann::ordered_json toJson() const;
};

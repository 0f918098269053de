#pragma once

#include "core/utils/json/opaque_json.h"

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>

// One automatic notification as the backend renders it, one entry per channel: `email` (subject,
// html), `push` (title, body) and `in_app` (title, message).
struct NotificationPreview {
    QString type;
    std::optional<QString> templateId;
    OpaqueJson previews;

    static NotificationPreview fromJson(const nlohmann::ordered_json &json);
    bool operator==(const NotificationPreview &) const = default;

    // The channel's entry; null when the reply has none.
    [[nodiscard]] const nlohmann::ordered_json &channel(const char *name) const;
    // A text member of a channel's entry; empty when absent or not text.
    [[nodiscard]] QString channelText(const char *name, const char *member) const;
};

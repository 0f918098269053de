/*
 * Declares the support chat's session and message values and the wire names of the message roles.
 * Equality covers every member, including timestamps and the streaming flag, so a message whose
 * content or state changes no longer equals its earlier copy.
 */
#pragma once

#include "core/utils/enum_name.h"
#include "core/utils/json/opaque_json.h"
#include "core/utils/time/date_time.h"

#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <optional>

enum class SupportChatMessageRole { User, Assistant, System, ToolResult };
/* Each role is paired with its text explicitly, so the order of the enum does not matter here. A
   new role needs a new pair and a larger array size. */
inline constexpr std::array<jsonio::EnumName<SupportChatMessageRole>, 4>
    kSupportChatMessageRoleNames { {
        { SupportChatMessageRole::User, "user" },
        { SupportChatMessageRole::Assistant, "assistant" },
        { SupportChatMessageRole::System, "system" },
        { SupportChatMessageRole::ToolResult, "tool_result" },
    } };

struct SupportChatSession {
    QString id;
    qint64 userId = 0;
    std::optional<QString> companyId;
    QString kind = QStringLiteral("concierge");
    bool aiEnabled = true;
    qint64 aiResponseCount = 0;
    /* Independent of `aiEnabled`: setting one does not change the other. */
    bool assumedByAdmin = false;
    std::optional<QString> agentName;
    std::optional<DateTime> archivedAt;
    std::optional<DateTime> lastMessageAt;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;

    static SupportChatSession fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    bool operator==(const SupportChatSession &) const = default;
};

struct SupportChatMessage {
    QString id;
    QString sessionId;
    SupportChatMessageRole role = SupportChatMessageRole::User;
    std::optional<QString> content;
    /* Not optional, so having no attachments has a single form, the empty list. */
    QList<OpaqueJson> attachments;
    std::optional<OpaqueJson> toolCall;
    std::optional<QString> createdTicketId;
    std::optional<QString> createdTicketNumber;
    bool isAiGenerated = false;
    bool wasOffTopic = false;
    bool wasBlockedPattern = false;
    bool isStreaming = false;
    std::optional<DateTime> createdAt;

    static SupportChatMessage fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    bool operator==(const SupportChatMessage &) const = default;
};

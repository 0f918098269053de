/*
 * Maps support chat sessions and messages between JSON and structs, with one field table per
 * record that serves both reading and writing. Most ids are held as text, while the session's
 * `user_id` is a number. Tool calls and attachments are carried as opaque JSON, so their inner
 * shape is not interpreted here. A message refers to its session only by id, and nothing here
 * checks that the two match.
 */
#include "data/models/messaging/support_chat.h"

#include "core/utils/record_fields.h"

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

// Whatever the key holds, unchanged.
std::optional<OpaqueJson> readOptionalValue(const Json &json, std::string_view key)
{
    const Json *value = jsonio::find(json, key);
    // An absent key becomes nullopt, so a message without a tool call needs no placeholder value.
    return value ? std::optional(OpaqueJson(*value)) : std::nullopt;
}

const auto &supportChatSessionFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = SupportChatSession;
    // The fallbacks, such as "concierge", true for `ai_enabled` and 0 for the response count,
    // repeat the member initialisers of SupportChatSession. Keep them equal, or a session read
    // from a sparse reply will differ from a default-built one.
    static const auto fields = describe("SupportChatSession", field("id", &R::id, readIdText),
        field("user_id", &R::userId, readInt),
        field("company_id", &R::companyId, readOptionalIdText),
        field("kind", &R::kind, readStringOr, u"concierge"_s),
        field("ai_enabled", &R::aiEnabled, readBoolOr, true),
        field("ai_response_count", &R::aiResponseCount, readIntOr, 0),
        field("assumed_by_admin", &R::assumedByAdmin, readBoolOr, false),
        field("agent_name", &R::agentName, readOptionalString),
        field("archived_at", &R::archivedAt, readOptionalDateTime),
        field("last_message_at", &R::lastMessageAt, readOptionalDateTime),
        field("created_at", &R::createdAt, readOptionalDateTime),
        field("updated_at", &R::updatedAt, readOptionalDateTime));
    return fields;
}

const auto &supportChatMessageFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = SupportChatMessage;
    // The role is translated through kSupportChatMessageRoleNames, for example "tool_result" to
    // ToolResult, so a new role needs an entry there. No fallback role is given here, unlike the
    // session's `kind`.
    static const auto fields = describe("SupportChatMessage", field("id", &R::id, readIdText),
        field("session_id", &R::sessionId, readIdText),
        enumField(
            "role", &R::role, enumNames("SupportChatMessageRole", kSupportChatMessageRoleNames)),
        field("content", &R::content, readOptionalString),
        field("attachments", &R::attachments, readObjectList),
        field("tool_call", &R::toolCall, readOptionalValue),
        field("created_ticket_id", &R::createdTicketId, readOptionalIdText),
        field("created_ticket_number", &R::createdTicketNumber, readOptionalString),
        field("is_ai_generated", &R::isAiGenerated, readBoolOr, false),
        field("was_off_topic", &R::wasOffTopic, readBoolOr, false),
        field("was_blocked_pattern", &R::wasBlockedPattern, readBoolOr, false),
        field("is_streaming", &R::isStreaming, readBoolOr, false),
        field("created_at", &R::createdAt, readOptionalDateTime));
    return fields;
}

} // namespace

SupportChatSession SupportChatSession::fromJson(const Json &json)
{
    jsonio::requireObject(json, "session");
    return recordfields::readFields(json, supportChatSessionFields());
}

Json SupportChatSession::toJson() const
{
    // No entry of the table is marked notWritten, so timestamps and ids are part of the output,
    // unlike in SmsTemplate::toJson().
    return recordfields::writeFields(*this, supportChatSessionFields());
}

SupportChatMessage SupportChatMessage::fromJson(const Json &json)
{
    jsonio::requireObject(json, "message");
    return recordfields::readFields(json, supportChatMessageFields());
}

Json SupportChatMessage::toJson() const
{
    return recordfields::writeFields(*this, supportChatMessageFields());
}

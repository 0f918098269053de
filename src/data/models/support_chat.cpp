/*
 * Reads and writes support chat sessions and their messages as JSON. For both types the reader and
 * the writer use the same keys, so a new field has to be added to both to survive a round trip. A
 * message refers to its session only by the session's id; neither type holds the other.
 */
#include "data/models/support_chat.h"

#include "core/utils/json_io.h"

using namespace Qt::StringLiterals;
using jsonio::Json;
using jsonio::write;

SupportChatSession SupportChatSession::fromJson(const Json &json)
{
    jsonio::requireObject(json, "session");
    using namespace jsonio;
    // The kind, the flags and the response count have fallbacks. A session that arrives without
    // them is a "concierge" one with the AI enabled, 0 responses and no admin in charge. Note that
    // ai_enabled falls back to true, unlike the other flag.
    return {
        .id = readIdText(json, "id"),
        .userId = readInt(json, "user_id"),
        .companyId = readOptionalIdText(json, "company_id"),
        .kind = readStringOr(json, "kind", u"concierge"_s),
        .aiEnabled = readBoolOr(json, "ai_enabled", true),
        .aiResponseCount = readIntOr(json, "ai_response_count", 0),
        .assumedByAdmin = readBoolOr(json, "assumed_by_admin", false),
        .agentName = readOptionalString(json, "agent_name"),
        .archivedAt = readOptionalDateTime(json, "archived_at"),
        .lastMessageAt = readOptionalDateTime(json, "last_message_at"),
        .createdAt = readOptionalDateTime(json, "created_at"),
        .updatedAt = readOptionalDateTime(json, "updated_at"),
    };
}

Json SupportChatSession::toJson() const
{
    // Fallbacks taken while reading are written out as ordinary values, so the result can hold
    // keys the input lacked: a session read without a kind is written with "concierge".
    return {
        { "id", write(id) },
        { "user_id", userId },
        { "company_id", write(companyId) },
        { "kind", write(kind) },
        { "ai_enabled", aiEnabled },
        { "ai_response_count", aiResponseCount },
        { "assumed_by_admin", assumedByAdmin },
        { "agent_name", write(agentName) },
        { "archived_at", write(archivedAt) },
        { "last_message_at", write(lastMessageAt) },
        { "created_at", write(createdAt) },
        { "updated_at", write(updatedAt) },
    };
}

SupportChatMessage SupportChatMessage::fromJson(const Json &json)
{
    jsonio::requireObject(json, "message");
    using namespace jsonio;
    // Looked up ahead of the initialiser because the pointer answers two questions: whether there
    // is a tool call, and what it holds. Its content is wrapped as it is, with no look at its
    // members, so a tool call of a new shape needs no change here.
    const Json *toolCall = find(json, "tool_call");
    // The role is matched against a table of names that toJson uses too, so a new role needs its
    // entry there for both directions. The four flags fall back to false, which makes a message
    // without them an ordinary one that is not streaming.
    return {
        .id = readIdText(json, "id"),
        .sessionId = readIdText(json, "session_id"),
        .role = readEnum(json, "role", kSupportChatMessageRoleNames),
        .content = readOptionalString(json, "content"),
        .attachments = readObjectList(json, "attachments"),
        .toolCall = toolCall ? std::optional(OpaqueJson(*toolCall)) : std::nullopt,
        .createdTicketId = readOptionalIdText(json, "created_ticket_id"),
        .createdTicketNumber = readOptionalString(json, "created_ticket_number"),
        .isAiGenerated = readBoolOr(json, "is_ai_generated", false),
        .wasOffTopic = readBoolOr(json, "was_off_topic", false),
        .wasBlockedPattern = readBoolOr(json, "was_blocked_pattern", false),
        .isStreaming = readBoolOr(json, "is_streaming", false),
        .createdAt = readOptionalDateTime(json, "created_at"),
    };
}

Json SupportChatMessage::toJson() const
{
    // Each key is listed whether or not its member has a value; how an absent one appears is left
    // to write. The role goes out by its name in the table, not as the number of the enum.
    return {
        { "id", write(id) },
        { "session_id", write(sessionId) },
        { "role", jsonio::writeEnum(kSupportChatMessageRoleNames, role) },
        { "content", write(content) },
        { "attachments", write(attachments) },
        { "tool_call", write(toolCall) },
        { "created_ticket_id", write(createdTicketId) },
        { "created_ticket_number", write(createdTicketNumber) },
        { "is_ai_generated", isAiGenerated },
        { "was_off_topic", wasOffTopic },
        { "was_blocked_pattern", wasBlockedPattern },
        { "is_streaming", isStreaming },
        { "created_at", write(createdAt) },
    };
}

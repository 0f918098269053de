#include "data/models/conversation.h"

#include "core/utils/text_form.h"

using namespace Qt::StringLiterals;
using jsonio::Json;
using jsonio::write;

namespace {

bool isBlank(const std::optional<QString> &text)
{
    return !text || text->trimmed().isEmpty();
}

// A metadata entry that is present but not a text counts as absent.
std::optional<QString> metadataText(const std::optional<OpaqueJson> &metadata, const char *key)
{
    if (!metadata)
        return std::nullopt;
    const Json &value = metadata->at(key);
    if (!value.is_string())
        return std::nullopt;
    return jsonio::toQString(value);
}

std::optional<QList<qint64>> readMentions(const Json &json)
{
    const Json *value = jsonio::find(json, "mentioned_user_ids");
    if (!value)
        return std::nullopt;
    if (!value->is_array())
        jsonio::failType("mentioned_user_ids", "a list");
    QList<qint64> ids;
    for (const Json &element : *value)
        ids.append(jsonio::intFromNumber(element, "mentioned_user_ids"));
    return ids;
}

} // namespace

ConversationCompany ConversationCompany::fromJson(const Json &json)
{
    jsonio::requireObject(json, "company");
    return {
        .id = jsonio::readString(json, "id"),
        .name = jsonio::readString(json, "name"),
        .logo = jsonio::readOptionalString(json, "logo"),
    };
}

Json ConversationCompany::toJson() const
{
    return { { "id", write(id) }, { "name", write(name) }, { "logo", write(logo) } };
}

QString ConversationCompany::toText() const
{
    return TextForm("ConversationCompany")
        .field("id", id)
        .field("name", name)
        .field("logo", logo)
        .toString();
}

ConversationUser ConversationUser::fromJson(const Json &json)
{
    jsonio::requireObject(json, "user");
    using namespace jsonio;
    return {
        .id = readIdText(json, "id"),
        .name = readString(json, "name"),
        .avatar = readOptionalString(json, "avatar"),
        .email = readOptionalString(json, "email"),
        .company = readOptionalRecord<ConversationCompany>(json, "company"),
    };
}

Json ConversationUser::toJson() const
{
    return { { "id", write(id) }, { "name", write(name) }, { "avatar", write(avatar) },
        { "email", write(email) }, { "company", write(company) } };
}

ConversationPiece ConversationPiece::fromJson(const Json &json)
{
    jsonio::requireObject(json, "piece");
    return {
        .id = jsonio::readString(json, "id"),
        .title = jsonio::readString(json, "title"),
        .imageUrl = jsonio::readOptionalString(json, "imageUrl"),
    };
}

Json ConversationPiece::toJson() const
{
    return { { "id", write(id) }, { "title", write(title) }, { "imageUrl", write(imageUrl) } };
}

ConversationProjectClient ConversationProjectClient::fromJson(const Json &json)
{
    jsonio::requireObject(json, "client");
    using namespace jsonio;
    return {
        .id = readString(json, "id"),
        .name = readOptionalString(json, "name"),
        .displayName = readOptionalString(json, "display_name"),
        .email = readOptionalString(json, "email"),
        .phone = readOptionalString(json, "phone"),
        .avatarUrl = readOptionalString(json, "avatar_url"),
    };
}

Json ConversationProjectClient::toJson() const
{
    return { { "id", write(id) }, { "name", write(name) }, { "display_name", write(displayName) },
        { "email", write(email) }, { "phone", write(phone) }, { "avatar_url", write(avatarUrl) } };
}

ConversationProject ConversationProject::fromJson(const Json &json)
{
    jsonio::requireObject(json, "project");
    using namespace jsonio;
    return {
        .id = readString(json, "id"),
        .title = readString(json, "title"),
        .code = readOptionalString(json, "code"),
        .description = readOptionalString(json, "description"),
        .stage = readOptionalString(json, "stage"),
        .stageLabel = readOptionalString(json, "stage_label"),
        .status = readOptionalString(json, "status"),
        .priority = readOptionalString(json, "priority"),
        .priorityLabel = readOptionalString(json, "priority_label"),
        .deadline = readOptionalString(json, "deadline"),
        .isOverdue = readBoolOr(json, "is_overdue", false),
        .deadlineStatus = readOptionalString(json, "deadline_status"),
        .clientId = readOptionalString(json, "client_id"),
        .client = readOptionalRecord<ConversationProjectClient>(json, "client"),
    };
}

Json ConversationProject::toJson() const
{
    return {
        { "id", write(id) },
        { "title", write(title) },
        { "code", write(code) },
        { "description", write(description) },
        { "stage", write(stage) },
        { "stage_label", write(stageLabel) },
        { "status", write(status) },
        { "priority", write(priority) },
        { "priority_label", write(priorityLabel) },
        { "deadline", write(deadline) },
        { "is_overdue", isOverdue },
        { "deadline_status", write(deadlineStatus) },
        { "client_id", write(clientId) },
        { "client", write(client) },
    };
}

RepliedMessage RepliedMessage::fromJson(const Json &json)
{
    jsonio::requireObject(json, "replied message");
    using namespace jsonio;
    return {
        .id = readString(json, "id"),
        .content = readString(json, "content"),
        .type = readStringOr(json, "type", u"text"_s),
        .senderUserId = readIdText(json, "sender_user_id"),
        .senderUser = readOptionalRecord<ConversationUser>(json, "sender_user"),
        .senderClientId = readOptionalString(json, "sender_client_id"),
        .senderClient = readOptionalRecord<ConversationUser>(json, "sender_client"),
    };
}

Json RepliedMessage::toJson() const
{
    return {
        { "id", write(id) },
        { "content", write(content) },
        { "type", write(type) },
        { "sender_user_id", write(senderUserId) },
        { "sender_user", write(senderUser) },
        { "sender_client_id", write(senderClientId) },
        { "sender_client", write(senderClient) },
    };
}

Message Message::fromJson(const Json &json)
{
    jsonio::requireObject(json, "message");
    using namespace jsonio;
    return {
        .id = readString(json, "id"),
        .conversationId = readString(json, "conversation_id"),
        .repliedToId = readOptionalString(json, "replied_to_id"),
        .repliedTo = readOptionalRecord<RepliedMessage>(json, "replied_to"),
        .senderUserId = readIdText(json, "sender_user_id"),
        .senderUser = readOptionalRecord<ConversationUser>(json, "sender_user"),
        .senderClientId = readOptionalString(json, "sender_client_id"),
        .senderClient = readOptionalRecord<ConversationUser>(json, "sender_client"),
        .senderId = readOptionalString(json, "sender_id"),
        .senderCompanyId = readOptionalString(json, "sender_company_id"),
        .sender = readOptionalRecord<ConversationCompany>(json, "sender"),
        .content = readString(json, "content"),
        .type = readEnumOr(json, "type", kMessageTypeNames, MessageType::Text),
        .mediaUrl = readOptionalString(json, "media_url"),
        .mediaThumbnailUrl = readOptionalString(json, "media_thumbnail_url"),
        .mediaDuration = readOptionalInt(json, "media_duration"),
        .fileName = readOptionalString(json, "file_name"),
        .fileSize = readOptionalInt(json, "file_size"),
        .mentionedUserIds = readMentions(json),
        .isInternal = readBoolOr(json, "is_internal", false),
        .isRead = readBoolOr(json, "is_read", false),
        .seenBy = readRecordList<ConversationUser>(json, "seen_by"),
        .isMine = readBoolOr(json, "is_mine", false),
        .createdAt = readOptionalDateTime(json, "created_at"),
        .sendStatus = MessageSendStatus::Sent,
        .localMediaPath = std::nullopt,
    };
}

Json Message::toJson() const
{
    return {
        { "id", write(id) },
        { "conversation_id", write(conversationId) },
        { "replied_to_id", write(repliedToId) },
        { "replied_to", write(repliedTo) },
        { "sender_user_id", write(senderUserId) },
        { "sender_user", write(senderUser) },
        { "sender_client_id", write(senderClientId) },
        { "sender_client", write(senderClient) },
        { "sender_id", write(senderId) },
        { "sender_company_id", write(senderCompanyId) },
        { "sender", write(sender) },
        { "content", write(content) },
        { "type", jsonio::writeEnum(kMessageTypeNames, type) },
        { "media_url", write(mediaUrl) },
        { "media_thumbnail_url", write(mediaThumbnailUrl) },
        { "media_duration", write(mediaDuration) },
        { "file_name", write(fileName) },
        { "file_size", write(fileSize) },
        { "mentioned_user_ids", write(mentionedUserIds) },
        { "is_internal", isInternal },
        { "is_read", isRead },
        { "seen_by", write(seenBy) },
        { "is_mine", isMine },
        { "created_at", write(createdAt) },
    };
}

Message Message::copyWith(const Changes &changes) const
{
    Message copy = *this;
    if (changes.id)
        copy.id = *changes.id;
    if (changes.sendStatus)
        copy.sendStatus = *changes.sendStatus;
    if (changes.localMediaPath)
        copy.localMediaPath = *changes.localMediaPath;
    if (changes.createdAt)
        copy.createdAt = *changes.createdAt;
    return copy;
}

Conversation Conversation::fromJson(const Json &json)
{
    jsonio::requireObject(json, "conversation");
    using namespace jsonio;
    return {
        .id = readString(json, "id"),
        .type = readEnumOr(json, "type", kConversationTypeNames, ConversationType::External),
        .source = readOptionalEnum(json, "source", kConversationSourceNames),
        .visitorMetadata = readOptionalObject(json, "visitor_metadata"),
        .name = readOptionalString(json, "name"),
        .avatarUrl = readOptionalString(json, "avatar_url"),
        .createdBy = readIdText(json, "created_by"),
        .participants = readRecordList<ConversationUser>(json, "participants"),
        .userId = readOptionalString(json, "user_id"),
        .otherUserId = readOptionalString(json, "other_user_id"),
        .otherUser = readOptionalRecord<ConversationUser>(json, "other_user"),
        .otherUserRole = readOptionalString(json, "other_user_role"),
        .companyId = readOptionalString(json, "company_id"),
        .otherCompanyId = readOptionalString(json, "other_company_id"),
        .otherCompany = readOptionalRecord<ConversationCompany>(json, "other_company"),
        .projectId = readOptionalString(json, "project_id"),
        .projectDeleted = readBoolOr(json, "project_deleted", false),
        .project = readOptionalRecord<ConversationProject>(json, "project"),
        .pieceId = readOptionalString(json, "piece_id"),
        .lastMessage = readOptionalRecord<Message>(json, "last_message"),
        .latestMessage = readOptionalRecord<Message>(json, "latest_message"),
        .unreadCount = readIntOr(json, "unread_count", 0),
        .createdAt = readOptionalDateTime(json, "created_at"),
        .updatedAt = readOptionalDateTime(json, "updated_at"),
        .lastMessageAt = readOptionalDateTime(json, "last_message_at"),
        .archivedAt = readOptionalDateTime(json, "archived_at"),
        .piece = readOptionalRecord<ConversationPiece>(json, "piece"),
    };
}

Json Conversation::toJson() const
{
    return {
        { "id", write(id) },
        { "type", jsonio::writeEnum(kConversationTypeNames, type) },
        { "source", jsonio::writeEnum(kConversationSourceNames, source) },
        { "visitor_metadata", write(visitorMetadata) },
        { "name", write(name) },
        { "avatar_url", write(avatarUrl) },
        { "created_by", write(createdBy) },
        { "participants", write(participants) },
        { "user_id", write(userId) },
        { "other_user_id", write(otherUserId) },
        { "other_user", write(otherUser) },
        { "other_user_role", write(otherUserRole) },
        { "company_id", write(companyId) },
        { "other_company_id", write(otherCompanyId) },
        { "other_company", write(otherCompany) },
        { "project_id", write(projectId) },
        { "project_deleted", projectDeleted },
        { "project", write(project) },
        { "piece_id", write(pieceId) },
        { "last_message", write(lastMessage) },
        { "latest_message", write(latestMessage) },
        { "unread_count", unreadCount },
        { "created_at", write(createdAt) },
        { "updated_at", write(updatedAt) },
        { "last_message_at", write(lastMessageAt) },
        { "archived_at", write(archivedAt) },
        { "piece", write(piece) },
    };
}

QString Conversation::otherParticipantName() const
{
    if (type == ConversationType::Group && name)
        return *name;
    if (otherUser)
        return otherUser->name;
    if (otherCompany)
        return otherCompany->name;
    if (project && project->client) {
        const ConversationProjectClient &client = *project->client;
        const std::optional<QString> clientName
            = client.displayName ? client.displayName : client.name;
        if (!isBlank(clientName))
            return *clientName;
    }
    const auto visitor = metadataText(visitorMetadata, "visitor_name");
    if (!isBlank(visitor))
        return *visitor;
    return u"Unknown"_s;
}

std::optional<QString> Conversation::visitorPhone() const
{
    if (project && project->client && !isBlank(project->client->phone))
        return project->client->phone;
    const auto visitor = metadataText(visitorMetadata, "visitor_phone");
    return isBlank(visitor) ? std::nullopt : visitor;
}

std::optional<QString> Conversation::visitorEmail() const
{
    if (project && project->client && !isBlank(project->client->email))
        return project->client->email;
    const auto visitor = metadataText(visitorMetadata, "visitor_email");
    return isBlank(visitor) ? std::nullopt : visitor;
}

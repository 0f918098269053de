/*
 * Turns chat data from JSON into value types and back: conversations with their messages, users,
 * companies, project and piece. Reading runs from the outside in, with Conversation::fromJson
 * calling the readers of the records nested in it, and the writers use the same keys. Three
 * lookups on Conversation then pick a name, a phone and an email for the other side from several
 * possible sources. The text forms and hashes cover all members the readers fill, including two on
 * Message that are left out of its JSON.
 */
#include "data/models/conversation.h"

#include "core/utils/json_io.h"
#include "core/utils/record_hash.h"
#include "core/utils/text_form.h"

using namespace Qt::StringLiterals;
using jsonio::Json;
using jsonio::write;

namespace {

// Only for the text form: the send status never goes over the wire.
constexpr std::array<jsonio::EnumName<MessageSendStatus>, 3> kSendStatusNames { {
    { MessageSendStatus::Sending, "sending" },
    { MessageSendStatus::Sent, "sent" },
    { MessageSendStatus::Failed, "failed" },
} };

// Absent, empty and whitespace-only texts are all blank. Trimming serves the test alone: callers
// return the text as it was stored, with any outer spaces still there.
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
    // Nothing is converted: a visitor_phone sent as the number 42 gives no text, not "42".
    if (!value.is_string())
        return std::nullopt;
    return jsonio::toQString(value);
}

// Keeps an absent list apart from an empty one: no key gives an empty optional, while [] gives a
// list with no ids.
std::optional<QList<qint64>> readMentions(const Json &json)
{
    const Json *value = jsonio::find(json, "mentioned_user_ids");
    if (!value)
        return std::nullopt;
    // Without this check the loop would accept other shapes, since nlohmann iterates a single
    // number as one element and an object by its values. A bare 5 would then pass for [5].
    if (!value->is_array())
        jsonio::failType("mentioned_user_ids", "a list");
    QList<qint64> ids;
    // Elements have no key of their own, so the list's key goes along with each of them.
    for (const Json &element : *value)
        ids.append(jsonio::intFromNumber(element, "mentioned_user_ids"));
    return ids;
}

} // namespace

ConversationCompany ConversationCompany::fromJson(const Json &json)
{
    // The shape is checked before any key is read, so the field readers below can count on an
    // object. The other fromJson functions here start in the same way.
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
    // The user id goes through readIdText, as sender_user_id and created_by do elsewhere. Change
    // the three together, or ids of the same user may no longer compare equal. The nested company
    // holds no user, so the nesting ends there.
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
    // imageUrl is spelled in camel case, unlike the other multi-word keys here, which use
    // snake_case. The writer has to keep the same spelling.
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
    // Both names are optional and stay separate here. The choice between them is made later, in
    // Conversation::otherParticipantName.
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
    // Stage, status and priority stay plain texts, so a value this code has never met is carried
    // through unchanged. The deadline is a text too, unlike the parsed created_at of a message,
    // and is_overdue is taken from the JSON, not worked out from the deadline.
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
    // is_overdue is written as it was read. A project kept past its deadline still writes the old
    // answer.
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
    // This record has no replied_to of its own, so a chain of replies is one level deep: a message
    // holds the message it answers, but not what that one answered. Its type is a plain text with
    // the fallback "text", where Message uses an enum.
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
    // The last two members do not come from the JSON: a message that is read in counts as Sent and
    // has no local media path. A missing type falls back to Text, and missing flags read as false.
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
    // sendStatus and localMediaPath are left out, so a trip through JSON does not preserve them. A
    // Failed message with a local path comes back from fromJson as Sent without one. Code that
    // stores unsent messages has to keep these two elsewhere.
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

// Works on a full copy and leaves this message untouched. A change that is not set keeps the old
// value: passing only a sendStatus of Failed gives a message that differs in that member alone.
// Other members, such as content, cannot be changed this way.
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
    // last_message and latest_message are read separately, and neither fills in for the other. A
    // missing type becomes External, while source has no fallback and can stay absent.
    // visitor_metadata is kept as raw JSON, and its entries are checked only when one of the
    // lookups below asks for them.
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
    // An ordered Json keeps its keys in the order they are listed here. Both message records go
    // out under their own key, so a reader can still tell which of the two was present.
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

// Tries the sources from the most to the least specific and stops at the first that applies. With
// no other user or company, a project client without names and a visitor_name of "Ann", the result
// is "Ann". Callers always get a text, at worst "Unknown".
QString Conversation::otherParticipantName() const
{
    // The conversation's own name counts for groups alone. A group without a name goes on to the
    // sources below, and a name on any other type is ignored.
    if (type == ConversationType::Group && name)
        return *name;
    // The other user and the other company win by being present, with no blank test on their
    // names. That test starts with the project client.
    if (otherUser)
        return otherUser->name;
    if (otherCompany)
        return otherCompany->name;
    // Both links are optional, so the project has to be tested before its client is reached.
    if (project && project->client) {
        const ConversationProjectClient &client = *project->client;
        // The plain name is consulted only when there is no display name, and the blank test then
        // runs once on the chosen text. If it is blank, the search goes on to the visitor
        // metadata.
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

// A project client's phone wins over the one in the visitor metadata, and a blank one counts as
// missing. With a client phone of "  " the metadata decides. Unlike the name lookup there is no
// placeholder, so callers must handle an empty result.
std::optional<QString> Conversation::visitorPhone() const
{
    if (project && project->client && !isBlank(project->client->phone))
        return project->client->phone;
    const auto visitor = metadataText(visitorMetadata, "visitor_phone");
    // Blank metadata turns into an empty optional, so a result that is present holds at least one
    // character that is not whitespace.
    return isBlank(visitor) ? std::nullopt : visitor;
}

// Follows the same order as visitorPhone but decides on its own, so the phone may come from the
// project client and the email from the metadata of the same conversation.
std::optional<QString> Conversation::visitorEmail() const
{
    if (project && project->client && !isBlank(project->client->email))
        return project->client->email;
    const auto visitor = metadataText(visitorMetadata, "visitor_email");
    return isBlank(visitor) ? std::nullopt : visitor;
}

QString ConversationUser::toText() const
{
    // The company is nested as a whole record, so the text of a user includes the text of their
    // company.
    return TextForm("ConversationUser")
        .field("id", id)
        .field("name", name)
        .field("avatar", avatar)
        .field("email", email)
        .field("company", company)
        .toString();
}

QString ConversationPiece::toText() const
{
    return TextForm("ConversationPiece")
        .field("id", id)
        .field("title", title)
        .field("imageUrl", imageUrl)
        .toString();
}

QString ConversationProjectClient::toText() const
{
    return TextForm("ConversationProjectClient")
        .field("id", id)
        .field("name", name)
        .field("displayName", displayName)
        .field("email", email)
        .field("phone", phone)
        .field("avatarUrl", avatarUrl)
        .toString();
}

QString ConversationProject::toText() const
{
    // Contact details of the client end up in this text through the nested record, which matters
    // wherever the text is logged or shown.
    return TextForm("ConversationProject")
        .field("id", id)
        .field("title", title)
        .field("code", code)
        .field("description", description)
        .field("stage", stage)
        .field("stageLabel", stageLabel)
        .field("status", status)
        .field("priority", priority)
        .field("priorityLabel", priorityLabel)
        .field("deadline", deadline)
        .field("isOverdue", isOverdue)
        .field("deadlineStatus", deadlineStatus)
        .field("clientId", clientId)
        .field("client", client)
        .toString();
}

QString RepliedMessage::toText() const
{
    return TextForm("RepliedMessage")
        .field("id", id)
        .field("content", content)
        .field("type", type)
        .field("senderUserId", senderUserId)
        .field("senderUser", senderUser)
        .field("senderClientId", senderClientId)
        .field("senderClient", senderClient)
        .toString();
}

QString Message::toText() const
{
    // Unlike toJson, this includes sendStatus and localMediaPath, so a message that failed to send
    // can be told from one that was sent. Enums go through name tables; a new enumerator needs a
    // row in its table.
    return TextForm("Message")
        .field("id", id)
        .field("conversationId", conversationId)
        .field("repliedToId", repliedToId)
        .field("repliedTo", repliedTo)
        .field("senderUserId", senderUserId)
        .field("senderUser", senderUser)
        .field("senderClientId", senderClientId)
        .field("senderClient", senderClient)
        .field("senderId", senderId)
        .field("senderCompanyId", senderCompanyId)
        .field("sender", sender)
        .field("content", content)
        .field("type", TextForm::enumText("MessageType", type, kMessageTypeNames))
        .field("mediaUrl", mediaUrl)
        .field("mediaThumbnailUrl", mediaThumbnailUrl)
        .field("mediaDuration", mediaDuration)
        .field("fileName", fileName)
        .field("fileSize", fileSize)
        .field("mentionedUserIds", mentionedUserIds)
        .field("isInternal", isInternal)
        .field("isRead", isRead)
        .field("seenBy", seenBy)
        .field("isMine", isMine)
        .field("createdAt", createdAt)
        .field("sendStatus", TextForm::enumText("MessageSendStatus", sendStatus, kSendStatusNames))
        .field("localMediaPath", localMediaPath)
        .toString();
}

QString Conversation::toText() const
{
    // The type and source tables are the ones used for JSON, so renaming an entry for nicer text
    // would change the JSON as well.
    return TextForm("Conversation")
        .field("id", id)
        .field("type", TextForm::enumText("ConversationType", type, kConversationTypeNames))
        .field("source", TextForm::enumText("ConversationSource", source, kConversationSourceNames))
        .field("visitorMetadata", visitorMetadata)
        .field("name", name)
        .field("avatarUrl", avatarUrl)
        .field("createdBy", createdBy)
        .field("participants", participants)
        .field("userId", userId)
        .field("otherUserId", otherUserId)
        .field("otherUser", otherUser)
        .field("otherUserRole", otherUserRole)
        .field("companyId", companyId)
        .field("otherCompanyId", otherCompanyId)
        .field("otherCompany", otherCompany)
        .field("projectId", projectId)
        .field("projectDeleted", projectDeleted)
        .field("project", project)
        .field("pieceId", pieceId)
        .field("lastMessage", lastMessage)
        .field("latestMessage", latestMessage)
        .field("unreadCount", unreadCount)
        .field("createdAt", createdAt)
        .field("updatedAt", updatedAt)
        .field("lastMessageAt", lastMessageAt)
        .field("archivedAt", archivedAt)
        .field("piece", piece)
        .toString();
}

std::size_t qHash(const ConversationCompany &value, std::size_t seed)
{
    // The seed from the caller goes in first, and the chain ends in value(), which yields the
    // finished hash.
    return RecordHash("ConversationCompany", seed)
        .field(value.id)
        .field(value.name)
        .field(value.logo)
        .value();
}

std::size_t qHash(const ConversationUser &value, std::size_t seed)
{
    // The whole user is hashed, not just the id. The same person read once with a company and once
    // without normally gives two different hashes, so index by id to find a user.
    return RecordHash("ConversationUser", seed)
        .field(value.id)
        .field(value.name)
        .field(value.avatar)
        .field(value.email)
        .field(value.company)
        .value();
}

std::size_t qHash(const ConversationPiece &value, std::size_t seed)
{
    return RecordHash("ConversationPiece", seed)
        .field(value.id)
        .field(value.title)
        .field(value.imageUrl)
        .value();
}

std::size_t qHash(const ConversationProjectClient &value, std::size_t seed)
{
    return RecordHash("ConversationProjectClient", seed)
        .field(value.id)
        .field(value.name)
        .field(value.displayName)
        .field(value.email)
        .field(value.phone)
        .field(value.avatarUrl)
        .value();
}

std::size_t qHash(const ConversationProject &value, std::size_t seed)
{
    // Labels and the overdue flag count too, so a project whose stage_label alone was reworded
    // normally hashes differently.
    return RecordHash("ConversationProject", seed)
        .field(value.id)
        .field(value.title)
        .field(value.code)
        .field(value.description)
        .field(value.stage)
        .field(value.stageLabel)
        .field(value.status)
        .field(value.priority)
        .field(value.priorityLabel)
        .field(value.deadline)
        .field(value.isOverdue)
        .field(value.deadlineStatus)
        .field(value.clientId)
        .field(value.client)
        .value();
}

std::size_t qHash(const RepliedMessage &value, std::size_t seed)
{
    return RecordHash("RepliedMessage", seed)
        .field(value.id)
        .field(value.content)
        .field(value.type)
        .field(value.senderUserId)
        .field(value.senderUser)
        .field(value.senderClientId)
        .field(value.senderClient)
        .value();
}

std::size_t qHash(const Message &value, std::size_t seed)
{
    // Send state and local path are part of the hash, so the copy that copyWith makes with a new
    // sendStatus normally lands elsewhere in a hash container. Remove the old message before
    // inserting the changed one, or both will be kept.
    return RecordHash("Message", seed)
        .field(value.id)
        .field(value.conversationId)
        .field(value.repliedToId)
        .field(value.repliedTo)
        .field(value.senderUserId)
        .field(value.senderUser)
        .field(value.senderClientId)
        .field(value.senderClient)
        .field(value.senderId)
        .field(value.senderCompanyId)
        .field(value.sender)
        .field(value.content)
        .field(value.type)
        .field(value.mediaUrl)
        .field(value.mediaThumbnailUrl)
        .field(value.mediaDuration)
        .field(value.fileName)
        .field(value.fileSize)
        .field(value.mentionedUserIds)
        .field(value.isInternal)
        .field(value.isRead)
        .field(value.seenBy)
        .field(value.isMine)
        .field(value.createdAt)
        .field(value.sendStatus)
        .field(value.localMediaPath)
        .value();
}

std::size_t qHash(const Conversation &value, std::size_t seed)
{
    // Takes in the nested messages, the participants and the unread count, so one new message
    // normally changes the hash of its conversation. Going from unreadCount 0 to 1 is enough. To
    // follow a conversation over time, key it by id and not by value.
    return RecordHash("Conversation", seed)
        .field(value.id)
        .field(value.type)
        .field(value.source)
        .field(value.visitorMetadata)
        .field(value.name)
        .field(value.avatarUrl)
        .field(value.createdBy)
        .field(value.participants)
        .field(value.userId)
        .field(value.otherUserId)
        .field(value.otherUser)
        .field(value.otherUserRole)
        .field(value.companyId)
        .field(value.otherCompanyId)
        .field(value.otherCompany)
        .field(value.projectId)
        .field(value.projectDeleted)
        .field(value.project)
        .field(value.pieceId)
        .field(value.lastMessage)
        .field(value.latestMessage)
        .field(value.unreadCount)
        .field(value.createdAt)
        .field(value.updatedAt)
        .field(value.lastMessageAt)
        .field(value.archivedAt)
        .field(value.piece)
        .value();
}

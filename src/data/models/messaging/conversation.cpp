/*
 * Maps the messaging records to and from JSON and works out how to name and reach the other side
 * of a conversation. Each record type has one function that returns a table of its fields, and
 * reading, writing, the text form and the hash all go through that table, so a new member needs
 * its row there to take part in them. The tables nest: a conversation's rows name messages, users,
 * companies and a project as their own record types. The last three methods use no table; they
 * search the loaded fields in a fixed order.
 */
#include "data/models/messaging/conversation.h"

#include "core/utils/record_fields.h"

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

// Only for the text form: the send status never goes over the wire.
constexpr std::array<jsonio::EnumName<MessageSendStatus>, 3> kSendStatusNames { {
    { MessageSendStatus::Sending, "sending" },
    { MessageSendStatus::Sent, "sent" },
    { MessageSendStatus::Failed, "failed" },
} };

// The trimming is for the test alone: callers that pass the check return the text with its outer
// spaces.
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
    // A number such as 5550100 stored as the phone gives nothing here, not its digits.
    if (!value.is_string())
        return std::nullopt;
    return value.get<QString>();
}

// Without the member the result is nothing, while an empty list gives an empty list, so the record
// can tell "no mentions given" from "nobody mentioned".
std::optional<QList<qint64>> readMentions(const Json &json, std::string_view key)
{
    const Json *value = jsonio::find(json, key);
    if (!value)
        return std::nullopt;
    // Checked before the loop because iterating over other JSON kinds also works: an object would
    // yield its member values, and a lone number would yield itself like a list of one.
    if (!value->is_array())
        jsonio::failType(key, "a list");
    QList<qint64> ids;
    // An element has no name of its own, so the key of the whole list goes along with it.
    for (const Json &element : *value)
        ids.append(jsonio::intFromNumber(element, key));
    return ids;
}

const auto &conversationCompanyFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = ConversationCompany;
    // Built on the first call and shared by every later one. As a local static it does not depend
    // on the order in which static objects of other source files are set up. The other tables here
    // work the same way.
    static const auto fields = describe("ConversationCompany", field("id", &R::id, readString),
        field("name", &R::name, readString), field("logo", &R::logo, readOptionalString));
    return fields;
}

// The user's id goes through `readIdText`, while the company's id above uses the plain text
// reader; the two are not interchangeable rows.
const auto &conversationUserFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = ConversationUser;
    static const auto fields = describe("ConversationUser", field("id", &R::id, readIdText),
        field("name", &R::name, readString), field("avatar", &R::avatar, readOptionalString),
        field("email", &R::email, readOptionalString),
        field("company", &R::company, readOptionalRecord<ConversationCompany>));
    return fields;
}

const auto &conversationPieceFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = ConversationPiece;
    // `imageUrl` is camel case where the other tables use keys such as `avatar_url`. It is the key
    // in the JSON, so changing it to match the others would change what is read and written.
    static const auto fields = describe("ConversationPiece", field("id", &R::id, readString),
        field("title", &R::title, readString), field("imageUrl", &R::imageUrl, readOptionalString));
    return fields;
}

const auto &conversationProjectClientFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = ConversationProjectClient;
    // The two names stay separate here; `otherParticipantName` chooses between them, the display
    // name first.
    static const auto fields = describe("ConversationProjectClient",
        field("id", &R::id, readString), field("name", &R::name, readOptionalString),
        field("display_name", &R::displayName, readOptionalString),
        field("email", &R::email, readOptionalString),
        field("phone", &R::phone, readOptionalString),
        field("avatar_url", &R::avatarUrl, readOptionalString));
    return fields;
}

const auto &conversationProjectFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = ConversationProject;
    // The deadline is kept as text, unlike the creation times of messages and conversations, which
    // are read as date-times. Whether it has passed comes from `is_overdue` and is not worked out
    // here.
    static const auto fields = describe("ConversationProject", field("id", &R::id, readString),
        field("title", &R::title, readString), field("code", &R::code, readOptionalString),
        field("description", &R::description, readOptionalString),
        field("stage", &R::stage, readOptionalString),
        field("stage_label", &R::stageLabel, readOptionalString),
        field("status", &R::status, readOptionalString),
        field("priority", &R::priority, readOptionalString),
        field("priority_label", &R::priorityLabel, readOptionalString),
        field("deadline", &R::deadline, readOptionalString),
        field("is_overdue", &R::isOverdue, readBoolOr, false),
        field("deadline_status", &R::deadlineStatus, readOptionalString),
        field("client_id", &R::clientId, readOptionalString),
        field("client", &R::client, readOptionalRecord<ConversationProjectClient>));
    return fields;
}

const auto &repliedMessageFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = RepliedMessage;
    // `type` is a plain text here and not a `MessageType`, with "text" as its default, so a quote
    // can hold a type name that the enum does not list. Both kinds of sender, user and client, are
    // read as a `ConversationUser`.
    static const auto fields = describe("RepliedMessage", field("id", &R::id, readString),
        field("content", &R::content, readString), field("type", &R::type, readStringOr, u"text"_s),
        field("sender_user_id", &R::senderUserId, readIdText),
        field("sender_user", &R::senderUser, readOptionalRecord<ConversationUser>),
        field("sender_client_id", &R::senderClientId, readOptionalString),
        field("sender_client", &R::senderClient, readOptionalRecord<ConversationUser>));
    return fields;
}

const auto &messageFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = Message;
    // The last two rows are local fields, state of this side with no JSON key. The send status
    // still needs names for the text form, which is why it gets its own name table.
    static const auto fields = describe("Message", field("id", &R::id, readString),
        field("conversation_id", &R::conversationId, readString),
        field("replied_to_id", &R::repliedToId, readOptionalString),
        field("replied_to", &R::repliedTo, readOptionalRecord<RepliedMessage>),
        field("sender_user_id", &R::senderUserId, readIdText),
        field("sender_user", &R::senderUser, readOptionalRecord<ConversationUser>),
        field("sender_client_id", &R::senderClientId, readOptionalString),
        field("sender_client", &R::senderClient, readOptionalRecord<ConversationUser>),
        field("sender_id", &R::senderId, readOptionalString),
        field("sender_company_id", &R::senderCompanyId, readOptionalString),
        field("sender", &R::sender, readOptionalRecord<ConversationCompany>),
        field("content", &R::content, readString),
        enumField("type", &R::type, enumNames("MessageType", kMessageTypeNames), MessageType::Text),
        field("media_url", &R::mediaUrl, readOptionalString),
        field("media_thumbnail_url", &R::mediaThumbnailUrl, readOptionalString),
        field("media_duration", &R::mediaDuration, readOptionalInt),
        field("file_name", &R::fileName, readOptionalString),
        field("file_size", &R::fileSize, readOptionalInt),
        field("mentioned_user_ids", &R::mentionedUserIds, readMentions),
        field("is_internal", &R::isInternal, readBoolOr, false),
        field("is_read", &R::isRead, readBoolOr, false),
        field("seen_by", &R::seenBy, readRecordList<ConversationUser>),
        field("is_mine", &R::isMine, readBoolOr, false),
        field("created_at", &R::createdAt, readOptionalDateTime),
        localField("sendStatus", &R::sendStatus)
            .as(enumNames("MessageSendStatus", kSendStatusNames)),
        localField("localMediaPath", &R::localMediaPath));
    return fields;
}

const auto &conversationFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = Conversation;
    // `type` has a fallback, External, while `source` has none and its member is optional, so code
    // that uses the source must handle its absence. `last_message` and `latest_message` are
    // separate keys that fill separate members; neither is copied into the other here.
    static const auto fields = describe("Conversation", field("id", &R::id, readString),
        enumField("type", &R::type, enumNames("ConversationType", kConversationTypeNames),
            ConversationType::External),
        enumField("source", &R::source, enumNames("ConversationSource", kConversationSourceNames)),
        field("visitor_metadata", &R::visitorMetadata, readOptionalObject),
        field("name", &R::name, readOptionalString),
        field("avatar_url", &R::avatarUrl, readOptionalString),
        field("created_by", &R::createdBy, readIdText),
        field("participants", &R::participants, readRecordList<ConversationUser>),
        field("user_id", &R::userId, readOptionalString),
        field("other_user_id", &R::otherUserId, readOptionalString),
        field("other_user", &R::otherUser, readOptionalRecord<ConversationUser>),
        field("other_user_role", &R::otherUserRole, readOptionalString),
        field("company_id", &R::companyId, readOptionalString),
        field("other_company_id", &R::otherCompanyId, readOptionalString),
        field("other_company", &R::otherCompany, readOptionalRecord<ConversationCompany>),
        field("project_id", &R::projectId, readOptionalString),
        field("project_deleted", &R::projectDeleted, readBoolOr, false),
        field("project", &R::project, readOptionalRecord<ConversationProject>),
        field("piece_id", &R::pieceId, readOptionalString),
        field("last_message", &R::lastMessage, readOptionalRecord<Message>),
        field("latest_message", &R::latestMessage, readOptionalRecord<Message>),
        field("unread_count", &R::unreadCount, readIntOr, 0),
        field("created_at", &R::createdAt, readOptionalDateTime),
        field("updated_at", &R::updatedAt, readOptionalDateTime),
        field("last_message_at", &R::lastMessageAt, readOptionalDateTime),
        field("archived_at", &R::archivedAt, readOptionalDateTime),
        field("piece", &R::piece, readOptionalRecord<ConversationPiece>));
    return fields;
}

} // namespace

// The object check comes before the fields are read, so that a list or a text in this place is
// reported as a bad "company" and not as trouble with one of its fields. The other `fromJson`
// methods follow the same order, each with its own word for the record.
ConversationCompany ConversationCompany::fromJson(const Json &json)
{
    jsonio::requireObject(json, "company");
    return recordfields::readFields(json, conversationCompanyFields());
}

// Writing uses the same table as reading, so the keys of both directions cannot drift apart.
Json ConversationCompany::toJson() const
{
    return recordfields::writeFields(*this, conversationCompanyFields());
}

QString ConversationCompany::toText() const
{
    return recordfields::textFields(*this, conversationCompanyFields());
}

// Equality compares every member, so equal values feed equal fields into the hash, as hash
// containers require. A member without a row in the table would not break that; values that differ
// only there would merely collide.
std::size_t qHash(const ConversationCompany &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, conversationCompanyFields());
}

ConversationUser ConversationUser::fromJson(const Json &json)
{
    jsonio::requireObject(json, "user");
    return recordfields::readFields(json, conversationUserFields());
}

Json ConversationUser::toJson() const
{
    return recordfields::writeFields(*this, conversationUserFields());
}

QString ConversationUser::toText() const
{
    return recordfields::textFields(*this, conversationUserFields());
}

std::size_t qHash(const ConversationUser &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, conversationUserFields());
}

ConversationPiece ConversationPiece::fromJson(const Json &json)
{
    jsonio::requireObject(json, "piece");
    return recordfields::readFields(json, conversationPieceFields());
}

Json ConversationPiece::toJson() const
{
    return recordfields::writeFields(*this, conversationPieceFields());
}

QString ConversationPiece::toText() const
{
    return recordfields::textFields(*this, conversationPieceFields());
}

std::size_t qHash(const ConversationPiece &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, conversationPieceFields());
}

ConversationProjectClient ConversationProjectClient::fromJson(const Json &json)
{
    jsonio::requireObject(json, "client");
    return recordfields::readFields(json, conversationProjectClientFields());
}

Json ConversationProjectClient::toJson() const
{
    return recordfields::writeFields(*this, conversationProjectClientFields());
}

QString ConversationProjectClient::toText() const
{
    return recordfields::textFields(*this, conversationProjectClientFields());
}

std::size_t qHash(const ConversationProjectClient &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, conversationProjectClientFields());
}

ConversationProject ConversationProject::fromJson(const Json &json)
{
    jsonio::requireObject(json, "project");
    return recordfields::readFields(json, conversationProjectFields());
}

Json ConversationProject::toJson() const
{
    return recordfields::writeFields(*this, conversationProjectFields());
}

QString ConversationProject::toText() const
{
    return recordfields::textFields(*this, conversationProjectFields());
}

std::size_t qHash(const ConversationProject &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, conversationProjectFields());
}

// Copies what a reader needs to recognize the quoted message: its id, content, type and sender.
// The message's own `repliedTo` is not taken over, so a quote never contains another quote, and
// media links and file names stay behind as well.
RepliedMessage RepliedMessage::quoting(const Message &message)
{
    // The initializers have to follow the order in which the members are declared, or this does
    // not compile.
    return { .id = message.id,
        .content = message.content,
        .type = QString::fromLatin1(jsonio::wireName(kMessageTypeNames, message.type)),
        .senderUserId = message.senderUserId,
        .senderUser = message.senderUser,
        .senderClientId = message.senderClientId,
        .senderClient = message.senderClient };
}

RepliedMessage RepliedMessage::fromJson(const Json &json)
{
    jsonio::requireObject(json, "replied message");
    return recordfields::readFields(json, repliedMessageFields());
}

Json RepliedMessage::toJson() const
{
    return recordfields::writeFields(*this, repliedMessageFields());
}

QString RepliedMessage::toText() const
{
    return recordfields::textFields(*this, repliedMessageFields());
}

std::size_t qHash(const RepliedMessage &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, repliedMessageFields());
}

// The send status is not in the JSON, so a message that has been read keeps the member's default,
// `Sent`.
Message Message::fromJson(const Json &json)
{
    jsonio::requireObject(json, "message");
    return recordfields::readFields(json, messageFields());
}

// The send status is not written. A message marked `Failed` that goes through here and back
// through `fromJson` returns as `Sent`, so that state has to be kept elsewhere if it must outlast
// the JSON.
Json Message::toJson() const
{
    return recordfields::writeFields(*this, messageFields());
}

QString Message::toText() const
{
    return recordfields::textFields(*this, messageFields());
}

std::size_t qHash(const Message &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, messageFields());
}

// `edit` gets a message it may change in place, while this one is const and stays as it is.
Message Message::copyWith(const std::function<void(Message &)> &edit) const
{
    return recordfields::copyWith(*this, edit, messageFields());
}

Conversation Conversation::fromJson(const Json &json)
{
    jsonio::requireObject(json, "conversation");
    return recordfields::readFields(json, conversationFields());
}

Json Conversation::toJson() const
{
    return recordfields::writeFields(*this, conversationFields());
}

QString Conversation::toText() const
{
    return recordfields::textFields(*this, conversationFields());
}

std::size_t qHash(const Conversation &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, conversationFields());
}

// The first source that gives a name wins: the group's name, the other user, the other company,
// the project's client, then what the visitor entered. Changing the order changes which name is
// shown when several are filled.
QString Conversation::otherParticipantName() const
{
    // The conversation's own name counts for groups alone: an external conversation named
    // "Support" still shows the other user. A group without a name goes on to the sources below.
    if (type == ConversationType::Group && name)
        return *name;
    if (otherUser)
        return otherUser->name;
    if (otherCompany)
        return otherCompany->name;
    // Both levels are optional: a project may come without its client, and then the visitor
    // metadata is asked next.
    if (project && project->client) {
        const ConversationProjectClient &client = *project->client;
        // With no display name and the name "Ana", this gives "Ana".
        const std::optional<QString> clientName
            = client.displayName ? client.displayName : client.name;
        if (!isBlank(clientName))
            return *clientName;
    }
    // Last source before the fixed text, for a conversation that has no user, company or named
    // project client to offer.
    const auto visitor = metadataText(visitorMetadata, "visitor_name");
    if (!isBlank(visitor))
        return *visitor;
    return u"Unknown"_s;
}

// The project's client goes before the visitor metadata. If the client's phone is "  " and the
// metadata holds "555 0100", the result is "555 0100".
std::optional<QString> Conversation::visitorPhone() const
{
    if (project && project->client && !isBlank(project->client->phone))
        return project->client->phone;
    const auto visitor = metadataText(visitorMetadata, "visitor_phone");
    // A blank entry becomes nothing, so callers need to test only for presence and never get an
    // empty phone.
    return isBlank(visitor) ? std::nullopt : visitor;
}

// Follows the same order as `visitorPhone` but decides on its own: the phone may come from the
// project's client and the email from the metadata of the same conversation.
std::optional<QString> Conversation::visitorEmail() const
{
    if (project && project->client && !isBlank(project->client->email))
        return project->client->email;
    const auto visitor = metadataText(visitorMetadata, "visitor_email");
    return isBlank(visitor) ? std::nullopt : visitor;
}

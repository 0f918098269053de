/*
 * Declares the messaging records as plain values, from the company and user up to the conversation
 * that holds them. A record owns its nested records by value, so a copy is independent of its
 * source, and equality compares all members down through the nesting. The order of the types
 * matters: a nested record must be complete before the type that holds it. Each enum that travels
 * in JSON has a table next to it that pairs its values with their wire texts.
 */
#pragma once

#include "core/utils/enum_name.h"
#include "core/utils/json/opaque_json.h"
#include "core/utils/time/date_time.h"

#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstddef>
#include <functional>
#include <optional>

enum class ConversationType { Internal, External, Project, Group };
// The length is written out, so a new enumerator needs a new row and a higher count. The compiler
// rejects a row too many but does not notice an enumerator without a row.
inline constexpr std::array<jsonio::EnumName<ConversationType>, 4> kConversationTypeNames { {
    { ConversationType::Internal, "internal" },
    { ConversationType::External, "external" },
    { ConversationType::Project, "project" },
    { ConversationType::Group, "group" },
} };

// Separate from the conversation's type, though both have an `Internal` value with the text
// "internal"; one does not imply the other.
enum class ConversationSource { WidgetChat, Portal, App, Internal };
inline constexpr std::array<jsonio::EnumName<ConversationSource>, 4> kConversationSourceNames { {
    { ConversationSource::WidgetChat, "widget_chat" },
    { ConversationSource::Portal, "portal" },
    { ConversationSource::App, "app" },
    { ConversationSource::Internal, "internal" },
} };

enum class MessageType { Text, Image, Audio, File, System };
// `RepliedMessage::quoting` also takes its type text from this table, so a changed text here shows
// up in new quotes as well.
inline constexpr std::array<jsonio::EnumName<MessageType>, 5> kMessageTypeNames { {
    { MessageType::Text, "text" },
    { MessageType::Image, "image" },
    { MessageType::Audio, "audio" },
    { MessageType::File, "file" },
    { MessageType::System, "system" },
} };

// The state of a message on this side only; never sent or read.
enum class MessageSendStatus { Sending, Sent, Failed };

struct ConversationCompany {
    QString id;
    QString name;
    std::optional<QString> logo;

    static ConversationCompany fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const ConversationCompany &) const = default;
};

// Declared beside the type so that Qt's hash containers find it by argument lookup; with the
// equality above, the record can serve as a key in `QHash` or `QSet`. The same holds for the other
// records.
std::size_t qHash(const ConversationCompany &value, std::size_t seed = 0);

// Stands for clients as well as users: a message's `senderClient` has this type too.
struct ConversationUser {
    QString id;
    QString name;
    std::optional<QString> avatar;
    std::optional<QString> email;
    std::optional<ConversationCompany> company;

    static ConversationUser fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const ConversationUser &) const = default;
};

std::size_t qHash(const ConversationUser &value, std::size_t seed = 0);

struct ConversationPiece {
    QString id;
    QString title;
    std::optional<QString> imageUrl;

    static ConversationPiece fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const ConversationPiece &) const = default;
};

std::size_t qHash(const ConversationPiece &value, std::size_t seed = 0);

// The client's name, email and phone come before the visitor metadata when a conversation looks
// for its contact details.
struct ConversationProjectClient {
    QString id;
    std::optional<QString> name;
    std::optional<QString> displayName;
    std::optional<QString> email;
    std::optional<QString> phone;
    std::optional<QString> avatarUrl;

    static ConversationProjectClient fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const ConversationProjectClient &) const = default;
};

std::size_t qHash(const ConversationProjectClient &value, std::size_t seed = 0);

struct ConversationProject {
    QString id;
    QString title;
    std::optional<QString> code;
    std::optional<QString> description;
    std::optional<QString> stage;
    std::optional<QString> stageLabel;
    std::optional<QString> status;
    std::optional<QString> priority;
    std::optional<QString> priorityLabel;
    // Unparsed text; turn it into a date before comparing or sorting by it.
    std::optional<QString> deadline;
    bool isOverdue = false;
    std::optional<QString> deadlineStatus;
    std::optional<QString> clientId;
    std::optional<ConversationProjectClient> client;

    static ConversationProject fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const ConversationProject &) const = default;
};

std::size_t qHash(const ConversationProject &value, std::size_t seed = 0);

// `quoting` needs only a reference to a message, while `Message` holds a quote by value, so the
// quote must be defined first and the message merely announced.
struct Message;

struct RepliedMessage {
    QString id;
    QString content;
    // Matches the default of `Message::type`, in its wire form.
    QString type = QStringLiteral("text");
    QString senderUserId;
    std::optional<ConversationUser> senderUser;
    std::optional<QString> senderClientId;
    std::optional<ConversationUser> senderClient;

    /// The quote of `message` that an answer to it carries.
    static RepliedMessage quoting(const Message &message);
    static RepliedMessage fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const RepliedMessage &) const = default;
};

std::size_t qHash(const RepliedMessage &value, std::size_t seed = 0);

// One message with the sender and quote it arrived with, plus two members about this side's
// sending. A user and a client as sender have separate members, and the nested sender records are
// optional even where an id is present.
struct Message {
    QString id;
    QString conversationId;
    std::optional<QString> repliedToId;
    std::optional<RepliedMessage> repliedTo;
    QString senderUserId;
    std::optional<ConversationUser> senderUser;
    std::optional<QString> senderClientId;
    std::optional<ConversationUser> senderClient;
    std::optional<QString> senderId;
    std::optional<QString> senderCompanyId;
    std::optional<ConversationCompany> sender;
    QString content;
    MessageType type = MessageType::Text;
    std::optional<QString> mediaUrl;
    std::optional<QString> mediaThumbnailUrl;
    std::optional<qint64> mediaDuration;
    std::optional<QString> fileName;
    std::optional<qint64> fileSize;
    // Numbers, whereas `ConversationUser::id` is text: to match a mention with a user, convert one
    // of them first. Nothing and an empty list are different values here.
    std::optional<QList<qint64>> mentionedUserIds;
    bool isInternal = false;
    bool isRead = false;
    QList<ConversationUser> seenBy;
    bool isMine = false;
    std::optional<DateTime> createdAt;
    // Starts as `Sent`, which fits messages that arrive from the backend. Code that creates an
    // outgoing message has to set `Sending` itself.
    MessageSendStatus sendStatus = MessageSendStatus::Sent;
    std::optional<QString> localMediaPath;

    // A copy with the fields that `edit` sets.
    [[nodiscard]] Message copyWith(const std::function<void(Message &)> &edit) const;
    static Message fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    // The local members count too: two copies of a message that differ only in `sendStatus` are
    // unequal, so a change from `Sending` to `Sent` is seen as a change.
    bool operator==(const Message &) const = default;
};

std::size_t qHash(const Message &value, std::size_t seed = 0);

struct Conversation {
    QString id;
    ConversationType type = ConversationType::External;
    std::optional<ConversationSource> source;
    // Free-form data; the name, phone and email methods below look up "visitor_name",
    // "visitor_phone" and "visitor_email" in it.
    std::optional<OpaqueJson> visitorMetadata;
    std::optional<QString> name;
    std::optional<QString> avatarUrl;
    QString createdBy;
    QList<ConversationUser> participants;
    std::optional<QString> userId;
    std::optional<QString> otherUserId;
    std::optional<ConversationUser> otherUser;
    std::optional<QString> otherUserRole;
    std::optional<QString> companyId;
    std::optional<QString> otherCompanyId;
    std::optional<ConversationCompany> otherCompany;
    std::optional<QString> projectId;
    bool projectDeleted = false;
    std::optional<ConversationProject> project;
    std::optional<QString> pieceId;
    // Filled from a different key than `latestMessage`. Either may be absent, so check the one in
    // use.
    std::optional<Message> lastMessage;
    std::optional<Message> latestMessage;
    qint64 unreadCount = 0;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;
    std::optional<DateTime> lastMessageAt;
    std::optional<DateTime> archivedAt;
    std::optional<ConversationPiece> piece;

    static Conversation fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const Conversation &) const = default;

    // The name shown for the other side; "Unknown" when nothing names it.
    [[nodiscard]] QString otherParticipantName() const;
    // Nothing when neither the project's client nor the visitor metadata has a phone that is more
    // than blanks; a result that is present is never blank.
    [[nodiscard]] std::optional<QString> visitorPhone() const;
    [[nodiscard]] std::optional<QString> visitorEmail() const;
};

std::size_t qHash(const Conversation &value, std::size_t seed = 0);

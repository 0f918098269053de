#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"
#include "backend/server/uploads.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace backend {

struct Session;

/// Conversations between the people of a company, with another company or with a visitor of
/// the company's website, and a project's message channels (the team's and the client's):
/// messages with pictures and voice notes, read marks per person (the unread counts come from
/// them), archiving per person, typing notices that expire after a few seconds; and each user's
/// own notifications.
class Messages {
public:
    Messages(Database &db, Records &records, Uploads &uploads)
        : _db(db)
        , _records(records)
        , _uploads(uploads)
    { }

    /// A conversation with the session among its people: kept by the company that began it
    /// (`companyId`), which for one with another company may be the other one.
    struct Conversation {
        std::int64_t companyId;
        std::int64_t id;
        Json record;

        [[nodiscard]] RecordScope messages() const;
        [[nodiscard]] std::string thread() const;
        [[nodiscard]] bool isGroup() const;
        /// The other company of a conversation shared with one.
        [[nodiscard]] std::optional<std::int64_t> sharedWith() const;
        /// Only the one who began a group renames it, changes its photo and removes people.
        void requireCreator(std::int64_t userId) const;
    };
    /// The message channels of a project of the session's company; a deleted project's are
    /// read but not written.
    struct Channel {
        std::int64_t companyId;
        std::int64_t projectId;
        bool deleted = false;

        [[nodiscard]] RecordScope messages() const;
        /// The typing notices, shared by both channels.
        [[nodiscard]] std::string thread() const;
        /// The read marks of the team's (`internal`) or the client's channel.
        [[nodiscard]] std::string readThread(bool internal) const;
        /// The id a channel has in the lists of conversations ("project-7-team").
        [[nodiscard]] std::string conversationId(bool internal) const;
        void requireWritable() const;
    };

    Response conversations(const Session &session, const Request &request);
    /// A direct conversation, the one two people already share if there is one, or a group.
    Response start(const Session &session, const Request &request, bool group);
    /// The unread messages of the session's conversations that it has not archived (a
    /// project's channels count on the project's page).
    Response unreadCount(const Session &session, const Request &request);

    /// The conversation `id`: one the session takes no part in is absent.
    Conversation conversationOf(const Session &session, std::int64_t id);
    Response messagesOf(const Session &session, const Conversation &conversation);
    Response postTo(
        const Session &session, const Conversation &conversation, const Request &request);
    Response markRead(const Session &session, const Conversation &conversation);
    /// Archiving is the session's own: the others still see the conversation.
    Response archive(const Session &session, const Conversation &conversation, bool archived);
    Response startTyping(const Session &session, const Conversation &conversation);
    Response typingIn(const Session &session, const Conversation &conversation);
    /// A group's people; the added one must be a member of the company.
    Response addParticipant(
        const Session &session, const Conversation &conversation, const Request &request);
    Response removeParticipant(
        const Session &session, const Conversation &conversation, const QString &userId);
    /// POST /conversations/{id}/group: a group's new `name` or photo (`avatar`), by its creator.
    Response changeGroup(
        const Session &session, const Conversation &conversation, const Request &request);

    /// The channel of the project `projectId`; another company's project is absent.
    Channel channelOf(const Session &session, std::int64_t projectId);
    /// A project's channel by the id the lists name it by ("project-7-team", "project-7-client"),
    /// with whether it is the team's; none for any other id.
    std::optional<std::pair<Channel, bool>> projectChannelOf(
        const Session &session, const QString &conversationId);
    /// Archiving a project's channel is the session's own, as a conversation's is; a channel
    /// without messages is no conversation of the lists and is absent.
    Response archive(const Session &session, const Channel &channel, bool internal, bool archived);
    Response startTyping(const Session &session, const Channel &channel);
    Response typingIn(const Session &session, const Channel &channel);
    /// All, the team's internal and the client's unread messages.
    Response unreadCounts(const Session &session, const Channel &channel);
    /// Both channels, or the one `is_internal` in the body names.
    Response markRead(const Session &session, const Channel &channel, const Request &request);
    /// `is_internal` in the query keeps the internal messages or the others only.
    Response messagesOf(const Session &session, const Channel &channel, const Request &request);
    Response postTo(const Session &session, const Channel &channel, const Request &request);

    /// A client writing by its portal link into the client channel of one of its projects.
    Response postFromClient(
        std::int64_t companyId, std::int64_t clientId, const Json &client, const Request &request);
    /// A visitor of the company's website writing through its chat: the first message opens a
    /// website chat and answers the `visitor_token` that continues it.
    Response postFromVisitor(const QString &companyId, const Request &request);

    /// GET /storage/files/{name} of a picture or voice note that a chat's message carries: the
    /// people of its conversation have it, whichever of the two companies they are of; a
    /// project's channels give it to their company. None for a file no chat message carries.
    std::optional<Response> chatMedia(const Session &session, const QString &storedName);

    /// The session's own notifications, newest first.
    Response notifications(const Session &session);
    Response readAllNotifications(const Session &session);
    /// POST /auth/test-push: a test notification in the session's own list, where the bell
    /// finds it; the desktop is the only device it reaches.
    Response testPush(const Session &session);
    /// The id of the session's notification `id`; another user's is absent.
    std::int64_t requireNotification(const Session &session, const QString &id);
    Response readNotification(const Session &session, std::int64_t id);
    Response deleteNotification(const Session &session, std::int64_t id);

private:
    /// Who wrote a message: a member, a client by its portal or a website's visitor.
    struct Writer {
        std::string key; // the user's id, "client-{id}" or "visitor-{conversation}"
        Json fields; // `sender_user_id`, `sender_user` or `sender_client_id`, `sender_client`
        std::string name;
        std::optional<std::int64_t> userId;
    };
    Writer memberWriter(const Session &session);
    Response withParticipants(
        const Session &session, const Conversation &conversation, const Json &participants);
    Response typed(std::int64_t userId, const std::string &thread);
    /// Checks what a message refers to (the replied message of the same thread, mentioned
    /// members) and keeps the members a message stores.
    Json checkedFields(std::int64_t companyId, const RecordScope &scope, const Request &request);
    /// Stores the message and tells the recipients, each in their company: the conversation's,
    /// or `sharedWith`, the other company of one shared with it.
    Json post(const Writer &writer, const RecordScope &scope, const std::string &thread,
        const Json &fields, const Json &recipients,
        std::optional<std::int64_t> sharedWith = std::nullopt);
    Json postToChannel(const Writer &writer, const Channel &channel, const Json &fields);
    struct Marks;
    Marks marksOf(const std::string &thread);
    /// A message as its `viewer` reads it: whether it is theirs and read, who has seen it, the
    /// message it replies to.
    Json messageJson(std::int64_t viewer, const Json &message, const RecordScope &scope,
        const Marks &marks, const std::string &conversationId);
    Json messageList(std::int64_t viewer, const RecordScope &scope,
        const std::function<const Marks &(const Json &)> &marksFor,
        const std::function<std::string(const Json &)> &conversationFor,
        const std::optional<bool> &internal);
    /// The conversations that the query of GET /conversations picks.
    std::vector<Json> selected(const Session &session, const Request &request);
    Json conversationJson(const Session &session, const Json &conversation);
    /// The conversations the session takes part in, of its company or shared with it.
    std::vector<Json> conversationsOfSession(const Session &session);
    /// One conversation per channel of the company's projects that has messages.
    std::vector<Json> projectConversations(const Session &session, bool clientOnly);
    std::int64_t unread(std::int64_t userId, const RecordScope &scope, const std::string &thread,
        const std::optional<bool> &internal = std::nullopt);
    void markRead(std::int64_t userId, const RecordScope &scope, const std::string &thread);
    Json typing(std::int64_t userId, const std::string &thread);
    void notify(std::int64_t companyId, std::int64_t userId, const std::string &type,
        const std::string &title, const std::string &body, const Json &data);
    void requireMember(std::int64_t companyId, std::int64_t userId, const char *field);

    Database &_db;
    Records &_records;
    Uploads &_uploads;
};

} // namespace backend

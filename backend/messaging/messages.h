#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>
#include <optional>

namespace backend {

struct Session;

/// Conversations between the people of a company and a project's message channel: messages,
/// read marks per person (the unread counts come from them), archiving per person, typing
/// notices that expire after a few seconds; and each user's own notifications.
class Messages {
public:
    Messages(Database &db, Records &records)
        : _db(db)
        , _records(records)
    { }

    /// A conversation of the session's company with the session among its people.
    struct Conversation {
        std::int64_t companyId;
        std::int64_t id;
        Json record;

        [[nodiscard]] RecordScope messages() const;
        [[nodiscard]] std::string thread() const;
        [[nodiscard]] bool isGroup() const;
    };
    /// The message channel of a project of the session's company.
    struct Channel {
        std::int64_t companyId;
        std::int64_t projectId;

        [[nodiscard]] RecordScope messages() const;
        [[nodiscard]] std::string thread() const;
    };

    Response conversations(const Session &session, const Request &request);
    /// A direct conversation, the one two people already share if there is one, or a group.
    Response start(const Session &session, const Request &request, bool group);
    /// The unread messages of the session's conversations that it has not archived.
    Response unreadCount(const Session &session, const Request &request);

    /// The conversation `id`: one the session takes no part in is absent.
    Conversation conversationOf(const Session &session, std::int64_t id);
    Response messagesOf(const Conversation &conversation);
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

    /// The channel of the project `projectId`; another company's project is absent.
    Channel channelOf(const Session &session, std::int64_t projectId);
    Response startTyping(const Session &session, const Channel &channel);
    Response typingIn(const Session &session, const Channel &channel);
    /// All, the team's internal and the client's unread messages.
    Response unreadCounts(const Session &session, const Channel &channel);
    Response markRead(const Session &session, const Channel &channel);
    /// `is_internal` in the query keeps the internal messages or the others only.
    Response messagesOf(const Channel &channel, const Request &request);
    Response postTo(const Session &session, const Channel &channel, const Request &request);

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
    Response withParticipants(
        const Session &session, const Conversation &conversation, const Json &participants);
    Response typed(std::int64_t userId, const std::string &thread);
    Json post(const Session &session, const RecordScope &scope, const std::string &thread,
        const Json &fields, const Json &recipients);
    Json conversationJson(const Session &session, const Json &conversation);
    std::int64_t unread(std::int64_t userId, const RecordScope &scope, const std::string &thread,
        const std::optional<bool> &internal = std::nullopt);
    void markRead(std::int64_t userId, const RecordScope &scope, const std::string &thread);
    Json typing(std::int64_t userId, const std::string &thread);
    void notify(std::int64_t companyId, std::int64_t userId, const std::string &type,
        const std::string &title, const std::string &body, const Json &data);
    void requireMember(std::int64_t companyId, std::int64_t userId);

    Database &_db;
    Records &_records;
};

} // namespace backend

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

    /// Answers /conversations, /messages, /projects/{id}/messages and typing, /notifications;
    /// nothing for any other path.
    std::optional<Response> handle(
        const Session &session, const Request &request, const QStringList &path);

private:
    Response conversations(const Session &session, const Request &request);
    Response start(const Session &session, const Request &request, bool group);
    Response conversation(
        const Session &session, std::int64_t id, const Request &request, const QStringList &rest);
    Response projectChannel(const Session &session, std::int64_t projectId, const Request &request,
        const QStringList &rest);
    Response notifications(const Session &session, const Request &request, const QStringList &rest);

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

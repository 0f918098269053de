#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>
#include <optional>
#include <string>

namespace backend {

class ClientRecords;
class Resources;
class Uploads;
struct Session;

/// The support chat of each user: one open conversation per kind, "concierge" with the pretend
/// assistant and "human" with the support staff, kept in the user's current company. The
/// assistant's message is stored streaming and empty when the user's arrives and is completed
/// once `kAssistantAnswerDelayMs` of the stand-in's clock have passed, by the next read of the
/// conversation. A client the assistant offers to create waits for the user's confirmation,
/// for a few minutes at most.
class SupportChat {
public:
    SupportChat(Database &db, Records &records, Uploads &uploads, Resources &resources,
        ClientRecords &clientRecords)
        : _db(db)
        , _records(records)
        , _uploads(uploads)
        , _resources(resources)
        , _clientRecords(clientRecords)
    { }

    /// GET /support/chat/session: the open conversation of the kind (for the assistant, a new
    /// one when there is none; for the staff, the last one, ended or not, or none).
    Response session(const Session &session, const Request &request);
    /// GET /support/chat/messages: the conversation's messages after `after`.
    Response messages(const Session &session, const Request &request);
    /// POST /support/chat/messages
    Response send(const Session &session, const Request &request);
    /// POST /support/chat/attachments: a picture, judged by its bytes.
    Response upload(const Session &session, const Request &request);
    /// POST /support/chat/sessions/{id}/reset: ends the conversation; the next one is new.
    Response reset(const Session &session, std::int64_t sessionId);
    /// POST /support/chat/human/start and /end.
    Response startLiveChat(const Session &session);
    Response endLiveChat(const Session &session);
    /// POST /support/chat/actions/{id}/confirm and /cancel.
    Response confirmAction(const Session &session, std::int64_t actionId);
    Response cancelAction(const Session &session, std::int64_t actionId);
    /// POST /support/chat/sessions/{id}/staff-reply, for an operator of the service.
    Response staffReply(const Session &session, std::int64_t sessionId, const Request &request);

private:
    Json ownSession(std::int64_t companyId, std::int64_t userId, std::int64_t sessionId);
    /// The user's own conversation of `kind` that the text names; 404 for any other.
    Json namedSession(
        std::int64_t companyId, std::int64_t userId, const QString &text, const std::string &kind);
    std::optional<Json> lastSession(
        std::int64_t companyId, std::int64_t userId, const std::string &kind, bool openOnly);
    Json openAssistantSession(std::int64_t companyId, std::int64_t userId);
    Json newSession(std::int64_t companyId, std::int64_t userId, const std::string &kind);
    Json addMessage(std::int64_t companyId, const Json &session, Json fields);
    void completeDueAnswers(std::int64_t companyId, const Json &session);
    Json complete(std::int64_t companyId, const Json &session, const Json &message);
    Json bundle(std::int64_t companyId, const Json &session, std::int64_t after);
    Json attachmentsOf(std::int64_t companyId, const Json &body);
    Json ownAction(const Session &session, std::int64_t actionId);
    Json proposalOf(std::int64_t companyId, const Json &action);
    Json settle(std::int64_t companyId, const Json &action, Json changes, Json extraCalls);
    Json createClient(const Session &session, const std::string &name);
    Response settledRefusal(std::int64_t companyId, const Json &action);

    Database &_db;
    Records &_records;
    Uploads &_uploads;
    Resources &_resources;
    ClientRecords &_clientRecords;
};

} // namespace backend

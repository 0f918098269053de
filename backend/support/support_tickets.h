#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>

namespace backend {

class Uploads;
struct Session;

/// Each user's support tickets in their current company: a new one (JSON, or the form the
/// application sends with its files) is numbered `TKT-YEAR-00001` and starts open; its thread
/// of messages with their files, and the steps of its life (resolved by the user, rated once,
/// reopened). Another user's ticket is not found. The support staff answer through the
/// operators' path.
class SupportTickets {
public:
    SupportTickets(Database &db, Records &records, Uploads &uploads)
        : _db(db)
        , _records(records)
        , _uploads(uploads)
    { }

    // POST /support/tickets
    Response create(const Session &session, const Request &request);
    // GET /support/tickets: a page of the open ones, or of the finished ones for "resolved".
    Response list(const Session &session, const Request &request);
    // GET /support/tickets/{id}, with its messages and files.
    Response show(const Session &session, std::int64_t ticketId);
    // POST /support/tickets/{id}/messages
    Response addMessage(const Session &session, std::int64_t ticketId, const Request &request);
    // DELETE /support/tickets/{id}/messages/{message}: the user's own only.
    Response deleteMessage(const Session &session, std::int64_t ticketId, std::int64_t messageId);
    // POST /support/tickets/{id}/rate, /reopen and /resolve.
    Response rate(const Session &session, std::int64_t ticketId, const Request &request);
    Response reopen(const Session &session, std::int64_t ticketId, const Request &request);
    Response resolve(const Session &session, std::int64_t ticketId);
    // GET /support/tickets/{id}/attachments/{attachment}/download
    Response download(const Session &session, std::int64_t ticketId, std::int64_t attachmentId);
    // POST /support/tickets/{id}/staff-reply, for an operator of the service.
    Response staffReply(const Session &session, std::int64_t ticketId, const Request &request);

private:
    Json ownTicket(const Session &session, std::int64_t ticketId);
    Json withCounts(std::int64_t companyId, Json ticket);
    Json attachmentView(const Json &attachment);
    /// Stores one file of a post with its record; answers the address it is served under.
    std::string storeFile(std::int64_t companyId, const Json &ticket, const FormPart &part,
        const Json &message, std::int64_t userId);
    void storeFiles(std::int64_t companyId, const Json &ticket, const Request &request,
        const Json &message, std::int64_t userId);
    Json postMessage(std::int64_t companyId, const Json &ticket, std::int64_t userId,
        const std::string &text, bool staff);
    Json setStatus(std::int64_t companyId, const Json &ticket, Json changes);

    Database &_db;
    Records &_records;
    Uploads &_uploads;
};

} // namespace backend

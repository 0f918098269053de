#pragma once

#include "backend/messaging/outbox.h"
#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>
#include <optional>

namespace backend {

struct Session;

/// Everything that hands out or keeps a secret: API tokens and webhook signing secrets (random,
/// shown once, kept only as hashes); magic, share, preview and feed links (random, expiring);
/// the mail server's password and the card gateways' credentials, which are kept but never
/// given back.
class Secrets {
public:
    Secrets(Database &db, Records &records, Outbox &outbox)
        : _db(db)
        , _records(records)
        , _outbox(outbox)
    { }

    /// Answers those paths; nothing for any other path.
    std::optional<Response> handle(
        const Session &session, const Request &request, const QStringList &path);
    /// What a client's portal link opens, for anyone who holds it (`rest` follows "portal"):
    /// the client and its company while the link lasts, 410 once it has expired.
    Response portal(const Request &request, const QStringList &rest);

private:
    Response apiTokens(const Session &session, const Request &request, const QStringList &rest);
    Response webhooks(const Session &session, const Request &request, const QStringList &rest);
    Response gateways(const Session &session, const Request &request, const QStringList &rest);
    Response smtp(std::int64_t companyId, const Request &request);
    Response calendarFeed(const Session &session, const Request &request);
    Response magicLink(const Session &session, std::int64_t clientId, bool mail);
    Response previewToken(std::int64_t companyId, const Request &request);

    /// A new random secret with `prefix`, kept as a hash under (kind, recordId) in place of
    /// any earlier one; it expires after `seconds` when that is positive.
    QByteArray issue(const std::string &kind, std::int64_t companyId, std::int64_t recordId,
        std::int64_t seconds, const QByteArray &prefix = {});
    void revoke(const std::string &kind, std::int64_t recordId);
    std::optional<Json> document(std::int64_t companyId, const std::string &name);
    void storeDocument(std::int64_t companyId, const std::string &name, const Json &data);

    Database &_db;
    Records &_records;
    Outbox &_outbox;
};

} // namespace backend

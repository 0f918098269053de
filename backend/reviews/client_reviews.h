#pragma once

#include "backend/messaging/outbox.h"
#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"
#include "backend/server/resources.h"

#include <cstdint>
#include <optional>

namespace backend {

struct Session;

/// What the company's clients say about it: reviews recorded with a star rating, moderated
/// (pending, approved, rejected), featured once approved, counted for the dashboard; and the
/// company's review-request and widget settings.
class ClientReviews {
public:
    ClientReviews(Database &db, Records &records, Resources &resources, Outbox &outbox)
        : _db(db)
        , _records(records)
        , _resources(resources)
        , _outbox(outbox)
    { }

    /// Answers /client-reviews and everything under it; nothing for any other path.
    std::optional<Response> handle(
        const Session &session, const Request &request, const QStringList &path);

private:
    Response list(std::int64_t companyId, const Request &request);
    Response create(std::int64_t companyId, const Request &request);
    Response statistics(std::int64_t companyId);
    Response settings(std::int64_t companyId, const Request &request);
    Response moderate(
        const Session &session, std::int64_t id, const QString &action, const Request &request);
    Response sendTestInvitation(const Session &session);
    /// The stored review with the names of its client, project and approver.
    Json described(std::int64_t companyId, Json review);

    Database &_db;
    Records &_records;
    Resources &_resources;
    Outbox &_outbox;
};

} // namespace backend

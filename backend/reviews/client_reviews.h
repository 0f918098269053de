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

    /// GET and POST /client-reviews, GET /client-reviews/statistics, /client-reviews/settings
    /// and POST /client-reviews/send-test-invitation.
    Response list(std::int64_t companyId, const Request &request);
    Response create(std::int64_t companyId, const Request &request);
    Response statistics(std::int64_t companyId);
    Response settings(std::int64_t companyId, const Request &request);
    Response sendTestInvitation(const Session &session);
    /// GET and DELETE /client-reviews/{id}.
    Response show(std::int64_t companyId, std::int64_t id);
    Response remove(const Session &session, std::int64_t id);
    /// POST /client-reviews/{id}/approve, /reject and /toggle-featured; any other `action` is
    /// one the stand-in lacks.
    Response moderate(
        const Session &session, std::int64_t id, const QString &action, const Request &request);

private:
    /// The stored review with the names of its client, project and approver.
    Json described(std::int64_t companyId, Json review);

    Database &_db;
    Records &_records;
    Resources &_resources;
    Outbox &_outbox;
};

} // namespace backend

#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"

namespace backend {

class Resources;
struct Session;

/// The company's support tickets: a new one (JSON or the form the application sends, with its
/// attachments) is numbered `TKT-YEAR-00001` and starts open. Reading and changing them stays
/// with the plain collection `support/tickets`.
class SupportTickets {
public:
    SupportTickets(Database &db, Records &records, Resources &resources)
        : _db(db)
        , _records(records)
        , _resources(resources)
    { }

    // POST /support/tickets
    Response create(const Session &session, const Request &request);

private:
    Database &_db;
    Records &_records;
    Resources &_resources;
};

} // namespace backend

#pragma once

#include "backend/server/http_types.h"
#include "backend/server/records.h"

namespace backend {

class Database;
struct Session;

/// Another scheduler's calendar brought in as activities. `parse` reads one uploaded file (the
/// `file` part of a form): a PDF's text layer, by the line grammar of `readCalendarLines`, with
/// clients and team members matched by name. Pictures are refused with 422: no OCR runs here.
/// `commit` (`calendar.manage`) creates the `events` given, refusing a `client_id` or
/// `assigned_to` that is not the company's, and skipping an event whose date, start and client
/// or address match an activity that exists; it answers `created_count` and `skipped_count`.
class CalendarImport {
public:
    CalendarImport(Database &db, Records &records)
        : _db(db)
        , _records(records)
    { }

    Response parse(const Session &session, const Request &request);
    Response commit(const Session &session, const Request &request);

private:
    void matchNames(std::int64_t companyId, Json &event);
    Json newActivity(std::int64_t companyId, const Json &event, std::size_t index);

    Database &_db;
    Records &_records;
};

} // namespace backend

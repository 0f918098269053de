#pragma once

#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>
#include <optional>

namespace backend {

struct Session;

/// The company's dated reminders, made by type from its projects and quotes: a project's
/// deadline and work dates, a sent quote's expiry and its follow-up. Each record has at most one
/// reminder of each type, kept in step with the record's date while it is pending; the user
/// edits, reschedules, cancels or deletes it.
class Reminders {
public:
    explicit Reminders(Records &records)
        : _records(records)
    { }

    /// The session's company, with its reminders brought up to date: every path under
    /// /reminders reads them so, but a whole reminder posted, which is kept as sent as any
    /// other record, and the summary.
    std::int64_t synced(const Session &session);
    /// GET /reminders, GET, PUT or PATCH and DELETE /reminders/{id}, and POST
    /// /reminders/{id}/reschedule and /cancel.
    Response list(std::int64_t companyId, const Request &request);
    Response show(std::int64_t companyId, std::int64_t id);
    Response update(std::int64_t companyId, std::int64_t id, const Request &request);
    Response remove(const Session &session, std::int64_t id);
    Response reschedule(std::int64_t companyId, std::int64_t id, const Request &request);
    Response cancel(std::int64_t companyId, std::int64_t id);

private:
    void sync(std::int64_t companyId);
    /// The reminder, deleted ones left out; 404 when there is none.
    Json reminderOf(std::int64_t companyId, std::int64_t id);

    Records &_records;
};

} // namespace backend

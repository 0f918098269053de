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

    /// Answers the paths under /reminders but its summary; nothing for any other path.
    std::optional<Response> handle(
        const Session &session, const Request &request, const QStringList &path);

private:
    void sync(std::int64_t companyId);
    Response list(std::int64_t companyId, const Request &request);
    Response update(std::int64_t companyId, std::int64_t id, const Request &request);
    Response reschedule(std::int64_t companyId, std::int64_t id, const Request &request);
    Response cancel(std::int64_t companyId, std::int64_t id);
    /// The reminder, deleted ones left out; 404 when there is none.
    Json reminderOf(std::int64_t companyId, std::int64_t id);

    Records &_records;
};

} // namespace backend

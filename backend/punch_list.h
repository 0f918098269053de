#pragma once

#include "backend/http_types.h"
#include "backend/records.h"

#include <cstdint>
#include <optional>

namespace backend {

struct Session;

/// What is left to fix on a project after the installation. Items hang on a project of the
/// company, start open, are closed as done with the fix's note and photo, and reopened.
class PunchList {
public:
    explicit PunchList(Records &records)
        : _records(records)
    { }

    /// Answers /projects/{id}/punch-items (GET, POST) and /projects/{id}/punch-items/{item}
    /// (GET, PUT, DELETE); nothing for any other path.
    std::optional<Response> handle(
        const Session &session, const Request &request, const QStringList &path);

private:
    Response list(const RecordScope &items);
    Response add(const RecordScope &items, const Request &request);
    Response change(const RecordScope &items, std::int64_t itemId, const Request &request);

    Records &_records;
};

} // namespace backend

#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>
#include <optional>

namespace backend {

struct Session;

/// Reviews that companies write about one another: a rating from 1 to 5 and an optional
/// comment, written once per pair of companies and never about the own company. A new review
/// waits for approval; the listing shows every review with its `is_approved` mark.
class PeerReviews {
public:
    PeerReviews(Database &db, Records &records)
        : _db(db)
        , _records(records)
    { }

    /// POST /reviews (by the session's company) and GET /companies/{id}/reviews (any signed-in
    /// user); nothing for any other path.
    std::optional<Response> handle(
        const Session &session, const Request &request, const QStringList &path);

private:
    Response create(const Session &session, const Request &request);
    Response list(std::int64_t companyId);
    [[nodiscard]] bool companyExists(std::int64_t companyId);
    [[nodiscard]] bool hasReviewed(std::int64_t reviewerId, std::int64_t reviewedId);
    [[nodiscard]] Json reviewerOf(std::int64_t companyId);

    Database &_db;
    Records &_records;
};

} // namespace backend

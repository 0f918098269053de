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

    /// POST /reviews, by the session's company.
    Response create(const Session &session, const Request &request);
    /// GET /companies/{id}/reviews, for any signed-in user; 404 for a company that is not.
    Response list(const QString &companyId);

private:
    [[nodiscard]] bool companyExists(std::int64_t companyId);
    [[nodiscard]] bool hasReviewed(std::int64_t reviewerId, std::int64_t reviewedId);
    [[nodiscard]] Json reviewerOf(std::int64_t companyId);

    Database &_db;
    Records &_records;
};

} // namespace backend

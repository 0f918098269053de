#pragma once

#include "backend/server/body_shape.h"
#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>
#include <optional>

namespace backend {

struct Session;

/// What the commission summary takes in its query: `date_from` and `date_to`, days
/// (YYYY-MM-DD) of the company's time zone, each bound included and each optional.
const BodyShape &commissionSummaryQuery();

/// What the company owes to salespeople and clients on sold work: a commission is created
/// pending with its amount computed from its base and rate, approved, paid in one or more
/// parts, or cancelled. The list, one record and DELETE are the generic collection's.
class Commissions {
public:
    Commissions(Database &db, Records &records)
        : _db(db)
        , _records(records)
    { }

    /// POST /commissions, GET /commissions/summary and PUT or POST /commissions/{id}/approve,
    /// /cancel and /mark-paid. The summary counts the commissions made on the days of its
    /// query (all of them without bounds) by state and by recipient, in whole cents.
    Response create(const Session &session, const Json &body);
    Response summary(std::int64_t companyId, const Request &request);
    Response approve(const Session &session, std::int64_t id);
    Response cancel(std::int64_t companyId, std::int64_t id);
    Response markPaid(const Session &session, std::int64_t id, const Json &body);

private:
    /// The recipient's display name; refuses one that is not the company's member or client.
    std::string recipientName(std::int64_t companyId, const std::string &type, const Json &body);

    Database &_db;
    Records &_records;
};

} // namespace backend

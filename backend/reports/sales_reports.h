#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"

namespace backend {

struct Session;

/// The company's report set and its sales tax for one period (`reportPeriodQuery`), worked out
/// from its stored records in whole cents on each request. Both answer the `period` they cover
/// (`periodJson`): what the commission summary of the same days is bounded by.
class SalesReports {
public:
    SalesReports(Database &db, Records &records)
        : _db(db)
        , _records(records)
    { }

    /// GET /analytics/reports: the jobs, the quotes, the pending activities, the revenue and
    /// what the customers paid.
    Response reports(const Session &session, const Request &request);
    /// GET /analytics/sales-tax.
    Response salesTax(const Session &session, const Request &request);

private:
    Database &_db;
    Records &_records;
};

} // namespace backend

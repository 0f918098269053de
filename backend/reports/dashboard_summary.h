#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"

namespace backend {

struct Session;

/// GET /dashboard/summary: the dashboard's headline figures, computed from the records on the
/// company's day by the stand-in's clock: the month's completed payments, the open quotes, the
/// overdue invoices, the active projects, the tasks due today and whether the company has yet to
/// make its first project or quote. Only members with "dashboard.summary" may read it.
class DashboardSummary {
public:
    DashboardSummary(Database &db, Records &records)
        : _db(db)
        , _records(records)
    { }

    Response summary(const Session &session);

private:
    Database &_db;
    Records &_records;
};

} // namespace backend

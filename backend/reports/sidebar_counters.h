#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <QDate>

#include <cstdint>

namespace backend {

struct Session;

/// GET /dashboard/sidebar-counters: the workspace menu's counts, computed from the records on
/// the company's calendar day: today's activities, the reminders that are due and not done, and
/// the sent invoices past their due date with a balance left.
class SidebarCounters {
public:
    SidebarCounters(Database &db, Records &records)
        : _db(db)
        , _records(records)
    { }

    Response counters(const Session &session);

private:
    /// Today in the company's time zone; UTC when it has none or an unknown one.
    QDate companyToday(std::int64_t companyId);

    Database &_db;
    Records &_records;
};

} // namespace backend

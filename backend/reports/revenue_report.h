#pragma once

#include "backend/reports/report_days.h"
#include "backend/reports/report_sources.h"

namespace backend {

/// The invoices issued on the period's days (drafts and cancelled ones aside): their number and
/// total, the totals of those paid, partly paid and unpaid, what is still due on them, the same
/// by state (`by_status`: paid, partially paid, overdue, sent) and by month of issue
/// (`by_month`, the months that hold any, in their order). Every day seen is added to `span`.
Json revenueReport(ReportSources &sources, const ReportPeriod &period, DaySpan &span);

/// The customers who paid the invoices issued on the period's days: what each paid of them, on
/// how many, the last day they paid, and those invoices with the day of their last payment,
/// latest first; the customers who paid most first. What was paid of the invoices of another
/// currency than the report's goes to `others`.
Json paidByCustomer(
    ReportSources &sources, const ReportPeriod &period, DaySpan &span, OtherCurrencies &others);

} // namespace backend

#pragma once

#include "backend/reports/report_days.h"
#include "backend/server/body_shape.h"
#include "backend/server/http_types.h"

#include <QDate>

namespace backend {

/// Refuses with 422, naming the key, a query that does not fit `shape`: a key the shape does not
/// declare, one given twice, a value of another form, or a required one left out. A query's
/// values are texts, checked as the shape's members would be.
void requireQueryShape(const Request &request, const BodyShape &shape);

/// What the report set and the sales tax take in their query: `period`, one of the presets or
/// "custom"; `start_date` and `end_date`, a day or a moment in ISO 8601, for custom alone.
const BodyShape &reportPeriodQuery();

/// The period a query of `reportPeriodQuery`'s shape names on the company's `today`:
/// - today, yesterday;
/// - week (Monday to Sunday), month, quarter, year: the whole one today is in;
/// - 6months, 12months: this month and the 5 or 11 before it, whole;
/// - all: all time;
/// - custom: the day of `start_date` to the day of `end_date` in `zone` (a moment without an
///   offset is the company's own time), both needed, the end not before the start.
ReportPeriod requestedPeriod(const Request &request, QDate today, const QTimeZone &zone);

} // namespace backend

#pragma once

#include "backend/reports/report_days.h"
#include "backend/reports/report_sources.h"

namespace backend {

/// The jobs of a period, the projects opened in it, and the quotes of its days:
/// - `jobs_by_stage` and `jobs_by_stage_jobs`: the jobs on each stage of the company's board (the
///   stage's slug), in the board's order;
/// - `jobs_by_salesperson`: each salesperson's jobs, their revenue (a job's value is the total of
///   its accepted quote, none before one is accepted), the average ticket of those sold and the
///   job lines;
/// - `quotes_by_salesperson`: the projects each opened, the quotes made in the period and those
///   accepted in it, with their totals, and the rate of accepted quotes to projects opened.
/// A quote's salesperson is its own, else its project's; the jobs and quotes of none are the
/// last row, without a name. Every day seen is added to `span`.
Json jobReports(ReportSources &sources, const ReportPeriod &period, DaySpan &span);

} // namespace backend

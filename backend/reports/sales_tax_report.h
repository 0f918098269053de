#pragma once

#include "backend/reports/report_days.h"
#include "backend/reports/report_sources.h"

namespace backend {

/// The sales tax of the invoices issued on the period's days (drafts and cancelled ones aside),
/// each taken as it was stored by the figures rule: what was sold before the tax, the part of it
/// the tax was charged on (the taxable lines, less their share of the discount, and of the tax
/// where the prices hold it) and the tax. Summed (`summary`), by tax rate (`by_rate`: the
/// invoice's rate of the company, else the rate its tax comes to) and by customer
/// (`by_customer`, with their tax exemption), the largest first. Every day seen is added to
/// `span`.
Json salesTaxReport(ReportSources &sources, const ReportPeriod &period, DaySpan &span);

} // namespace backend

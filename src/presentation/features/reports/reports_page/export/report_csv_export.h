#pragma once

#include "data/models/reports/analytics_reports.h"
#include "presentation/features/reports/reports_page/shared/report_money.h"

#include <QByteArray>

class AppLocalizations;

/// The report set as a CSV file of stacked sections, each with its own heading row.
QByteArray reportCsv(
    const AnalyticsReports &reports, const AppLocalizations &l10n, const ReportMoney &money);

#pragma once

#include "data/models/reports/analytics_reports.h"
#include "presentation/features/reports/reports_page/shared/report_money.h"

#include <QByteArray>

class AppLocalizations;
class QTimeZone;

/// The report set as a CSV file of stacked sections, each with its own heading row, in UTF-8
/// with LF line ends. A cell holding a comma, a quote or a line break is quoted; a text cell a
/// spreadsheet would read as a formula starts with an apostrophe. Dates are the user's days in
/// `zone`; amounts read as `money` shows them.
QByteArray reportCsv(const AnalyticsReports &reports, const AppLocalizations &l10n,
    const ReportMoney &money, const QTimeZone &zone);

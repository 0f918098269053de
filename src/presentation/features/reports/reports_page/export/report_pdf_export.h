#pragma once

#include "data/models/reports/analytics_reports.h"
#include "presentation/features/reports/reports_page/shared/report_money.h"

#include <QByteArray>

class AppLocalizations;
class QTimeZone;
struct QuotePdfSettings;

/// The report set as a PDF document in the look of the company's quote documents (page format,
/// margin, title colour and size, table-header colour): the jobs, the quote conversion, the
/// pending activities and the revenue. Dates are the user's days in `zone`; amounts read as
/// `money` shows them.
QByteArray reportPdf(const AnalyticsReports &reports, const AppLocalizations &l10n,
    const ReportMoney &money, const QuotePdfSettings &look, const QTimeZone &zone);

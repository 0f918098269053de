#include "presentation/features/reports/reports_page/export/report_csv_export.h"

QByteArray reportCsv(const AnalyticsReports &, const AppLocalizations &, const ReportMoney &)
{
    return {};
}

#include "presentation/features/reports/reports_page/export/report_pdf_export.h"

QByteArray reportPdf(const AnalyticsReports &, const AppLocalizations &, const ReportMoney &,
    const QuotePdfSettings &)
{
    return {};
}

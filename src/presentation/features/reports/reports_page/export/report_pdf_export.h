#pragma once

#include "data/models/reports/analytics_reports.h"
#include "presentation/features/reports/reports_page/shared/report_money.h"

#include <QByteArray>

class AppLocalizations;
struct QuotePdfSettings;

/// The report set as a PDF document in the look of the company's quote documents.
QByteArray reportPdf(const AnalyticsReports &reports, const AppLocalizations &l10n,
    const ReportMoney &money, const QuotePdfSettings &look);

/*
 * Picks the amber warning colour when a figure is above zero, and a calm one otherwise.
 */
#include "presentation/features/reports/reports_page/overview/overview_figures.h"
#include "presentation/features/reports/reports_page/shared/report_colors.h"

QRgb pendingActivitiesColor(qint64 overdue)
{
    return overdue < 1 ? kReportTeal : kReportAmber;
}

QRgb balanceDueColor(double balance)
{
    return balance > 0 ? kReportAmber : kReportGreen;
}

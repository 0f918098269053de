/*
 * Compares a report row's name with the no-salesperson marker and substitutes the localised
 * "unassigned" text when they match.
 */
#include "presentation/features/reports/reports_page/shared/salesperson_name.h"

#include "data/models/reports/analytics_reports.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/activities_calendar_routes.h"

QString salespersonName(const AppLocalizations &l10n, const QString &name)
{
    return name == kNoSalespersonName ? texts::unassigned(l10n) : name;
}

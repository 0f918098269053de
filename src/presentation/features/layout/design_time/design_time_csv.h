#pragma once

#include "data/models/team/design_time.h"
#include "presentation/features/layout/design_time/design_time_period.h"

#include <QByteArray>
#include <QString>

class AppLocalizations;

/// The report as a CSV file (UTF-8, no byte-order mark, a line feed after every line): the
/// title and the days, the designers for a company-wide report, then the projects, each with
/// its hours (two decimals) and sessions. Every name is quoted and kept from being read as a
/// formula.
QByteArray designTimeCsv(
    const AppLocalizations &l10n, const DesignTimeReport &report, const DayRange &days);

/// "design-time_2026-03-01_2026-03-31.csv"
QString designTimeCsvName(const DayRange &days);

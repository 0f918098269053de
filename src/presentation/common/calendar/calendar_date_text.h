#pragma once

#include <QDate>
#include <QString>

class AppLocalizations;

// A calendar date in the catalogue's locale by an ICU skeleton ("yMMMd", "MMMMEEEEd").
[[nodiscard]] QString calendarDateText(
    const AppLocalizations &l10n, QDate date, const QString &skeleton);

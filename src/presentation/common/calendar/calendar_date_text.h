#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

class AppLocalizations;

// A calendar date in the catalogue's locale by an ICU skeleton ("yMMMd", "MMMMEEEEd").
[[nodiscard]] QString calendarDateText(
    const AppLocalizations &l10n, QDate date, const QString &skeleton);
// A moment's fields in the catalogue's locale by an ICU skeleton ("j" for the hour).
[[nodiscard]] QString calendarDateTimeText(
    const AppLocalizations &l10n, const QDateTime &moment, const QString &skeleton);

#pragma once

#include <QDateTime>
#include <QString>

class AppLocalizations;

/// How long ago a review was written, as its card shows it: minutes, then hours, then days up
/// to 29, then the date itself.
QString reviewAge(const QDateTime &createdAt, const QDateTime &now, const AppLocalizations &l10n);

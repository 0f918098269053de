#pragma once

#include <QString>

#include <optional>

class AppLocalizations;
class QDateTime;

/// The greeting of the local hour: morning before 12, afternoon until 17 inclusive, then evening.
QString heroGreeting(int hour, const AppLocalizations &l10n);

/// The greeting of the hour `instant` reads in the zone named, or on the machine's clock when no
/// zone is named.
QString heroGreetingAt(
    const QDateTime &instant, const std::optional<QString> &zone, const AppLocalizations &l10n);

/// The name's first word, white space around it dropped; empty for an empty name.
QString firstNameOf(const QString &name);

#pragma once

#include "data/models/administration/api_token.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

class AppLocalizations;

/// Whether a token still opens the public API: live, or dead by its expiry or its revocation.
enum class ApiTokenState { live, expired, revoked };
ApiTokenState apiTokenState(const ApiToken &token, const QDateTime &now);

/// A past moment as the token cards tell it: minutes, hours or days ago (cut to whole units),
/// from 30 days on the date in the user's language; a moment still to come is its date.
QString apiTokenMoment(const AppLocalizations &l10n, const DateTime &moment, const QDateTime &now);

/// The card's small lines: its last use (or none yet), its expiry when it has one, its creation.
QStringList apiTokenUsageLines(
    const AppLocalizations &l10n, const ApiToken &token, const QDateTime &now);

/// The values of a token card's menu: "revoke" while the token is active, then "delete".
QStringList apiTokenMenuValues(const ApiToken &token);

/// What is wrong with the lifetime typed in days, or nothing: 1 to 3650 whole days.
QString apiTokenLifetimeError(const AppLocalizations &l10n, const QString &days);

#pragma once

#include <QString>

class AppLocalizations;

// The label of a logged mail's or text message's status ("queued", "sent", "delivered",
// "opened", "failed", "bounced") in the catalogue's language; another status as it was logged.
QString mailStatusLabel(const QString &status, const AppLocalizations &l10n);

// The label of a logged mail's kind ("quote", "invoice", "deposit_request", ...) in the
// catalogue's language; another kind as it was logged.
QString mailTypeLabel(const QString &type, const AppLocalizations &l10n);

// The label of a logged text message's kind ("stage_notification", "payment_reminder", ...) in
// the catalogue's language; another kind is a plain "SMS".
QString smsTypeLabel(const QString &type, const AppLocalizations &l10n);

#pragma once

class AppLocalizations;
class QString;
class QWidget;

/// The badge of an account's type, on the secondary container colour.
QWidget *accountTypeBadge(const AppLocalizations &l10n, const QString &slug);
/// "Inactive" on the error container colour.
QWidget *accountInactiveBadge(const AppLocalizations &l10n);
/// The table's status: "ACTIVE" in green for an active account, else "Inactive".
QWidget *accountStatusBadge(const AppLocalizations &l10n, const QString &status);

#pragma once

#include <QString>

class AppLocalizations;
class StatusBadge;

/// The contract's status as its page shows it, in capitals, in the colour of the status; a
/// status it does not know shows as its own text, muted.
[[nodiscard]] StatusBadge *contractStatusBadge(const QString &status, const AppLocalizations &l10n);

#pragma once

#include <QString>

class AppLocalizations;

/// A salesperson's row's name as the reports show it: the catalogue's word for a row of no
/// salesperson, the name otherwise.
[[nodiscard]] QString salespersonName(const AppLocalizations &l10n, const QString &name);

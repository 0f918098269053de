#pragma once

#include <QString>

class AppLocalizations;

/// The label of a company module switch in the catalogue's language; an unknown key is its own
/// label.
QString companyModuleLabel(const AppLocalizations &l10n, const QString &key);

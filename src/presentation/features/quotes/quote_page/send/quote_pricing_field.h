#pragma once

#include <QString>

class AppDropdownField;
class AppLocalizations;

/// The menu of the document's pricing modes, the company's default marked as such. The owner
/// sets its value and what a choice does.
AppDropdownField *quotePricingField(const AppLocalizations &l10n, const QString &defaultMode);

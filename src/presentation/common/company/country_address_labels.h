#pragma once

#include <QString>

#include <optional>

class AppLocalizations;
namespace ui {
class TextField;
}

/// Labels a form's state and postal code fields as the address's country names them: the
/// country typed in `country` when the form has that field and it names one, else the company's
/// (`companyCountry`, a two-letter code); again each time the country field changes. The state's
/// label ends with `stateSuffix` (" *" where it is required). Any field may be absent.
void labelAddressFields(const AppLocalizations &l10n, const std::optional<QString> &companyCountry,
    ui::TextField *state, ui::TextField *postalCode, ui::TextField *country = nullptr,
    const QString &stateSuffix = {});

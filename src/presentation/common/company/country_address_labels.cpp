/*
 * Labels the address fields through one lambda, run at once and again when the country's text
 * changes.
 */
#include "presentation/common/company/country_address_labels.h"

#include "data/labels/country_labels.h"
#include "l10n/app_localizations.h"
#include "presentation/common/company/company_country.h"

#include "ui/text_field.h"

#include <QPointer>

void labelAddressFields(const AppLocalizations &l10n, const std::optional<QString> &companyCountry,
    ui::TextField *state, ui::TextField *postalCode, ui::TextField *country,
    const QString &stateSuffix)
{
    // The connection outlives this call, so the lambda holds copies, and QPointers that turn null
    // when a field is destroyed.
    const auto relabel = [l10n, companyCountry, stateSuffix, state = QPointer(state),
                             postalCode = QPointer(postalCode), country = QPointer(country)] {
        const std::optional<QString> typed
            = country ? countryCodeOf(country->text()) : std::nullopt;
        // Text that gives no code, such as an empty field, leaves the company's country in charge.
        const std::optional<QString> shown = typed ? typed : companyCountry;
        if (state)
            state->setLabel(countrylabels::state(l10n, shown) + stateSuffix);
        if (postalCode)
            postalCode->setLabel(countrylabels::postalCode(l10n, shown));
    };
    relabel();
    // With country as context, the connection ends when that field is destroyed.
    if (country)
        QObject::connect(country, &ui::TextField::textChanged, country, relabel);
}

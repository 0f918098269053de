/*
 * Decides whether a typed postal code goes to the Brazilian lookup, from the country that applies
 * and the code's form.
 */
#include "presentation/features/clients/client_form/client_postal_lookup.h"

#include "core/config/outside_services.h"
#include "core/services/cep_lookup_service.h"
#include "presentation/common/phone/phone_countries.h"

using namespace Qt::StringLiterals;

bool clientAddressInBrazil(const QString &addressCountry,
    const std::optional<QString> &companyCountry, const QString &settingsLocale)
{
    // The first filled source decides alone: "Portugal" typed here gives false even for a company
    // in Brazil.
    if (!addressCountry.trimmed().isEmpty())
        return isoCountryCode(addressCountry) == u"BR"_s;
    if (companyCountry && !companyCountry->trimmed().isEmpty())
        return isoCountryCode(companyCountry) == u"BR"_s;
    // Case does not matter, the hyphen does: "pt_BR" fails.
    return settingsLocale.toUpper().endsWith(u"-BR"_s);
}

bool clientLooksUpCep(const QString &code, bool addressInBrazil)
{
    return addressInBrazil && CepLookupService::lookupKind(code, false) == PostalLookup::Cep
        && !OutsideServices::viaCepOrigin().isEmpty();
}

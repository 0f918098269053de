#include "presentation/features/clients/client_form/client_postal_lookup.h"

#include "core/config/outside_services.h"
#include "core/services/cep_lookup_service.h"
#include "presentation/common/phone/phone_countries.h"

using namespace Qt::StringLiterals;

bool clientAllowsUsZipLookup(
    const std::optional<QString> &companyCountry, const QString &settingsLocale)
{
    if (companyCountry && !companyCountry->trimmed().isEmpty())
        return isoCountryCode(companyCountry) == u"US"_s;
    return settingsLocale.toUpper().endsWith(u"-US"_s);
}

bool clientPostalServiceNamed(const QString &code, bool allowUs)
{
    const std::optional<PostalLookup> kind = CepLookupService::lookupKind(code, allowUs);
    if (!kind)
        return false;
    return *kind == PostalLookup::Cep ? !OutsideServices::viaCepOrigin().isEmpty()
                                      : !OutsideServices::zippopotamOrigin().isEmpty();
}

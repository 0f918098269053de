/*
 * Turns the country a company names into a two-letter code; both companyCountryCode overloads end
 * in countryCodeOf.
 */
#include "presentation/common/company/company_country.h"

#include "presentation/common/phone/phone_countries.h"
#include "presentation/common/session/auth_provider.h"

#include "state/container.h"

using namespace Qt::StringLiterals;

std::optional<QString> countryCodeOf(const std::optional<QString> &country)
{
    // Tested before isoCountryCode is asked, trimmed and in any letter case, so " usa " gives
    // "US"; a missing country goes on to isoCountryCode.
    if (country && country->trimmed().compare(u"USA"_s, Qt::CaseInsensitive) == 0)
        return u"US"_s;
    return isoCountryCode(country);
}

std::optional<QString> companyCountryCode(const AuthState &session)
{
    if (!session.user || !session.user->company)
        return std::nullopt;
    return countryCodeOf(session.user->company->country);
}

std::optional<QString> companyCountryCode(state::Scope &scope)
{
    return companyCountryCode(scope.read(authProvider));
}

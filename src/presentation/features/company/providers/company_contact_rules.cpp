/*
 * Works out a company's country from the best clue at hand and answers the WhatsApp and Brazil
 * questions from that one result.
 */
#include "presentation/features/company/providers/company_contact_rules.h"

#include "core/constants/localization_constants.h"
#include "presentation/common/phone/phone_countries.h"

using namespace Qt::StringLiterals;

namespace {

QString asciiDigitsOf(const QString &text)
{
    QString digits;
    for (const QChar c : text) {
        // Compared by range because QChar::isDigit would also accept the digits of other scripts.
        if (c >= u'0' && c <= u'9')
            digits.append(c);
    }
    return digits;
}

} // namespace

std::optional<QString> companyCountryCode(const QString &country,
    const std::optional<LocaleCode> &appLocale, const std::optional<QString> &phone)
{
    // The clues run from the most to the least specific, and the first that tells wins.
    if (country.trimmed().toUpper() == u"USA")
        return u"US"_s;
    if (auto code = isoCountryCode(country))
        return code;
    // Without the leading "+" the first digits may be an area code, so they are not read as a dial
    // code; "+55 (11) 9" is looked up as "55119".
    if (phone && phone->startsWith(u'+')) {
        if (const auto dialCountry = countryForDialDigits(asciiDigitsOf(*phone)))
            return dialCountry->first;
    }
    if (appLocale)
        return LocalizationConstants::getDefaultCountryCode(*appLocale);
    return std::nullopt;
}

bool companyUsesWhatsApp(const QString &country, const std::optional<LocaleCode> &appLocale,
    const std::optional<QString> &phone)
{
    // An empty optional differs from "US", so an unknown country gives true here, yet false in
    // companyInBrazil.
    return companyCountryCode(country, appLocale, phone) != u"US"_s;
}

bool companyInBrazil(const QString &country, const std::optional<LocaleCode> &appLocale,
    const std::optional<QString> &phone)
{
    return companyCountryCode(country, appLocale, phone) == u"BR"_s;
}

bool isPlausiblePhone(const QString &text)
{
    // "555-0199" has seven digits and passes; "+1 555" has four and fails.
    return asciiDigitsOf(text).size() >= 7;
}

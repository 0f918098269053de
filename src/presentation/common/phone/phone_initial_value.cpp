/*
 * Splits a stored phone number into a country and national digits by trying the most specific
 * readings first and falling back to the company's country.
 */
#include "presentation/common/phone/phone_initial_value.h"

#include "presentation/common/phone/phone_countries.h"
#include "presentation/common/phone/phone_mask_formatter.h"

using namespace Qt::StringLiterals;

PhoneStart parsePhoneInitialValue(const QString &initialValue,
    const std::optional<QString> &companyCountry, const QString &emptyCountry)
{
    // Only truly empty text uses emptyCountry. Text without any digit or plus goes on and ends
    // with the fallback country and no number.
    if (initialValue.isEmpty())
        return { companyCountry.value_or(emptyCountry), {} };
    QString kept;
    for (const QChar c : initialValue) {
        if ((c >= u'0' && c <= u'9') || c == u'+')
            kept.append(c);
    }
    const QString fallback = companyCountry.value_or(u"US"_s);
    if (kept.startsWith(u"+1"_s) && kept.size() > 2)
        return { u"US"_s, kept.mid(2) };
    // Eleven digits starting with 1 count as a US number even without a plus: "15551234567" gives
    // "5551234567".
    if (kept.startsWith(u'1') && kept.size() == 11)
        return { u"US"_s, kept.mid(1) };
    if (kept.startsWith(u"+55"_s))
        return { u"BR"_s, kept.mid(3) };
    if (kept.startsWith(u'+')) {
        const QString rest = PhoneMaskFormatter::stripFormatting(kept);
        if (const auto match = countryForDialDigits(rest))
            return { match->first, rest.mid(match->second) };
        return { fallback, rest };
    }
    return { fallback, PhoneMaskFormatter::stripFormatting(kept) };
}

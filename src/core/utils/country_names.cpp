/*
 * Turns a country code into a localised name through ICU, and into a flag emoji by arithmetic on
 * its letters.
 */
#include "core/utils/country_names.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace countrynames {

QString displayName(const QString &countryCode, const QString &languageTag)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale language = icu::Locale::forLanguageTag(languageTag.toStdString(), status);
    if (U_FAILURE(status))
        return countryCode;
    // The language part is empty because only the region is named.
    const icu::Locale country("", countryCode.toLatin1().constData());
    icu::UnicodeString name;
    country.getDisplayCountry(language, name);
    // ICU strings are UTF-16 already; the explicit length spares the need for a terminating null.
    const QString text
        = QString::fromUtf16(reinterpret_cast<const char16_t *>(name.getBuffer()), name.length());
    return text.isEmpty() ? countryCode : text;
}

QString flagEmoji(const QString &countryCode)
{
    // "BR" gives U+1F1E7 and U+1F1F7, 1 and 17 past the symbol for A. One character outside A to Z
    // makes the whole result empty.
    constexpr char32_t kRegionalIndicatorA = 0x1F1E6;
    QString flag;
    for (const QChar letter : countryCode.toUpper()) {
        if (letter < u'A' || letter > u'Z')
            return {};
        const char32_t symbol = kRegionalIndicatorA + (letter.unicode() - u'A');
        flag += QString::fromUcs4(&symbol, 1);
    }
    return flag;
}

} // namespace countrynames

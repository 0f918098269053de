/*
 * Reads locale texts into language and country codes, matches codes to the languages on offer, and
 * derives a default country and currency. A LocaleCode keeps its codes as given and makes them
 * canonical only when asked, so the default country is looked up through the canonical forms. The
 * tables are function-local statics, built on first use and not changed afterwards, which is why
 * references to them can be returned.
 */
#include "core/constants/localization_constants.h"

#include "l10n/app_localizations.h"

#include <QHash>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

const QHash<QString, QString> &deprecatedRegions()
{
    static const QHash<QString, QString> table {
        { u"BU"_s, u"MM"_s },
        { u"DD"_s, u"DE"_s },
        { u"FX"_s, u"FR"_s },
        { u"TP"_s, u"TL"_s },
        { u"YD"_s, u"YE"_s },
        { u"ZR"_s, u"CD"_s },
    };
    return table;
}

// Keys are upper-case codes, matched exactly. A country not listed has no answer here;
// getDefaultCurrency turns that into "USD", currencyOfCountry into nullopt.
const QHash<QString, QString> &currencyByCountry()
{
    static const QHash<QString, QString> table {
        { u"US"_s, u"USD"_s },
        { u"CA"_s, u"CAD"_s },
        { u"GB"_s, u"GBP"_s },
        { u"BR"_s, u"BRL"_s },
        { u"PT"_s, u"EUR"_s },
        { u"ES"_s, u"EUR"_s },
        { u"FR"_s, u"EUR"_s },
        { u"IT"_s, u"EUR"_s },
        { u"MX"_s, u"MXN"_s },
        { u"AR"_s, u"ARS"_s },
        { u"CL"_s, u"CLP"_s },
        { u"CO"_s, u"COP"_s },
        { u"AU"_s, u"AUD"_s },
        { u"DE"_s, u"EUR"_s },
        { u"NZ"_s, u"NZD"_s },
        { u"IN"_s, u"INR"_s },
        { u"ZA"_s, u"ZAR"_s },
        { u"MA"_s, u"MAD"_s },
        { u"RO"_s, u"RON"_s },
        { u"PL"_s, u"PLN"_s },
        { u"CZ"_s, u"CZK"_s },
        { u"HU"_s, u"HUF"_s },
        { u"BG"_s, u"EUR"_s },
        { u"IE"_s, u"EUR"_s },
        { u"GR"_s, u"EUR"_s },
        { u"MT"_s, u"EUR"_s },
        { u"DK"_s, u"DKK"_s },
        { u"SE"_s, u"SEK"_s },
    };
    return table;
}

const QHash<QString, QString> &countryByLanguage()
{
    static const QHash<QString, QString> table {
        { u"pt"_s, u"BR"_s },
        { u"en"_s, u"US"_s },
        { u"es"_s, u"ES"_s },
        { u"fr"_s, u"FR"_s },
        { u"de"_s, u"DE"_s },
        { u"it"_s, u"IT"_s },
    };
    return table;
}

// Qt's territory list is ISO 3166-1 with a few regions (continents, "world") that have no
// two-letter code; those are left out.
QSet<QString> assignedCountryCodes()
{
    QSet<QString> codes;
    // Counted as int because the enumeration has no increment. A region such as Latin America,
    // whose code is "419", fails the two-letter test below.
    for (int t = int(QLocale::AnyTerritory) + 1; t <= int(QLocale::LastTerritory); ++t) {
        const QString code = QLocale::territoryToCode(QLocale::Territory(t));
        if (code.size() == 2 && code.at(0).isLetter() && code.at(1).isLetter())
            codes.insert(code);
    }
    return codes;
}

} // namespace

LocaleCode LocaleCode::parse(const QString &text)
{
    // Copied because replace edits in place. split gives at least one part even for an empty text,
    // so at(0) exists; "zh-Hant-TW" has three parts and keeps only "zh".
    const QStringList parts = QString(text).replace(u'-', u'_').split(u'_');
    if (parts.size() == 2)
        return { parts.at(0), parts.at(1) };
    return { parts.at(0), {} };
}

QString LocaleCode::canonicalLanguage() const
{
    return AppLocalizations::canonicalLanguageCode(languageCode);
}

// A code outside the table is its own default: "ZR" gives "CD", while "BR" stays "BR".
QString LocaleCode::canonicalCountry() const
{
    return deprecatedRegions().value(countryCode, countryCode);
}

QString LocaleCode::canonicalText() const
{
    return hasCountry() ? canonicalLanguage() + u'_' + canonicalCountry() : canonicalLanguage();
}

QLocale LocaleCode::toQLocale() const
{
    return QLocale(canonicalText());
}

AppLocale AppLocale::fromCode(const QString &code)
{
    const QList<AppLocale> all = values();
    for (const AppLocale locale : all) {
        if (locale.code() == code)
            return locale;
    }
    // With no exact match only the language counts: "pt_PT" becomes "pt-PT", then "pt", and gives
    // ptBR; "fr" matches nothing and gives enUS.
    const QString language = QString(code).replace(u'_', u'-').section(u'-', 0, 0).toLower();
    for (const AppLocale locale : all) {
        if (locale.code().section(u'-', 0, 0) == language)
            return locale;
    }
    return enUS;
}

QList<AppLocale> AppLocale::values()
{
    return { ptBR, enUS, esES };
}

QString AppLocale::code() const
{
    // enUS leaves the switch for the return below; with no default case, a compiler can warn when
    // a new language is not handled.
    switch (_value) {
    case ptBR:
        return u"pt-BR"_s;
    case esES:
        return u"es-ES"_s;
    case enUS:
        break;
    }
    return u"en-US"_s;
}

QString AppLocale::label() const
{
    switch (_value) {
    case ptBR:
        return u"Português (Brasil)"_s;
    case esES:
        return u"Español"_s;
    case enUS:
        break;
    }
    return u"English (US)"_s;
}

QString AppLocale::flag() const
{
    switch (_value) {
    case ptBR:
        return u"🇧🇷"_s;
    case esES:
        return u"🇪🇸"_s;
    case enUS:
        break;
    }
    return u"🇺🇸"_s;
}

LocaleCode LocalizationConstants::getLocaleFromAppLocale(AppLocale locale)
{
    const QStringList parts = locale.code().split(u'-');
    return { parts.at(0), parts.value(1) };
}

QString LocalizationConstants::getDefaultCountryCode(const LocaleCode &locale)
{
    // "pt_pt" gives "PT"; "pt_XX" has no assigned country, so its language gives "BR"; "ja" is not
    // in the language table and gives "US".
    if (locale.hasCountry()) {
        const QString country = locale.canonicalCountry().toUpper();
        if (isCountryCode(country))
            return country;
    }
    return countryByLanguage().value(locale.canonicalLanguage(), u"US"_s);
}

// The caller cannot tell a real "USD" from the fallback, which "JP" gets; currencyOfCountry keeps
// the two apart.
QString LocalizationConstants::getDefaultCurrency(const QString &countryCode)
{
    return currencyOfCountry(countryCode).value_or(u"USD"_s);
}

std::optional<QString> LocalizationConstants::currencyOfCountry(const QString &countryCode)
{
    if (const auto it = currencyByCountry().constFind(countryCode);
        it != currencyByCountry().cend())
        return *it;
    return std::nullopt;
}

bool LocalizationConstants::isCountryCode(const QString &countryCode)
{
    // Collected once, on the first call, and kept for the run.
    static const QSet<QString> codes = assignedCountryCodes();
    return codes.contains(countryCode);
}

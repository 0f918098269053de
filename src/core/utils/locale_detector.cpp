/*
 * Guesses a machine's locale, time zone, currency and measurement unit from three readings: its
 * preferred locale, its UTC offset and the platform's name for its zone. The readings are
 * functions held in a Machine, which realMachine fills from Qt and the time-zone plug-in. The
 * asynchronous detection asks the platform for the zone and, when that throws, estimates it from
 * the country or language and the offset. Only a name from the platform is remembered in _zone,
 * never an estimate. detectAllSettingsAsync runs the whole chain and lets the zone's country
 * correct the currency and unit.
 */
#include "core/utils/locale_detector.h"

#include "plugins/names.h"
#include "plugins/plugin.h"
#include "plugins/registry.h"
#include "plugins/time_zone.h"

#include <QDateTime>
#include <QDebug>
#include <QHash>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

// A null registry is treated like one without the plug-in: both end in the throw rather than in an
// empty name.
QString platformTimeZone(const plugins::Registry *registry)
{
    const auto *plugin = registry
        ? registry->get<plugins::TimeZone>(QString::fromLatin1(plugins::names::kTimeZone))
        : nullptr;
    if (!plugin)
        throw plugins::Unavailable("no time-zone plug-in on this machine");
    return plugin->localTimeZone();
}

// A zone and the whole-hour UTC offsets at which it is chosen, both ends included. from is the
// lower number, so New York's -5 to -4 spans its standard and daylight time.
struct ZoneRule {
    int from;
    int to;
    const char *zone;
};

// The rules are tried in order and the first match wins. otherwise answers for offsets that no
// rule covers, and is also what mainTimezoneOfCountry returns.
struct CountryZones {
    const char *country;
    QList<ZoneRule> rules;
    const char *otherwise;
};

// Ranges overlap, so the order of the rules decides: at -5 a US machine gets New York although
// Chicago's range holds -5 too, and at 10 an Australian one gets Sydney, not Brisbane. A country
// with an empty rule list has one zone whatever the offset.
const QList<CountryZones> &zonesByCountry()
{
    static const QList<CountryZones> table {
        { "BR",
            { { -3, -2, "America/Sao_Paulo" }, { -4, -4, "America/Manaus" },
                { -5, -5, "America/Rio_Branco" } },
            "America/Sao_Paulo" },
        { "US",
            { { -5, -4, "America/New_York" }, { -6, -5, "America/Chicago" },
                { -7, -6, "America/Denver" }, { -8, -7, "America/Los_Angeles" },
                { -9, -9, "America/Anchorage" }, { -10, -10, "Pacific/Honolulu" } },
            "America/New_York" },
        { "CA",
            { { -5, -4, "America/Toronto" }, { -7, -6, "America/Edmonton" },
                { -8, -7, "America/Vancouver" } },
            "America/Toronto" },
        { "GB", {}, "Europe/London" },
        { "ES", {}, "Europe/Madrid" },
        { "FR", {}, "Europe/Paris" },
        { "DE", {}, "Europe/Berlin" },
        { "IT", {}, "Europe/Rome" },
        { "PT", {}, "Europe/Lisbon" },
        { "MX",
            { { -5, -5, "America/Cancun" }, { -7, -6, "America/Mexico_City" },
                { -8, -8, "America/Tijuana" } },
            "America/Mexico_City" },
        { "AR", {}, "America/Buenos_Aires" },
        { "CL", {}, "America/Santiago" },
        { "CO", {}, "America/Bogota" },
        { "PE", {}, "America/Lima" },
        { "VE", {}, "America/Caracas" },
        { "EC", {}, "America/Guayaquil" },
        { "AU",
            { { 10, 11, "Australia/Sydney" }, { 9, 10, "Australia/Brisbane" },
                { 8, 9, "Australia/Perth" } },
            "Australia/Sydney" },
        { "NZ", {}, "Pacific/Auckland" },
        { "JP", {}, "Asia/Tokyo" },
        { "KR", {}, "Asia/Seoul" },
        { "CN", {}, "Asia/Shanghai" },
        { "IN", {}, "Asia/Kolkata" },
        { "AE", {}, "Asia/Dubai" },
        { "SA", {}, "Asia/Riyadh" },
        { "IL", {}, "Asia/Jerusalem" },
        { "ZA", {}, "Africa/Johannesburg" },
        { "EG", {}, "Africa/Cairo" },
        { "NG", {}, "Africa/Lagos" },
        { "RU",
            { { 3, 3, "Europe/Moscow" }, { 5, 5, "Asia/Yekaterinburg" },
                { 7, 7, "Asia/Novosibirsk" }, { 10, 10, "Asia/Vladivostok" } },
            "Europe/Moscow" },
    };
    return table;
}

// BR at -4 gives America/Manaus, while BR at -7 matches no rule and gives America/Sao_Paulo. The
// country is compared case-sensitively, and one outside the table gives nothing, which sends the
// caller on to the language.
std::optional<QString> timezoneByCountry(const QString &country, int hours)
{
    for (const CountryZones &entry : zonesByCountry()) {
        if (country != QLatin1StringView(entry.country))
            continue;
        for (const ZoneRule &rule : entry.rules) {
            if (hours >= rule.from && hours <= rule.to)
                return QString::fromLatin1(rule.zone);
        }
        return QString::fromLatin1(entry.otherwise);
    }
    return std::nullopt;
}

// Only English looks at the offset: 0 or 1 gives London, 10 or 11 Sydney, anything else New York.
// The other listed languages have one fixed zone, and an unlisted or empty language gives UTC.
QString timezoneByLanguage(const QString &language, int hours)
{
    if (language == u"en") {
        if (hours >= 0 && hours <= 1)
            return u"Europe/London"_s;
        if (hours >= 10 && hours <= 11)
            return u"Australia/Sydney"_s;
        return u"America/New_York"_s;
    }
    static const QHash<QString, QString> table {
        { u"pt"_s, u"America/Sao_Paulo"_s },
        { u"es"_s, u"America/Mexico_City"_s },
        { u"fr"_s, u"Europe/Paris"_s },
        { u"de"_s, u"Europe/Berlin"_s },
        { u"it"_s, u"Europe/Rome"_s },
        { u"ja"_s, u"Asia/Tokyo"_s },
        { u"zh"_s, u"Asia/Shanghai"_s },
        { u"ko"_s, u"Asia/Seoul"_s },
        { u"ar"_s, u"Asia/Riyadh"_s },
        { u"hi"_s, u"Asia/Kolkata"_s },
        { u"ru"_s, u"Europe/Moscow"_s },
    };
    return table.value(language, u"UTC"_s);
}

// Keys are either language_COUNTRY or a bare language. detectCurrency tries the full key first, so
// fr_CH gives CHF, and uses the bare one only as its last step.
const QHash<QString, QString> &currencyByLocale()
{
    static const QHash<QString, QString> table {
        { u"pt_BR"_s, u"BRL"_s },
        { u"pt_PT"_s, u"EUR"_s },
        { u"pt"_s, u"BRL"_s },
        { u"en_US"_s, u"USD"_s },
        { u"en_GB"_s, u"GBP"_s },
        { u"en_AU"_s, u"AUD"_s },
        { u"en_CA"_s, u"CAD"_s },
        { u"en_NZ"_s, u"NZD"_s },
        { u"en_IE"_s, u"EUR"_s },
        { u"en"_s, u"USD"_s },
        { u"es_ES"_s, u"EUR"_s },
        { u"es_MX"_s, u"MXN"_s },
        { u"es_AR"_s, u"ARS"_s },
        { u"es_CL"_s, u"CLP"_s },
        { u"es_CO"_s, u"COP"_s },
        { u"es_PE"_s, u"PEN"_s },
        { u"es"_s, u"EUR"_s },
        { u"de_DE"_s, u"EUR"_s },
        { u"de_AT"_s, u"EUR"_s },
        { u"de_CH"_s, u"CHF"_s },
        { u"de"_s, u"EUR"_s },
        { u"fr_FR"_s, u"EUR"_s },
        { u"fr_CA"_s, u"CAD"_s },
        { u"fr_CH"_s, u"CHF"_s },
        { u"fr"_s, u"EUR"_s },
        { u"it"_s, u"EUR"_s },
        { u"ja"_s, u"JPY"_s },
        { u"zh_CN"_s, u"CNY"_s },
        { u"zh_TW"_s, u"TWD"_s },
        { u"zh"_s, u"CNY"_s },
        { u"ko"_s, u"KRW"_s },
        { u"ar_AE"_s, u"AED"_s },
        { u"ar_SA"_s, u"SAR"_s },
        { u"ar"_s, u"SAR"_s },
        { u"hi"_s, u"INR"_s },
        { u"ru"_s, u"RUB"_s },
        { u"nl"_s, u"EUR"_s },
        { u"pl"_s, u"PLN"_s },
        { u"tr"_s, u"TRY"_s },
        { u"he"_s, u"ILS"_s },
    };
    return table;
}

// Grouped by country for reading and inverted once, on first use, into a lookup by zone. List a
// zone under one country only, since a later insert replaces an earlier one. There is no US group,
// so a US zone leads to no country and currencyAndUnitFor leaves its input alone.
const QHash<QString, QString> &countryByZone()
{
    static const QHash<QString, QString> table = [] {
        const QList<std::pair<const char *, QStringList>> groups {
            { "CA",
                { u"America/Toronto"_s, u"America/Montreal"_s, u"America/Vancouver"_s,
                    u"America/Edmonton"_s, u"America/Winnipeg"_s, u"America/Regina"_s,
                    u"America/Halifax"_s, u"America/Moncton"_s, u"America/St_Johns"_s } },
            { "GB", { u"Europe/London"_s } },
            { "ZA", { u"Africa/Johannesburg"_s } },
            { "MA", { u"Africa/Casablanca"_s } },
            { "IN", { u"Asia/Kolkata"_s, u"Asia/Calcutta"_s } },
            { "NZ", { u"Pacific/Auckland"_s } },
            { "PL", { u"Europe/Warsaw"_s } },
            { "RO", { u"Europe/Bucharest"_s } },
            { "CZ", { u"Europe/Prague"_s } },
            { "HU", { u"Europe/Budapest"_s } },
            { "BG", { u"Europe/Sofia"_s } },
            { "DK", { u"Europe/Copenhagen"_s } },
            { "SE", { u"Europe/Stockholm"_s } },
            { "IE", { u"Europe/Dublin"_s } },
            { "GR", { u"Europe/Athens"_s } },
            { "MT", { u"Europe/Malta"_s } },
            { "PT", { u"Europe/Lisbon"_s, u"Atlantic/Azores"_s, u"Atlantic/Madeira"_s } },
            { "ES", { u"Europe/Madrid"_s, u"Atlantic/Canary"_s } },
            { "FR", { u"Europe/Paris"_s } },
            { "DE", { u"Europe/Berlin"_s } },
            { "IT", { u"Europe/Rome"_s } },
            { "AR", { u"America/Buenos_Aires"_s } },
            { "CL", { u"America/Santiago"_s } },
            { "CO", { u"America/Bogota"_s } },
            { "MX",
                { u"America/Mexico_City"_s, u"America/Monterrey"_s, u"America/Tijuana"_s,
                    u"America/Cancun"_s, u"America/Merida"_s, u"America/Chihuahua"_s,
                    u"America/Hermosillo"_s, u"America/Mazatlan"_s, u"America/Matamoros"_s,
                    u"America/Bahia_Banderas"_s } },
            { "BR",
                { u"America/Sao_Paulo"_s, u"America/Fortaleza"_s, u"America/Recife"_s,
                    u"America/Bahia"_s, u"America/Belem"_s, u"America/Maceio"_s,
                    u"America/Araguaina"_s, u"America/Manaus"_s, u"America/Cuiaba"_s,
                    u"America/Campo_Grande"_s, u"America/Porto_Velho"_s, u"America/Rio_Branco"_s,
                    u"America/Boa_Vista"_s, u"America/Santarem"_s, u"America/Noronha"_s } },
        };
        QHash<QString, QString> byZone;
        for (const auto &[country, zones] : groups) {
            for (const QString &zone : zones)
                byZone.insert(zone, QString::fromLatin1(country));
        }
        return byZone;
    }();
    return table;
}

// The machine's country; without one, the country its language is most used in here.
QString measurementCountry(const LocaleCode &locale)
{
    if (locale.hasCountry())
        return locale.canonicalCountry();
    const QString language = locale.canonicalLanguage();
    // A machine that names no language at all (the C locale) is given English (US), as its
    // locale code is, and measures in the units of that region.
    if (language == u"en" || language.isEmpty() || language.compare(u"C", Qt::CaseInsensitive) == 0)
        return u"US"_s;
    if (language == u"pt")
        return u"BR"_s;
    if (language == u"es")
        return u"ES"_s;
    // Other languages give an empty country, which detectMeasurementUnit turns into metric.
    return {};
}

} // namespace

// The functions query the system when they are called, not here. The registry is captured as a
// plain pointer, so one that is not null must outlive every call of localTimeZone.
LocaleDetector::Machine LocaleDetector::realMachine(const plugins::Registry *registry)
{
    return {
        .preferredLocale =
            [] {
                const QLocale system = QLocale::system();
                const QStringList preferred = system.uiLanguages();
                // uiLanguages is ordered by preference, so the first entry is the one wanted; the
                // system locale's name serves only when the list is empty.
                return LocaleCode::parse(preferred.isEmpty() ? system.name() : preferred.first());
            },
        .utcOffsetSeconds = [] { return QDateTime::currentDateTime().offsetFromUtc(); },
        .localTimeZone = [registry] { return platformTimeZone(registry); },
    };
}

LocaleDetector::LocaleDetector(Machine machine)
    : _machine(std::move(machine))
{ }

LocaleCode LocaleDetector::detectLocale() const
{
    return _machine.preferredLocale();
}

// Without a country, pt becomes pt-BR and es becomes es-ES; any other language, fr included,
// becomes en-US.
QString LocaleDetector::detectLocaleCode() const
{
    const LocaleCode locale = detectLocale();
    if (locale.hasCountry())
        return locale.canonicalLanguage() + u'-' + locale.canonicalCountry();
    const QString language = locale.canonicalLanguage();
    if (language == u"pt")
        return u"pt-BR"_s;
    if (language == u"es")
        return u"es-ES"_s;
    return u"en-US"_s;
}

// Nothing is awaited inside, so the platform is asked on the calling thread.
QCoro::Task<QString> LocaleDetector::detectTimezoneIdentifierAsync()
{
    if (!_zone.isEmpty()) {
        const QString found = _zone;
        co_return found;
    }
    QString identifier;
    try {
        identifier = _machine.localTimeZone();
    } catch (const std::exception &failure) {
        qDebug().noquote() << u"⚠️ Failed to detect timezone async: "_s
                + QString::fromUtf8(failure.what());
        // The estimate is returned without being stored, so the next call asks the platform again.
        co_return detectTimezoneIdentifier();
    }
    // Once a non-empty name is stored, later calls return it without asking the platform, and
    // detectTimezoneIdentifier returns it instead of estimating.
    _zone = identifier;
    co_return identifier;
}

QString LocaleDetector::detectTimezoneIdentifier() const
{
    if (!_zone.isEmpty())
        return _zone;
    // Integer division cuts toward zero: +05:30 is 19800 seconds and gives 5, -03:30 is -12600 and
    // gives -3. The offset is the current one, daylight time included, which is why many rules
    // span two hours.
    const int hours = _machine.utcOffsetSeconds() / 3600;
    const LocaleCode locale = detectLocale();
    // The country is tried first because it narrows the zone more than a language does; a country
    // outside the table falls through to the language below.
    if (locale.hasCountry()) {
        if (const auto zone = timezoneByCountry(locale.canonicalCountry(), hours))
            return *zone;
    }
    return timezoneByLanguage(locale.canonicalLanguage(), hours);
}

// Goes from the specific to the general: the full locale, then the country alone, then the
// language alone, then USD. pt_PT is settled by the first step with EUR, whereas de_US is not in
// the table and goes on to the currency of US.
QString LocaleDetector::detectCurrency() const
{
    const LocaleCode locale = detectLocale();
    const QString language = locale.canonicalLanguage();
    const QString country = locale.canonicalCountry();
    // With an empty country the key ends in an underscore, as in "pt_", and matches no entry, so
    // the bare language is left to the last step.
    const QString key = language + u'_' + country;
    if (const auto it = currencyByLocale().constFind(key); it != currencyByLocale().cend())
        return *it;
    if (const auto byCountry = LocalizationConstants::currencyOfCountry(country))
        return *byCountry;
    return currencyByLocale().value(language, u"USD"_s);
}

QString LocaleDetector::detectMeasurementUnit() const
{
    const QString country = measurementCountry(detectLocale());
    // An empty country matches none of the three and so counts as metric.
    const bool imperial = country == u"US" || country == u"LR" || country == u"MM";
    return imperial ? u"imperial"_s : u"metric"_s;
}

// Ignores the offset rules: AU gives Australia/Sydney and US gives America/New_York. A country
// outside the table gives nothing.
std::optional<QString> LocaleDetector::mainTimezoneOfCountry(const QString &country)
{
    for (const CountryZones &entry : zonesByCountry()) {
        if (country == QLatin1StringView(entry.country))
            return QString::fromLatin1(entry.otherwise);
    }
    return std::nullopt;
}

// The prefixes cover whole families without table entries, so Australia/Perth gives AU and
// America/Argentina/Cordoba gives AR, while America/Buenos_Aires is found in the table. Nothing
// means that the zone is not listed, not that it is invalid.
std::optional<QString> LocaleDetector::countryFromTimezone(const QString &identifier)
{
    if (identifier.startsWith(u"Australia/"))
        return u"AU"_s;
    if (identifier.startsWith(u"America/Argentina/"))
        return u"AR"_s;
    if (const auto it = countryByZone().constFind(identifier); it != countryByZone().cend())
        return *it;
    return std::nullopt;
}

// Corrects the currency and unit when the locale says US, or names no country, but the zone lies
// in another listed country. For a US locale with USD and imperial in Europe/Berlin, the result is
// the default currency of DE and metric.
std::pair<QString, QString> LocaleDetector::currencyAndUnitFor(const QString &currency,
    const QString &localeCountry, const QString &identifier, const QString &unit)
{
    const std::optional<QString> zoneCountry = countryFromTimezone(identifier);
    if (!zoneCountry)
        return { currency, unit };
    // A locale that names a country other than US outweighs the zone: with FR in Europe/London,
    // both values stay as given.
    if (!localeCountry.isEmpty() && localeCountry != u"US")
        return { currency, unit };
    // Canada takes its own currency but keeps the unit passed in, so a US locale in
    // America/Toronto stays imperial.
    return { LocalizationConstants::getDefaultCurrency(*zoneCountry),
        *zoneCountry == u"CA" ? unit : u"metric"_s };
}

QCoro::Task<QMap<QString, QString>> LocaleDetector::detectAllSettingsAsync()
{
    // The zone comes first because currencyAndUnitFor needs it to judge the detected currency and
    // unit, which are only its input here and may not be the values that are returned.
    const QString zone = co_await detectTimezoneIdentifierAsync();
    const auto [currency, unit] = currencyAndUnitFor(
        detectCurrency(), detectLocale().canonicalCountry(), zone, detectMeasurementUnit());
    QMap<QString, QString> settings;
    // The locale code is reported as detected; the zone's country changes only the currency and
    // unit.
    settings.insert(u"locale"_s, detectLocaleCode());
    settings.insert(u"timezone"_s, zone);
    settings.insert(u"currency"_s, currency);
    settings.insert(u"measurement_unit"_s, unit);
    co_return settings;
}

/*
 * Proposes a currency and time zone for a company's country and lists the zones to choose from.
 * Both functions turn the ISO code into a Qt territory first, and an absent or unrecognised code
 * becomes AnyTerritory, meaning no country is known.
 */
#include "presentation/features/company/providers/company_currency_zone.h"

#include "core/constants/localization_constants.h"
#include "core/utils/locale_detector.h"

#include <QLocale>
#include <QTimeZone>

namespace {

QLocale::Territory territoryOf(const std::optional<QString> &country)
{
    return country ? QLocale::codeToTerritory(*country) : QLocale::AnyTerritory;
}

} // namespace

CurrencyAndZone countryCurrencyAndZone(
    const std::optional<QString> &country, const CurrencyAndZone &founders)
{
    const QLocale::Territory territory = territoryOf(country);
    // This return also guards the dereferences of country below, as an absent country always ends
    // here.
    if (territory == QLocale::AnyTerritory)
        return founders;
    const QTimeZone own(founders.zone.toUtf8());
    // For "BR", a founder in America/Sao_Paulo keeps that zone, while one in America/New_York gets
    // the country's main zone. An empty or unknown zone name is invalid and counts as not local.
    const bool ownIsLocal = own.isValid() && own.territory() == territory;
    return { LocalizationConstants::currencyOfCountry(*country).value_or(founders.currency),
        ownIsLocal ? founders.zone
                   : LocaleDetector::mainTimezoneOfCountry(*country).value_or(founders.zone) };
}

QStringList offeredZones(const std::optional<QString> &country, const QString &current)
{
    QStringList zones;
    const QLocale::Territory territory = territoryOf(country);
    if (territory != QLocale::AnyTerritory) {
        for (const QByteArray &id : QTimeZone::availableTimeZoneIds(territory))
            zones.append(QString::fromUtf8(id));
    }
    // Keeps a stored choice selectable even when it lies outside the country; with no known
    // country it is the only entry, and an empty one adds nothing.
    if (!current.isEmpty() && !zones.contains(current))
        zones.prepend(current);
    return zones;
}

#pragma once

#include "core/constants/localization_constants.h"

#include <QMap>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>
#include <utility>

namespace plugins {
class Registry;
}

/// Reads the machine's locale and time zone and derives the defaults of a new user's settings.
/// It never sets the application language.
class LocaleDetector {
public:
    /// What the detector reads of the machine; tests put a fixed machine in its place.
    struct Machine {
        std::function<LocaleCode()> preferredLocale;
        std::function<int()> utcOffsetSeconds;
        /// The local IANA identifier; throws when the platform cannot tell.
        std::function<QString()> localTimeZone;
    };

    /// Where the time-zone plug-in is found; until then the asynchronous detection falls back
    /// to the offset and locale rules.
    static void usePlugins(const plugins::Registry *registry);
    /// Replaces the machine (none: the real one) and forgets the zone found on the previous one.
    static void replaceMachine(std::optional<Machine> machine);

    static LocaleCode detectLocale();
    static QString detectLocaleCode();
    /// The platform's identifier, kept for the rest of the run once found.
    static QCoro::Task<QString> detectTimezoneIdentifierAsync();
    /// The identifier found earlier, else a guess from the current offset and the locale.
    static QString detectTimezoneIdentifier();
    static QString detectCurrency();
    /// "imperial" or "metric".
    static QString detectMeasurementUnit();
    static std::optional<QString> countryFromTimezone(const QString &identifier);
    /// Corrects a machine set to United States English, or to no region, that the time zone
    /// places elsewhere.
    static std::pair<QString, QString> currencyAndUnitFor(const QString &currency,
        const QString &localeCountry, const QString &identifier, const QString &unit);
    /// "locale", "timezone", "currency" and "measurement_unit", always all four.
    static QCoro::Task<QMap<QString, QString>> detectAllSettingsAsync();
};

#pragma once

#include "core/constants/localization_constants.h"

#include <QMap>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace plugins {
class Registry;
}

/// Reads the machine's locale and time zone and derives the defaults of a new user's settings.
/// It never sets the application language.
class LocaleDetector {
public:
    /// What the detector reads of the machine; tests give a fixed machine.
    struct Machine {
        std::function<LocaleCode()> preferredLocale;
        std::function<int()> utcOffsetSeconds;
        /// The local IANA identifier; throws when the platform cannot tell.
        std::function<QString()> localTimeZone;
    };

    /// This machine, its time zone from the plug-in of `registry` (which must outlive it); without
    /// the plug-in the asynchronous detection falls back to the offset and locale rules.
    [[nodiscard]] static Machine realMachine(const plugins::Registry *registry);

    explicit LocaleDetector(Machine machine);

    [[nodiscard]] LocaleCode detectLocale() const;
    [[nodiscard]] QString detectLocaleCode() const;
    /// The platform's identifier, kept for the detector's life once found.
    QCoro::Task<QString> detectTimezoneIdentifierAsync();
    /// The identifier found earlier, else a guess from the current offset and the locale.
    [[nodiscard]] QString detectTimezoneIdentifier() const;
    [[nodiscard]] QString detectCurrency() const;
    /// "imperial" or "metric".
    [[nodiscard]] QString detectMeasurementUnit() const;
    static std::optional<QString> countryFromTimezone(const QString &identifier);
    /// The zone most of a country (its ISO code) lives in ("BR": "America/Sao_Paulo"); none for
    /// a country of no known zone.
    static std::optional<QString> mainTimezoneOfCountry(const QString &country);
    /// Corrects a machine set to United States English, or to no region, that the time zone
    /// places elsewhere.
    static std::pair<QString, QString> currencyAndUnitFor(const QString &currency,
        const QString &localeCountry, const QString &identifier, const QString &unit);
    /// "locale", "timezone", "currency" and "measurement_unit", always all four.
    QCoro::Task<QMap<QString, QString>> detectAllSettingsAsync();

private:
    Machine _machine;
    QString _zone; // found by the asynchronous detection only
};

#pragma once

#include "core/constants/localization_constants.h"

#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <optional>

/// The user's language and clock for showing dates and times. Patterns are locale skeletons, so
/// each language orders and spells the fields its own way.
class DateFormatContext {
public:
    DateFormatContext(LocaleCode locale, QString timeFormat);

    /// Without settings the fallback locale and the clock of `ClockPreference`; with settings
    /// their language and their clock. Works on any settings record with `locale` and
    /// `timeFormat` texts.
    template <typename Settings>
    static DateFormatContext fromSettings(
        const std::optional<Settings> &settings, const LocaleCode &fallback)
    {
        if (!settings)
            return fromLocale(fallback);
        return { localeOfSettings(settings->locale), settings->timeFormat };
    }
    /// The locale with the clock of `ClockPreference`.
    static DateFormatContext fromLocale(const LocaleCode &locale);
    /// The application language a settings code names, as a locale.
    static LocaleCode localeOfSettings(const QString &code);

    /// "yyyy-MM-dd" in ASCII digits whatever the language: the form the backend reads.
    [[nodiscard]] static QString formatForApi(const QDateTime &dateTime);

    [[nodiscard]] const LocaleCode &locale() const { return _locale; }
    [[nodiscard]] const QString &timeFormat() const { return _timeFormat; }
    /// "pt-BR", or the language alone.
    [[nodiscard]] QString languageTag() const;
    [[nodiscard]] bool uses12HourClock() const;

    // These format the date-time's own fields as they stand.
    [[nodiscard]] QString formatDate(const QDateTime &dateTime) const;
    [[nodiscard]] QString formatShortDate(const QDateTime &dateTime) const;
    /// The day with its month's short name and the year, in the locale's order: "Feb 3, 2027",
    /// "3 de fev. de 2027".
    [[nodiscard]] QString formatMediumDate(const QDateTime &dateTime) const;
    [[nodiscard]] QString formatFullDate(const QDateTime &dateTime) const;
    [[nodiscard]] QString formatDayOfMonth(const QDateTime &dateTime) const;
    [[nodiscard]] QString formatWeekdayShort(const QDateTime &dateTime) const;
    [[nodiscard]] QString formatTime(const QDateTime &dateTime) const;
    [[nodiscard]] QString formatDateTime(const QDateTime &dateTime) const;
    [[nodiscard]] QString formatShortDateWithTime(const QDateTime &dateTime) const;
    /// In `zone`: the time alone for a stamp of today (by `now`), else date and time.
    [[nodiscard]] QString formatChatStamp(const QDateTime &dateTime, const QDateTime &now,
        const QTimeZone &zone = QTimeZone::systemTimeZone()) const;

private:
    [[nodiscard]] QString skeleton(const QString &pattern, const QDateTime &dateTime) const;

    LocaleCode _locale;
    QString _timeFormat;
};

#pragma once

#include <QString>

/// The user's 12- or 24-hour clock for plain hour-and-minute values. One flag for the whole
/// application, off (24 hours) until the signed-in user's settings ask for "12h".
class ClockPreference {
public:
    [[nodiscard]] static bool use12HourClock();
    static void setUse12HourClock(bool value);
    /// Sets the flag from a settings value: on exactly for "12h".
    static void syncFromTimeFormat(const QString &timeFormat);
    /// "12h" where the language of a settings code ("en-US", "pt-BR") writes a 12-hour clock,
    /// else "24h": the clock a user has until choosing one.
    [[nodiscard]] static QString timeFormatOfLanguage(const QString &localeCode);

    /// 09:05, or 9:05 AM on the 12-hour clock.
    [[nodiscard]] static QString fromParts(int hour, int minute);
    /// "HH:mm" (seconds ignored) as `fromParts`; a text that is no such time comes back as is.
    [[nodiscard]] static QString hm(const QString &text);
    /// The label of a calendar hour row: 07:00, or 7 AM.
    [[nodiscard]] static QString hourLabel(int hour);
};

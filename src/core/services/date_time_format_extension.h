#pragma once

#include "core/utils/time/date_format_context.h"

#include <QDateTime>
#include <QString>

/// Dates shown in a named zone, and relative texts such as "Today at 09:05" or "In 3 days".
class DateTimeFormatExtension {
public:
    /// The short date of the instant on the named zone's wall clock.
    [[nodiscard]] static QString formatShortDateInTz(
        const QDateTime &dateTime, const DateFormatContext &context, const QString &zone);
    [[nodiscard]] static QString formatShortDateTimeInTz(
        const QDateTime &dateTime, const DateFormatContext &context, const QString &zone);

    /// By local calendar days from `now`: today, tomorrow, yesterday, "In N days" and "N days
    /// ago" within `nearDays`, else the date. An "H:M" `timeString` adds "at" and that time.
    [[nodiscard]] static QString formatRelative(const QDateTime &dateTime,
        const DateFormatContext &context, const QDateTime &now, int nearDays = 14,
        const QString &timeString = {});
};

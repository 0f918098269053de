#pragma once

#include "data/models/calendar/calendar_settings.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

/// A holiday the dashboard announces, with the whole days left until it.
struct HolidayNotice {
    Holiday holiday;
    qint64 days = 0;
};

/// The holidays, in their order, from 0 to 14 whole days away from `now` (counted towards zero;
/// a date without a time is its local midnight); a date that does not read is left out.
[[nodiscard]] QList<HolidayNotice> holidaysWithinTwoWeeks(
    const QList<Holiday> &holidays, const QDateTime &now);

/// The colour of a holiday's message: "#RRGGBB" at full opacity or "#AARRGGBB"; nothing for a
/// text without "#" or with other than six or eight hexadecimal digits after it.
[[nodiscard]] std::optional<QColor> holidayAccent(const std::optional<QString> &messageColor);

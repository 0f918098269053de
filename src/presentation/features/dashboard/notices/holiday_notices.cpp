#include "presentation/features/dashboard/notices/holiday_notices.h"

#include "core/theme/hex_color.h"
#include "core/utils/time/date_time.h"

namespace {

constexpr qint64 kNoticeDays = 14;
constexpr qint64 kHolidayMillisPerDay = 24LL * 60 * 60 * 1000;

} // namespace

QList<HolidayNotice> holidaysWithinTwoWeeks(const QList<Holiday> &holidays, const QDateTime &now)
{
    QList<HolidayNotice> notices;
    for (const Holiday &holiday : holidays) {
        const std::optional<DateTime> date = DateTime::parse(holiday.date);
        if (!date)
            continue;
        // Whole days towards zero: a holiday earlier today is 0 days away, as is tomorrow's.
        const qint64 days = now.msecsTo(date->toQDateTime()) / kHolidayMillisPerDay;
        if (days >= 0 && days <= kNoticeDays)
            notices.append({ holiday, days });
    }
    return notices;
}

std::optional<QColor> holidayAccent(const std::optional<QString> &messageColor)
{
    // The settings store the colour after a "#"; a bare number is not one of theirs.
    if (!messageColor || !messageColor->startsWith(u'#'))
        return std::nullopt;
    return parseHexColor(messageColor);
}

/*
 * Works out the day range of a report period and the text form of a day.
 */
#include "presentation/features/layout/design_time/design_time_period.h"

using namespace Qt::StringLiterals;

DayRange daysOf(DesignTimePeriod period, QDate today, const std::optional<DayRange> &custom)
{
    switch (period) {
    case DesignTimePeriod::week:
        // Monday is day 1, so Wednesday 2026-03-18 goes back 1 - 3 = -2 days to 2026-03-16.
        return { today.addDays(1 - today.dayOfWeek()), today };
    case DesignTimePeriod::month:
        return { QDate(today.year(), today.month(), 1), today };
    case DesignTimePeriod::lastMonth: {
        const QDate first = QDate(today.year(), today.month(), 1).addMonths(-1);
        // Going through the next month's first day handles every month length: from 2026-03-18,
        // 2026-02-01 to 2026-02-28.
        return { first, first.addMonths(1).addDays(-1) };
    }
    case DesignTimePeriod::custom:
        break;
    }
    return custom.value_or(DayRange { today, today });
}

QString dayText(QDate day)
{
    return day.toString(u"yyyy-MM-dd"_s);
}

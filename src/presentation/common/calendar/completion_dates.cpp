/*
 * Works only on the dates passed in and reads no clock: a Friday gives Monday, a visit today gives
 * today.
 */
#include "presentation/common/calendar/completion_dates.h"

#include <algorithm>

QDate nextWorkdayAfter(QDate day)
{
    QDate next = day.addDays(1);
    while (next.dayOfWeek() == Qt::Saturday || next.dayOfWeek() == Qt::Sunday)
        next = next.addDays(1);
    return next;
}

QDate paperworkDateFor(QDate returnDate, QDate today)
{
    return std::max(returnDate.addDays(-1), today);
}

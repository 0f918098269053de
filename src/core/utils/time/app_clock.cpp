/*
 * Reads the system's local time, and starts the manual clock at a given moment.
 */
#include "core/utils/time/app_clock.h"

QDateTime AppClock::now() const
{
    return QDateTime::currentDateTime();
}

ManualClock::ManualClock(QDateTime start)
    : _now(std::move(start))
{ }

/*
 * Keeps one process-wide replacement function, which now() prefers to the system clock while it is
 * set.
 */
#include "core/utils/app_clock.h"

namespace {

std::function<QDateTime()> &replacementClock()
{
    static std::function<QDateTime()> now;
    return now;
}

} // namespace

QDateTime AppClock::now()
{
    return replacementClock() ? replacementClock()() : QDateTime::currentDateTime();
}

void AppClock::replace(std::function<QDateTime()> now)
{
    replacementClock() = std::move(now);
}

ManualClock::ManualClock(QDateTime start)
    : _now(std::move(start))
{
    // The lambda captures `this`, so the destructor has to clear it.
    AppClock::replace([this] { return _now; });
}

ManualClock::~ManualClock()
{
    AppClock::replace({});
}

/*
 * Works out what a timer shows for an activity: its elapsed time, the text for it, whether it is
 * paused or overtime, and its crew. The functions keep no state; where the present moment matters
 * it comes from the clock passed in.
 */
#include "presentation/common/timers/activity_timer_text.h"

#include "core/utils/time/app_clock.h"
#include "data/models/calendar/scheduled_activity.h"

#include <QSet>

#include <algorithm>

namespace {

QString activityTimerTextTwoDigits(qint64 value)
{
    // Two is the least width, not the greatest: 5 gives "05", 100 stays "100".
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

QString formatActivityElapsed(std::chrono::seconds elapsed)
{
    const qint64 total = std::max<qint64>(0, elapsed.count());
    const qint64 hours = total / 3600;
    // 3725 s are 62 whole minutes less 60 for the one hour, so 2, and the text is 01:02:05. Below
    // an hour the first part is dropped: 3599 s give 59:59.
    const qint64 minutes = total / 60 - 60 * hours;
    const qint64 seconds = total % 60;
    if (hours < 1)
        return activityTimerTextTwoDigits(minutes) + u':' + activityTimerTextTwoDigits(seconds);
    return activityTimerTextTwoDigits(hours) + u':' + activityTimerTextTwoDigits(minutes) + u':'
        + activityTimerTextTwoDigits(seconds);
}

// Always shows the hours, so 90 s give 00:01:30; negative times count as zero.
QString formatActivityClock(std::chrono::seconds elapsed)
{
    const qint64 total = std::max<qint64>(0, elapsed.count());
    return activityTimerTextTwoDigits(total / 3600) + u':'
        + activityTimerTextTwoDigits(total / 60 % 60) + u':'
        + activityTimerTextTwoDigits(total % 60);
}

std::chrono::seconds activityElapsed(const ScheduledActivity &activity, const AppClock &clock)
{
    // A check-in takes precedence over the start time. Only without one is the plain span since
    // the start used, and a start in the future then gives 0.
    if (activity.checkedInAt)
        return activity.workedDuration(clock);
    if (!activity.startedAt)
        return std::chrono::seconds(0);
    const qint64 seconds = activity.startedAt->toQDateTime().secsTo(clock.now());
    return std::chrono::seconds(std::max<qint64>(0, seconds));
}

std::chrono::milliseconds untilNextWholeSecond(const AppClock &clock)
{
    // Past the second rather than on it: a tick a few milliseconds early still shows the last.
    constexpr int kPastTheSecond = 5;
    // At 300 ms into a second this waits 705 ms. The result lies between 6 and 1005, so a timer
    // armed with it never fires at once.
    return std::chrono::milliseconds(1000 - clock.now().time().msec() + kPastTheSecond);
}

bool isActivityPaused(const ScheduledActivity &activity)
{
    // A check-out ends the pause even if `pausedAt` is still set.
    return activity.pausedAt.has_value() && !activity.checkedOutAt.has_value();
}

bool isActivityOvertime(const ScheduledActivity &activity, std::chrono::seconds elapsed)
{
    if (isActivityPaused(activity) || !activity.durationMinutes)
        return false;
    // Compares whole minutes: with 30 planned, 30:59 still counts as 30 and is not overtime, 31:00
    // is.
    return elapsed.count() / 60 > *activity.durationMinutes;
}

// The assigned user comes first, then the participants in their order; someone listed twice, by
// id, keeps the first place.
QList<User> activityCrew(const ScheduledActivity &activity)
{
    QList<User> crew;
    QSet<QString> seen;
    const auto add = [&](const User &user) {
        if (seen.contains(user.id))
            return;
        seen.insert(user.id);
        crew.append(user);
    };
    if (activity.assignedUser)
        add(*activity.assignedUser);
    for (const User &user : activity.participants)
        add(user);
    return crew;
}

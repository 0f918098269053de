#pragma once

#include <QList>
#include <QString>

#include <chrono>

class AppClock;
struct ScheduledActivity;
struct User;

/// "mm:ss" below an hour, else "hh:mm:ss"; hours are not limited to two digits.
QString formatActivityElapsed(std::chrono::seconds elapsed);
/// The time card's clock: hours, minutes and seconds always, "00:03:38" and "01:07:05", so
/// that minutes never read as hours.
QString formatActivityClock(std::chrono::seconds elapsed);
/// The time an activity has run: since its start while it has no check-in, else its worked
/// time (paused time left out); zero without either.
std::chrono::seconds activityElapsed(const ScheduledActivity &activity, const AppClock &clock);
/// How long until the clock's next whole second, a little past it. Every running clock of an
/// activity ticks then, so that the page and the floating timer change their figures together.
std::chrono::milliseconds untilNextWholeSecond(const AppClock &clock);
/// Paused: a pause is set and the activity is not checked out.
bool isActivityPaused(const ScheduledActivity &activity);
/// Running past its planned minutes, counted in whole minutes; never while paused.
bool isActivityOvertime(const ScheduledActivity &activity, std::chrono::seconds elapsed);
/// The assigned user, then the participants, each user once.
QList<User> activityCrew(const ScheduledActivity &activity);

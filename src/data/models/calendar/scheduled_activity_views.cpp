/*
 * Derives what the calendar shows about an activity from its stored fields and the clock: live
 * state, lateness, people, time worked, address and Google event ids. Nothing is stored, so an
 * answer that takes the clock can change between calls without the record changing. The live state
 * builds on the overdue and confirmation checks, and the worked time builds on the paused time.
 */
#include "data/models/calendar/scheduled_activity.h"

#include "core/utils/json/json_io.h"
#include "core/utils/time/app_clock.h"

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;
using std::chrono::seconds;

namespace {

using Status = ScheduledActivityStatus;

// The date of a day as it stands, without a change of zone.
QDate dayOf(const DateTime &moment)
{
    return moment.toQDateTime().date();
}

qint64 microsecondsOf(const QDateTime &moment)
{
    // The clock's time is cut to whole milliseconds, so the result is a multiple of 1000.
    return moment.toMSecsSinceEpoch() * 1000;
}

// Held within the 64-bit range, so that dates at the ends of the calendar give no overflow.
qint64 saturated(__int128 value)
{
    return qint64(std::clamp<__int128>(
        value, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()));
}

// Whole seconds from `from` to `to`, cut toward zero.
seconds between(qint64 fromMicroseconds, qint64 toMicroseconds)
{
    // The subtraction is done in 128 bits because two far-apart 64-bit values could overflow.
    // 1,999,999 microseconds give 1 second, and the same span backwards gives -1.
    return seconds((__int128(toMicroseconds) - fromMicroseconds) / 1000000);
}

bool statusIsOneOf(Status status, std::initializer_list<Status> statuses)
{
    return std::find(statuses.begin(), statuses.end(), status) != statuses.end();
}

} // namespace

// The first match wins, so the order is the rule. Field times are tested latest step first,
// because an activity that was checked in usually still holds its arrival and travel times.
ActivityCurrentState ScheduledActivity::currentState(const AppClock &clock) const
{
    if (status == Status::Cancelled)
        return ActivityCurrentState::Cancelled;
    // A check-out completes the activity even when its status still says otherwise.
    if (status == Status::Completed || checkedOutAt)
        return ActivityCurrentState::Completed;
    if (checkedInAt)
        return ActivityCurrentState::Working;
    if (arrivedAt)
        return ActivityCurrentState::OnSite;
    if (travelStartedAt)
        return ActivityCurrentState::InTransit;
    // Stands before the Confirmed test, so a confirmed activity from a past day shows as overdue,
    // unless its type does not track time.
    if (isOverdue(clock))
        return ActivityCurrentState::Overdue;
    if (status == Status::Confirmed)
        return ActivityCurrentState::Confirmed;
    if (status == Status::InProgress)
        return ActivityCurrentState::InProgress;
    // By this point the excluded states and field times are ruled out, so only the date decides:
    // with one the activity is Unconfirmed, without one it falls through to Scheduled.
    if (awaitsConfirmation())
        return ActivityCurrentState::Unconfirmed;
    return ActivityCurrentState::Scheduled;
}

bool ScheduledActivity::isOverdue(const AppClock &clock) const
{
    if (isCarriedOverDay || !scheduledDate)
        return false;
    if (statusIsOneOf(status, { Status::Completed, Status::Cancelled }))
        return false;
    if (status == Status::Confirmed && !typeTracksTime)
        return false;
    // Compares days, not times: an activity set for 09:00 today is not overdue at 17:00, only from
    // tomorrow on.
    return dayOf(*scheduledDate) < clock.now().date();
}

bool ScheduledActivity::awaitsConfirmation() const
{
    return scheduledDate
        && !statusIsOneOf(
            status, { Status::Confirmed, Status::Completed, Status::Cancelled, Status::InProgress })
        && !checkedInAt && !travelStartedAt;
}

// Differs from awaitsConfirmation only in accepting Confirmed, so that a confirmation can also be
// taken back.
bool ScheduledActivity::canToggleConfirmation() const
{
    return scheduledDate
        && !statusIsOneOf(status, { Status::Completed, Status::Cancelled, Status::InProgress })
        && !checkedInAt && !travelStartedAt;
}

bool ScheduledActivity::isToday(const AppClock &clock) const
{
    return scheduledDate && dayOf(*scheduledDate) == clock.now().date();
}

bool ScheduledActivity::isUnassigned() const
{
    return !assignedUser && participants.isEmpty();
}

QList<User> ScheduledActivity::assignees() const
{
    // The participants replace the assigned user rather than adding to it.
    if (!participants.isEmpty())
        return participants;
    if (assignedUser)
        return { *assignedUser };
    return {};
}

bool ScheduledActivity::crewTravels() const
{
    if (type == ScheduledActivityType::Fabrication || type == ScheduledActivityType::Pickup)
        return false;
    return typeRequiresTravel && typeTracksTime;
}

QString ScheduledActivity::typeKeyOrName() const
{
    if (typeKey)
        return *typeKey;
    return QString::fromUtf8(jsonio::wireName(kScheduledActivityTypeNames, type));
}

seconds ScheduledActivity::totalPausedDuration(const AppClock &clock) const
{
    __int128 paused = totalPausedSeconds;
    // An open pause counts up to now, but not after check-out. With 300 stored seconds and a pause
    // begun 120 seconds ago, the total is 420.
    if (pausedAt && !checkedOutAt)
        paused += between(pausedAt->microsecondsSinceEpoch(), microsecondsOf(clock.now())).count();
    return seconds(saturated(paused));
}

seconds ScheduledActivity::workedDuration(const AppClock &clock) const
{
    if (!checkedInAt)
        return seconds(0);
    const qint64 end
        = checkedOutAt ? checkedOutAt->microsecondsSinceEpoch() : microsecondsOf(clock.now());
    // Checked in at 08:00 and out at 10:00 with 1800 seconds paused gives 7200 - 1800 = 5400.
    // During an open pause both sides grow together, so the worked time stands still.
    const __int128 worked = __int128(between(checkedInAt->microsecondsSinceEpoch(), end).count())
        - totalPausedDuration(clock).count();
    return seconds(saturated(std::max<__int128>(worked, 0)));
}

QString ScheduledActivity::fullAddress() const
{
    QStringList parts;
    for (const auto *part : { &address, &addressLine2, &city, &state, &zipCode }) {
        // Empty parts are skipped as well as absent ones, so no doubled commas appear.
        if (*part && !(*part)->isEmpty())
            parts.append(**part);
    }
    return parts.join(u", "_s);
}

QStringList ScheduledActivity::googleEventIds() const
{
    QStringList ids;
    if (!googleEventMap || !googleEventMap->isObject())
        return ids;
    for (const auto &entry : googleEventMap->json()) {
        // Entries of another shape are passed over, so one odd entry does not hide the other ids.
        if (!entry.is_object())
            continue;
        const auto eventId = entry.find("event_id");
        if (eventId != entry.end() && eventId->is_string())
            ids.append(eventId->get<QString>());
    }
    return ids;
}

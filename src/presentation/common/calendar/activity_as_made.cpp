/*
 * Replays the crew's queued field actions over an activity or its checklist, so that work the
 * backend has not received yet can already be seen. Both entry points take their data by value,
 * walk the queue in list order, pass over entries that stand aside and return the altered copy;
 * nothing is sent or stored here. Times come from each entry's `madeAt`, not from the clock, so
 * the same queue over the same activity gives the same result.
 */
#include "presentation/common/calendar/activity_as_made.h"

#include "data/models/calendar/activity_checklist_item.h"
#include "data/models/calendar/scheduled_activity.h"
#include "presentation/common/calendar/field_action_queue_manager.h"

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kMicrosecondsPerSecond = 1'000'000;

// Whole seconds with the fraction dropped: 2.9 s gives 2. A `to` before `from` gives 0, so times
// out of order cannot shrink a paused total.
qint64 secondsBetween(const DateTime &from, const DateTime &to)
{
    return std::max<qint64>(
        0, (to.microsecondsSinceEpoch() - from.microsecondsSinceEpoch()) / kMicrosecondsPerSecond);
}

// Folds the open pause into the total and clears it. With no pause open it changes nothing, so a
// second resume does not count the same stretch twice.
void closePause(ScheduledActivity &activity, const DateTime &at)
{
    if (!activity.pausedAt)
        return;
    activity.totalPausedSeconds += secondsBetween(*activity.pausedAt, at);
    activity.pausedAt.reset();
}

void checkOut(ScheduledActivity &activity, const DateTime &at)
{
    // Must come before the duration is worked out, or a pause still open would count as work. In
    // at 9:00, paused at 9:30 and out at 10:00, with no earlier pauses: 3600 - 1800 = 1800 s, so
    // 30 minutes.
    closePause(activity, at);
    activity.checkedOutAt = at;
    if (activity.checkedInAt)
        activity.actualDurationMinutes
            = std::max<qint64>(
                  0, secondsBetween(*activity.checkedInAt, at) - activity.totalPausedSeconds)
            / 60;
}

void apply(ScheduledActivity &activity, const QString &step, const DateTime &at)
{
    using Status = ScheduledActivityStatus;
    if (step == u"start"_s) {
        activity.status = Status::InProgress;
        // A start already recorded is kept; only a missing one takes this step's time.
        activity.startedAt = activity.startedAt.value_or(at);
    } else if (step == u"travel"_s) {
        activity.travelStartedAt = activity.travelStartedAt.value_or(at);
    } else if (step == u"check-in"_s) {
        activity.status = Status::InProgress;
        activity.checkedInAt = at;
        activity.arrivedAt = at;
        activity.startedAt = activity.startedAt.value_or(at);
    } else if (step == u"pause"_s) {
        // A second pause without a resume keeps the first time, so the whole stretch counts as
        // paused.
        activity.pausedAt = activity.pausedAt.value_or(at);
    } else if (step == u"resume"_s) {
        closePause(activity, at);
    } else if (step == u"check-out"_s) {
        checkOut(activity, at);
    } else if (step == u"complete"_s) {
        // Completing while still checked in also checks out at the same moment, which sets the
        // duration. A check-out made earlier keeps its own time.
        if (activity.checkedInAt && !activity.checkedOutAt)
            checkOut(activity, at);
        activity.status = Status::Completed;
        activity.completedAt = at;
    }
}

} // namespace

ScheduledActivity activityAsMade(
    ScheduledActivity activity, const QList<WaitingFieldAction> &waiting)
{
    // Order matters: a queued check-out measures from the check-in that an earlier entry may just
    // have set.
    for (const WaitingFieldAction &each : waiting) {
        if (each.standsAside())
            continue;
        if (each.action.kind == FieldAction::Kind::Step)
            apply(activity, each.action.step, each.madeAt);
        // A stop completed completes its job with it.
        if (each.action.kind == FieldAction::Kind::RouteStop && each.action.step == u"complete"_s)
            apply(activity, each.action.step, each.madeAt);
        // The project's note as the crew wrote it.
        if (each.action.kind == FieldAction::Kind::ProjectNote && activity.project
            && each.action.body.is_object()) {
            // The type is tested before reading because `get<std::string>` throws on any other
            // JSON type.
            const auto note = each.action.body.find("description");
            if (note != each.action.body.end() && note->is_string())
                activity.project->description = QString::fromStdString(note->get<std::string>());
        }
    }
    return activity;
}

ChecklistAsMade checklistAsMade(
    QList<ActivityChecklistItem> items, const QList<WaitingFieldAction> &waiting)
{
    ChecklistAsMade made;
    for (const WaitingFieldAction &each : waiting) {
        if (each.standsAside())
            continue;
        if (each.action.kind == FieldAction::Kind::ChecklistItem) {
            ActivityChecklistItem added;
            added.id = kAddedItemPrefix.toString() + QString::fromLatin1(each.action.key);
            added.activityId = each.action.activityId;
            added.title = each.action.itemTitle;
            made.waiting.insert(added.id);
            ++made.totalChange;
            items.append(std::move(added));
            continue;
        }
        if (each.action.kind != FieldAction::Kind::ChecklistTick)
            continue;
        for (ActivityChecklistItem &item : items) {
            if (item.id != each.action.itemId)
                continue;
            // Each tick turns the item over, as the backend's toggle does.
            item.isCompleted = !item.isCompleted;
            // Two ticks of an open item add 1 and then take 1 away: the change is 0, yet the item
            // is still marked as waiting. A tick whose item is not in the list changes no count.
            made.completedChange += item.isCompleted ? 1 : -1;
            made.waiting.insert(item.id);
        }
    }
    made.items = std::move(items);
    return made;
}

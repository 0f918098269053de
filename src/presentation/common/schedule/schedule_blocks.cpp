/*
 * Sorts a project's activities into the blocks and phases the schedule shows. A phase comes from
 * schedulePhaseOf, on which both the phase filter and the group key rest. The group key then
 * serves scheduleBlocks as the cluster that sortUpcomingSteps keeps together. effectivePhaseFilter
 * should run before activitiesOfPhase, which takes the filter literally and does not drop an id
 * that is no longer loaded.
 */
#include "presentation/common/schedule/schedule_blocks.h"

#include "presentation/common/schedule/schedule_step_order.h"

#include <algorithm>

bool isOpenActivity(const ScheduledActivity &activity)
{
    return activity.status != ScheduledActivityStatus::Completed
        && activity.status != ScheduledActivityStatus::Cancelled;
}

std::optional<ProjectPhase> schedulePhaseOf(
    const ScheduledActivity &activity, const QList<ProjectPhase> &phases)
{
    if (activity.phaseId) {
        const auto named = std::find_if(phases.cbegin(), phases.cend(),
            [&activity](const ProjectPhase &phase) { return phase.id == *activity.phaseId; });
        // An id that names no loaded phase is not an error; the areas decide below.
        if (named != phases.cend())
            return *named;
    }
    return phaseForAreas(phases, activity.areaIds);
}

QString scheduleGroupKey(const ScheduledActivity &activity, const QList<ProjectPhase> &phases)
{
    if (const std::optional<ProjectPhase> phase = schedulePhaseOf(activity, phases))
        return phase->id;
    QStringList areas = activity.areaIds;
    // Sorted so that areas "b", "a" and "a", "b" both give "a|b" and land in one group. Without
    // areas the key is empty, so such activities share a group.
    areas.sort();
    return areas.join(u'|');
}

std::optional<QString> effectivePhaseFilter(
    const std::optional<QString> &filter, const QList<ProjectPhase> &phases)
{
    if (!filter || *filter == kNoPhaseKey)
        return filter;
    const bool loaded = std::any_of(phases.cbegin(), phases.cend(),
        [&filter](const ProjectPhase &phase) { return phase.id == *filter; });
    return loaded ? filter : std::nullopt;
}

QList<ScheduledActivity> activitiesOfPhase(const QList<ScheduledActivity> &activities,
    const std::optional<QString> &filter, const QList<ProjectPhase> &phases)
{
    if (!filter)
        return activities;
    QList<ScheduledActivity> kept;
    for (const ScheduledActivity &activity : activities) {
        const std::optional<ProjectPhase> phase = schedulePhaseOf(activity, phases);
        // Under kNoPhaseKey an activity matches only when neither its id nor its areas lead to a
        // phase.
        const bool match = *filter == kNoPhaseKey ? !phase : (phase && phase->id == *filter);
        if (match)
            kept.append(activity);
    }
    return kept;
}

ScheduleBlocks scheduleBlocks(const QList<ScheduledActivity> &activities, QDate today,
    const QList<ProjectPhase> &phases, const QStringList &stepOrder, const QStringList &finalSteps)
{
    ScheduleBlocks blocks;
    for (const ScheduledActivity &activity : activities) {
        if (!isOpenActivity(activity))
            blocks.past.append(activity);
        else if (activity.scheduledDate && activity.scheduledDate->toQDateTime().date() < today)
            blocks.overdue.append(activity);
        else
            blocks.upcoming.append(activity);
    }
    // Final steps matter only here; the other two blocks pass none and run newest first.
    sortUpcomingSteps(
        blocks.upcoming, stepOrder, finalSteps, [&phases](const ScheduledActivity &activity) {
            return scheduleGroupKey(activity, phases);
        });
    sortScheduleSteps(blocks.overdue, stepOrder, {}, true);
    sortScheduleSteps(blocks.past, stepOrder, {}, true);
    return blocks;
}

QList<ScheduledActivity> openSelectedActivities(
    const QList<ScheduledActivity> &activities, const QStringList &ids)
{
    QList<ScheduledActivity> open;
    for (const ScheduledActivity &activity : activities) {
        if (ids.contains(activity.id) && isOpenActivity(activity))
            open.append(activity);
    }
    return open;
}

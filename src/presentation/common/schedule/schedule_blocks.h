#pragma once

#include "data/models/calendar/scheduled_activity.h"
#include "data/models/projects/project_phase.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

/// The one key that stands for "no phase" in the schedule's filter, folded groups and grouping.
inline const QString kNoPhaseKey = QStringLiteral("__no_phase__");

/// The phase an activity belongs to: the loaded phase it names, else the one phase that shares
/// an area with it.
std::optional<ProjectPhase> schedulePhaseOf(
    const ScheduledActivity &activity, const QList<ProjectPhase> &phases);

/// The cluster of work an activity belongs to: its phase's id, else its areas in ascending order
/// joined by "|".
QString scheduleGroupKey(const ScheduledActivity &activity, const QList<ProjectPhase> &phases);

/// The filter as it holds: a phase id that names no loaded phase falls back to none.
std::optional<QString> effectivePhaseFilter(
    const std::optional<QString> &filter, const QList<ProjectPhase> &phases);

/// The activities of the filter's phase, or those without a phase for `kNoPhaseKey`; all
/// without a filter.
QList<ScheduledActivity> activitiesOfPhase(const QList<ScheduledActivity> &activities,
    const std::optional<QString> &filter, const QList<ProjectPhase> &phases);

/// A project's schedule in its three blocks, each in its order: overdue and past newest first,
/// upcoming in the order the work runs.
struct ScheduleBlocks {
    QList<ScheduledActivity> overdue;
    QList<ScheduledActivity> upcoming;
    QList<ScheduledActivity> past;
};

ScheduleBlocks scheduleBlocks(const QList<ScheduledActivity> &activities, QDate today,
    const QList<ProjectPhase> &phases, const QStringList &stepOrder, const QStringList &finalSteps);

/// The open activities of `activities` whose id is among `ids`, in the list's order.
QList<ScheduledActivity> openSelectedActivities(
    const QList<ScheduledActivity> &activities, const QStringList &ids);

bool isOpenActivity(const ScheduledActivity &activity);

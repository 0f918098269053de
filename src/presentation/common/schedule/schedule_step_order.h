#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

struct ScheduledActivity;

/// Orders two activities as the work runs: by day, then by the company's step order of activity
/// types (an unlisted type after the listed ones), then by the full date; undated ones last.
/// With `finalSteps`, and not `newestFirst`, a final step goes after every other one and the
/// final steps among themselves by their position. `newestFirst` turns the days around but not
/// the step order within a day. Negative when `a` goes first.
int compareScheduleSteps(const ScheduledActivity &a, const ScheduledActivity &b,
    const QStringList &stepOrder, const QStringList &finalSteps = {}, bool newestFirst = false);

/// Sorts `activities` in place by `compareScheduleSteps`, equal ones kept in their order.
void sortScheduleSteps(QList<ScheduledActivity> &activities, const QStringList &stepOrder,
    const QStringList &finalSteps = {}, bool newestFirst = false);

/// Puts a project's upcoming activities into clusters of work (those of one `clusterKey`, whose
/// parts are separated by "|"), ranked by each cluster's earliest step. A final step joins the
/// cluster of its own key, else the earliest one that shares a part of its key, and goes last
/// within it.
void sortUpcomingSteps(QList<ScheduledActivity> &activities, const QStringList &stepOrder,
    const QStringList &finalSteps,
    const std::function<QString(const ScheduledActivity &)> &clusterKey);

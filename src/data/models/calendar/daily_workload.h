#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

struct ScheduledActivity;

/// The field work of one day: activities counted by type, the stops that take time, and the
/// install boxes of the day's distinct projects.
struct DailyWorkload {
    /// Type to count, in order of first appearance.
    QList<QPair<QString, int>> countsByType;
    int stopCount = 0;
    int installBoxes = 0;
    int installJobsWithoutLayout = 0;

    /// "install" first, then by count (largest first), equal counts by type.
    [[nodiscard]] QList<QPair<QString, int>> sortedByType() const;
    /// The count of `type`, 0 when the day has none.
    [[nodiscard]] int countFor(const QString &type) const;
    bool operator==(const DailyWorkload &) const = default;
};

/// `countsAs` maps a company activity-type key to the built-in types it counts as; one that
/// counts as "install" is counted under "install". Cancelled activities are skipped.
DailyWorkload computeDailyWorkload(
    const QList<ScheduledActivity> &activities, const QHash<QString, QStringList> &countsAs);

/// The countertop area, in square feet, that one activity covers.
double activitySqft(const ScheduledActivity &activity);
/// The area that one project's activities of one day cover together.
double projectDaySqft(const QList<ScheduledActivity> &activities);

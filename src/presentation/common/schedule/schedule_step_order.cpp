#include "presentation/common/schedule/schedule_step_order.h"

#include "data/models/calendar/scheduled_activity.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

int stepThreeWay(qint64 a, qint64 b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

int stepPosition(const QStringList &stepOrder, const QString &type)
{
    const qsizetype at = stepOrder.indexOf(type);
    return int(at < 0 ? stepOrder.size() : at);
}

QSet<QString> clusterParts(const QString &key)
{
    QSet<QString> parts;
    for (const QString &part : key.split(u'|')) {
        if (!part.isEmpty())
            parts.insert(part);
    }
    return parts;
}

// The cluster a final step closes: its own when work of that key exists, else the first
// cluster of work that shares a part with it, else its own.
QString finalStepCluster(const QString &key, const QList<QString> &workKeys,
    const QSet<QString> &workKeySet, QHash<QString, QSet<QString>> &partsOfKey)
{
    if (workKeySet.contains(key))
        return key;
    const QSet<QString> own = clusterParts(key);
    for (const QString &work : workKeys) {
        auto parts = partsOfKey.find(work);
        if (parts == partsOfKey.end())
            parts = partsOfKey.insert(work, clusterParts(work));
        if (parts->intersects(own))
            return work;
    }
    return key;
}

} // namespace

int compareScheduleSteps(const ScheduledActivity &a, const ScheduledActivity &b,
    const QStringList &stepOrder, const QStringList &finalSteps, bool newestFirst)
{
    if (!finalSteps.isEmpty() && !newestFirst) {
        const qsizetype fa = finalSteps.indexOf(a.typeKeyOrName());
        const qsizetype fb = finalSteps.indexOf(b.typeKeyOrName());
        if (fa >= 0 || fb >= 0) {
            if (fa < 0)
                return -1;
            if (fb < 0)
                return 1;
            if (fa != fb)
                return fa < fb ? -1 : 1;
        }
    }
    if (!a.scheduledDate && !b.scheduledDate)
        return 0;
    if (!a.scheduledDate)
        return 1;
    if (!b.scheduledDate)
        return -1;
    const QDate dayA = a.scheduledDate->toQDateTime().date();
    const QDate dayB = b.scheduledDate->toQDateTime().date();
    const int days = newestFirst ? stepThreeWay(dayB.toJulianDay(), dayA.toJulianDay())
                                 : stepThreeWay(dayA.toJulianDay(), dayB.toJulianDay());
    if (days != 0)
        return days;
    if (!stepOrder.isEmpty()) {
        const int sa = stepPosition(stepOrder, a.typeKeyOrName());
        const int sb = stepPosition(stepOrder, b.typeKeyOrName());
        if (sa != sb)
            return sa < sb ? -1 : 1;
    }
    const qint64 ma = a.scheduledDate->microsecondsSinceEpoch();
    const qint64 mb = b.scheduledDate->microsecondsSinceEpoch();
    return newestFirst ? stepThreeWay(mb, ma) : stepThreeWay(ma, mb);
}

void sortUpcomingSteps(QList<ScheduledActivity> &activities, const QStringList &stepOrder,
    const QStringList &finalSteps,
    const std::function<QString(const ScheduledActivity &)> &clusterKey)
{
    if (finalSteps.isEmpty()) {
        std::stable_sort(activities.begin(), activities.end(),
            [&stepOrder](const ScheduledActivity &a, const ScheduledActivity &b) {
                return compareScheduleSteps(a, b, stepOrder) < 0;
            });
        return;
    }
    const auto count = std::size_t(activities.size());
    std::vector<QString> keys(count);
    std::vector<bool> final(count);
    for (std::size_t i = 0; i < count; ++i) {
        keys[i] = clusterKey(activities[qsizetype(i)]);
        final[i] = finalSteps.contains(activities[qsizetype(i)].typeKeyOrName());
    }
    std::vector<std::size_t> chronological(count);
    std::iota(chronological.begin(), chronological.end(), std::size_t(0));
    std::stable_sort(chronological.begin(), chronological.end(), [&](std::size_t a, std::size_t b) {
        return compareScheduleSteps(activities[qsizetype(a)], activities[qsizetype(b)], stepOrder)
            < 0;
    });

    QList<QString> workKeys;
    QSet<QString> workKeySet;
    for (std::size_t i : chronological) {
        if (!final[i]) {
            workKeys.append(keys[i]);
            workKeySet.insert(keys[i]);
        }
    }
    QHash<QString, QSet<QString>> partsOfKey;
    QHash<QString, int> rankOfCluster;
    std::vector<int> rank(count);
    for (std::size_t i : chronological) {
        const QString cluster
            = final[i] ? finalStepCluster(keys[i], workKeys, workKeySet, partsOfKey) : keys[i];
        const auto known = rankOfCluster.constFind(cluster);
        rank[i] = known != rankOfCluster.cend()
            ? *known
            : *rankOfCluster.insert(cluster, int(rankOfCluster.size()));
    }

    std::vector<std::size_t> placed(count);
    std::iota(placed.begin(), placed.end(), std::size_t(0));
    std::stable_sort(placed.begin(), placed.end(), [&](std::size_t a, std::size_t b) {
        if (rank[a] != rank[b])
            return rank[a] < rank[b];
        return compareScheduleSteps(
                   activities[qsizetype(a)], activities[qsizetype(b)], stepOrder, finalSteps)
            < 0;
    });
    QList<ScheduledActivity> sorted;
    sorted.reserve(activities.size());
    for (std::size_t i : placed)
        sorted.append(std::move(activities[qsizetype(i)]));
    activities = std::move(sorted);
}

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

// The parts of a cluster key, e.g. "area1|area3"; empty parts are none.
QStringList clusterParts(const QString &key)
{
    return key.split(u'|', Qt::SkipEmptyParts);
}

// The clusters of work in the order they first come, and for each part of a key the first
// cluster that holds it.
struct WorkClusters {
    QList<QString> keys;
    QSet<QString> known;
    QHash<QString, qsizetype> firstWithPart;

    void add(const QString &key)
    {
        if (known.contains(key))
            return; // a repeat changes no first match
        known.insert(key);
        for (const QString &part : clusterParts(key)) {
            if (!firstWithPart.contains(part))
                firstWithPart.insert(part, keys.size());
        }
        keys.append(key);
    }

    // The cluster a final step closes: its own when work of that key exists, else the first
    // cluster of work that shares a part with it, else its own.
    [[nodiscard]] QString closedBy(const QString &key) const
    {
        if (known.contains(key))
            return key;
        qsizetype first = -1;
        for (const QString &part : clusterParts(key)) {
            const auto found = firstWithPart.constFind(part);
            if (found != firstWithPart.cend() && (first < 0 || *found < first))
                first = *found;
        }
        return first < 0 ? key : keys.at(first);
    }
};

// What the order reads of an activity, worked out once per activity.
struct StepFacts {
    bool dated = false;
    qint64 day = 0;
    qint64 moment = 0;
    int stepPosition = 0;
    int finalPosition = -1;
};

// The calendar day of each moment, as it stands. A local moment's day asks the system's time
// zone, which reads the zone's file again each time: the steps of a project share their times
// often enough that each local moment is asked once per ordering.
class StepDays {
public:
    qint64 dayOf(const DateTime &moment)
    {
        if (moment.isUtc())
            return moment.toQDateTime().date().toJulianDay();
        const qint64 micros = moment.microsecondsSinceEpoch();
        const auto known = _localDays.constFind(micros);
        if (known != _localDays.cend())
            return *known;
        return *_localDays.insert(micros, moment.toQDateTime().date().toJulianDay());
    }

private:
    QHash<qint64, qint64> _localDays;
};

struct StepOrdering {
    const QStringList &stepOrder;
    const QStringList &finalSteps;
    bool newestFirst;

    [[nodiscard]] StepFacts factsOf(const ScheduledActivity &activity, StepDays &days) const
    {
        StepFacts facts;
        const QString type = activity.typeKeyOrName();
        facts.stepPosition = stepPosition(stepOrder, type);
        facts.finalPosition = int(finalSteps.indexOf(type));
        if (activity.scheduledDate) {
            facts.dated = true;
            facts.day = days.dayOf(*activity.scheduledDate);
            facts.moment = activity.scheduledDate->microsecondsSinceEpoch();
        }
        return facts;
    }

    [[nodiscard]] int compare(const StepFacts &a, const StepFacts &b) const
    {
        if (!finalSteps.isEmpty() && !newestFirst
            && (a.finalPosition >= 0 || b.finalPosition >= 0)) {
            if (a.finalPosition < 0)
                return -1;
            if (b.finalPosition < 0)
                return 1;
            if (a.finalPosition != b.finalPosition)
                return a.finalPosition < b.finalPosition ? -1 : 1;
        }
        if (!a.dated && !b.dated)
            return 0;
        if (!a.dated)
            return 1;
        if (!b.dated)
            return -1;
        const int days = newestFirst ? stepThreeWay(b.day, a.day) : stepThreeWay(a.day, b.day);
        if (days != 0)
            return days;
        if (!stepOrder.isEmpty() && a.stepPosition != b.stepPosition)
            return a.stepPosition < b.stepPosition ? -1 : 1;
        return newestFirst ? stepThreeWay(b.moment, a.moment) : stepThreeWay(a.moment, b.moment);
    }
};

std::vector<std::size_t> indexesOf(qsizetype count)
{
    std::vector<std::size_t> indexes(static_cast<std::size_t>(count));
    std::iota(indexes.begin(), indexes.end(), std::size_t(0));
    return indexes;
}

void placeInOrder(QList<ScheduledActivity> &activities, const std::vector<std::size_t> &order)
{
    QList<ScheduledActivity> sorted;
    sorted.reserve(activities.size());
    // A list shared with its caller is copied from once, not copied whole and then moved from.
    if (activities.isDetached()) {
        for (std::size_t i : order)
            sorted.append(std::move(activities[qsizetype(i)]));
    } else {
        for (std::size_t i : order)
            sorted.append(activities.at(qsizetype(i)));
    }
    activities = std::move(sorted);
}

} // namespace

int compareScheduleSteps(const ScheduledActivity &a, const ScheduledActivity &b,
    const QStringList &stepOrder, const QStringList &finalSteps, bool newestFirst)
{
    const StepOrdering ordering { stepOrder, finalSteps, newestFirst };
    StepDays days;
    return ordering.compare(ordering.factsOf(a, days), ordering.factsOf(b, days));
}

void sortScheduleSteps(QList<ScheduledActivity> &activities, const QStringList &stepOrder,
    const QStringList &finalSteps, bool newestFirst)
{
    const StepOrdering ordering { stepOrder, finalSteps, newestFirst };
    StepDays days;
    std::vector<StepFacts> facts;
    facts.reserve(std::size_t(activities.size()));
    for (const ScheduledActivity &activity : activities)
        facts.push_back(ordering.factsOf(activity, days));
    std::vector<std::size_t> order = indexesOf(activities.size());
    std::stable_sort(order.begin(), order.end(),
        [&](std::size_t a, std::size_t b) { return ordering.compare(facts[a], facts[b]) < 0; });
    placeInOrder(activities, order);
}

void sortUpcomingSteps(QList<ScheduledActivity> &activities, const QStringList &stepOrder,
    const QStringList &finalSteps,
    const std::function<QString(const ScheduledActivity &)> &clusterKey)
{
    if (finalSteps.isEmpty()) {
        sortScheduleSteps(activities, stepOrder, {}, false);
        return;
    }
    const StepOrdering chronology { stepOrder, {}, false };
    const StepOrdering withFinals { stepOrder, finalSteps, false };
    const auto count = std::size_t(activities.size());
    std::vector<QString> keys(count);
    std::vector<StepFacts> facts(count);
    StepDays days;
    for (std::size_t i = 0; i < count; ++i) {
        keys[i] = clusterKey(activities.at(qsizetype(i)));
        facts[i] = withFinals.factsOf(activities.at(qsizetype(i)), days);
    }
    std::vector<std::size_t> chronological = indexesOf(activities.size());
    std::stable_sort(chronological.begin(), chronological.end(),
        [&](std::size_t a, std::size_t b) { return chronology.compare(facts[a], facts[b]) < 0; });

    WorkClusters work;
    for (std::size_t i : chronological) {
        if (facts[i].finalPosition < 0)
            work.add(keys[i]);
    }
    QHash<QString, int> rankOfCluster;
    std::vector<int> rank(count);
    for (std::size_t i : chronological) {
        const QString cluster = facts[i].finalPosition >= 0 ? work.closedBy(keys[i]) : keys[i];
        const auto known = rankOfCluster.constFind(cluster);
        rank[i] = known != rankOfCluster.cend()
            ? *known
            : *rankOfCluster.insert(cluster, int(rankOfCluster.size()));
    }

    std::vector<std::size_t> placed = indexesOf(activities.size());
    std::stable_sort(placed.begin(), placed.end(), [&](std::size_t a, std::size_t b) {
        if (rank[a] != rank[b])
            return rank[a] < rank[b];
        return withFinals.compare(facts[a], facts[b]) < 0;
    });
    placeInOrder(activities, placed);
}

/*
 * Reduces one day's scheduled activities to counts per type, stops, install boxes and covered
 * square feet. computeDailyWorkload makes one pass over the activities, resolving each to the type
 * it counts under and gathering box counts per project, then adds the boxes up in a second pass.
 * The two area functions are independent of that pass and work through a chain of fallbacks, from
 * the most specific recorded figure to the sum of the drawing's areas. Nothing is kept between
 * calls.
 */
#include "data/models/calendar/daily_workload.h"

#include "data/models/calendar/scheduled_activity.h"
#include "data/models/projects/project.h"
#include "data/models/projects/project_extensions.h"

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace dailyworkload {
namespace {

const QString kInstall = u"install"_s;

QString builtInTypeName(ScheduledActivityType type)
{
    // Custom is answered before the table is searched. A value with no table entry gives a null
    // string, which is then counted as a type of its own.
    if (type == ScheduledActivityType::Custom)
        return u"custom"_s;
    for (const auto &entry : kScheduledActivityTypeNames) {
        if (entry.value == type)
            return QString::fromLatin1(entry.wire);
    }
    return {};
}

QString countedType(const ScheduledActivity &activity, const QHash<QString, QStringList> &countsAs)
{
    // A company type key wins over the built-in type, so two company types that share one built-in
    // type are counted apart.
    const QString type = activity.typeKey.value_or(builtInTypeName(activity.type));
    // Mapping to "install" is the one that changes the count: a key mapped to ["install"] is
    // counted as "install", while a key mapped to other built-in types keeps its own name.
    const auto entry = countsAs.constFind(type);
    if (entry != countsAs.constEnd() && entry->contains(kInstall))
        return kInstall;
    return type;
}

void addCount(QList<QPair<QString, int>> &counts, const QString &type)
{
    // The linear search keeps the order of first appearance and at most one entry per type, which
    // countFor relies on when it returns the first match.
    for (auto &entry : counts) {
        if (entry.first == type) {
            ++entry.second;
            return;
        }
    }
    counts.append({ type, 1 });
}

double areaOf(const DrawingSummary &drawing)
{
    // A stored total of zero counts as not recorded, so the areas are summed instead.
    if (const auto total = drawing.totalAreaSqft(); total && *total > 0)
        return *total;
    double sum = 0;
    for (const auto &area : drawing.areas())
        sum += area.totalAreaSqft;
    return sum;
}

// The areas of the drawing named in `ids`; none when no area matches.
std::optional<double> namedAreas(const DrawingSummary &drawing, const QStringList &ids)
{
    // Stays empty until an area matches, so callers can tell "no area matched" from matched areas
    // that add up to 0.
    std::optional<double> sum;
    for (const auto &area : drawing.areas()) {
        if (area.id && ids.contains(*area.id))
            sum = sum.value_or(0) + area.totalAreaSqft;
    }
    return sum;
}

std::optional<DrawingSummary> drawingOf(const ScheduledActivity &activity)
{
    return activity.project ? activity.project->latestCountertopDrawing : std::nullopt;
}

bool positive(const std::optional<double> &value)
{
    return value && *value > 0;
}

} // namespace
} // namespace dailyworkload

QList<QPair<QString, int>> DailyWorkload::sortedByType() const
{
    QList<QPair<QString, int>> sorted = countsByType;
    // The comparison on the type name gives equal counts a fixed order, since std::sort does not
    // keep equal elements in place. Counts of b 2, a 2, install 1 come out as install, a, b.
    std::sort(sorted.begin(), sorted.end(), [](const auto &a, const auto &b) {
        const bool aInstall = a.first == dailyworkload::kInstall;
        const bool bInstall = b.first == dailyworkload::kInstall;
        if (aInstall != bInstall)
            return aInstall;
        if (a.second != b.second)
            return a.second > b.second;
        return a.first < b.first;
    });
    return sorted;
}

int DailyWorkload::countFor(const QString &type) const
{
    for (const auto &entry : countsByType) {
        if (entry.first == type)
            return entry.second;
    }
    return 0;
}

DailyWorkload computeDailyWorkload(
    const QList<ScheduledActivity> &activities, const QHash<QString, QStringList> &countsAs)
{
    DailyWorkload workload;
    QList<QPair<QString, std::optional<qint64>>> boxesByProject;
    for (const ScheduledActivity &activity : activities) {
        if (activity.status == ScheduledActivityStatus::Cancelled)
            continue;
        const QString type = dailyworkload::countedType(activity, countsAs);
        dailyworkload::addCount(workload.countsByType, type);
        // Stops are counted before the install check, so installs and other types both add to
        // them.
        if (activity.typeTracksTime)
            ++workload.stopCount;
        if (type != dailyworkload::kInstall)
            continue;
        // An activity without a project id is keyed by its own id and so forms a job of its own.
        const QString key = activity.projectId.value_or(activity.id);
        const auto boxCount = activity.project ? activity.project->boxCount : std::nullopt;
        const auto recorded = std::find_if(boxesByProject.begin(), boxesByProject.end(),
            [&key](const auto &entry) { return entry.first == key; });
        // Boxes belong to the project, not the visit. Two installs of one project with counts of
        // none and 12 are recorded once as 12, and a count already present, even 0, is not
        // replaced.
        if (recorded == boxesByProject.end())
            boxesByProject.append({ key, boxCount });
        else if (!recorded->second)
            recorded->second = boxCount;
    }
    for (const auto &[key, boxes] : boxesByProject) {
        // A count of zero or less is treated like a missing one, so each distinct job lands in
        // exactly one of the two totals.
        if (boxes && *boxes > 0)
            workload.installBoxes += int(*boxes);
        else
            ++workload.installJobsWithoutLayout;
    }
    return workload;
}

double activitySqft(const ScheduledActivity &activity)
{
    using namespace dailyworkload;
    // The phase's own figure is the most specific and ends the search before any drawing is looked
    // at.
    if (positive(activity.phaseSqft))
        return *activity.phaseSqft;
    const auto drawing = drawingOf(activity);
    const double projectSqft = positive(activity.projectSqft) ? *activity.projectSqft : 0;
    if (!drawing)
        return projectSqft;
    // When none of the named areas is in the drawing, the result falls through to the whole
    // project's figure.
    if (!activity.areaIds.isEmpty()) {
        if (const auto named = namedAreas(*drawing, activity.areaIds))
            return *named;
    }
    return projectSqft > 0 ? projectSqft : areaOf(*drawing);
}

double projectDaySqft(const QList<ScheduledActivity> &activities)
{
    using namespace dailyworkload;
    if (activities.isEmpty())
        return 0;
    // The first drawing found stands for the whole list, so the caller must pass activities of a
    // single project.
    std::optional<DrawingSummary> drawing;
    for (const auto &activity : activities) {
        if ((drawing = drawingOf(activity)))
            break;
    }
    // An activity that names no areas covers the whole job, and one such activity makes the day
    // count as the whole job whatever the others name.
    const bool wholeJob = std::any_of(activities.begin(), activities.end(),
        [](const ScheduledActivity &activity) { return activity.areaIds.isEmpty(); });
    if (wholeJob) {
        for (const auto &activity : activities) {
            if (positive(activity.projectSqft))
                return *activity.projectSqft;
        }
    }
    if (!drawing)
        return 0;
    if (wholeJob)
        return areaOf(*drawing);
    QStringList ids;
    for (const auto &activity : activities)
        ids.append(activity.areaIds);
    ids.removeDuplicates();
    // The sum walks the drawing's areas, not the ids, so a shared area counts once: [A, B] and [B,
    // C] with areas of 10, 20 and 30 give 60.
    return namedAreas(*drawing, ids).value_or(areaOf(*drawing));
}

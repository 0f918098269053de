/*
 * Works out what a route planner shows and how its stop lists change, as functions that take
 * values and return new ones. plannerRouteVms takes colours and letters from the full list of
 * routes, cuts the stops to the type filter, then sorts by what is left. For a move among filtered
 * stops, shownOrderAfterMove gives the new shown order and mergeFilteredStopOrder carries it into
 * the full one. Titles and addresses come from the first candidate that has text. An empty filter
 * set means no filter.
 */
#include "presentation/features/scheduling/planner/route_planner_rules.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/person_colors.h"
#include "data/labels/calendar_labels.h"
#include "presentation/common/settings/user_units.h"

#include <QDateTime>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

bool plannerHasText(const std::optional<QString> &text)
{
    return text && !text->trimmed().isEmpty();
}

// Blank and absent parts leave no stray separator: code "P-12" without a client gives "P-12".
// Nothing present gives an empty string, which callers test for.
QString joinedPresent(const QList<std::optional<QString>> &parts, const QString &separator)
{
    QStringList kept;
    for (const std::optional<QString> &part : parts) {
        if (plannerHasText(part))
            kept.append(part->trimmed());
    }
    return kept.join(separator);
}

// Two routes of one assignee share a key and so a colour; a route without an assignee is keyed by
// its own id.
QString routeColorKey(const DailyRoute &route)
{
    return route.assignedTo ? QString::number(*route.assignedTo) : route.id;
}

DailyRoute withShownStops(const DailyRoute &route, const QSet<QString> &typeFilter)
{
    if (typeFilter.isEmpty())
        return route;
    DailyRoute shown = route;
    shown.stops.clear();
    for (const DailyRouteStop &stop : route.stops) {
        // A stop without an activity has no type to match, so a filter of named types hides it.
        const QString type = stop.activity ? stop.activity->type : QString();
        if (typeFilter.contains(type))
            shown.stops.append(stop);
    }
    return shown;
}

} // namespace

QString PlannerRouteVm::title() const
{
    const QString crew = route.crewLabel();
    if (!crew.isEmpty())
        return crew;
    if (route.name && !route.name->isEmpty())
        return *route.name;
    return u"Route "_s + letter;
}

QList<DailyRouteStop> PlannerRouteVm::sortedStops() const
{
    QList<DailyRouteStop> stops = route.stops;
    // Sorts a copy, so route.stops keeps its own sequence; stops with equal stopOrder stay in the
    // order they had.
    std::stable_sort(stops.begin(), stops.end(),
        [](const DailyRouteStop &a, const DailyRouteStop &b) { return a.stopOrder < b.stopOrder; });
    return stops;
}

QString plannerRouteLetter(int index)
{
    if (index >= 0 && index < 26)
        return QString(QChar(u'A' + index));
    return QString::number(index + 1);
}

QList<PlannerRouteVm> plannerRouteVms(
    const QList<DailyRoute> &routes, const QSet<QString> &typeFilter)
{
    QStringList keys;
    for (const DailyRoute &route : routes)
        keys.append(routeColorKey(route));
    const QHash<QString, QColor> colors = personColors(keys);
    QList<PlannerRouteVm> vms;
    for (int i = 0; i < routes.size(); ++i) {
        const DailyRoute &route = routes.at(i);
        PlannerRouteVm vm;
        vm.route = withShownStops(route, typeFilter);
        vm.color = colors.value(routeColorKey(route), argb(fixedcolors::kBlue500));
        // The letter follows the position before the sort below, so a route keeps it when the
        // filter reorders the list: with A showing 2 stops and B showing 5, B comes first but is
        // still B.
        vm.letter = plannerRouteLetter(i);
        for (const DailyRouteStop &stop : route.stops)
            vm.allStopIds.append(stop.id);
        vms.append(vm);
    }
    // Stable, so routes showing equally many stops stay in letter order.
    std::stable_sort(vms.begin(), vms.end(), [](const PlannerRouteVm &a, const PlannerRouteVm &b) {
        return a.route.stops.size() > b.route.stops.size();
    });
    return vms;
}

QList<ScheduledActivity> plannerFilteredActivities(
    const QList<ScheduledActivity> &activities, const QSet<QString> &typeFilter)
{
    if (typeFilter.isEmpty())
        return activities;
    QList<ScheduledActivity> kept;
    for (const ScheduledActivity &activity : activities) {
        if (typeFilter.contains(activity.typeKeyOrName()))
            kept.append(activity);
    }
    return kept;
}

bool qualifiesForAutoPlan(const ScheduledActivity &activity)
{
    return !activity.excludedFromAutoRoute
        && (activity.assignedTo.has_value() || !activity.participants.isEmpty());
}

QStringList mergeFilteredStopOrder(
    const QStringList &allIds, const QString &movedId, const QStringList &shownIds)
{
    // Equal lengths are taken to mean that nothing is hidden, so the shown order is the full one.
    // Otherwise, with all [a, b, c, d], b hidden and d dropped before c, shown is [a, d, c]: the
    // anchor is c and the result [a, b, d, c].
    if (allIds.size() == shownIds.size())
        return shownIds;
    QStringList merged = allIds;
    if (!merged.contains(movedId))
        return merged;
    const qsizetype at = shownIds.indexOf(movedId);
    const std::optional<QString> anchor = at >= 0 && at + 1 < shownIds.size()
        ? std::optional<QString>(shownIds.at(at + 1))
        : std::nullopt;
    // Taken out before the anchor is looked up, so that the index found is right for the insert.
    merged.removeAll(movedId);
    const qsizetype before = anchor ? merged.indexOf(*anchor) : -1;
    // Either no shown stop follows the moved one or the anchor is not in the full list: it goes to
    // the very end, behind any trailing hidden stops.
    if (before < 0)
        merged.append(movedId);
    else
        merged.insert(before, movedId);
    return merged;
}

QStringList shownOrderAfterMove(QStringList shownIds, int from, int to)
{
    if (from < 0 || from >= shownIds.size())
        return shownIds;
    // Taking the item out shifts the later ones down by one. In [a, b, c, d], moving 0 to 2
    // becomes an insert at 1 and gives [b, a, c, d]: a stands before c, the item that was at 2.
    if (from < to)
        --to;
    const QString moved = shownIds.takeAt(from);
    shownIds.insert(std::clamp(to, 0, int(shownIds.size())), moved);
    return shownIds;
}

QSet<QString> plannerFilterForGroup(const QSet<QString> &filter, const QSet<QString> &group)
{
    return filter == group ? QSet<QString>() : group;
}

QString plannerStopTitle(const DailyRouteStop &stop)
{
    // Code and client come first, then the project's name, the activity's type label, the address,
    // and a dash when none has text.
    const std::optional<RouteStopProject> project
        = stop.activity ? stop.activity->project : std::nullopt;
    if (project) {
        const QString codeAndClient = joinedPresent(
            { project->code,
                project->client ? std::optional(project->client->name) : std::nullopt },
            u" · "_s);
        if (!codeAndClient.isEmpty())
            return codeAndClient;
        if (!project->name.isEmpty())
            return project->name;
    }
    if (stop.activity && plannerHasText(stop.activity->typeLabel))
        return *stop.activity->typeLabel;
    if (plannerHasText(stop.fullAddress))
        return *stop.fullAddress;
    return u"—"_s;
}

QString plannerActivityTitle(const AppLocalizations &l10n, const ActivityTypeLookup &types,
    const ScheduledActivity &activity)
{
    if (!activity.project)
        return types.scheduledActivityTypeLabel(l10n, activity);
    const Project &project = *activity.project;
    const QString codeAndClient = joinedPresent(
        { project.code, project.client ? std::optional(project.client->name) : std::nullopt },
        u" · "_s);
    return codeAndClient.isEmpty() ? project.name() : codeAndClient;
}

std::optional<QString> activityAddress(const ScheduledActivity &activity)
{
    const QString own = activity.fullAddress().trimmed();
    if (!own.isEmpty())
        return own;
    if (!activity.project)
        return std::nullopt;
    if (const std::optional<QString> site = activity.project->fullAddress(); plannerHasText(site))
        return site->trimmed();
    if (!activity.project->client)
        return std::nullopt;
    const Client &client = *activity.project->client;
    // The client's ready-made address is preferred; without it the separate fields are joined,
    // skipping blank ones.
    if (plannerHasText(client.formattedAddress))
        return client.formattedAddress->trimmed();
    const QString parts
        = joinedPresent({ client.address, client.city, client.state, client.zipCode }, u", "_s);
    return parts.isEmpty() ? std::nullopt : std::optional(parts);
}

QString plannerAreaText(double areaSqft, bool metric, const AppLocalizations &l10n)
{
    // The limit is in square feet in both unit systems, and exactly 100 already takes the coarser
    // form.
    const AreaDecimals decimals
        = areaSqft < 100 ? AreaDecimals {} : AreaDecimals { .squareFeet = 0, .squareMetres = 1 };
    return areaText(areaSqft, metric, l10n, decimals);
}

QString mapPinTooltip(const std::optional<QString> &address, const std::optional<QString> &code,
    const std::optional<QString> &name, const std::optional<double> &areaSqft, bool metric,
    const AppLocalizations &l10n)
{
    QStringList lines;
    if (const QString first = joinedPresent({ code, name }, u" · "_s); !first.isEmpty())
        lines.append(first);
    if (plannerHasText(address))
        lines.append(address->trimmed());
    if (areaSqft && *areaSqft > 0)
        lines.append(plannerAreaText(*areaSqft, metric, l10n));
    return lines.join(u'\n');
}

double plannerMapZoom(double spanDegrees)
{
    // The bounds are exclusive: a span of 0, as for a single point, gives 13, and exactly 0.02
    // gives 12.
    if (spanDegrees < 0.02)
        return 13;
    if (spanDegrees < 0.05)
        return 12;
    if (spanDegrees < 0.1)
        return 11;
    if (spanDegrees < 0.3)
        return 10;
    if (spanDegrees < 1.0)
        return 9;
    return 7;
}

std::optional<QTime> plannerStopTime(const std::optional<QString> &scheduledTime)
{
    // The fixed positions need two-digit hours: in "09:30:00" the hour is read at 0, the minute at
    // 3, and the seconds are ignored. "9:30" is too short and "24:00" fails QTime::isValid, so
    // both give none.
    if (!scheduledTime || scheduledTime->size() < 5)
        return std::nullopt;
    bool hourRead = false;
    bool minuteRead = false;
    const int hour = scheduledTime->mid(0, 2).toInt(&hourRead);
    const int minute = scheduledTime->mid(3, 2).toInt(&minuteRead);
    if (!hourRead || !minuteRead || !QTime::isValid(hour, minute, 0))
        return std::nullopt;
    return QTime(hour, minute);
}

std::optional<QDate> plannerDayFromQuery(const QString &text)
{
    const QDateTime moment = QDateTime::fromString(text.trimmed(), Qt::ISODate);
    // The date is taken as written, not converted to the local zone, so a late UTC time does not
    // move the day.
    if (moment.isValid())
        return moment.date();
    const QDate day = QDate::fromString(text.trimmed(), Qt::ISODate);
    return day.isValid() ? std::optional(day) : std::nullopt;
}

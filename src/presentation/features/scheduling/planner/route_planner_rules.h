#pragma once

#include "data/models/calendar/daily_route.h"
#include "data/models/calendar/scheduled_activity.h"
#include "presentation/common/calendar/activity_type_lookup.h"

#include <QColor>
#include <QDate>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTime>

#include <optional>

class AppLocalizations;

/// One route as the planner shows it: its stops reduced by the type filter, its colour and its
/// short label, and the ids of all its stops for reordering past hidden ones.
struct PlannerRouteVm {
    DailyRoute route;
    QColor color;
    QString letter;
    QStringList allStopIds;
    /// The user measures in metres, not miles.
    bool metric = false;

    /// The crew, else the route's name, else "Route" and the letter.
    [[nodiscard]] QString title() const;
    /// The shown stops by their order on the route.
    [[nodiscard]] QList<DailyRouteStop> sortedStops() const;
};

/// What a dragged card carries: the activity, and its route and stop when it is on one.
struct PlannerDragData {
    QString activityId;
    std::optional<QString> fromRouteId;
    std::optional<QString> stopId;

    bool operator==(const PlannerDragData &) const = default;
};

/// "A" to "Z" for the first 26 routes, then the position counted from 1 ("27", "28", ...).
QString plannerRouteLetter(int index);
/// The routes in the backend's order lettered and coloured (one colour per assignee), their
/// stops reduced by `typeFilter` when it is not empty, then sorted by shown stops, most first.
QList<PlannerRouteVm> plannerRouteVms(
    const QList<DailyRoute> &routes, const QSet<QString> &typeFilter);
/// The activities whose type key is in `typeFilter`; all of them when it is empty.
QList<ScheduledActivity> plannerFilteredActivities(
    const QList<ScheduledActivity> &activities, const QSet<QString> &typeFilter);
/// Whether automatic planning may place the activity: not excluded and with someone on it.
bool qualifiesForAutoPlan(const ScheduledActivity &activity);

/// The full stop order after a reorder made while the filter hides stops: hidden stops keep
/// their places, the moved one lands just before the shown stop that now follows it.
QStringList mergeFilteredStopOrder(
    const QStringList &allIds, const QString &movedId, const QStringList &shownIds);
/// The shown order after the stop at `from` was dropped at `to` (counted before it was taken
/// out).
QStringList shownOrderAfterMove(QStringList shownIds, int from, int to);

/// The filter after a group chip was chosen: cleared when it already is that group.
QSet<QString> plannerFilterForGroup(const QSet<QString> &filter, const QSet<QString> &group);

QString plannerStopTitle(const DailyRouteStop &stop);
QString plannerActivityTitle(const AppLocalizations &l10n, const ActivityTypeLookup &types,
    const ScheduledActivity &activity);
/// The activity's one-line address, else its project's, else its client's; none when all are
/// empty.
std::optional<QString> activityAddress(const ScheduledActivity &activity);
/// Up to three lines: code and name, the address, the area in the user's units.
QString mapPinTooltip(const std::optional<QString> &address, const std::optional<QString> &code,
    const std::optional<QString> &name, const std::optional<double> &areaSqft, bool metric,
    const AppLocalizations &l10n);
/// The area in the user's units, finer below 100 square feet than from 100 up: "85.3 sq ft",
/// "121 sq ft", "7,92 m²", "11,2 m²".
QString plannerAreaText(double areaSqft, bool metric, const AppLocalizations &l10n);

/// The map's opening zoom for points spread over `spanDegrees`.
double plannerMapZoom(double spanDegrees);
/// The time a stop's scheduled time text names ("09:30" or "09:30:00"); none when it does not
/// read as hours and minutes.
std::optional<QTime> plannerStopTime(const std::optional<QString> &scheduledTime);

/// The day a `date` query names (an ISO date, or date and time); none when it names none.
std::optional<QDate> plannerDayFromQuery(const QString &text);

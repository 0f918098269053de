#pragma once

#include "presentation/common/calendar/calendar_data_provider.h"

#include "ui/map/map_geometry.h"

#include <QList>
#include <QSet>
#include <QString>

/// Which kinds of work the activity map shows.
enum class ActivityMapGroup { all, measuring, fieldWork };

/// "ActivityMapGroup.all", "ActivityMapGroup.measuring", "ActivityMapGroup.fieldWork".
[[nodiscard]] QString activityMapGroupText(ActivityMapGroup group);
/// The activity's type key, in lower case, belongs to the group.
[[nodiscard]] bool activityMatchesGroup(const ScheduledActivity &activity, ActivityMapGroup group);

/// The activities of every day, in order, that the map may place: not cancelled, of a type in
/// the filter (every type when empty), of the group, with both coordinates or an address.
[[nodiscard]] QList<ScheduledActivity> mappableActivities(
    const CalendarDays &days, const QSet<QString> &typeFilter, ActivityMapGroup group);

/// How close the map opens on points spread over `span` degrees.
[[nodiscard]] double activityMapZoom(double span);

/// Where the map opens on these points: the middle of their bounds.
struct ActivityMapView {
    ui::GeoPoint center;
    double zoom = 13;
};
[[nodiscard]] ActivityMapView activityMapView(const QList<ui::GeoPoint> &points);

/*
 * Decides which activities may go on the map and where it opens, as plain functions with no state
 * of their own. Activities are filtered first; the points found for them then give the centre and
 * zoom.
 */
#include "presentation/features/calendar/activity_map/activity_map_rules.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Both sets hold lower-case keys, because activityMatchesGroup lowers the activity's key before
// looking it up.
const QSet<QString> kMeasuringKeys { u"template"_s, u"estimate"_s, u"measurement"_s };
const QSet<QString> kFieldWorkKeys { u"install"_s, u"repair"_s, u"removal"_s, u"delivery"_s };

} // namespace

QString activityMapGroupText(ActivityMapGroup group)
{
    switch (group) {
    case ActivityMapGroup::measuring:
        return u"ActivityMapGroup.measuring"_s;
    case ActivityMapGroup::fieldWork:
        return u"ActivityMapGroup.fieldWork"_s;
    case ActivityMapGroup::all:
        break;
    }
    return u"ActivityMapGroup.all"_s;
}

bool activityMatchesGroup(const ScheduledActivity &activity, ActivityMapGroup group)
{
    const QString key = activity.typeKeyOrName().toLower();
    switch (group) {
    case ActivityMapGroup::measuring:
        return kMeasuringKeys.contains(key);
    case ActivityMapGroup::fieldWork:
        return kFieldWorkKeys.contains(key);
    case ActivityMapGroup::all:
        break;
    }
    return true;
}

QList<ScheduledActivity> mappableActivities(
    const CalendarDays &days, const QSet<QString> &typeFilter, ActivityMapGroup group)
{
    QList<ScheduledActivity> kept;
    for (const QList<ScheduledActivity> &day : days) {
        for (const ScheduledActivity &activity : day) {
            if (activity.status == ScheduledActivityStatus::Cancelled)
                continue;
            if (!typeFilter.isEmpty() && !typeFilter.contains(activity.typeKeyOrName()))
                continue;
            if (!activityMatchesGroup(activity, group))
                continue;
            // Both coordinates must be present, and a coordinate of zero counts as present. An
            // address alone is enough here, as the screen can look it up afterwards.
            const bool located = activity.latitude && activity.longitude;
            if (located || !activity.fullAddress().trimmed().isEmpty())
                kept.append(activity);
        }
    }
    return kept;
}

double activityMapZoom(double span)
{
    // The limits must stay in ascending order, since the first one above the span wins: 0.3 passes
    // 0.02 and 0.1 and gives 9.5, exactly 4 matches none and gives 5.
    static const QList<std::pair<double, double>> kZooms { { 0.02, 13 }, { 0.1, 11 }, { 0.5, 9.5 },
        { 1.5, 8 }, { 4, 6.5 } };
    for (const auto &[below, zoom] : kZooms) {
        if (span < below)
            return zoom;
    }
    return 5;
}

ActivityMapView activityMapView(const QList<ui::GeoPoint> &points)
{
    if (points.isEmpty())
        return {};
    double minLat = points.first().latitude, maxLat = minLat;
    double minLng = points.first().longitude, maxLng = minLng;
    for (const ui::GeoPoint &point : points) {
        minLat = std::min(minLat, point.latitude);
        maxLat = std::max(maxLat, point.latitude);
        minLng = std::min(minLng, point.longitude);
        maxLng = std::max(maxLng, point.longitude);
    }
    // The wider side sets the zoom: latitudes 40 to 40.2 with longitudes -74.3 to -74 centre on
    // 40.1, -74.15 with span 0.3, so zoom 9.5. A single point has span 0 and gives 13.
    return { { (minLat + maxLat) / 2, (minLng + maxLng) / 2 },
        activityMapZoom(std::max(maxLat - minLat, maxLng - minLng)) };
}

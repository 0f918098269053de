/*
 * Works out what the route map draws and where it opens, from plain inputs and without touching
 * widgets or providers. Three conditions settled first (`near`, `drawnPath`, `routeFromUser`)
 * decide which points the view must fit and which lines appear. Markers and fitted points are
 * chosen separately, so a marker may lie outside the opening view.
 */
#include "presentation/features/calendar/activity_detail/activity_route_map_content.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "presentation/features/calendar/route_info/activity_route_info.h"

#include <QPointF>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Half a degree either way counts as near enough for a straight line to the activity.
constexpr double kNearDegrees = 0.5;
// Shorter paths are the straight line the backend answers without road directions.
constexpr qsizetype kDrawnPathPoints = 4;

ui::GeoPoint mapPoint(const GeoPoint &point)
{
    return { point.latitude, point.longitude };
}

} // namespace

ActivityRouteMapContent activityRouteMapContent(const ActivityRouteMapInputs &in)
{
    ActivityRouteMapContent content;
    content.userPosition = in.userPosition;
    const ActivityRouteInfo *info = in.info;
    // Neither a destination nor a user: no marker is added, and `isEmpty()` tells the caller so.
    if (!info && !in.userPosition)
        return content;
    const std::optional<ui::GeoPoint> &user = in.userPosition;
    // Each axis is compared by itself. For a destination at 45.0, 9.0 a user at 45.4, 9.3 is near,
    // one at 45.6, 9.0 is not.
    const bool near = info && user
        && std::abs(user->latitude - info->destination.latitude) < kNearDegrees
        && std::abs(user->longitude - info->destination.longitude) < kNearDegrees;
    const bool drawnPath = info && info->routePath.size() >= kDrawnPathPoints;
    const bool routeFromUser = info && info->fromCurrentLocation && drawnPath;

    QList<QPointF> fitted;
    if (info)
        fitted.append({ info->destination.latitude, info->destination.longitude });
    // A far-off user is still marked below but left out of the fit, which would otherwise zoom out
    // to take in both places.
    if (user && (near || !info))
        fitted.append({ user->latitude, user->longitude });
    if (info) {
        // Short paths count for the view too, even though fewer than four points aren't drawn as a
        // line.
        for (const GeoPoint &point : info->routePath)
            fitted.append({ point.latitude, point.longitude });
    }
    // Holds at least one point here: the destination, or the user when there is no `info`.
    content.fit = mapFitFor(fitted);

    if (info) {
        content.markers.append({ .id = u"destination"_s,
            .position = mapPoint(info->destination),
            .title = in.address,
            .color = in.activityColor });
        if (info->company)
            content.markers.append({ .id = u"company"_s,
                .position = mapPoint(*info->company),
                .title = info->companyAddress.value_or(QString()),
                .color = in.companyColor });
    }
    if (user)
        content.markers.append({ .id = u"user_location"_s,
            .position = *user,
            .title = in.yourLocation,
            .color = argb(fixedcolors::kBlue500) });

    const QColor blue = argb(fixedcolors::kBlue500);
    if (drawnPath) {
        QList<ui::GeoPoint> path;
        for (const GeoPoint &point : info->routePath)
            path.append(mapPoint(point));
        content.polylines.append({ .points = path, .color = blue, .width = 4, .dashed = false });
    }
    // `near` implies both `info` and `user`, so both can be read here. A near user whose drawn
    // path starts at the company gets two lines, the solid road and this dashed one; a drawn path
    // from the user makes the dashed one needless.
    if (near && !routeFromUser) {
        QColor faded = blue;
        faded.setAlphaF(0.6F);
        content.polylines.append({ .points = { *user, mapPoint(info->destination) },
            .color = faded,
            .width = 3,
            .dashed = true });
    }
    return content;
}

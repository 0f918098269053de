#pragma once

#include "presentation/common/calendar/activity_map_links.h"

#include "ui/map/map_features.h"

#include <QColor>
#include <QList>
#include <QString>

#include <optional>

struct ActivityRouteInfo;

/// What the activity page's map draws: the activity, the company and the user with the drive
/// between them, and where the map opens. Empty when there is nothing to show.
struct ActivityRouteMapContent {
    QList<ui::MapMarkerData> markers;
    QList<ui::MapPolylineData> polylines;
    MapFit fit;
    std::optional<ui::GeoPoint> userPosition;

    [[nodiscard]] bool isEmpty() const { return markers.isEmpty(); }
};

struct ActivityRouteMapInputs {
    const ActivityRouteInfo *info = nullptr; // none when the activity could not be placed
    std::optional<ui::GeoPoint> userPosition; // never the locale's default point
    QString address;
    QString yourLocation;
    QColor activityColor;
    QColor companyColor;
};

[[nodiscard]] ActivityRouteMapContent activityRouteMapContent(const ActivityRouteMapInputs &in);

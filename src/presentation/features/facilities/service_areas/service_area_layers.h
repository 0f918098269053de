#pragma once

#include "presentation/features/facilities/service_areas/service_area_editor.h"

#include "ui/map/map_features.h"

#include <functional>

/// What the map draws besides the areas: the facility, and what its markers do when tapped.
struct ServiceAreaLayerArgs {
    ui::GeoPoint facility;
    QString facilityName;
    std::function<void(const QString &areaId)> onArea;
    std::function<void(int index)> onEditedPoint;
};

/// The polygons, circles and markers of a facility's areas as the editor's state shows them.
[[nodiscard]] ui::MapFeatures serviceAreaLayers(const QList<ServiceArea> &areas,
    const ServiceAreaEditor &editor, const ServiceAreaLayerArgs &args);

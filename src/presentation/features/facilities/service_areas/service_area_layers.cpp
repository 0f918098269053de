/*
 * Builds the map's shapes and markers afresh from the area list and the editor's state, and
 * changes neither. Polygons and circles are gathered first, then the facility's marker, the areas'
 * markers and the numbered corners of a polygon being drawn or edited. Corner editing swaps an
 * area's stored outline for the edited one. Taps on area and corner markers go out through the
 * callbacks in the arguments, which lead back to the editor's owner.
 */
#include "presentation/features/facilities/service_areas/service_area_layers.h"

#include "core/theme/fixed_colors.h"
#include "core/theme/hex_color.h"

#include "ui/theme.h"

using namespace Qt::StringLiterals;

namespace {

constexpr double kFacilityPin = 44;
constexpr double kAreaPin = 32;
constexpr double kDraftPin = 20;
constexpr double kEditedPin = 24;
constexpr double kSelectedEditedPin = 30;

bool isPolygon(const ServiceArea &area)
{
    return area.type == u"polygon"_s;
}

ui::MapMarkerData areaMarker(const ServiceArea &area, ui::GeoPoint at, bool selected,
    const std::function<void(const QString &)> &onArea)
{
    const QColor white = QColor::fromRgba(fixedcolors::kWhite);
    ui::MapMarkerData marker;
    // The prefix keeps area markers apart from the facility, draft and edited corner markers,
    // which share one list.
    marker.id = u"area_"_s + area.id;
    marker.position = at;
    marker.title = area.label.value_or(QString());
    marker.color = colorFromHex(area.color);
    marker.opacity = selected ? 1 : 0.8;
    marker.ringColor = white;
    marker.ringWidth = selected ? 3 : 2;
    marker.diameter = kAreaPin;
    marker.icon = isPolygon(area) ? u"pentagon"_s : u"circle"_s;
    marker.glyphSize = isPolygon(area) ? 14 : 12;
    marker.glyphColor = ui::withAlpha(white, 0.8);
    // The callback and the id are copied, because the area is only a reference and the tap comes
    // after this function has returned. The callback must hold a function, as calling an empty
    // std::function throws.
    marker.onTap = [onArea, id = area.id] { onArea(id); };
    return marker;
}

// Leaves onTap unset: edited corners get theirs from the caller, and draft corners stay without
// one.
ui::MapMarkerData numberedMarker(
    QString id, ui::GeoPoint at, int number, QColor color, double diameter, double ringWidth)
{
    ui::MapMarkerData marker;
    marker.id = std::move(id);
    marker.position = at;
    marker.color = std::move(color);
    marker.ringColor = QColor::fromRgba(fixedcolors::kWhite);
    marker.ringWidth = ringWidth;
    marker.diameter = diameter;
    marker.text = QString::number(number);
    marker.glyphColor = QColor::fromRgba(fixedcolors::kWhite);
    return marker;
}

} // namespace

ui::MapFeatures serviceAreaLayers(const QList<ServiceArea> &areas, const ServiceAreaEditor &editor,
    const ServiceAreaLayerArgs &args)
{
    const ui::ColorScheme &colors = ui::theme().colors;
    const bool editingCorners = editor.mode() == ServiceAreaMode::EditingPoints;
    // Empty when no area is being edited, and an empty optional equals no area's id in the loop
    // below.
    const std::optional<QString> editedId
        = editor.editedArea ? std::optional(editor.editedArea->id) : std::nullopt;
    ui::MapFeatures features;

    for (const ServiceArea &area : areas) {
        const bool selected = editor.selectedAreaId == area.id;
        // The look is shared by both shapes, so a selected circle and a selected polygon stand out
        // in the same way.
        const ui::MapPolygonData look { .color = colorFromHex(area.color),
            .fillOpacity = selected ? 0.3 : 0.15,
            .borderWidth = selected ? 3.0 : 1.5,
            .borderOpacity = selected ? 1.0 : 0.6 };
        // A stored outline needs three corners. It is left out while the edited outline replaces
        // it, and the bound of two edited points matches the one under which that outline is added
        // further down, so the area is not drawn twice.
        if (isPolygon(area) && area.polygonPoints.size() >= 3
            && !(editingCorners && editedId == area.id && editor.editedPoints.size() >= 2)) {
            ui::MapPolygonData polygon = look;
            polygon.points = geoPointsOf(area.polygonPoints);
            features.polygons.append(polygon);
        } else if (area.type == u"circle"_s) {
            // The map shape takes metres while the area stores miles: a radius of 5 becomes
            // 8046.72.
            features.circles.append({ .center = { area.latitude, area.longitude },
                .radius = milesToMetres(area.radiusMiles),
                .color = look.color,
                .fillOpacity = look.fillOpacity,
                .borderWidth = look.borderWidth,
                .borderOpacity = look.borderOpacity });
        }
    }
    // The draft shows from its second point on, before it can be saved. Its colour follows from
    // the number of existing areas.
    if (editor.mode() == ServiceAreaMode::AddingPolygon && editor.drawnPoints.size() >= 2) {
        features.polygons.append({ .points = editor.drawnPoints,
            .color = colorFromHex(nextServiceAreaColor(areas.size())),
            .fillOpacity = 0.15,
            .borderWidth = 2,
            .borderOpacity = 0.8,
            .dotted = true });
    }
    if (editingCorners && editor.editedArea && editor.editedPoints.size() >= 2) {
        features.polygons.append({ .points = editor.editedPoints,
            .color = colorFromHex(editor.editedArea->color),
            .fillOpacity = 0.25,
            .borderWidth = 2.5,
            .borderOpacity = 0.9,
            .dotted = true });
    }

    ui::MapMarkerData facility;
    facility.id = u"facility"_s;
    facility.position = args.facility;
    facility.title = args.facilityName;
    facility.color = colors.primary;
    facility.ringColor = colors.surface;
    facility.diameter = kFacilityPin;
    facility.icon = u"business"_s;
    features.markers.append(facility);
    // A second pass, so that the areas' markers follow the facility's in the list. A polygon with
    // one or two corners still gets a marker here although it has no outline above, and one
    // without corners gets none.
    for (const ServiceArea &area : areas) {
        const bool selected = editor.selectedAreaId == area.id;
        if (area.type == u"circle"_s)
            features.markers.append(
                areaMarker(area, { area.latitude, area.longitude }, selected, args.onArea));
        else if (isPolygon(area) && !area.polygonPoints.isEmpty())
            features.markers.append(areaMarker(
                area, polygonCenter(geoPointsOf(area.polygonPoints)), selected, args.onArea));
    }
    if (editor.mode() == ServiceAreaMode::AddingPolygon) {
        // The ids count from 0 and the shown numbers from 1.
        for (int i = 0; i < editor.drawnPoints.size(); ++i)
            features.markers.append(numberedMarker(u"draft_"_s + QString::number(i),
                editor.drawnPoints[i], i + 1, colors.primary, kDraftPin, 2));
    }
    if (editingCorners && editor.editedArea) {
        for (int i = 0; i < editor.editedPoints.size(); ++i) {
            // With no corner selected the optional is empty and equals no index, so all corners
            // get the plain look.
            const bool selected = editor.selectedPoint == i;
            ui::MapMarkerData marker
                = numberedMarker(u"edit_pt_"_s + QString::number(i), editor.editedPoints[i], i + 1,
                    selected ? colors.error : colorFromHex(editor.editedArea->color),
                    selected ? kSelectedEditedPin : kEditedPin, selected ? 3 : 2);
            // Reports the index counted from 0, the form toggleEditedPoint() stores: the corner
            // labelled 3 reports 2. The callback is copied because args is only a reference.
            marker.onTap = [onEditedPoint = args.onEditedPoint, i] { onEditedPoint(i); };
            features.markers.append(marker);
        }
    }
    return features;
}

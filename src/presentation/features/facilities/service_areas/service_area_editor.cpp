/*
 * Holds the map editor's state as plain flags and point lists, and derives from them which mode is
 * on, which buttons show and what a tap on the map does. Drawn and edited corners change right in
 * that state, while making or moving a circle is only reported to the caller as a return value.
 * The start, stop and cancel methods set the fields that the mode, button and tap logic reads. The
 * free functions convert points and radii between their stored and shown forms and choose a new
 * area's colour and the zoom.
 */
#include "presentation/features/facilities/service_areas/service_area_editor.h"

#include "core/theme/fixed_colors.h"

#include <QColor>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr double kMetresPerMile = 1609.344;
// The fewest corners a polygon may have: it decides both when Save is offered and when a corner
// can still be removed.
constexpr qsizetype kPolygonCorners = 3;

} // namespace

// The order of the tests decides when more than one flag is set: moving a circle wins over corner
// editing, and corner editing over adding.
ServiceAreaMode ServiceAreaEditor::mode() const
{
    if (repositioning)
        return ServiceAreaMode::Repositioning;
    if (editingPoints)
        return ServiceAreaMode::EditingPoints;
    // Any type other than "polygon" counts as a circle, here and in tap().
    if (adding)
        return addingType == u"polygon"_s ? ServiceAreaMode::AddingPolygon
                                          : ServiceAreaMode::AddingCircle;
    return ServiceAreaMode::Viewing;
}

QList<ServiceAreaButton> ServiceAreaEditor::buttons() const
{
    using enum ServiceAreaButton;
    switch (mode()) {
    case ServiceAreaMode::Repositioning:
        return { Cancel };
    case ServiceAreaMode::EditingPoints: {
        QList<ServiceAreaButton> shown { Cancel };
        if (selectedPoint && editedPoints.size() > kPolygonCorners)
            shown.append(RemovePoint);
        // Counts differing corners, not list entries: the points A, B, B are three entries but two
        // corners, so Save stays away.
        if (distinctCorners(editedPoints) >= kPolygonCorners)
            shown.append(Save);
        return shown;
    }
    case ServiceAreaMode::AddingPolygon:
        // Undo first appears with the third point. The points A, B, A then give Undo without Save,
        // as only two of them differ.
        if (drawnPoints.size() < kPolygonCorners)
            return { Cancel };
        if (distinctCorners(drawnPoints) < kPolygonCorners)
            return { Cancel, Undo };
        return { Cancel, Undo, Save };
    case ServiceAreaMode::AddingCircle:
        return { Cancel };
    case ServiceAreaMode::Viewing:
        break;
    }
    return { AddArea };
}

ServiceAreaTapWrite ServiceAreaEditor::tap(ui::GeoPoint at)
{
    // Adding decides before moving a circle, and moving before editing corners.
    if (adding) {
        // The state stays as it is, so adding goes on until the caller ends it with stopAdding().
        if (addingType != u"polygon"_s)
            return ServiceAreaTapWrite::CreateCircle;
        drawnPoints = drawnPoints + QList<ui::GeoPoint> { at };
        return ServiceAreaTapWrite::None;
    }
    if (repositioning)
        return editedArea ? ServiceAreaTapWrite::MoveCircle : ServiceAreaTapWrite::None;
    if (editingPoints) {
        QList<ui::GeoPoint> points = editedPoints;
        // The new corner goes right after the selected one, or to the end when none is selected.
        // With index 1 of four corners selected it lands at index 2, and the old corner 2 becomes
        // 3. It is then selected itself, so the next tap carries on from it. A selected index must
        // lie within editedPoints, as insert() takes no position beyond the end.
        const int index = selectedPoint ? *selectedPoint + 1 : int(points.size());
        points.insert(index, at);
        editedPoints = points;
        selectedPoint = index;
    }
    return ServiceAreaTapWrite::None;
}

void ServiceAreaEditor::startAdding(const QString &type)
{
    adding = true;
    addingType = type;
    selectedAreaId.reset();
    drawnPoints = {};
}

void ServiceAreaEditor::stopAdding()
{
    adding = false;
    drawnPoints = {};
}

void ServiceAreaEditor::undoDrawnPoint()
{
    // An empty list has to be skipped, because first() must not be given a length of -1.
    if (!drawnPoints.isEmpty())
        drawnPoints = drawnPoints.first(drawnPoints.size() - 1);
}

void ServiceAreaEditor::toggleArea(const QString &areaId)
{
    // An empty optional equals no id, so with nothing selected the area is always selected.
    if (selectedAreaId == areaId)
        selectedAreaId.reset();
    else
        selectedAreaId = areaId;
    stopAdding();
}

void ServiceAreaEditor::toggleEditedPoint(int index)
{
    if (selectedPoint == index)
        selectedPoint.reset();
    else
        selectedPoint = index;
}

void ServiceAreaEditor::removeSelectedPoint()
{
    if (!selectedPoint || editedPoints.size() <= kPolygonCorners)
        return;
    QList<ui::GeoPoint> points = editedPoints;
    points.removeAt(*selectedPoint);
    editedPoints = points;
    // Later corners have moved down by one, so the old index would now mean the next corner or lie
    // past the end.
    selectedPoint.reset();
}

void ServiceAreaEditor::startRepositioning(const ServiceArea &area)
{
    repositioning = true;
    editedArea = area;
    stopAdding();
}

void ServiceAreaEditor::startEditingPoints(const ServiceArea &area)
{
    editingPoints = true;
    editedArea = area;
    // The corners are edited in a copy, so cancelEditMode() can drop them while the area keeps its
    // own.
    editedPoints = geoPointsOf(area.polygonPoints);
    selectedPoint.reset();
    stopAdding();
}

void ServiceAreaEditor::cancelEditMode()
{
    repositioning = false;
    editingPoints = false;
    editedArea.reset();
    editedPoints = {};
    selectedPoint.reset();
}

ui::GeoPoint polygonCenter(const QList<ui::GeoPoint> &points)
{
    // Keeps the division below from dividing by zero.
    if (points.isEmpty())
        return {};
    double latitude = 0;
    double longitude = 0;
    for (const ui::GeoPoint &point : points) {
        latitude += point.latitude;
        longitude += point.longitude;
    }
    return { latitude / double(points.size()), longitude / double(points.size()) };
}

qsizetype distinctCorners(const QList<ui::GeoPoint> &points)
{
    // Two corners are the same only when both coordinates match exactly. Each point is compared
    // with the ones kept so far: A, B, A, C gives 3.
    QList<ui::GeoPoint> distinct;
    for (const ui::GeoPoint &point : points) {
        const bool seen
            = std::any_of(distinct.begin(), distinct.end(), [&point](const ui::GeoPoint &other) {
                  return other.latitude == point.latitude && other.longitude == point.longitude;
              });
        if (!seen)
            distinct.append(point);
    }
    return distinct.size();
}

QList<ui::GeoPoint> geoPointsOf(const QList<PolygonPoint> &points)
{
    QList<ui::GeoPoint> geo;
    geo.reserve(points.size());
    for (const PolygonPoint &point : points)
        geo.append({ point.lat, point.lng });
    return geo;
}

QList<PolygonPoint> polygonPointsOf(const QList<ui::GeoPoint> &points)
{
    QList<PolygonPoint> corners;
    corners.reserve(points.size());
    for (const ui::GeoPoint &point : points)
        corners.append({ point.latitude, point.longitude });
    return corners;
}

double milesToMetres(double miles)
{
    return miles * kMetresPerMile;
}

double radiusInUserUnits(double radiusMiles, bool metric)
{
    // Ten miles are 16093.44 metres, so a metric user gets 16.09344.
    return metric ? milesToMetres(radiusMiles) / 1000 : radiusMiles;
}

double radiusMilesFromUserUnits(double radius, bool metric)
{
    return metric ? radius * 1000 / kMetresPerMile : radius;
}

QList<QString> serviceAreaPalette()
{
    QList<QString> colors;
    // HexRgb leaves out the alpha, and toUpper() is needed because name() gives lower-case digits.
    for (const QRgb rgb : fixedcolors::kServiceAreaPalette)
        colors.append(QColor::fromRgba(rgb).name(QColor::HexRgb).toUpper());
    return colors;
}

QString nextServiceAreaColor(qsizetype areaCount)
{
    const QList<QString> palette = serviceAreaPalette();
    // The remainder starts the palette over once every colour has been used, so it needs at least
    // one colour. With a palette of eight, a count of 9 would take index 1.
    return palette[areaCount % palette.size()];
}

double zoomForRadius(double radiusMiles)
{
    // The limits are tested from the largest down and are exclusive: 50 miles gives zoom 8, and
    // slightly more gives 7.
    if (radiusMiles > 100)
        return 6;
    if (radiusMiles > 50)
        return 7;
    if (radiusMiles > 25)
        return 8;
    if (radiusMiles > 10)
        return 9;
    if (radiusMiles > 5)
        return 10;
    return 11;
}

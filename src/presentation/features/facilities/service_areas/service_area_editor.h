#pragma once

#include "data/models/company/service_area.h"

#include "ui/map/map_geometry.h"

#include <QList>
#include <QString>

#include <optional>

/// What the map editor is doing, as its buttons and hint show it.
enum class ServiceAreaMode { Viewing, AddingCircle, AddingPolygon, Repositioning, EditingPoints };

/// The floating buttons of the map editor, left to right.
enum class ServiceAreaButton { Cancel, RemovePoint, Undo, Save, AddArea };

/// A map tap that needs a write: a circle made at the point, or the edited circle moved to it.
enum class ServiceAreaTapWrite { None, CreateCircle, MoveCircle };

/// The map editor's state: the selected area, the polygon being drawn, the circle being moved or
/// the polygon whose corners are being edited. Lists of points are replaced, never changed in
/// place.
struct ServiceAreaEditor {
    std::optional<QString> selectedAreaId;
    bool adding = false;
    QString addingType = QStringLiteral("circle");
    QList<ui::GeoPoint> drawnPoints;
    bool repositioning = false;
    bool editingPoints = false;
    std::optional<ServiceArea> editedArea;
    QList<ui::GeoPoint> editedPoints;
    std::optional<int> selectedPoint;

    [[nodiscard]] ServiceAreaMode mode() const;
    [[nodiscard]] QList<ServiceAreaButton> buttons() const;

    /// A tap on the map, where no marker took it: drawing and corner editing change the points
    /// here; making and moving a circle is a write the caller runs.
    [[nodiscard]] ServiceAreaTapWrite tap(ui::GeoPoint at);
    /// Starts adding a "circle" or a "polygon", nothing selected.
    void startAdding(const QString &type);
    /// Leaves adding with no drawn points.
    void stopAdding();
    void undoDrawnPoint();
    /// An area's marker or row: selects it, or clears the selection when it was selected, and
    /// leaves adding.
    void toggleArea(const QString &areaId);
    void toggleEditedPoint(int index);
    /// Drops the selected corner while more than three remain.
    void removeSelectedPoint();
    void startRepositioning(const ServiceArea &area);
    void startEditingPoints(const ServiceArea &area);
    /// Leaves moving and corner editing; the selected area stays.
    void cancelEditMode();
};

/// The mean of the latitudes and of the longitudes; (0, 0) for no points.
[[nodiscard]] ui::GeoPoint polygonCenter(const QList<ui::GeoPoint> &points);
/// How many of the points stand apart: a corner given twice is one corner.
[[nodiscard]] qsizetype distinctCorners(const QList<ui::GeoPoint> &points);
[[nodiscard]] QList<ui::GeoPoint> geoPointsOf(const QList<PolygonPoint> &points);
[[nodiscard]] QList<PolygonPoint> polygonPointsOf(const QList<ui::GeoPoint> &points);
[[nodiscard]] double milesToMetres(double miles);
/// A radius stored in miles as the user reads it: kilometres when they measure in metres.
[[nodiscard]] double radiusInUserUnits(double radiusMiles, bool metric);
/// The stored miles of a radius the user gave in their units.
[[nodiscard]] double radiusMilesFromUserUnits(double radius, bool metric);
/// The colour text a new area takes when the facility has `areaCount` areas.
[[nodiscard]] QString nextServiceAreaColor(qsizetype areaCount);
/// The palette's colour texts, "#RRGGBB", in their order.
[[nodiscard]] QList<QString> serviceAreaPalette();
/// The zoom that shows a circle of this radius whole.
[[nodiscard]] double zoomForRadius(double radiusMiles);

#pragma once

#include "ui/map/map_geometry.h"

#include <QColor>
#include <QList>
#include <QString>

#include <functional>

namespace ui {

/// A round pin (or a picture in a ring) at a point, with an optional tooltip and caption.
struct MapMarkerData {
    QString id;
    GeoPoint position;
    QString title;
    QColor color;
    QString imageUrl;
    std::function<void()> onTap;
    double opacity = 1;
    QString label;
    /// The glyph on the pin; the location pin (or, with a picture, the shop) when empty.
    QString icon;
    /// A short text in a pill of the marker's colour at the pin's lower right, as a stop number.
    QString badge;
    /// A ring around the pin in place of the surface-coloured one, when valid.
    QColor ringColor;
    double ringWidth = 2;
    /// The pin's width and height; its glyph takes 24, or `glyphSize` when above 0.
    double diameter = 40;
    double glyphSize = 0;
    /// The glyph's colour; the theme's on-primary colour when not valid.
    QColor glyphColor;
    /// A short bold text (a vertex number) drawn on the pin in place of its glyph.
    QString text;
};

/// A line through points, solid or dashed.
struct MapPolylineData {
    QList<GeoPoint> points;
    QColor color;
    double width = 2;
    bool dashed = false;
    /// Drawn under the line, `borderWidth` wider on each side, when valid; round caps and joins.
    QColor borderColor;
    double borderWidth = 0;
};

/// An area through points: filled with its colour at `fillOpacity`, bordered in it at
/// `borderOpacity`, the border dotted (a dot every 2.5 border widths) when `dotted`.
struct MapPolygonData {
    QList<GeoPoint> points;
    QColor color;
    double fillOpacity = 0.15;
    double borderWidth = 2;
    double borderOpacity = 1;
    bool dotted = false;
};

/// A circle on the ground: its radius in metres; filled and bordered as a polygon.
struct MapCircleData {
    GeoPoint center;
    double radius = 0;
    QColor color;
    double fillOpacity = 0.15;
    double borderWidth = 2;
    double borderOpacity = 1;
    bool dotted = false;
};

/// Everything drawn over the tiles: the polygons, then the circles and the lines, and the
/// markers on top of them all, each list in its order.
struct MapFeatures {
    QList<MapMarkerData> markers;
    QList<MapCircleData> circles;
    QList<MapPolygonData> polygons;
    QList<MapPolylineData> polylines;
};

} // namespace ui

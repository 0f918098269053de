#pragma once

#include "features/layout/drawing/vec3.h"

#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QSizeF>

#include <optional>

class QPainter;

namespace layout {

struct CameraBasis {
    Vec3 forward {};
    Vec3 right {};
    Vec3 up {};
};

// A camera on a sphere around its target: heading, elevation and distance.
class OrbitCamera {
public:
    struct Changes {
        std::optional<double> yaw {};
        std::optional<double> pitch {};
        std::optional<double> distance {};
    };

    OrbitCamera(Vec3 target, double yaw, double pitch, double distance);

    [[nodiscard]] Vec3 target() const { return _target; }
    [[nodiscard]] double yaw() const { return _yaw; }
    [[nodiscard]] double pitch() const { return _pitch; }
    [[nodiscard]] double distance() const { return _distance; }

    // The pitch and the distance of the result are kept within their limits.
    [[nodiscard]] OrbitCamera copyWith(const Changes &changes) const;
    [[nodiscard]] Vec3 eye() const;
    [[nodiscard]] CameraBasis basis() const;
    [[nodiscard]] static std::optional<QPointF> project(
        Vec3 point, QSizeF canvas, const CameraBasis &basis, Vec3 eye);

    friend bool operator==(const OrbitCamera &, const OrbitCamera &) = default;

private:
    Vec3 _target;
    double _yaw = 0;
    double _pitch = 0;
    double _distance = 0;
};

// The projection of one paint: projects, clips at the near plane and shades.
class SceneView {
public:
    SceneView(const OrbitCamera &camera, QSizeF canvas);

    [[nodiscard]] const CameraBasis &basis() const { return _basis; }
    [[nodiscard]] Vec3 eye() const { return _eye; }
    [[nodiscard]] Vec3 light() const { return _light; }
    [[nodiscard]] QSizeF canvas() const { return _canvas; }

    // The projection of a point known to lie at depth 2 or more.
    [[nodiscard]] QPointF projected(Vec3 point) const;
    [[nodiscard]] double depth(Vec3 point) const;
    [[nodiscard]] QList<QPointF> clip(const QList<Vec3> &points) const;
    [[nodiscard]] QPainterPath path(const QList<Vec3> &points) const;
    void line(QPainter &painter, Vec3 a, Vec3 b, const QPen &pen) const;
    // line and fill leave the painter with the pen and brush they drew with. fill takes a convex
    // polygon (every face and mark of the scene is one), the cheaper fill.
    void fill(QPainter &painter, const QList<Vec3> &points, const QColor &color) const;
    void outline(QPainter &painter, const QList<Vec3> &points, const QColor &color) const;
    [[nodiscard]] QColor shade(const QColor &color, Vec3 normal) const;

private:
    QSizeF _canvas;
    CameraBasis _basis;
    Vec3 _eye;
    Vec3 _light;
};

} // namespace layout

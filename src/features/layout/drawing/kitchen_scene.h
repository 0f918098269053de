#pragma once

#include "features/layout/domain/layout_document.h"
#include "features/layout/domain/run_geometry.h"
#include "features/layout/drawing/orbit_camera.h"
#include "features/layout/drawing/vec3.h"

#include <QList>
#include <QRectF>
#include <QString>

#include <optional>

namespace layout {

enum class ScenePart { cabinet, door, counter, toeKick, filler, panel, appliance, window };

QString textForm(ScenePart part);

struct SceneWall {
    Vec3 a {};
    Vec3 b {};
    Vec3 normal {};
};

// An axis-aligned box of the scene; `placement` is the layout box it stands for, if any.
struct SceneBox {
    Vec3 min {};
    Vec3 max {};
    ScenePart part = ScenePart::cabinet;
    Vec3 normal {};
    std::optional<BoxPlacement> placement {};
    std::optional<QString> doorColorHex {};

    [[nodiscard]] Vec3 center() const { return (min + max) * 0.5; }
};

// The layout as walls and boxes in 3D, with the floor that the renderer paints.
class KitchenScene {
public:
    static KitchenScene fromDoc(const LayoutDocument &doc);

    [[nodiscard]] const LayoutDocument &doc() const { return _doc; }
    [[nodiscard]] const QList<SceneWall> &walls() const { return _walls; }
    [[nodiscard]] const QList<SceneBox> &boxes() const { return _boxes; }
    [[nodiscard]] const QRectF &floor() const { return _floor; }
    [[nodiscard]] double extent() const { return std::max(_floor.width(), _floor.height()); }
    [[nodiscard]] Vec3 center() const { return { _floor.center().x(), 40, _floor.center().y() }; }

    [[nodiscard]] OrbitCamera wallView(qsizetype index) const;
    [[nodiscard]] OrbitCamera isoView() const;

private:
    KitchenScene(LayoutDocument doc, QList<SceneWall> walls, QList<SceneBox> boxes, QRectF floor);

    LayoutDocument _doc;
    QList<SceneWall> _walls;
    QList<SceneBox> _boxes;
    QRectF _floor;
};

// The boxes in the order a painter draws them for an eye at that point: far and hidden first.
QList<SceneBox> drawOrder(const QList<SceneBox> &boxes, Vec3 eye);
// "cooktop", "porcelain", "glass" or "steel".
QString applianceFinish(const SceneBox &box);
QList<SceneBox> runSceneBoxes(const LayoutDocument &doc, const PlanFrames &frames);
QList<QRectF> runFloorRects(const LayoutDocument &doc, const PlanFrames &frames);

} // namespace layout

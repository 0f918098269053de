/*
 * Holds what one software-rendered view needs: a scene shared read-only, plus its own camera,
 * specs and door colour. There are no setters, so a changed view calls for another painter, and
 * shouldRepaint takes the previous one to compare against.
 */
#pragma once

#include "features/layout/domain/box_fronts.h"
#include "features/layout/drawing/kitchen_scene.h"
#include "features/layout/drawing/orbit_camera.h"

#include <QColor>
#include <QHash>
#include <QSizeF>
#include <QString>

#include <memory>

class QPainter;

namespace layout {

class SceneView;

// The kitchen scene rendered in software from one camera: floor, walls and shaded boxes.
class Kitchen3dPainter {
public:
    Kitchen3dPainter(std::shared_ptr<const KitchenScene> scene, OrbitCamera camera,
        QHash<QString, BoxSpec> specs = {});

    void paint(QPainter &painter, QSizeF size) const;
    [[nodiscard]] bool shouldRepaint(const Kitchen3dPainter &previous) const;
    [[nodiscard]] const QColor &doorColor() const { return _doorColor; }

private:
    void paintBox(QPainter &painter, const SceneView &view, const SceneBox &box,
        const QList<SceneBox> &boxes) const;
    void paintFronts(
        QPainter &painter, const SceneView &view, const SceneBox &box, const QColor &face) const;

    // Shared ownership keeps the scene alive for as long as a painter refers to it.
    std::shared_ptr<const KitchenScene> _scene;
    OrbitCamera _camera;
    QHash<QString, BoxSpec> _specs;
    QColor _doorColor;
};

} // namespace layout

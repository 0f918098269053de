#pragma once

#include "features/layout/domain/box_fronts.h"
#include "features/layout/drawing/kitchen_scene.h"

#include <QColor>
#include <QHash>
#include <QString>

#include <optional>

namespace layout {

struct SceneFiles {
    QString mtl;
    QString obj;
};

// The kitchen scene as a Wavefront model of flat quadrilaterals (walls, floor, six faces a box)
// and its material library.
SceneFiles sceneObj(const KitchenScene &scene, const std::optional<QColor> &doorColor,
    const QString &mtlFileName, const QHash<QString, BoxSpec> &specs);

} // namespace layout

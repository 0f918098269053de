#pragma once

#include "features/layout/domain/box_fronts.h"
#include "features/layout/domain/layout_document.h"
#include "features/layout/drawing/orbit_camera.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

namespace layout {

// One picture of the design for the client portal: PNG bytes under their file name.
struct DesignImage {
    QByteArray bytes;
    QString name;
};

// The 3D view from the camera, the plan, every wall and every run side that holds boxes.
QList<DesignImage> renderDesignImages(
    const LayoutDocument &doc, const QHash<QString, BoxSpec> &specs, const OrbitCamera &camera);

} // namespace layout

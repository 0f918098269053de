#pragma once

#include "features/layout/domain/box_fronts.h"
#include "features/layout/domain/layout_document.h"
#include "features/layout/shop/dxf_writer.h"

#include <QHash>
#include <QPointF>
#include <QString>

namespace layout {

// The elevation of one wall or run side from `origin`: the wall 96 in high, its openings, the
// countertop strips, its boxes with their fronts, the corner returns, tags, dimensions and title.
void drawElevation(DxfWriter &writer, const LayoutDocument &doc, const LayoutWall &wall,
    const QHash<QString, BoxSpec> &specs, QPointF origin, const QString &title);

// The rectangle from (a, b) to (c, e) as its four corners.
QList<QPointF> dxfRect(double a, double b, double c, double e);

} // namespace layout

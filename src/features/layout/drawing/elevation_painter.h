#pragma once

#include "features/layout/domain/box_fronts.h"
#include "features/layout/domain/layout_document.h"
#include "features/layout/drawing/drawing_ink.h"

#include <QColor>
#include <QHash>
#include <QSizeF>
#include <QString>

#include <optional>

class QPainter;

namespace layout {

// Whether the wall band takes the wall colour, the document's door colour and the selection.
struct ElevationOptions {
    bool showWallColor = true;
    std::optional<QColor> doorColor {};
    std::optional<QString> selectedId {};
};

// One wall or run side seen from the room: openings, boxes with their fronts, codes, notes and
// three rows of dimensions.
class ElevationPainter {
public:
    using Options = ElevationOptions;

    ElevationPainter(LayoutDocument doc, LayoutWall wall, QHash<QString, BoxSpec> specs,
        DrawingInk ink, Options options = {});

    void paint(QPainter &painter, QSizeF size) const;
    [[nodiscard]] bool shouldRepaint(const ElevationPainter &previous) const;

private:
    LayoutDocument _doc;
    LayoutWall _wall;
    QHash<QString, BoxSpec> _specs;
    DrawingInk _ink;
    Options _options;
};

} // namespace layout

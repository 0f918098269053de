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

// The editor's current wall and selected box, drawn in the accent colours.
struct PlanSelection {
    std::optional<QString> wallId {};
    std::optional<QString> boxId {};
};

// The floor plan of a layout document, fitted to any canvas.
class PlanPainter {
public:
    using Selection = PlanSelection;

    PlanPainter(LayoutDocument doc, QHash<QString, BoxSpec> specs, DrawingInk ink,
        std::optional<QColor> doorColor = std::nullopt, Selection selection = {});

    void paint(QPainter &painter, QSizeF size) const;
    [[nodiscard]] bool shouldRepaint(const PlanPainter &previous) const;

private:
    LayoutDocument _doc;
    QHash<QString, BoxSpec> _specs;
    DrawingInk _ink;
    std::optional<QColor> _doorColor;
    Selection _selection;
};

// The door colour of a box: its run's own colour when it has a valid one, else the document's.
std::optional<QColor> boxDoorColor(
    const LayoutDocument &doc, const QString &areaId, const std::optional<QColor> &documentColor);

} // namespace layout

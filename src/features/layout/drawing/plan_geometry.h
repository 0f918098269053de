#pragma once

#include "features/layout/domain/layout_document.h"
#include "features/layout/domain/run_geometry.h"
#include "features/layout/domain/wall_corners.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>

namespace layout {

class WallLayoutEngine;

// The plan fitted to a canvas: pixels per inch and the mappings both ways.
struct PlanView {
    double scale = 1;
    QRectF bounds {};
    // Where the bounds' top left lands on the canvas: the drawing sits in the middle of what the
    // fit leaves over, at least a margin in from every edge.
    QPointF origin {};

    [[nodiscard]] QPointF toScreen(QPointF plan) const;
    [[nodiscard]] QPointF toPlan(QPointF screen) const;
    [[nodiscard]] QList<QPointF> toScreen(const QList<QPointF> &plan) const;
};

// Plan coordinates of a layout document in inches, x to the right and y downwards.
class PlanGeometry {
public:
    explicit PlanGeometry(LayoutDocument doc);

    [[nodiscard]] const LayoutDocument &doc() const { return _doc; }
    [[nodiscard]] const PlanFrames &frames() const { return _frames; }
    [[nodiscard]] const QList<Corner> &corners() const { return _corners; }
    [[nodiscard]] const QHash<QString, QPointF> &starts() const { return _starts; }
    [[nodiscard]] const QHash<QString, QPointF> &directions() const { return _directions; }

    [[nodiscard]] QPointF normal(const QString &areaId) const;
    [[nodiscard]] QPointF end(const QString &areaId) const;
    [[nodiscard]] QPointF cornerPoint(const Corner &corner, double a, double b) const;
    [[nodiscard]] QList<QPointF> footprint(const BoxPlacement &box) const;
    [[nodiscard]] std::optional<QList<QPointF>> cornerOutline(const BoxPlacement &box) const;
    [[nodiscard]] QRectF bounds() const;
    [[nodiscard]] PlanView view(QSizeF canvas) const;
    [[nodiscard]] QRectF runCounter(const QString &runId) const;
    [[nodiscard]] QRectF runBody(const QString &runId) const;

private:
    [[nodiscard]] const FreestandingRun &run(const QString &runId) const;

    LayoutDocument _doc;
    PlanFrames _frames;
    QList<Corner> _corners;
    QHash<QString, QPointF> _starts;
    QHash<QString, QPointF> _directions;
};

QRectF rectOf(const PlanRect &rect);
// A box's stored depth, else its kind's; a filler takes the depth of the band it stands in.
double boxDepthIn(const BoxPlacement &box);
// The opaque colour of a stored "#RRGGBB" door colour; none for anything else.
std::optional<QColor> doorColorFromHex(const std::optional<QString> &text);
// The wall layout engine that the drawings share.
const WallLayoutEngine &drawingEngine();

} // namespace layout

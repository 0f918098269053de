#pragma once

#include "features/layout/domain/run_geometry.h"
#include "features/layout/shop/layout_takeoff.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace layout {

// In this order, which sorts edges.
enum class PieceSide { back, front, left, right };
enum class EdgeKind { wall, finished, seam, tall };

// Lengths along the side: from the piece's left end for back and front, from its back edge for
// the ends.
struct SheetEdge {
    PieceSide side = PieceSide::back;
    double from = 0;
    double to = 0;
    EdgeKind kind = EdgeKind::finished;
    std::optional<QString> label {}; // the other piece's number, or the tall unit's label
};

struct SheetCutout {
    QString label {};
    bool sink = false;
    double x0 = 0;
    double x1 = 0;
    double y0 = 0;
    double y1 = 0;
    double setbackIn = 0;
    bool fromBack = false; // the setback is measured from the piece's back edge
};

// Where a unit standing on the floor takes the place of an island's or peninsula's top.
struct NoTopZone {
    QString code {};
    double s0 = 0;
    double s1 = 0;
    double t0 = 0;
    double t1 = 0;
};

struct SheetSplash {
    double from = 0;
    double heightIn = 0;
    PieceSide side = PieceSide::back;
    double to = 0;
};

// One numbered fabrication piece; everything it holds is along from its left end and across
// from its back edge.
struct SheetPiece {
    int number = 0;
    CounterPiece piece {};
    QString location {};
    QList<SheetEdge> edges {};
    QList<SheetCutout> cutouts {};
    QList<NoTopZone> noTop {};
    QList<SheetSplash> splashes {};
    double overhangIn = 0;
    PlanFrame frame {};

    [[nodiscard]] PlanPoint toPlan(double along, double across) const;
    [[nodiscard]] QList<SheetEdge> edgesOf(PieceSide side) const;
};

struct PlanSegment {
    PlanPoint from {};
    PlanPoint to {};
};

struct CountertopSheet {
    QList<SheetPiece> pieces {};
    CounterTakeoff takeoff {};
    QString backsplash = QStringLiteral("none");
    double sinkSetbackIn = 3;
    QList<PlanSegment> walls {};

    [[nodiscard]] double edgeIn() const;
    [[nodiscard]] double splashSqIn() const;
    [[nodiscard]] double splashIn() const;
};

CountertopSheet countertopSheet(
    const LayoutDocument &doc, const QHash<QString, QString> &skuById, double sinkSetbackIn = 3);

} // namespace layout

/*
 * Declares the corner model: pairs of joined walls, floor rectangles measured from a corner, and
 * the conflicts, claims and legs derived from them. Everything is computed afresh from a document,
 * so results must be requested again after a change.
 */
#pragma once

#include "features/layout/domain/layout_document.h"

#include <QList>
#include <QString>

#include <optional>

namespace layout {

struct Corner {
    QString fromWallId {};
    // Position of the from-wall in the document's wall list; the to-wall is at index + 1.
    int index = 0;
    QString toWallId {};
};

// Floor area u0..u1 × v0..v1 in the frame of one corner (u along the from-wall back from the
// corner, v along the to-wall).
struct FootprintRect {
    double u0 = 0;
    double u1 = 0;
    double v0 = 0;
    double v1 = 0;
};

// The first id is a box on the from-wall, the second a box on the to-wall.
struct CornerConflict {
    QString fromPlacementId {};
    QString toPlacementId {};
};

struct CornerCheck {
    Corner corner {};
    QList<CornerConflict> conflicts {};
};

// Stretch of a wall taken up by a box on the adjoining wall. The box is the neighbour's, while the
// span is in the asked wall's coordinates.
struct CornerClaim {
    BoxPlacement box {};
    Corner corner {};
    WallSpan span {};
};

// Part of a corner box that runs along the adjoining wall. wallId names that wall, and startIn and
// endIn are measured from its start.
struct CornerLeg {
    double depthIn = 0;
    QString wallId {};
    double startIn = 0;
    double endIn = 0;
};

QList<Corner> layoutCorners(const LayoutDocument &doc);
QList<FootprintRect> cornerFootprint(
    const LayoutDocument &doc, const Corner &corner, const BoxPlacement &box, double tolerance);
QList<CornerConflict> cornerConflictsAt(
    const LayoutDocument &doc, const Corner &corner, double tolerance);
QList<CornerCheck> checkCorners(const LayoutDocument &doc, double tolerance);
QList<CornerClaim> cornerClaims(const LayoutDocument &doc, const ElevationBand &band,
    const QString &wallId, double tolerance, const QString &plane = QStringLiteral("front"));
std::optional<CornerType> cornerTypeForSku(const QString &sku);
std::optional<CornerLeg> cornerLeg(const LayoutDocument &doc, const BoxPlacement &box);

} // namespace layout

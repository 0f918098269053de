/*
 * Draws a countertop piece to scale inside a fixed-width box, with the back edge at the top and y
 * growing downwards. The frame is worked out first from the piece's size and its number of
 * cutouts, and both the block's height and the painting use it, so they agree. Painting goes from
 * the ground up: the top, the zones without top, the outline, the edges, then cutouts and
 * dimensions. Piece measures are in inches and are scaled to points, while gaps, text sizes and
 * dimension offsets are in points and don't scale.
 */
#include "features/layout/shop/slab_outline.h"

#include "features/layout/shop/sheet_drawing_pen.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace layout {

namespace {

constexpr double kPieceBoxWidth = 540;
// The space above the piece holds the back stretches at 6, the overall length at 20 and the wall
// label at 36.
constexpr double kPieceTop = 46;

// Turns piece inches into the box's points.
struct PieceScale {
    double s = 0;
    double ox = 0;

    // With s = 3.875 and ox = 84, a point 10 in along and 10 in across lands at (122.75, 84.75).
    [[nodiscard]] double x(double along) const { return ox + along * s; }
    [[nodiscard]] double y(double across) const { return kPieceTop + across * s; }
};

QPointF outwardNormal(PieceSide side)
{
    switch (side) {
    case PieceSide::back:
        return { 0, -1 };
    case PieceSide::front:
        return { 0, 1 };
    case PieceSide::left:
        return { -1, 0 };
    case PieceSide::right:
        break;
    }
    return { 1, 0 };
}

void drawWallHatch(const SheetDrawingPen &pen, QPointF p1, QPointF p2, QPointF normal)
{
    pen.line(p1.x(), p1.y(), p2.x(), p2.y(), 2.2);
    // Edges run parallel to an axis, so the larger of the two differences is the full length. A
    // zero length returns before the division below.
    const double t = std::max(std::abs(p2.x() - p1.x()), std::abs(p2.y() - p1.y()));
    if (t <= 0)
        return;
    const QPointF u = (p2 - p1) / t;
    // Ticks start 2 pt in and repeat every 5 pt, stopping short of the end: a 20 pt edge gets them
    // at 2, 7, 12 and 17. Each leans 5 pt outwards and 3 pt along the edge.
    for (double c = 2; c < t - 1; c += 5) {
        const QPointF q = p1 + c * u;
        const QPointF end = q + 5 * normal + 3 * u;
        pen.line(q.x(), q.y(), end.x(), end.y(), 0.4);
    }
}

void drawEdgeLabel(const SheetDrawingPen &pen, const SheetEdge &edge, QPointF mid,
    const QString &label, const QColor &color)
{
    // Back and front labels go 8 pt outside the piece, whereas left and right ones go 4 pt inside,
    // clear of the depth dimensions beside it.
    const SheetTextStyle style { .color = color, .size = 6.5 };
    switch (edge.side) {
    case PieceSide::back:
    case PieceSide::front:
        pen.text(label, mid.x(), mid.y() + 8 * outwardNormal(edge.side).y(), style);
        return;
    case PieceSide::left:
        pen.text(label, mid.x() + 4, mid.y(), { .align = -1, .color = color, .size = 6.5 });
        return;
    case PieceSide::right:
        pen.text(label, mid.x() - 4, mid.y(), { .align = 1, .color = color, .size = 6.5 });
        return;
    }
}

void drawEdge(const SheetDrawingPen &pen, const SheetPiece &piece, const SheetEdge &edge,
    const PieceScale &scale)
{
    // The ends come back in inches and are scaled here, so line widths and label offsets below are
    // already in points.
    const auto [a, b] = edgeEnds(piece, edge);
    const QPointF p1(scale.x(a.x), scale.y(a.y));
    const QPointF p2(scale.x(b.x), scale.y(b.y));
    const QPointF mid = (p1 + p2) / 2;
    switch (edge.kind) {
    case EdgeKind::wall:
        drawWallHatch(pen, p1, p2, outwardNormal(edge.side));
        return;
    case EdgeKind::finished:
        pen.line(p1.x(), p1.y(), p2.x(), p2.y(), 3, { .color = sheetink::amber });
        return;
    case EdgeKind::seam:
        pen.line(
            p1.x(), p1.y(), p2.x(), p2.y(), 1.5, { .color = sheetink::brick, .dash = { 3, 2 } });
        drawEdgeLabel(pen, edge, mid, u"SEAM "_s + edge.label.value_or(QString()), sheetink::brick);
        return;
    case EdgeKind::tall:
        pen.line(p1.x(), p1.y(), p2.x(), p2.y(), 1, { .color = sheetink::slate });
        drawEdgeLabel(pen, edge, mid, edge.label.value_or(QString()), sheetink::slate);
        return;
    }
}

void drawCutout(const SheetDrawingPen &pen, const SheetPiece &piece, const SheetCutout &cut,
    int index, const PieceScale &scale, double h)
{
    const double depth = piece.piece.depthIn;
    const double cx = (cut.x0 + cut.x1) / 2;
    // Each cutout has its own dimension row, 12 pt below the previous one. The first lies 40 pt
    // under the piece's front edge, beyond the front stretches at 20 pt.
    const double row = h + 86 + 12 * index;
    pen.rect(scale.x(cut.x0), scale.y(cut.y0), (cut.x1 - cut.x0) * scale.s,
        (cut.y1 - cut.y0) * scale.s,
        { .stroke = cut.sink ? sheetink::slate : sheetink::navy, .dash = { 1.5, 1.5 } });
    pen.line(scale.x(cx), 42, scale.x(cx), row + 3, 0.5, { .dash = { 6, 2, 1, 2 } });
    pen.text(cut.sink ? u"C/L SINK "_s + cut.label : u"C/L "_s + cut.label, scale.x(cx),
        kPieceTop + h / 2, { .ground = sheetink::stone, .size = 6.5, .strong = true });
    if (cut.sink) {
        // The setback is measured from the back or the front edge: on a 25.5 in deep piece, 3 in
        // from the front is 22.5 in across. The dimension starts at that same edge.
        const double ys = cut.fromBack ? scale.y(cut.setbackIn) : scale.y(depth - cut.setbackIn);
        pen.line(scale.x(cut.x0) + 2, ys, scale.x(cut.x1) - 2, ys, 0.8, { .dash = { 3, 1.5 } });
        pen.dim(scale.x(cut.x1) - 10, cut.fromBack ? kPieceTop : kPieceTop + h,
            scale.x(cut.x1) - 10, ys, sheetLength(cut.setbackIn));
    }
    // Measured from the piece's left end to the cutout's centre: a cutout from 30 to 63 in reads
    // 46.5 in.
    pen.dim(scale.ox, row, scale.x(cx), row, sheetLength(cx));
}

void drawStretches(const SheetDrawingPen &pen, const SheetPiece &piece, const PieceScale &scale,
    double w, double h)
{
    // A side is dimensioned here only when it is split into several edges; the overall length and
    // depth are drawn by paintPiece. These rows lie outside the overall back and left dimensions,
    // so the two don't overlap.
    const QList<SheetEdge> fronts = piece.edgesOf(PieceSide::front);
    if (fronts.size() > 1)
        for (const SheetEdge &edge : fronts)
            pen.dim(scale.x(edge.from), kPieceTop + h + 20, scale.x(edge.to), kPieceTop + h + 20,
                sheetLength(edge.to - edge.from));
    const QList<SheetEdge> backs = piece.edgesOf(PieceSide::back);
    if (backs.size() > 1)
        for (const SheetEdge &edge : backs)
            pen.dim(scale.x(edge.from), 6, scale.x(edge.to), 6, sheetLength(edge.to - edge.from));
    for (const PieceSide side : { PieceSide::left, PieceSide::right }) {
        const QList<SheetEdge> ends = piece.edgesOf(side);
        if (ends.size() < 2)
            continue;
        const double x = side == PieceSide::left ? scale.ox - 60 : scale.ox + w + 60;
        for (const SheetEdge &edge : ends)
            pen.dim(x, scale.y(edge.from), x, scale.y(edge.to), sheetLength(edge.to - edge.from));
    }
}

void paintPiece(const SheetDrawingPen &pen, const QString &backsplash, const SheetPiece &piece)
{
    const PieceDrawingFrame frame = pieceDrawingFrame(piece);
    const PieceScale scale { frame.scale, frame.left };
    const double length = piece.piece.lengthIn;
    const double depth = piece.piece.depthIn;
    const double w = length * scale.s;
    const double h = depth * scale.s;
    const double ox = scale.ox;

    // The fill comes first and the outline only after the no-top zones, whose white fill would
    // otherwise cover the outline where they touch an edge.
    pen.rect(ox, kPieceTop, w, h, { .fill = sheetink::stone });
    for (const NoTopZone &zone : piece.noTop) {
        pen.rect(scale.x(zone.s0), scale.y(zone.t0), (zone.s1 - zone.s0) * scale.s,
            (zone.t1 - zone.t0) * scale.s,
            { .fill = sheetink::white, .stroke = sheetink::slate, .dash = { 2, 2 } });
        pen.text(zone.code, scale.x((zone.s0 + zone.s1) / 2), scale.y((zone.t0 + zone.t1) / 2),
            { .color = sheetink::slate });
    }
    pen.rect(ox, kPieceTop, w, h, { .stroke = sheetink::navy, .width = 0.5 });
    for (const SheetEdge &edge : piece.edges)
        drawEdge(pen, piece, edge, scale);

    const QList<SheetEdge> backs = piece.edgesOf(PieceSide::back);
    // A single back edge of another kind, such as a seam or a finished stretch, is enough to drop
    // the wall label.
    const bool againstWall = std::all_of(backs.begin(), backs.end(),
        [](const SheetEdge &edge) { return edge.kind == EdgeKind::wall; });
    if (againstWall)
        pen.text(backsplash == u"none"_s ? u"WALL"_s : u"WALL · BACKSPLASH"_s, ox + w / 2, 36,
            { .size = 6.5, .strong = true });

    const double overhang = piece.overhangIn;
    // The small margin above 1 keeps an overhang of one inch from being drawn because of rounding;
    // 1.25 in is drawn.
    if (overhang > 1.000001) {
        pen.line(ox, scale.y(overhang), ox + w, scale.y(overhang), 0.5,
            { .color = sheetink::slate, .dash = { 4, 3 } });
        pen.dim(ox + w + 22, kPieceTop, ox + w + 22, scale.y(overhang), sheetLength(overhang));
        pen.text(u"OVERHANG"_s, ox + w + 22, scale.y(overhang) + 8,
            { .color = sheetink::slate, .size = 6 });
    }
    // The index picks the cutout's dimension row, so the order of the list is the order of the
    // rows from top to bottom.
    for (qsizetype j = 0; j < piece.cutouts.size(); ++j)
        drawCutout(pen, piece, piece.cutouts[j], int(j), scale, h);

    pen.dim(ox, 20, ox + w, 20, sheetLength(length));
    for (const double x : { ox, ox + w })
        pen.line(x, 43, x, 16, 0.3);
    pen.dim(ox - 24, kPieceTop, ox - 24, kPieceTop + h, sheetLength(depth));
    for (const double y : { kPieceTop, kPieceTop + h })
        pen.line(ox - 3, y, ox - 28, y, 0.3);
    drawStretches(pen, piece, scale, w, h);
}

} // namespace

// Along the back and front, from and to run along the length; on the left and right they run
// across the depth. On a piece 96 in long, a right edge from 0 to 25.5 gives (96, 0) and (96,
// 25.5).
std::pair<PlanPoint, PlanPoint> edgeEnds(const SheetPiece &piece, const SheetEdge &edge)
{
    const double length = piece.piece.lengthIn;
    const double depth = piece.piece.depthIn;
    switch (edge.side) {
    case PieceSide::back:
        return { { edge.from, 0 }, { edge.to, 0 } };
    case PieceSide::front:
        return { { edge.from, depth }, { edge.to, depth } };
    case PieceSide::left:
        return { { 0, edge.from }, { 0, edge.to } };
    case PieceSide::right:
        break;
    }
    return { { length, edge.from }, { length, edge.to } };
}

PieceDrawingFrame pieceDrawingFrame(const SheetPiece &piece)
{
    const auto cutouts = double(piece.cutouts.size());
    // The tighter of the two limits sets one scale for both directions. A 96 by 25.5 in piece with
    // one cutout gets min(3.875, 7.92) = 3.875, so it is 372 pt wide and starts at 84. Rows for
    // cutouts are taken from the depth allowance and added back to the height, which holds the box
    // to 330 pt at most. Length and depth must be above zero.
    const double s
        = std::min(372 / piece.piece.lengthIn, (214 - 12 * cutouts) / piece.piece.depthIn);
    const double w = piece.piece.lengthIn * s;
    const double h = piece.piece.depthIn * s;
    return { s, (kPieceBoxWidth - w) / 2, h + 116 + 12 * cutouts };
}

pdf::BlockPtr pieceDrawing(const CountertopSheet &sheet, const SheetPiece &piece)
{
    // The lambda holds its own copies of the backsplash and the piece, so painting doesn't depend
    // on the caller's objects still existing.
    return sheetDrawing(kPieceBoxWidth, pieceDrawingFrame(piece).height,
        [backsplash = sheet.backsplash, piece](
            const SheetDrawingPen &pen) { paintPiece(pen, backsplash, piece); });
}

} // namespace layout

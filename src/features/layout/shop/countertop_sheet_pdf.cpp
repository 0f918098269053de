#include "features/layout/shop/countertop_sheet_pdf.h"

#include "core/pdf/pdf_blocks.h"
#include "core/pdf/pdf_document.h"
#include "features/layout/domain/shop_units.h"
#include "features/layout/shop/sheet_drawing_pen.h"
#include "features/layout/shop/shop_paper.h"
#include "features/layout/shop/slab_outline.h"

#include <QHash>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace layout {

namespace {

constexpr double kSheetTextWidth = 540;

pdf::TextStyle sheetStyle(double size, bool bold = false, QColor color = sheetink::navy)
{
    return { .size = size, .face = bold ? pdf::Face::bold : pdf::Face::regular, .color = color };
}

const pdf::TextStyle kCellStyle { .size = 8.5 };

QString pieceSize(const SheetPiece &piece)
{
    return sheetLength(piece.piece.lengthIn) + u" × "_s + sheetLength(piece.piece.depthIn);
}

QString sheetSideName(PieceSide side)
{
    switch (side) {
    case PieceSide::back:
        return u"Back"_s;
    case PieceSide::front:
        return u"Front"_s;
    case PieceSide::left:
        return u"Left end"_s;
    case PieceSide::right:
        break;
    }
    return u"Right end"_s;
}

QString splashName(const QString &backsplash)
{
    if (backsplash == u"4in"_s)
        return sheetLength(4) + u" high"_s;
    if (backsplash == u"full"_s)
        return u"Full height, up to the wall cabinets"_s;
    return u"None"_s;
}

QString edgeWhat(const CountertopSheet &sheet, const SheetEdge &edge)
{
    const QString label = edge.label.value_or(QString());
    switch (edge.kind) {
    case EdgeKind::wall:
        return sheet.backsplash == u"none"_s ? u"Against wall"_s : u"Against wall, backsplash"_s;
    case EdgeKind::finished:
        return u"Finished edge"_s;
    case EdgeKind::seam:
        return u"Seam: meets piece "_s + label;
    case EdgeKind::tall:
        break;
    }
    return u"Against "_s + label + u", no finish"_s;
}

QString plural(qsizetype count, const QString &one, const QString &many)
{
    return QString::number(count) + u' ' + (count == 1 ? one : many);
}

pdf::BlockPtr header(const CountertopSheetInfo &info, const QString &title, const QString &right)
{
    QStringList job;
    for (const std::optional<QString> &part : { info.job, info.dealer })
        if (part)
            job.append(*part);
    return pdf::column(
        { pdf::row({ pdf::flex(pdf::column({ pdf::text(title, sheetStyle(16, true)),
                         pdf::text(job.join(u" · "_s), sheetStyle(9, false, sheetink::slate)) })),
                       pdf::natural(pdf::text(right, sheetStyle(11, true))) },
              8),
            pdf::gap(6), pdf::rule(sheetink::navy, 1.5), pdf::gap(10) });
}

pdf::BlockPtr field(const QString &label, const std::optional<QString> &value)
{
    const QString shown = value && !value->trimmed().isEmpty() ? *value : u"-"_s;
    return pdf::column(
        { pdf::row({ pdf::fixed(pdf::text(label, sheetStyle(8.5, false, sheetink::slate)), 78),
              pdf::flex(pdf::text(shown, pdf::TextStyle { .size = 10 })) }),
            pdf::gap(3) });
}

// A cell padded 4 pt across and 3 pt up and down.
pdf::BlockPtr tableCell(const QString &text, const pdf::TextStyle &style)
{
    return pdf::row(
        { pdf::fixed(pdf::gap(0), 1), pdf::flex(pdf::box(pdf::text(text, style), { .padding = 3 })),
            pdf::fixed(pdf::gap(0), 1) });
}

pdf::BlockPtr sheetTableRow(
    const QStringList &cells, const QHash<int, double> &widths, const pdf::TextStyle &style)
{
    QList<pdf::RowItem> items;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const pdf::BlockPtr cell = tableCell(cells[i], style);
        const auto width = widths.constFind(int(i));
        items.append(width == widths.cend() ? pdf::flex(cell) : pdf::fixed(cell, *width));
    }
    return pdf::row(items);
}

// One block a row, so that a long table runs on to the next page.
QList<pdf::BlockPtr> table(
    const QStringList &heads, const QList<QStringList> &rows, const QHash<int, double> &widths)
{
    QList<pdf::BlockPtr> blocks { sheetTableRow(heads, widths, sheetStyle(8, true)),
        pdf::rule(sheetink::navy, 1.5) };
    for (const QStringList &cells : rows)
        blocks.append(pdf::column(
            { sheetTableRow(cells, widths, kCellStyle), pdf::rule(sheetink::sand, 0.5) }));
    return blocks;
}

pdf::BlockPtr legendEntry(const QColor &color, double width, bool dashed, const QString &label)
{
    const QList<double> dash = dashed ? QList<double> { 3, 2 } : QList<double> {};
    return pdf::row({ pdf::natural(sheetDrawing(18, 8,
                          [color, width, dash](const SheetDrawingPen &pen) {
                              pen.line(1, 4, 17, 4, width, { .color = color, .dash = dash });
                          })),
                        pdf::fixed(pdf::gap(0), 3),
                        pdf::natural(pdf::text(label, pdf::TextStyle { .size = 8 })),
                        pdf::fixed(pdf::gap(0), 12) },
        0, Qt::AlignVCenter);
}

pdf::BlockPtr footer()
{
    return pdf::column(
        { pdf::row({ pdf::natural(
                         legendEntry(sheetink::amber, 3, false, u"Finished edge (edge profile)"_s)),
              pdf::natural(legendEntry(sheetink::navy, 2.2, false, u"Against wall"_s)),
              pdf::natural(legendEntry(sheetink::brick, 1.5, true, u"Seam"_s)),
              pdf::natural(legendEntry(
                  sheetink::slate, 1, false, u"Against a tall cabinet or appliance"_s)) }),
            pdf::gap(4),
            pdf::text((ShopUnits::current().metric
                              ? u"Dimensions in millimetres, to the nearest millimetre. "_s
                              : u"Dimensions in inches, to the nearest 1/16″. "_s)
                    + u"Sizes include the "_s + sheetLength(1)
                    + u" overhang past the cabinet fronts. Pieces are numbered as on the plan. "
                      u"Measured from the kitchen design: template on site before cutting."_s,
                sheetStyle(8, false, sheetink::slate)) });
}

qsizetype cutoutCount(const CountertopSheet &sheet, bool sink)
{
    qsizetype count = 0;
    for (const SheetPiece &piece : sheet.pieces)
        count += std::count_if(piece.cutouts.begin(), piece.cutouts.end(),
            [sink](const SheetCutout &cut) { return cut.sink == sink; });
    return count;
}

QString summaryLine(const CountertopSheet &sheet)
{
    QStringList parts { u"Countertop "_s + sheetArea(sheet.takeoff.sqFt() * 144) + u" in "_s
        + plural(sheet.pieces.size(), u"piece"_s, u"pieces"_s) };
    if (sheet.backsplash != u"none"_s)
        parts.append(u"Backsplash "_s + sheetRun(sheet.splashIn()) + u", "_s
            + sheetArea(sheet.splashSqIn()));
    parts.append(u"Finished edge "_s + sheetRun(sheet.edgeIn()));
    if (const qsizetype sinks = cutoutCount(sheet, true); sinks > 0)
        parts.append(plural(sinks, u"sink cutout"_s, u"sink cutouts"_s));
    if (const qsizetype cooktops = cutoutCount(sheet, false); cooktops > 0)
        parts.append(plural(cooktops, u"cooktop cutout"_s, u"cooktop cutouts"_s));
    return parts.join(u" · "_s);
}

struct PlanBounds {
    double minX = 0;
    double minY = 0;
    double k = 0;
    double ox = 0;
    double oy = 0;

    [[nodiscard]] QPointF at(PlanPoint p) const
    {
        return { ox + (p.x - minX) * k, oy + (p.y - minY) * k };
    }
};

std::optional<PlanBounds> planBounds(const CountertopSheet &sheet)
{
    QList<PlanPoint> points;
    for (const PlanSegment &wall : sheet.walls)
        points.append({ wall.from, wall.to });
    for (const SheetPiece &piece : sheet.pieces)
        points.append(
            { piece.toPlan(0, 0), piece.toPlan(piece.piece.lengthIn, piece.piece.depthIn) });
    if (points.isEmpty())
        return std::nullopt;
    const auto [minX, maxX] = std::minmax_element(
        points.begin(), points.end(), [](PlanPoint a, PlanPoint b) { return a.x < b.x; });
    const auto [minY, maxY] = std::minmax_element(
        points.begin(), points.end(), [](PlanPoint a, PlanPoint b) { return a.y < b.y; });
    const double spanX = maxX->x - minX->x;
    const double spanY = maxY->y - minY->y;
    const double k = std::min(508 / std::max(spanX, 1.0), 238 / std::max(spanY, 1.0));
    return PlanBounds { minX->x, minY->y, k, (kSheetTextWidth - spanX * k) / 2,
        (270 - spanY * k) / 2 };
}

void paintPlanPiece(const SheetDrawingPen &pen, const PlanBounds &b, const SheetPiece &piece)
{
    const double length = piece.piece.lengthIn;
    const double depth = piece.piece.depthIn;
    const QPointF p0 = b.at(piece.toPlan(0, 0));
    const QPointF p1 = b.at(piece.toPlan(length, depth));
    pen.rect(std::min(p0.x(), p1.x()), std::min(p0.y(), p1.y()), std::abs(p1.x() - p0.x()),
        std::abs(p1.y() - p0.y()), { .fill = sheetink::stone, .stroke = sheetink::navy });
    for (const SheetEdge &edge : piece.edges) {
        if (edge.kind != EdgeKind::finished)
            continue;
        const auto [from, to] = edgeEnds(piece, edge);
        const QPointF a = b.at(piece.toPlan(from.x, from.y));
        const QPointF c = b.at(piece.toPlan(to.x, to.y));
        pen.line(a.x(), a.y(), c.x(), c.y(), 2, { .color = sheetink::amber });
    }
    bool nearMiddle = false;
    for (const SheetCutout &cut : piece.cutouts) {
        const double cx = (cut.x0 + cut.x1) / 2;
        nearMiddle = nearMiddle || std::abs(cx - length / 2) < 10;
        if (cut.sink) {
            const QPointF c = b.at(piece.toPlan(cx, (cut.y0 + cut.y1) / 2));
            pen.circle(c.x(), c.y(), 4, std::nullopt, sheetink::navy);
            continue;
        }
        const QPointF a = b.at(piece.toPlan(cut.x0, cut.y0));
        const QPointF c = b.at(piece.toPlan(cut.x1, cut.y1));
        pen.rect(std::min(a.x(), c.x()), std::min(a.y(), c.y()), std::abs(c.x() - a.x()),
            std::abs(c.y() - a.y()), { .stroke = sheetink::navy });
    }
    const QPointF badge = b.at(piece.toPlan(nearMiddle ? length / 4 : length / 2, depth / 2));
    pen.circle(badge.x(), badge.y(), 7, sheetink::navy, std::nullopt);
    pen.text(QString::number(piece.number), badge.x(), badge.y(),
        { .color = sheetink::white, .size = 8, .strong = true });
}

pdf::BlockPtr piecesPlan(const CountertopSheet &sheet)
{
    const std::optional<PlanBounds> bounds = planBounds(sheet);
    if (!bounds)
        return pdf::gap(0);
    return sheetDrawing(kSheetTextWidth, 270, [sheet, b = *bounds](const SheetDrawingPen &pen) {
        for (const PlanSegment &wall : sheet.walls) {
            const QPointF from = b.at(wall.from);
            const QPointF to = b.at(wall.to);
            pen.line(from.x(), from.y(), to.x(), to.y(), 4);
        }
        for (const SheetPiece &piece : sheet.pieces)
            paintPlanPiece(pen, b, piece);
    });
}

QStringList pieceRow(const SheetPiece &piece)
{
    double finished = 0;
    QStringList cutouts;
    for (const SheetEdge &edge : piece.edges)
        if (edge.kind == EdgeKind::finished)
            finished += edge.to - edge.from;
    for (const SheetCutout &cut : piece.cutouts)
        cutouts.append(cut.label);
    return { QString::number(piece.number), piece.location, pieceSize(piece),
        sheetArea(piece.piece.areaSqIn), sheetLength(finished), cutouts.join(u", "_s) };
}

QList<pdf::BlockPtr> sheetCover(const CountertopSheet &sheet, const CountertopSheetInfo &info)
{
    QList<pdf::BlockPtr> right { field(u"Material"_s, info.material.value_or(u"Not selected"_s)),
        field(u"Edge profile"_s, info.edgeProfile),
        field(u"Backsplash"_s, splashName(sheet.backsplash)) };
    if (cutoutCount(sheet, true) > 0)
        right.append(field(u"Sink cutout"_s,
            u"Centered on the sink base, "_s + sheetLength(sheet.sinkSetbackIn)
                + u" from the front edge"_s));
    QList<QStringList> rows;
    for (const SheetPiece &piece : sheet.pieces)
        rows.append(pieceRow(piece));
    QList<pdf::BlockPtr> blocks { header(info, u"COUNTERTOP FABRICATION SHEET"_s,
                                      info.date.toString(u"MM/dd/yyyy"_s)),
        pdf::row(
            { pdf::flex(pdf::column({ field(u"Dealer"_s, info.dealer), field(u"Job"_s, info.job),
                  field(u"Client"_s, info.client), field(u"Address"_s, info.address) })),
                pdf::flex(pdf::column(right)) },
            16),
        pdf::gap(8), pdf::text(summaryLine(sheet), sheetStyle(10, true)), pdf::gap(8),
        piecesPlan(sheet), pdf::gap(8) };
    blocks.append(table(
        { u"#"_s, u"Location"_s, u"Size (L × D)"_s, u"Area"_s, u"Finished edge"_s, u"Cutouts"_s },
        rows, { { 0, 20 }, { 3, 62 }, { 4, 70 } }));
    return blocks;
}

QList<QStringList> cutoutRows(const SheetPiece &piece)
{
    QList<QStringList> rows;
    for (const SheetCutout &cut : piece.cutouts) {
        const QString centre = sheetLength((cut.x0 + cut.x1) / 2);
        if (cut.sink)
            rows.append({ u"Sink ("_s + cut.label + u')', centre,
                u"Front of cutout "_s + sheetLength(cut.setbackIn) + u" from the "_s
                    + (cut.fromBack ? u"back"_s : u"front"_s)
                    + u" edge; size per the sink template"_s });
        else
            rows.append({ u"Cooktop ("_s + cut.label + u')', centre,
                sheetLength(cut.x1 - cut.x0) + u" × "_s + sheetLength(cut.y1 - cut.y0)
                    + u" as drawn; cut per the cooktop template"_s });
    }
    for (const NoTopZone &zone : piece.noTop)
        rows.append({ u"No top ("_s + zone.code + u')', sheetLength((zone.s0 + zone.s1) / 2),
            sheetLength(zone.s1 - zone.s0) + u" × "_s + sheetLength(zone.t1 - zone.t0) + u", "_s
                + sheetLength(zone.s0) + u" from the left end"_s });
    return rows;
}

QList<pdf::BlockPtr> piecePage(
    const CountertopSheet &sheet, const SheetPiece &piece, const CountertopSheetInfo &info)
{
    QList<pdf::BlockPtr> blocks {
        header(info,
            u"PIECE "_s + QString::number(piece.number) + u" · "_s + piece.location.toUpper(),
            pieceSize(piece) + u" · "_s + sheetArea(piece.piece.areaSqIn)),
        pieceDrawing(sheet, piece), pdf::gap(10)
    };
    QList<QStringList> edges;
    for (const SheetEdge &edge : piece.edges)
        edges.append({ sheetSideName(edge.side), sheetLength(edge.from),
            sheetLength(edge.to - edge.from), edgeWhat(sheet, edge) });
    blocks.append(table({ u"Edge"_s, u"From"_s, u"Length"_s, u"Treatment"_s }, edges,
        { { 0, 70 }, { 1, 56 }, { 2, 56 } }));
    if (!piece.cutouts.isEmpty() || !piece.noTop.isEmpty()) {
        blocks.append(pdf::gap(8));
        blocks.append(table({ u"Cutout"_s, u"Centerline from left end"_s, u"Detail"_s },
            cutoutRows(piece), { { 0, 110 }, { 1, 110 } }));
    }
    if (!piece.splashes.isEmpty()) {
        QList<QStringList> splashes;
        for (const SheetSplash &splash : piece.splashes)
            splashes.append({ sheetSideName(splash.side), sheetLength(splash.from),
                sheetLength(splash.to - splash.from), sheetLength(splash.heightIn),
                sheetArea((splash.to - splash.from) * splash.heightIn) });
        blocks.append(pdf::gap(8));
        blocks.append(table({ u"Backsplash"_s, u"From"_s, u"Length"_s, u"Height"_s, u"Area"_s },
            splashes, { { 0, 70 } }));
    }
    return blocks;
}

} // namespace

QByteArray buildCountertopSheetPdf(
    const CountertopSheet &sheet, const CountertopSheetInfo &info, const PdfTheme &theme)
{
    const auto pageFooter = [](const pdf::PageInfo &) { return footer(); };
    pdf::Document document(theme);
    document.setTitle(u"Countertop sheet"_s);
    document.addSection({ shopPaper(36), {}, pageFooter, sheetCover(sheet, info) });
    for (const SheetPiece &piece : sheet.pieces)
        document.addSection({ shopPaper(36), {}, pageFooter, piecePage(sheet, piece, info) });
    return document.write();
}

} // namespace layout

/*
 * Turns a CountertopSheet into PDF bytes by composing blocks from small helpers and handing them
 * to pdf::Document in sections. The cover gathers job fields, a one-line summary, a scaled plan
 * and a table of pieces; each piece then gets a section of its own with a drawing and tables.
 * Sizes stay in inches until sheetLength, sheetArea or sheetRun turns them into text, while layout
 * measures are in points. The drawing helpers share PlanBounds, which planBounds must work out
 * from the whole sheet before a piece can be painted.
 */
#include "features/layout/shop/countertop_sheet_pdf.h"

#include "core/pdf/pdf_blocks.h"
#include "core/pdf/pdf_document.h"
#include "features/layout/domain/shop_units.h"
#include "features/layout/shop/sheet_drawing_pen.h"
#include "features/layout/shop/shop_paper.h"
#include "features/layout/shop/slab_outline.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/countertop_sheet.h"
#include "l10n/texts/countertop_sheet_pdf.h"

#include <QHash>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace layout {

namespace {

// Width in points of the plan drawing. planBounds centres the plan in this same width, so the
// canvas and the margins move together when it changes.
constexpr double kSheetTextWidth = 540;

pdf::TextStyle sheetStyle(double size, bool bold = false, QColor color = sheetink::navy)
{
    return { .size = size, .face = bold ? pdf::Face::bold : pdf::Face::regular, .color = color };
}

// Body cells set only a size and leave the face and colour to the defaults of pdf::TextStyle,
// unlike sheetStyle, which turns text navy.
const pdf::TextStyle kCellStyle { .size = 8.5 };

QString pieceSize(const SheetPiece &piece)
{
    return sheetLength(piece.piece.lengthIn) + u" × "_s + sheetLength(piece.piece.depthIn);
}

QString sheetSideName(PieceSide side, const AppLocalizations &l10n)
{
    // Every side is listed and there is no default, so a compiler can warn when a new side is
    // added. The right side leaves the switch and takes the return below it.
    switch (side) {
    case PieceSide::back:
        return texts::cspSideBack(l10n);
    case PieceSide::front:
        return texts::cspSideFront(l10n);
    case PieceSide::left:
        return texts::cspSideLeft(l10n);
    case PieceSide::right:
        break;
    }
    return texts::cspSideRight(l10n);
}

QString splashName(const QString &backsplash, const AppLocalizations &l10n)
{
    // The backsplash is a plain string. Whatever is neither "4in" nor "full" is named as no
    // backsplash, an empty string included.
    if (backsplash == u"4in"_s)
        return texts::cspSplashHigh(l10n, sheetLength(4));
    if (backsplash == u"full"_s)
        return texts::cspSplashFull(l10n);
    return texts::cspSplashNone(l10n);
}

QString edgeWhat(const CountertopSheet &sheet, const SheetEdge &edge, const AppLocalizations &l10n)
{
    const QString label = edge.label.value_or(QString());
    // The label is used by seams and tall neighbours alone, and a missing one goes into their
    // texts as an empty string. Tall is the kind that leaves the switch for the last return.
    switch (edge.kind) {
    case EdgeKind::wall:
        return sheet.backsplash == u"none"_s ? texts::cspAgainstWall(l10n)
                                             : texts::cspAgainstWallSplash(l10n);
    case EdgeKind::finished:
        return texts::cspFinishedEdge(l10n);
    case EdgeKind::seam:
        return texts::cspSeam(l10n, label);
    case EdgeKind::tall:
        break;
    }
    return texts::cspAgainstTall(l10n, label);
}

pdf::BlockPtr header(const CountertopSheetInfo &info, const QString &title, const QString &right)
{
    // Job and dealer are joined by a dot only when both are there, so a lone one stands without a
    // separator, and with neither the line under the title is empty.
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
    // A missing, empty or blank value prints as a dash, so the row keeps its place on the form.
    // Trimming serves the test only; a value with text is printed with its own spaces.
    const QString shown = value && !value->trimmed().isEmpty() ? *value : u"-"_s;
    return pdf::column(
        { pdf::row({ pdf::fixed(pdf::text(label, sheetStyle(8.5, false, sheetink::slate)), 78),
              pdf::flex(pdf::text(shown, pdf::TextStyle { .size = 10 })) }),
            pdf::gap(3) });
}

// A cell padded 4 pt across and 3 pt up and down.
pdf::BlockPtr tableCell(const QString &text, const pdf::TextStyle &style)
{
    // The box pads 3 pt on all four sides, and the two 1 pt spacers bring the sides to 4 pt
    // without making the row taller.
    return pdf::row(
        { pdf::fixed(pdf::gap(0), 1), pdf::flex(pdf::box(pdf::text(text, style), { .padding = 3 })),
            pdf::fixed(pdf::gap(0), 1) });
}

// The keys of `widths` are column indexes counted from 0. A column with an entry gets that fixed
// width in points, and the others flex into what is left.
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
    // The heads are an ordinary first row, written once at the top of the list. The body rows
    // carry their own hairline in the same block.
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
    // The sample line runs at half the height of an 18 by 8 pt canvas, 1 pt in from either end, so
    // that thick strokes stay inside. The last 12 pt spacer keeps the entry apart from the next
    // one in the footer.
    return pdf::row({ pdf::natural(sheetDrawing(18, 8,
                          [color, width, dash](const SheetDrawingPen &pen) {
                              pen.line(1, 4, 17, 4, width, { .color = color, .dash = dash });
                          })),
                        pdf::fixed(pdf::gap(0), 3),
                        pdf::natural(pdf::text(label, pdf::TextStyle { .size = 8 })),
                        pdf::fixed(pdf::gap(0), 12) },
        0, Qt::AlignVCenter);
}

// The colours and dashes here explain strokes used in the drawings, so a changed stroke needs its
// legend entry changed as well. The sentence on units follows ShopUnits::current() at the moment
// the footer is built.
pdf::BlockPtr footer(const AppLocalizations &l10n)
{
    return pdf::column(
        { pdf::row({ pdf::natural(
                         legendEntry(sheetink::amber, 3, false, texts::cspLegendFinished(l10n))),
              pdf::natural(legendEntry(sheetink::navy, 2.2, false, texts::cspAgainstWall(l10n))),
              pdf::natural(legendEntry(sheetink::brick, 1.5, true, texts::cspLegendSeam(l10n))),
              pdf::natural(legendEntry(sheetink::slate, 1, false, texts::cspLegendTall(l10n))) }),
            pdf::gap(4),
            pdf::text((ShopUnits::current().metric ? texts::cspDimsMillimetres(l10n)
                                                   : texts::cspDimsInches(l10n))
                    + u' ' + texts::cspFootnote(l10n, sheetLength(1)),
                sheetStyle(8, false, sheetink::slate)) });
}

// With `sink` false this counts every cutout that is not a sink, and the callers word those as
// cooktops.
qsizetype cutoutCount(const CountertopSheet &sheet, bool sink)
{
    qsizetype count = 0;
    for (const SheetPiece &piece : sheet.pieces)
        count += std::count_if(piece.cutouts.begin(), piece.cutouts.end(),
            [sink](const SheetCutout &cut) { return cut.sink == sink; });
    return count;
}

QString summaryLine(const CountertopSheet &sheet, const AppLocalizations &l10n)
{
    // The takeoff gives square feet while sheetArea is fed square inches everywhere else, hence
    // the factor of 144: 30 sq ft goes in as 4320.
    QStringList parts { texts::cspSummaryTop(
        l10n, sheetArea(sheet.takeoff.sqFt() * 144, l10n), sheet.pieces.size()) };
    if (sheet.backsplash != u"none"_s)
        parts.append(texts::cspSummarySplash(
            l10n, sheetRun(sheet.splashIn(), l10n), sheetArea(sheet.splashSqIn(), l10n)));
    parts.append(texts::cspSummaryEdge(l10n, sheetRun(sheet.edgeIn(), l10n)));
    // Cutouts are mentioned only when there are some, so no "0 sinks" appears in the line.
    if (const qsizetype sinks = cutoutCount(sheet, true); sinks > 0)
        parts.append(texts::cspSinkCutouts(l10n, sinks));
    if (const qsizetype cooktops = cutoutCount(sheet, false); cooktops > 0)
        parts.append(texts::cspCooktopCutouts(l10n, cooktops));
    return parts.join(u" · "_s);
}

// Maps plan inches to points on the canvas: the smallest x and y move to the origin, `k` scales
// them, and `ox` and `oy` add the centring margin. Both axes share one scale, so shapes keep their
// proportions.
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
    // Two opposite corners are enough to bound a piece as long as its sides run along the plan's
    // axes, which paintPlanPiece also counts on when it draws a rectangle.
    for (const SheetPiece &piece : sheet.pieces)
        points.append(
            { piece.toPlan(0, 0), piece.toPlan(piece.piece.lengthIn, piece.piece.depthIn) });
    // This must come before the searches below, as their iterators are dereferenced and an empty
    // list has no element to point at.
    if (points.isEmpty())
        return std::nullopt;
    const auto [minX, maxX] = std::minmax_element(
        points.begin(), points.end(), [](PlanPoint a, PlanPoint b) { return a.x < b.x; });
    const auto [minY, maxY] = std::minmax_element(
        points.begin(), points.end(), [](PlanPoint a, PlanPoint b) { return a.y < b.y; });
    const double spanX = maxX->x - minX->x;
    const double spanY = maxY->y - minY->y;
    // The limits leave at least 16 pt free on every side of the 540 by 270 canvas. A plan of 120
    // by 60 in gives 508 / 120 = 4.23 and 238 / 60 = 3.97; the smaller wins, so it fills 476 by
    // 238 pt with margins of 32 and 16. Spans under 1 in count as 1, which avoids a division by
    // zero when the points lie on one line.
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
    // A piece's own origin can land on any corner once it is turned in the plan, so the top left
    // corner and the size are taken with min and abs.
    pen.rect(std::min(p0.x(), p1.x()), std::min(p0.y(), p1.y()), std::abs(p1.x() - p0.x()),
        std::abs(p1.y() - p0.y()), { .fill = sheetink::stone, .stroke = sheetink::navy });
    // Finished edges go on after the filled rectangle, or its fill and outline would cover them.
    // Other kinds of edge get no mark of their own on the plan.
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
        // Remembers whether any cutout has its centre within 10 in of the piece's middle, where
        // the number badge would otherwise sit.
        nearMiddle = nearMiddle || std::abs(cx - length / 2) < 10;
        // A sink is a ring of fixed radius at its centre, whatever its size; other cutouts are
        // outlined to scale.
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
    // With a cutout near the middle the badge moves to a quarter of the length. On a 96 in piece
    // with a sink centred at 44 in, the distance is 4 in, so the badge goes to 24 in instead of
    // 48.
    const QPointF badge = b.at(piece.toPlan(nearMiddle ? length / 4 : length / 2, depth / 2));
    pen.circle(badge.x(), badge.y(), 7, sheetink::navy, std::nullopt);
    pen.text(QString::number(piece.number), badge.x(), badge.y(),
        { .color = sheetink::white, .size = 8, .strong = true });
}

pdf::BlockPtr piecesPlan(const CountertopSheet &sheet)
{
    // With neither walls nor pieces there is nothing to scale, and an empty gap takes the
    // drawing's place.
    const std::optional<PlanBounds> bounds = planBounds(sheet);
    if (!bounds)
        return pdf::gap(0);
    // The painter holds its own copies of the sheet and the bounds, so it does not depend on how
    // long the caller's objects live. Walls are painted first and pieces lie over them.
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

QStringList pieceRow(const SheetPiece &piece, const AppLocalizations &l10n)
{
    // Adds up the lengths of the finished edges: one from 0 to 96 and one from 0 to 25.5 give
    // 121.5 in.
    double finished = 0;
    QStringList cutouts;
    for (const SheetEdge &edge : piece.edges)
        if (edge.kind == EdgeKind::finished)
            finished += edge.to - edge.from;
    for (const SheetCutout &cut : piece.cutouts)
        cutouts.append(cut.label);
    // The order of these cells must match the heads and the fixed widths that sheetCover gives to
    // the table.
    return { QString::number(piece.number), piece.location, pieceSize(piece),
        sheetArea(piece.piece.areaSqIn, l10n), sheetLength(finished), cutouts.join(u", "_s) };
}

QList<pdf::BlockPtr> sheetCover(
    const CountertopSheet &sheet, const CountertopSheetInfo &info, const AppLocalizations &l10n)
{
    // A missing material is spelled out as not selected, while a missing edge profile falls back
    // to the dash of `field`.
    QList<pdf::BlockPtr> right { field(texts::cspMaterial(l10n),
                                     info.material.value_or(texts::cspNotSelected(l10n))),
        field(texts::cspEdgeProfile(l10n), info.edgeProfile),
        field(texts::cspBacksplash(l10n), splashName(sheet.backsplash, l10n)) };
    // The setback is a single value for the sheet and is shown only when some piece has a sink.
    if (cutoutCount(sheet, true) > 0)
        right.append(field(texts::cspSinkCutout(l10n),
            texts::cspSinkCentered(l10n, sheetLength(sheet.sinkSetbackIn))));
    QList<QStringList> rows;
    for (const SheetPiece &piece : sheet.pieces)
        rows.append(pieceRow(piece, l10n));
    // An invalid date leaves the right of the header blank.
    const QString date = info.date.isValid() ? l10n.formatShortDate(info.date.date()) : QString();
    QList<pdf::BlockPtr> blocks { header(info, texts::cspTitle(l10n), date),
        pdf::row(
            { pdf::flex(pdf::column({ field(texts::cspDealer(l10n), info.dealer),
                  field(texts::cspJob(l10n), info.job), field(texts::cspClient(l10n), info.client),
                  field(texts::cspAddress(l10n), info.address) })),
                pdf::flex(pdf::column(right)) },
            16),
        pdf::gap(8), pdf::text(summaryLine(sheet, l10n), sheetStyle(10, true)), pdf::gap(8),
        piecesPlan(sheet), pdf::gap(8) };
    // The number, area and finished edge columns are fixed; location, size and cutouts share the
    // remaining width, as their texts vary most.
    blocks.append(table(
        { u"#"_s, texts::cspHeadLocation(l10n), texts::cspHeadSize(l10n), texts::cspHeadArea(l10n),
            texts::cspFinishedEdge(l10n), texts::cspHeadCutouts(l10n) },
        rows, { { 0, 20 }, { 3, 62 }, { 4, 70 } }));
    return blocks;
}

QList<QStringList> cutoutRows(const SheetPiece &piece, const AppLocalizations &l10n)
{
    QList<QStringList> rows;
    for (const SheetCutout &cut : piece.cutouts) {
        // Centres are measured along the piece's length from its own origin: a cutout from 30 to
        // 60 in is listed at 45.
        const QString centre = sheetLength((cut.x0 + cut.x1) / 2);
        // A sink's detail is its setback, worded from the back or the front edge according to
        // `fromBack`; a cooktop's is the size of its opening.
        if (cut.sink)
            rows.append({ texts::cspSinkRow(l10n, cut.label), centre,
                cut.fromBack ? texts::cspSinkFromBack(l10n, sheetLength(cut.setbackIn))
                             : texts::cspSinkFromFront(l10n, sheetLength(cut.setbackIn)) });
        else
            rows.append({ texts::cspCooktopRow(l10n, cut.label), centre,
                texts::cspCooktopDetail(
                    l10n, sheetLength(cut.x1 - cut.x0), sheetLength(cut.y1 - cut.y0)) });
    }
    // Zones without a top follow the cutouts in the same three columns. Their detail also names
    // where the zone starts, beside its length and depth.
    for (const NoTopZone &zone : piece.noTop)
        rows.append({ texts::cspNoTopRow(l10n, zone.code), sheetLength((zone.s0 + zone.s1) / 2),
            texts::cspNoTopDetail(l10n, sheetLength(zone.s1 - zone.s0),
                sheetLength(zone.t1 - zone.t0), sheetLength(zone.s0)) });
    return rows;
}

QList<pdf::BlockPtr> piecePage(const CountertopSheet &sheet, const SheetPiece &piece,
    const CountertopSheetInfo &info, const AppLocalizations &l10n)
{
    QList<pdf::BlockPtr> blocks {
        header(info, texts::cspPieceTitle(l10n, piece.number, piece.location.toUpper()),
            pieceSize(piece) + u" · "_s + sheetArea(piece.piece.areaSqIn, l10n)),
        pieceDrawing(sheet, piece), pdf::gap(10)
    };
    // Edges are stored as start and end but listed as start and length, so an edge from 12 to 40
    // in reads 12 and 28.
    QList<QStringList> edges;
    for (const SheetEdge &edge : piece.edges)
        edges.append({ sheetSideName(edge.side, l10n), sheetLength(edge.from),
            sheetLength(edge.to - edge.from), edgeWhat(sheet, edge, l10n) });
    blocks.append(table({ texts::cspHeadEdge(l10n), texts::cspHeadFrom(l10n),
                            texts::cspHeadLength(l10n), texts::cspHeadTreatment(l10n) },
        edges, { { 0, 70 }, { 1, 56 }, { 2, 56 } }));
    // One table serves both cutouts and zones without a top, so either is reason enough to print
    // it.
    if (!piece.cutouts.isEmpty() || !piece.noTop.isEmpty()) {
        blocks.append(pdf::gap(8));
        blocks.append(table({ texts::cspHeadCutout(l10n), texts::cspHeadCenterline(l10n),
                                texts::cspHeadDetail(l10n) },
            cutoutRows(piece, l10n), { { 0, 110 }, { 1, 110 } }));
    }
    // The area is length times height in square inches: a 96 in run 4 in high comes to 384.
    if (!piece.splashes.isEmpty()) {
        QList<QStringList> splashes;
        for (const SheetSplash &splash : piece.splashes)
            splashes.append({ sheetSideName(splash.side, l10n), sheetLength(splash.from),
                sheetLength(splash.to - splash.from), sheetLength(splash.heightIn),
                sheetArea((splash.to - splash.from) * splash.heightIn, l10n) });
        blocks.append(pdf::gap(8));
        blocks.append(table(
            { texts::cspBacksplash(l10n), texts::cspHeadFrom(l10n), texts::cspHeadLength(l10n),
                texts::cspHeadHeight(l10n), texts::cspHeadArea(l10n) },
            splashes, { { 0, 70 } }));
    }
    return blocks;
}

} // namespace

QByteArray buildCountertopSheetPdf(const CountertopSheet &sheet, const CountertopSheetInfo &info,
    const PdfTheme &theme, const AppLocalizations &l10n)
{
    // The callback copies the localizations, so it can be called for any page without leaning on
    // the reference passed in.
    const auto pageFooter = [l10n](const pdf::PageInfo &) { return footer(l10n); };
    pdf::Document document(theme);
    document.setTitle(texts::ctsTitle(l10n));
    document.addSection({ shopPaper(36), {}, pageFooter, sheetCover(sheet, info, l10n) });
    // Pieces follow in the order of the sheet, the same order as the rows on the cover. A sheet
    // without pieces yields the cover alone.
    for (const SheetPiece &piece : sheet.pieces)
        document.addSection({ shopPaper(36), {}, pageFooter, piecePage(sheet, piece, info, l10n) });
    return document.write();
}

} // namespace layout

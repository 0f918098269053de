/*
 * Builds the drawing's part of a PDF as a list of blocks. A plan painter and one elevation painter
 * for each wall shown draw in the light colours into PNG pictures, which are set under their
 * headings; the notes follow as text. Which walls appear and how they are numbered follows the
 * same rule as in the DXF, so a change to one belongs in the other too.
 */
#include "features/layout/shop/layout_pdf_pages.h"

#include "core/pdf/pdf_blocks.h"
#include "core/theme/tv_colors.h"
#include "core/utils/pdf_image.h"
#include "features/layout/drawing/drawing_ink.h"
#include "features/layout/drawing/elevation_painter.h"
#include "features/layout/drawing/paint_to_png.h"
#include "features/layout/drawing/plan_painter.h"
#include "features/layout/shop/area_names.h"
#include "l10n/texts/layout_drawing_titles.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace layout {

namespace {

const QColor kPageInk(0x26, 0x32, 0x38);

pdf::BlockPtr pageLabel(const QString &text)
{
    return pdf::text(text, { .size = 11, .face = pdf::Face::bold, .color = kPageInk });
}

// `size` is the canvas painted on and `height` the height on the page. The painting is done within
// this call, so the callers' lambdas may hold references to painters that are locals.
pdf::BlockPtr drawing(const CanvasPaint &paint, QSizeF size, double height)
{
    return pdf::picture(pdfImageFromBytes(paintToPng(paint, size)), 0, height);
}

QString noteLine(const LayoutDocument &doc, const LayoutNote &note, int number,
    const QHash<QString, BoxSpec> &specs)
{
    const auto box = std::find_if(doc.placements().begin(), doc.placements().end(),
        [&](const BoxPlacement &candidate) { return note.placementId == candidate.id; });
    // A note not tied to any placement gets a dash, and its number goes unused: if the second of
    // three notes is such a one, the lines start with 1, a dash and 3.
    if (box == doc.placements().end())
        return u"-  "_s + note.text;
    const auto spec = specs.constFind(box->catalogItemId);
    // Falls back to the box's kind when its catalog item has no spec.
    const QString code = spec == specs.cend() ? box->kind : spec->sku;
    return QString::number(number) + u".  "_s + code + u"  "_s + note.text;
}

} // namespace

QList<pdf::BlockPtr> layoutPdfWidgets(
    const LayoutDocument &doc, const QHash<QString, BoxSpec> &specs, const AppLocalizations &l10n)
{
    if (doc.walls().isEmpty())
        return {};
    const DrawingInk ink(TvColors::light());
    const PlanPainter plan(doc, specs, ink);
    // Each heading is one block with what it heads, so that a page never ends on a heading.
    QList<pdf::BlockPtr> blocks {
        pdf::column({ pdf::text(texts::layPdfTitle(l10n).toUpper(),
                          { .size = 13, .face = pdf::Face::bold, .color = kPageInk }),
            pdf::gap(8), pageLabel(texts::layPdfPlan(l10n)), pdf::gap(4),
            drawing([&plan](QPainter &p, QSizeF s) { plan.paint(p, s); }, QSizeF(640, 420), 260) })
    };
    int kept = 0;
    for (const LayoutWall &wall : doc.allWalls()) {
        const bool roomWall = !doc.runOf(wall.id);
        const bool holdsBoxes = std::any_of(doc.placements().begin(), doc.placements().end(),
            [&](const BoxPlacement &box) { return box.wallId == wall.id; });
        // A room wall is shown even when bare; an island or peninsula side only when something
        // stands on it.
        if (!roomWall && !holdsBoxes)
            continue;
        // Counts shown sides as well as walls; sides are titled by their area name.
        ++kept;
        const ElevationPainter painter(doc, wall, specs, ink, { .showWallColor = false });
        blocks.append(pdf::gap(14));
        blocks.append(pdf::column({ pageLabel(roomWall ? texts::layWallElevation(l10n, kept)
                                                       : areaName(l10n, doc, wall.id)),
            pdf::gap(4),
            drawing([&painter](QPainter &p, QSizeF s) { painter.paint(p, s); }, QSizeF(640, 340),
                210) }));
    }
    const QList<LayoutNote> notes = doc.liveNotes();
    if (notes.isEmpty())
        return blocks;
    blocks.append(pdf::gap(14));
    for (qsizetype i = 0; i < notes.size(); ++i) {
        // The gap is part of the note's own block, so the spacing goes with the note.
        pdf::BlockPtr note = pdf::column(
            { pdf::text(noteLine(doc, notes[i], int(i + 1), specs), { .size = 9 }), pdf::gap(3) });
        // Only the first note is joined to the heading. The others stay separate blocks, so a long
        // list can break between pages.
        blocks.append(i == 0
                ? pdf::column({ pageLabel(texts::layPdfNotes(l10n)), pdf::gap(4), note })
                : note);
    }
    return blocks;
}

} // namespace layout

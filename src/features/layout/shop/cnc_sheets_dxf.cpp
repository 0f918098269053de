/*
 * Turns a cutting plan into one DXF drawing: the sheets stand in a row with their pieces and
 * labels, and the oversize parts lie in a second row below. Positions are worked out in inches and
 * multiplied by the factor f only when handed to the writer.
 */
#include "features/layout/shop/cnc_sheets_dxf.h"

#include "features/layout/domain/shop_units.h"
#include "features/layout/shop/dxf_writer.h"
#include "l10n/texts/layout_export.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace layout {

namespace {

constexpr double kSheetGapIn = 12;

// The drawing in the shop's unit: inches scaled by f when written.
struct CncDrawing {
    DxfWriter writer;
    // Must agree with the metric flag given to the writer; cuttingPlanDxf derives both from the
    // same setting.
    double f = 1;

    void rect(const QString &layer, double x, double y, double a, double b)
    {
        writer.poly(layer,
            { QPointF(x, y) * f, QPointF(x + a, y) * f, QPointF(x + a, y + b) * f,
                QPointF(x, y + b) * f });
    }

    // False, and nothing written, when the text would be too small to read on the piece.
    bool tag(const QString &text, double x, double y, double a, double b)
    {
        // Half the piece's height or the width shared among the characters, 0.9 of the size each,
        // whichever is less, up to 2 inches. Sixteen characters on a 3 by 1 piece give min(0.5, 3
        // / 14.4) = 0.21, below the limit of 0.25, so nothing is written.
        double size = std::min(b / 2, a / (0.9 * double(text.size())));
        size = std::min(size, 2.0);
        if (!(size >= 0.25))
            return false;
        writer.text(u"LABELS"_s, QPointF(x + a / 2, y + b / 2) * f, text, size * f);
        return true;
    }
};

// The result has to be one of the layers declared in cuttingPlanDxf: "back" becomes BACK, while
// "front" needs its plural.
QString layerOf(const QString &material)
{
    return material == u"front"_s ? u"FRONTS"_s : material.toUpper();
}

} // namespace

QString boardName(const QString &material, const CutStock &stock, const AppLocalizations &l10n)
{
    const QString unit = ShopUnits::current().metric ? u"mm"_s : u"in"_s;
    // A material other than back, drawer or front is named as carcass.
    const QString name = material == u"back"_s ? texts::cutMatBack(l10n)
        : material == u"drawer"_s              ? texts::cutMatDrawer(l10n)
        : material == u"front"_s               ? texts::cutMatFront(l10n)
                                               : texts::cutMatCarcass(l10n);
    return cutLength(stock.thicknessIn(material)) + u' ' + unit + u' ' + name;
}

QString cuttingPlanDxf(const CuttingPlan &plan, const AppLocalizations &l10n)
{
    const bool metric = ShopUnits::current().metric;
    CncDrawing drawing { DxfWriter({ { u"SHEETS"_s, 8 }, { u"CARCASS"_s, 5 }, { u"FRONTS"_s, 4 },
                                       { u"BACK"_s, 3 }, { u"DRAWER"_s, 6 }, { u"OVERSIZE"_s, 1 },
                                       { u"LABELS"_s, 2 } },
                             metric),
        metric ? kMmPerIn : 1 };
    const double length = plan.sheetLengthIn;
    const double width = plan.sheetWidthIn;
    for (qsizetype i = 0; i < plan.sheets.size(); ++i) {
        const CutSheet &sheet = plan.sheets[i];
        // Sheets of 96 inches start at 0, 108 and 216.
        const double x0 = double(i) * (length + kSheetGapIn);
        drawing.rect(u"SHEETS"_s, x0, 0, length, width);
        // This text bypasses the helpers of CncDrawing, so position and size are scaled here.
        drawing.writer.text(u"LABELS"_s, QPointF(x0, width + 3) * drawing.f,
            u"S%1 · %2"_s.arg(i + 1).arg(boardName(sheet.material, plan.stock, l10n)),
            3 * drawing.f, 0, false);
        for (qsizetype j = 0; j < sheet.parts.size(); ++j) {
            const SheetPlacement &p = sheet.parts[j];
            drawing.rect(layerOf(p.part.material), x0 + p.x, p.y, p.l, p.w);
            // The piece's box and part ("#3 B24 Door"), else its box alone where that is too
            // long to read on it.
            if (!drawing.tag(p.part.label + u' ' + p.part.part, x0 + p.x, p.y, p.l, p.w))
                drawing.tag(p.part.label, x0 + p.x, p.y, p.l, p.w);
        }
    }
    double position = 0;
    for (const CutPart &part : plan.oversize) {
        // The top edges line up 12 inches below the sheets whatever the width: a part 20 wide
        // spans -32 to -12.
        const double y = -kSheetGapIn - part.widthIn;
        drawing.rect(u"OVERSIZE"_s, position, y, part.lengthIn, part.widthIn);
        // The result is ignored: a part too small for the full text stays unlabelled.
        drawing.tag(part.label + u' ' + part.part, position, y, part.lengthIn, part.widthIn);
        position += part.lengthIn + kSheetGapIn;
    }
    return drawing.writer.finish();
}

} // namespace layout

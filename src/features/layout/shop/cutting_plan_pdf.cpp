/*
 * Lays out a cutting plan as a PDF, with a section per sheet holding a scale drawing above a
 * numbered parts table, and a closing section for oversize parts. buildCuttingPlanPdf makes one
 * footer and hands it to the section builders. The drawing and the table walk the sheet's parts in
 * the same order, and that order alone ties a number in the drawing to its table row. Drawing
 * works in inches scaled to points, while printed sizes go through cutLength.
 */
#include "features/layout/shop/cutting_plan_pdf.h"

#include "core/pdf/pdf_blocks.h"
#include "core/pdf/pdf_document.h"
#include "features/layout/domain/shop_units.h"
#include "features/layout/shop/cnc_sheets_dxf.h"
#include "features/layout/shop/shop_paper.h"
#include "l10n/texts/layout_export.h"

#include <QPainter>

#include <cmath>

using namespace Qt::StringLiterals;

namespace layout {

namespace {

const QColor kInk(34, 56, 79);
const QColor kGrey(92, 104, 117);
const QColor kPartFill(227, 217, 196);
const QColor kSheetFill(245, 242, 234);
constexpr double kDrawingWidthPt = 600;

QString unitText()
{
    return ShopUnits::current().metric ? u"mm"_s : u"in"_s;
}

QString sizeText(double l, double w)
{
    return cutLength(l) + u" × "_s + cutLength(w);
}

// A sheet drawn 600 pt wide with its pieces, origin at its lower-left corner.
class SheetDrawing final : public pdf::Block {
public:
    // Keeps its own copy of the sheet and its dimensions, so the block holds no reference to the
    // plan.
    SheetDrawing(const CuttingPlan &plan, CutSheet sheet)
        : _length(plan.sheetLengthIn)
        , _width(plan.sheetWidthIn)
        , _sheet(std::move(sheet))
    { }

    double height(const pdf::Canvas &, double) const override { return _width * scale(); }
    double naturalWidth(const pdf::Canvas &) const override { return kDrawingWidthPt; }

    void paint(const pdf::Canvas &canvas, const QRectF &rect) const override
    {
        QPainter &painter = *canvas.painter;
        const double s = scale();
        // Centred in the given area; if that is narrower than the drawing, the offset turns
        // negative and the drawing overhangs equally on both sides.
        const QRectF sheet(rect.left() + (rect.width() - kDrawingWidthPt) / 2, rect.top(),
            kDrawingWidthPt, _width * s);
        painter.save();
        painter.setPen(QPen(kInk, 1));
        painter.setBrush(kSheetFill);
        painter.drawRect(sheet);
        // The clip is set after the sheet's outline is drawn, so the full border stroke stays
        // visible while pieces and labels are held inside. restore() lifts it again.
        painter.setClipRect(sheet);
        for (qsizetype j = 0; j < _sheet.parts.size(); ++j) {
            const SheetPlacement &p = _sheet.parts[j];
            // The plan counts y up from the lower edge but the painter counts down from the top,
            // so a box's top lies p.y + p.w above the sheet's bottom. At 6.25 pt per inch, a piece
            // at y 10 with w 15 has its top 156.25 pt up.
            const QRectF box(
                sheet.left() + p.x * s, sheet.bottom() - (p.y + p.w) * s, p.l * s, p.w * s);
            painter.setPen(QPen(kInk, 0.5));
            painter.setBrush(kPartFill);
            painter.drawRect(box);
            QFont font = canvas.theme->bold;
            font.setPointSizeF(box.height() >= 12 ? 7 : 5);
            painter.setFont(font);
            // The size joins the number only where two lines have room. At 6.25 pt per inch that
            // means a piece at least 11.2 in long and 3.52 in wide.
            const bool twoLines = box.width() >= 70 && box.height() >= 22;
            const QString label = twoLines ? QString::number(j + 1) + u'\n' + sizeText(p.l, p.w)
                                           : QString::number(j + 1);
            painter.drawText(box, Qt::AlignCenter, label);
        }
        painter.restore();
    }

private:
    // Points per inch: a 96 in sheet gives 6.25, so a width of 48 in is drawn 300 pt high. The
    // sheet length must not be zero.
    [[nodiscard]] double scale() const { return kDrawingWidthPt / _length; }

    double _length;
    double _width;
    CutSheet _sheet;
};

pdf::BlockPtr cell(const QString &text, bool header, double size = 8)
{
    const pdf::TextStyle style { .size = size,
        .face = header ? pdf::Face::bold : pdf::Face::regular,
        .color = header ? kInk : QColor(Qt::black) };
    return pdf::box(pdf::text(text, style),
        pdf::BoxStyle { .padding = 3, .border = kPartFill, .borderWidth = 0.5 });
}

// shares holds the relative column widths and needs an entry for each cell. Header and body rows
// must use the same list for their columns to line up.
pdf::BlockPtr tableRow(
    const QStringList &cells, const QList<int> &shares, bool header, double size = 8)
{
    QList<pdf::RowItem> items;
    for (qsizetype i = 0; i < cells.size(); ++i)
        items.append(pdf::flex(cell(cells[i], header, size), shares[i]));
    return pdf::row(items);
}

std::function<pdf::BlockPtr(const pdf::PageInfo &)> headerOf(
    const QString &title, const QString &subtitle)
{
    // Captures the strings by value because the returned function outlives the section builder
    // whose local strings were passed in.
    return [title, subtitle](const pdf::PageInfo &) {
        return pdf::column(
            { pdf::row({ pdf::flex(pdf::text(
                             title, { .size = 14, .face = pdf::Face::bold, .color = kInk })),
                           pdf::natural(pdf::text(subtitle, { .size = 10, .color = kInk })) },
                  8, Qt::AlignVCenter),
                pdf::gap(8) });
    };
}

pdf::Section sheetSection(const CuttingPlan &plan, const CutSheet &sheet, int index,
    const AppLocalizations &l10n, const std::function<pdf::BlockPtr(const pdf::PageInfo &)> &footer)
{
    // Percentage of the board in use, to the nearest whole number: with 3456 in² used on a 96 by
    // 48 sheet (4608 in²) it is 75.
    const int used
        = int(std::round(sheet.usedIn2() * 100 / (plan.sheetLengthIn * plan.sheetWidthIn)));
    const QString title
        = texts::planTitle(l10n) + u" · "_s + texts::planSheet(l10n, index, plan.sheets.size());
    const QString subtitle = boardName(sheet.material, plan.stock, l10n) + u" · "_s
        + sizeText(plan.sheetLengthIn, plan.sheetWidthIn) + u' ' + unitText() + u" · "_s
        + texts::planUsed(l10n, used);
    const QList<int> shares { 1, 3, 4, 4, 4 };
    QList<pdf::BlockPtr> content { std::make_shared<SheetDrawing>(plan, sheet), pdf::gap(10),
        tableRow({ u"#"_s, texts::cutColBox(l10n), texts::cutColPart(l10n),
                     texts::cutColLength(l10n) + u" × "_s + texts::cutColWidth(l10n) + u" ("_s
                         + unitText() + u')',
                     texts::cutColEdges(l10n) + u" ("_s + unitText() + u')' },
            shares, true) };
    for (qsizetype j = 0; j < sheet.parts.size(); ++j) {
        const SheetPlacement &p = sheet.parts[j];
        // The size is given as placed, to agree with the drawing, so a turned part shows its width
        // first and is marked as turned. The edges column keeps to the part's own length and
        // width.
        const QString size = sizeText(p.l, p.w)
            + (p.turned ? u" ("_s + texts::planTurned(l10n) + u')' : QString());
        content.append(tableRow(
            { QString::number(j + 1), p.part.label, p.part.part, size, bandedEdges(p.part) },
            shares, false));
    }
    return pdf::Section { shopPaper(28, true), headerOf(title, subtitle), footer, content };
}

pdf::Section oversizeSection(const CuttingPlan &plan, const AppLocalizations &l10n,
    const std::function<pdf::BlockPtr(const pdf::PageInfo &)> &footer)
{
    const QList<int> shares { 2, 3, 3 };
    QList<pdf::BlockPtr> content { tableRow(
        { texts::cutColBox(l10n), texts::cutColPart(l10n),
            texts::cutColLength(l10n) + u" × "_s + texts::cutColWidth(l10n) + u" ("_s + unitText()
                + u')' },
        shares, true, 9) };
    // These parts have no placement, so their own length comes first. The list holds an entry per
    // piece, so identical parts repeat.
    for (const CutPart &part : plan.oversize)
        content.append(tableRow(
            { part.label, part.part, sizeText(part.lengthIn, part.widthIn) }, shares, false, 9));
    const QString subtitle = sizeText(plan.sheetLengthIn, plan.sheetWidthIn) + u' ' + unitText();
    return pdf::Section { shopPaper(28, true), headerOf(texts::cutOversize(l10n), subtitle), footer,
        content };
}

} // namespace

// Reads the banded codes just as bandedLengthIn does for the totals; a change to the codes has to
// reach both.
QString bandedEdges(const CutPart &part)
{
    const QString l = cutLength(part.lengthIn);
    const QString w = cutLength(part.widthIn);
    switch (part.banded) {
    case 0:
        return u"—"_s;
    case 1:
        return u"1 × "_s + l;
    case 2:
        return u"2 × "_s + l;
    case 3:
        return u"2 × "_s + l + u" + 1 × "_s + w;
    default:
        return u"2 × "_s + l + u" + 2 × "_s + w;
    }
}

QByteArray buildCuttingPlanPdf(
    const CuttingPlan &plan, const AppLocalizations &l10n, const PdfTheme &theme)
{
    const QString kerf
        = ShopUnits::current().metric ? cutLength(plan.kerfIn) + u" mm"_s : u"1/8″"_s;
    const QString notes
        = plan.keepGrain ? texts::planNotesGrain(l10n, kerf) : texts::planNotes(l10n, kerf);
    // The notes are the same for the whole plan, so one function, with its own copy of the text,
    // serves every section.
    const auto footer = [notes](const pdf::PageInfo &) {
        return pdf::text(notes, { .size = 8, .color = kGrey });
    };
    pdf::Document document(theme);
    // The index passed on starts at 1, as it is printed in the title. A plan with neither sheets
    // nor oversize parts adds no section.
    for (qsizetype i = 0; i < plan.sheets.size(); ++i)
        document.addSection(sheetSection(plan, plan.sheets[i], int(i + 1), l10n, footer));
    if (!plan.oversize.isEmpty())
        document.addSection(oversizeSection(plan, l10n, footer));
    return document.write();
}

} // namespace layout

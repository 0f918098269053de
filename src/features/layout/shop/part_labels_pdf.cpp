/*
 * Prints a cutting plan's parts as sheets of sticky labels. buildPartLabelsPdf flattens the plan
 * into tagged labels, cuts the list into chunks of one sheet and wraps each chunk in a LabelPage,
 * which draws every label at a fixed position instead of letting the page flow. The sheet format
 * and the units in the texts are each read from ShopUnits::current(), so that setting must not
 * change between building and painting.
 */
#include "features/layout/shop/part_labels_pdf.h"

#include "core/pdf/pdf_document.h"
#include "core/utils/pdf_fonts.h"
#include "features/layout/domain/shop_units.h"
#include "features/layout/shop/cutting_plan_pdf.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/layout_export.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace layout {

namespace {

const QColor kLabelInk(34, 56, 79);
const QColor kLabelGrey(92, 104, 117);
// The shrinking loop in fittedLines goes from 7 in steps of 0.5 and still tries this size.
constexpr double kSmallestLabelPt = 4.5;

// A sheet of address labels, in points: its page, its labels in rows of three and where the
// first one starts.
struct LabelSheet {
    pdf::PageFormat page;
    int perPage;
    QSizeF label;
    // Offset of the first label's top left corner from that of the page.
    QPointF first;
    // Distance from the start of one label to the start of the next, gaps included: on Letter 198
    // across against a width of 189 leaves 9 between columns.
    QSizeF pitch;
};

// Avery 5160 (30 labels of 2 5/8 by 1 in on US Letter), or in a metric shop Avery L7160
// (21 labels of 63.5 by 38.1 mm on A4).
LabelSheet labelSheet()
{
    if (ShopUnits::current().metric)
        return { pdf::PageFormat::a4(0), 21, QSizeF(180, 108), QPointF(20.4, 43.2),
            QSizeF(187.2, 108) };
    // Three columns end at 13.5 + 2 × 198 + 189 = 598.5 of the 612 pt page width, leaving the same
    // 13.5 on the right; ten rows end at 36 + 10 × 72 = 756 of 792. Changing one number shifts the
    // print off the die-cut labels.
    return { pdf::PageFormat::letter(0), 30, QSizeF(189, 72), QPointF(13.5, 36), QSizeF(198, 72) };
}

// The material key gives both the thickness and the name; any key other than back, drawer or front
// is named as carcass.
QString labelBoard(const QString &material, const CutStock &stock, const AppLocalizations &l10n)
{
    const QString unit = ShopUnits::current().metric ? u"mm"_s : u"in"_s;
    const QString name = material == u"back"_s ? texts::cutMatBack(l10n)
        : material == u"drawer"_s              ? texts::cutMatDrawer(l10n)
        : material == u"front"_s               ? texts::cutMatFront(l10n)
                                               : texts::cutMatCarcass(l10n);
    return cutLength(stock.thicknessIn(material)) + u' ' + unit + u' ' + name;
}

// One page of labels, drawn at the sheet's positions.
class LabelPage final : public pdf::Block {
public:
    LabelPage(QList<PartLabel> labels, LabelSheet sheet, const CutStock &stock,
        const AppLocalizations &l10n, std::optional<QString> jobName)
        : _labels(std::move(labels))
        , _sheet(sheet)
        , _stock(stock)
        , _l10n(l10n)
        , _jobName(std::move(jobName))
    { }

    // The block is as tall as the page, so no other block can share it.
    double height(const pdf::Canvas &, double) const override { return _sheet.page.size.height(); }
    double naturalWidth(const pdf::Canvas &) const override { return _sheet.page.size.width(); }

    void paint(const pdf::Canvas &canvas, const QRectF &page) const override
    {
        for (qsizetype k = 0; k < _labels.size(); ++k) {
            // Labels fill rows of three from left to right; k / 3 divides as integers before the
            // conversion. On Letter, k = 7 is column 1, row 2, so its corner lies at 211.5 across
            // and 180 down.
            const QPointF corner(
                page.left() + _sheet.first.x() + double(k % 3) * _sheet.pitch.width(),
                page.top() + _sheet.first.y() + double(k / 3) * _sheet.pitch.height());
            paintLabel(canvas, _labels[k], QRectF(corner, _sheet.label));
        }
    }

private:
    // Draws one unwrapped line and returns the y just below it, so that callers can stack lines of
    // different sizes. The font is measured against the canvas device, because its height there
    // depends on the device's resolution.
    static double line(const pdf::Canvas &canvas, const QString &text, const QRectF &area, double y,
        const QFont &face, double size, const QColor &colour)
    {
        QFont font = face;
        font.setPointSizeF(size);
        QPainter &painter = *canvas.painter;
        painter.setFont(font);
        painter.setPen(colour);
        const double height = QFontMetricsF(font, canvas.device).height();
        painter.drawText(QRectF(area.left(), y, area.width(), height),
            Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
        return y + height;
    }

    // The last lines of a label: wrapped over the room left, and smaller when they need more
    // lines than that, so that a long note is never cut off at the label's edge.
    static void fittedLines(const pdf::Canvas &canvas, const QString &text, const QRectF &room,
        const QFont &face, const QColor &colour)
    {
        constexpr int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
        QFont font = face;
        for (double size = 7; size >= kSmallestLabelPt; size -= 0.5) {
            font.setPointSizeF(size);
            const QRectF needed
                = QFontMetricsF(font, canvas.device).boundingRect(room, flags, text);
            // The width is checked too, since word wrapping cannot break a single long word. If no
            // size fits, the font keeps the last one tried and the text is drawn with that.
            if (needed.height() <= room.height() && needed.width() <= room.width())
                break;
        }
        QPainter &painter = *canvas.painter;
        painter.setFont(font);
        painter.setPen(colour);
        painter.drawText(room, flags, text);
    }

    void paintLabel(const pdf::Canvas &canvas, const PartLabel &label, const QRectF &box) const
    {
        QPainter &painter = *canvas.painter;
        painter.save();
        // Keeps long lines from running onto the neighbouring label; the restore at the end lifts
        // the clip again before the next label.
        painter.setClipRect(box);
        const QRectF area = box.adjusted(9, 6, -9, -6);
        const PdfTheme &theme = *canvas.theme;
        QFont tagFont = theme.bold;
        tagFont.setPointSizeF(9);
        // Measured in the same bold 9 pt as the tag is drawn in, because the job name starts 6 pt
        // after it. Change both sizes together.
        const double tagWidth = QFontMetricsF(tagFont, canvas.device).horizontalAdvance(label.tag);
        double y = line(canvas, label.tag, area, area.top(), theme.bold, 9, kLabelInk);
        // The job name shares the tag's line, so its returned y is ignored; the extra 1.5 pt
        // lowers the smaller text towards the tag's baseline.
        if (_jobName)
            line(canvas, *_jobName, area.adjusted(tagWidth + 6, 0, 0, 0), area.top() + 1.5,
                theme.base, 7, kLabelGrey);
        const CutPart &part = label.part;
        y = line(canvas, part.label + u" · "_s + part.part, area, y, theme.bold, 8, Qt::black);
        const QString unit = ShopUnits::current().metric ? u"mm"_s : u"in"_s;
        y = line(canvas,
            cutLength(part.lengthIn) + u" × "_s + cutLength(part.widthIn) + u' ' + unit + u" · "_s
                + labelBoard(part.material, _stock, _l10n),
            area, y, theme.base, 7, Qt::black);
        QString edges = texts::cutColEdges(_l10n) + u": "_s + bandedEdges(part);
        if (part.note)
            edges += u" · "_s + *part.note;
        // The edges and the note get whatever height the lines above have left.
        fittedLines(canvas, edges, QRectF(area.left(), y, area.width(), area.bottom() - y),
            theme.base, kLabelGrey);
        painter.restore();
    }

    QList<PartLabel> _labels;
    LabelSheet _sheet;
    // Held by value, like the texts below, so that the block can be painted without the plan it
    // was built from.
    CutStock _stock;
    const AppLocalizations _l10n;
    std::optional<QString> _jobName;
};

} // namespace

QList<PartLabel> partLabels(const CuttingPlan &plan)
{
    QList<PartLabel> labels;
    for (qsizetype i = 0; i < plan.sheets.size(); ++i) {
        const QList<SheetPlacement> &parts = plan.sheets[i].parts;
        for (qsizetype j = 0; j < parts.size(); ++j)
            labels.append({ parts[j].part, u"S%1 · %2"_s.arg(i + 1).arg(j + 1) });
    }
    // Oversize pieces have no sheet or position, so they all carry the same tag.
    for (const CutPart &part : plan.oversize)
        labels.append({ part, u"S—"_s });
    return labels;
}

QByteArray buildPartLabelsPdf(const CuttingPlan &plan, const AppLocalizations &l10n,
    const std::optional<QString> &jobName, const PdfTheme &theme)
{
    const QList<PartLabel> labels = partLabels(plan);
    pdf::Document document(theme);
    // An empty plan adds no section, and the document is written without one.
    if (!labels.isEmpty()) {
        const LabelSheet sheet = labelSheet();
        pdf::Section section { sheet.page, {}, {}, {} };
        // With 65 labels on Letter the pages hold 30, 30 and 5, as mid stops at the end of the
        // list.
        for (qsizetype start = 0; start < labels.size(); start += sheet.perPage)
            section.content.append(std::make_shared<LabelPage>(
                labels.mid(start, sheet.perPage), sheet, plan.stock, l10n, jobName));
        document.addSection(section);
    }
    return document.write();
}

} // namespace layout

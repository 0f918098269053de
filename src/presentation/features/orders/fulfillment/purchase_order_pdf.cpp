/*
 * Lays a manufacturer order out as a printable purchase order and returns the bytes of the PDF.
 * The builder at the end collects blocks from the helpers above it in reading order: heading,
 * fields, box table with its total, lines ordered by unit, lines left out. Helpers return blocks
 * and draw nothing themselves; the document places them on paper when it is written. Both tables
 * share one cell style and one cell builder, so a change there shows in each of them.
 */
#include "presentation/features/orders/fulfillment/purchase_order_pdf.h"

#include "core/pdf/document_colors.h"
#include "core/pdf/pdf_blocks.h"
#include "core/pdf/pdf_document.h"
#include "core/utils/pdf_fonts.h"
#include "data/models/quotes/fulfillment.h"
#include "l10n/texts/fulfillment_marks.h"
#include "l10n/texts/purchase_order_pdf.h"
#include "presentation/features/orders/fulfillment/ordered_in_shop_units.h"
#include "presentation/features/orders/fulfillment/purchase_order_names.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

constexpr double kCellPadding = 3;
constexpr double kPoPageMargin = 40;

// An empty string counts as missing, so the field prints "-" and does not leave its label with
// nothing beside it.
QString valueOr(const std::optional<QString> &value)
{
    return value && !value->isEmpty() ? *value : u"-"_s;
}

pdf::BlockPtr poHeading(
    const QString &label, const PurchaseOrderParties &parties, const AppLocalizations &l10n)
{
    QList<pdf::BlockPtr> left { pdf::text(texts::poTitle(l10n),
        { .size = 20, .face = pdf::Face::bold, .color = pdfcolors::purchaseOrderInk() }) };
    // Company name, address lines and tax line are added only when present, so a missing one
    // leaves no blank line in the column.
    if (!parties.buyer.isEmpty())
        left.append(pdf::text(parties.buyer, { .size = 11, .face = pdf::Face::bold }));
    for (const QString &line : parties.buyerAddress)
        left.append(pdf::text(line, { .size = 10 }));
    if (parties.taxLine)
        left.append(pdf::text(*parties.taxLine, { .size = 10 }));
    // The left column flexes and the label keeps its natural width, so a long address wraps
    // without squeezing the PO label.
    return pdf::row({ pdf::flex(pdf::column(left, 2)),
                        pdf::natural(pdf::text(label, { .size = 14, .face = pdf::Face::bold })) },
        16, Qt::AlignTop);
}

pdf::BlockPtr field(const QString &label, const QString &value)
{
    return pdf::row(
        { pdf::fixed(pdf::text(label, { .size = 9, .color = pdfcolors::discountText() }), 110),
            pdf::flex(pdf::text(value, { .size = 11 })) },
        0, Qt::AlignVCenter);
}

QList<pdf::BlockPtr> fields(const FulfillmentOrder &order, const std::optional<QString> &shipTo,
    const PurchaseOrderLook &look, QDate date)
{
    const AppLocalizations &l10n = look.l10n;
    // An empty project title falls back to the order's name just as a missing one does; if the
    // name is missing or empty too, valueOr prints "-".
    const std::optional<QString> job
        = order.projectTitle && !order.projectTitle->isEmpty() ? order.projectTitle : order.name;
    QList<std::pair<QString, QString>> rows { { texts::ffManufacturer(l10n),
                                                  valueOr(order.manufacturerName) },
        { texts::poDate(l10n), look.day(date) }, { texts::poJob(l10n), valueOr(job) },
        { texts::poOurOrder(l10n), valueOr(order.number) },
        { texts::poShipTo(l10n), valueOr(shipTo) } };
    // The first ten characters are the date part of an ISO timestamp: "2031-05-04T08:00:00Z" is
    // read as 2031-05-04. Without an ETA the date stays invalid, and the row below is not added.
    const QDate eta = order.eta ? QDate::fromString(order.eta->left(10), Qt::ISODate) : QDate();
    // Text that does not parse as a date is printed as stored, so the manufacturer still sees what
    // was entered.
    if (order.eta && !order.eta->isEmpty())
        rows.append({ texts::poRequestedEta(l10n), eta.isValid() ? look.day(eta) : *order.eta });
    QList<pdf::BlockPtr> blocks;
    for (const auto &[label, value] : rows)
        blocks << field(label, value) << pdf::gap(4);
    return blocks;
}

pdf::TextStyle cellStyle(bool header)
{
    return { .size = header ? 9.0 : 10.0,
        .face = header ? pdf::Face::bold : pdf::Face::regular,
        .color = header ? pdfcolors::purchaseOrderInk() : pdfcolors::bodyText() };
}

// The style is taken by value, so right-aligning one cell leaves the caller's style unchanged for
// the next cells of the row.
pdf::BlockPtr poCell(const QString &text, pdf::TextStyle style, bool right = false)
{
    if (right)
        style.align = Qt::AlignRight;
    return pdf::box(pdf::text(text, style), { .padding = kCellPadding });
}

// The columns of the box table: Line, SKU, Description, Qty, Hinge, Modifications.
pdf::BlockPtr boxTableRow(const QStringList &cells, bool header)
{
    // Six cells are read by position, so callers must pass at least six, in column order. The
    // header goes through this function too, which keeps its widths equal to those of the rows
    // below it.
    const pdf::TextStyle style = cellStyle(header);
    return pdf::row(
        { pdf::fixed(poCell(cells[0], style, true), 32), pdf::fixed(poCell(cells[1], style), 70),
            pdf::flex(poCell(cells[2], style)), pdf::fixed(poCell(cells[3], style, true), 32),
            pdf::fixed(poCell(cells[4], style), 56), pdf::flex(poCell(cells[5], style)) });
}

QList<pdf::BlockPtr> boxTable(const QList<OrderBox> &boxes, const AppLocalizations &l10n)
{
    QList<pdf::BlockPtr> blocks {
        boxTableRow({ texts::poLine(l10n), texts::poSku(l10n), texts::poDescription(l10n),
                        texts::poQty(l10n), texts::ffHinge(l10n), texts::poModifications(l10n) },
            true),
        pdf::rule(pdfcolors::purchaseOrderInk(), 2)
    };
    for (const OrderBox &box : boxes) {
        blocks << boxTableRow({ QString::number(box.box + 1), box.sku.value_or(QString()),
                                  box.description.value_or(QString()), QString::number(box.qty),
                                  box.hinge.value_or(QString()), box.mods.join(u"; "_s) },
            false)
               << pdf::rule(pdfcolors::purchaseOrderRowRule(), 0.5);
    }
    return blocks;
}

// The columns of the lines ordered by their unit: Line, SKU, Description, and the quantity with
// its unit ("6,71 m").
pdf::BlockPtr byUnitRow(const QStringList &cells, bool header)
{
    // Four cells are needed here. The last column is 110 wide against 32 in the box table, because
    // it holds a number together with its unit.
    const pdf::TextStyle style = cellStyle(header);
    return pdf::row(
        { pdf::fixed(poCell(cells[0], style, true), 32), pdf::fixed(poCell(cells[1], style), 70),
            pdf::flex(poCell(cells[2], style)), pdf::fixed(poCell(cells[3], style, true), 110) });
}

// The lines ordered by their unit, in their own table: they are no boxes.
QList<pdf::BlockPtr> byUnitTable(
    const QList<OrderedByUnit> &lines, bool metric, const AppLocalizations &l10n)
{
    // Returning no blocks also drops the gap and the heading, so the caller can append the result
    // without checking first.
    if (lines.isEmpty())
        return {};
    // The locale joins language and country, as in "de_DE", and decides the decimal sign: 6.71
    // prints as "6,71" there.
    const QLocale locale(l10n.languageCode() + u'_' + l10n.countryCode());
    QList<pdf::BlockPtr> blocks { pdf::gap(16),
        pdf::text(texts::ffOrderedByUnit(l10n),
            { .size = 11, .face = pdf::Face::bold, .color = pdfcolors::purchaseOrderInk() }),
        pdf::gap(4),
        byUnitRow({ texts::poLine(l10n), texts::poSku(l10n), texts::poDescription(l10n),
                      texts::poQty(l10n) },
            true),
        pdf::rule(pdfcolors::purchaseOrderInk(), 2) };
    for (const OrderedByUnit &ordered : lines) {
        // Quantity and unit are converted together and both read from the converted copy; mixing
        // in a value from the stored line would print feet as metres.
        const OrderedByUnit line = inShopUnits(ordered, metric);
        // The shortest form prints no padding zeros: 6.5 stays 6.5 and is not written as 6.50.
        blocks << byUnitRow(
            { QString::number(line.line + 1), line.sku.value_or(QString()),
                line.description.value_or(QString()),
                texts::ffByUnitQty(l10n,
                    locale.toString(line.qty, 'g', QLocale::FloatingPointShortest), line.unit) },
            false)
               << pdf::rule(pdfcolors::purchaseOrderRowRule(), 0.5);
    }
    return blocks;
}

// What the quote bills that this order does not ask for, and why.
QList<pdf::BlockPtr> leftOutLines(const QList<LeftOutLine> &lines, const AppLocalizations &l10n)
{
    if (lines.isEmpty())
        return {};
    QList<pdf::BlockPtr> blocks { pdf::gap(16),
        pdf::text(texts::ffLeftOut(l10n),
            { .size = 11, .face = pdf::Face::bold, .color = pdfcolors::purchaseOrderInk() }),
        pdf::gap(4) };
    // The number is the line's index plus one, as in the by-unit table, so the two lists can be
    // compared with each other.
    for (const LeftOutLine &line : lines)
        blocks << pdf::text(texts::poLeftOutLine(l10n, line.line + 1,
                                line.description.value_or(QString()), line.reason),
            { .size = 10 });
    return blocks;
}

} // namespace

// The date row calls look.day for every order, so it must hold a function; an empty std::function
// throws when called.
QByteArray buildPurchaseOrderPdf(const OrderFulfillment &fulfillment,
    const PurchaseOrderParties &parties, const PurchaseOrderLook &look, QDate date)
{
    const AppLocalizations &l10n = look.l10n;
    const QString label = poLabel(fulfillment.order);
    // The total adds up quantities, not table rows: two rows with quantities 3 and 1 give 4.
    qint64 total = 0;
    for (const OrderBox &box : fulfillment.boxes)
        total += box.qty;
    QList<pdf::BlockPtr> content { poHeading(label, parties, l10n), pdf::gap(16) };
    content << fields(fulfillment.order, parties.shipTo, look, date) << pdf::gap(16);
    // An order with no boxes gets neither the table header nor a total of zero; it may still have
    // lines ordered by unit.
    if (!fulfillment.boxes.isEmpty())
        content << boxTable(fulfillment.boxes, l10n) << pdf::gap(8)
                << pdf::text(texts::poTotalBoxes(l10n, total),
                       { .size = 11, .face = pdf::Face::bold, .align = Qt::AlignRight });
    content << byUnitTable(fulfillment.orderedByUnit, parties.metric, l10n)
            << leftOutLines(fulfillment.leftOut, l10n);
    pdf::Document document(PdfFonts::shared().loadTheme());
    document.setTitle(label);
    const pdf::PageFormat paper
        = look.a4 ? pdf::PageFormat::a4(kPoPageMargin) : pdf::PageFormat::letter(kPoPageMargin);
    document.addSection(pdf::Section { paper, {}, {}, content });
    return document.write();
}

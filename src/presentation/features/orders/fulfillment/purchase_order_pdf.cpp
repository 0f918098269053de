#include "presentation/features/orders/fulfillment/purchase_order_pdf.h"

#include "core/pdf/document_colors.h"
#include "core/pdf/pdf_blocks.h"
#include "core/pdf/pdf_document.h"
#include "core/utils/pdf_fonts.h"
#include "data/models/quotes/fulfillment.h"
#include "presentation/features/orders/fulfillment/ordered_in_shop_units.h"
#include "presentation/features/orders/fulfillment/purchase_order_names.h"

using namespace Qt::StringLiterals;

namespace {

constexpr double kCellPadding = 3;

QString valueOr(const std::optional<QString> &value)
{
    return value && !value->isEmpty() ? *value : u"-"_s;
}

// "yyyy-MM-dd" (and what follows it) written MM/dd/yyyy; the text itself when it is no date.
QString usDate(const QString &isoDate)
{
    const QDate date = QDate::fromString(isoDate.left(10), Qt::ISODate);
    return date.isValid() ? date.toString(u"MM/dd/yyyy"_s) : isoDate;
}

pdf::BlockPtr poHeading(const QString &label, const PurchaseOrderParties &parties)
{
    QList<pdf::BlockPtr> left { pdf::text(u"PURCHASE ORDER"_s,
        { .size = 20, .face = pdf::Face::bold, .color = pdfcolors::purchaseOrderInk() }) };
    if (!parties.buyer.isEmpty())
        left.append(pdf::text(parties.buyer, { .size = 11, .face = pdf::Face::bold }));
    for (const QString &line : parties.buyerAddress)
        left.append(pdf::text(line, { .size = 10 }));
    if (parties.taxLine)
        left.append(pdf::text(*parties.taxLine, { .size = 10 }));
    return pdf::row({ pdf::flex(pdf::column(left, 2)),
                        pdf::natural(pdf::text(label, { .size = 14, .face = pdf::Face::bold })) },
        16, Qt::AlignTop);
}

pdf::BlockPtr field(const QString &label, const QString &value)
{
    return pdf::row(
        { pdf::fixed(pdf::text(label, { .size = 9, .color = pdfcolors::discountText() }), 90),
            pdf::flex(pdf::text(value, { .size = 11 })) },
        0, Qt::AlignVCenter);
}

QList<pdf::BlockPtr> fields(
    const FulfillmentOrder &order, const std::optional<QString> &shipTo, QDate today)
{
    const QString date
        = order.sentAt ? usDate(order.sentAt->toIsoDate()) : today.toString(u"MM/dd/yyyy"_s);
    const std::optional<QString> job
        = order.projectTitle && !order.projectTitle->isEmpty() ? order.projectTitle : order.name;
    QList<std::pair<QString, QString>> rows {
        { u"Manufacturer"_s, valueOr(order.manufacturerName) }, { u"Date"_s, date },
        { u"Job"_s, valueOr(job) }, { u"Our order #"_s, valueOr(order.number) }
    };
    rows.append({ u"Ship to"_s, valueOr(shipTo) });
    if (order.eta && !order.eta->isEmpty())
        rows.append({ u"Requested ETA"_s, usDate(*order.eta) });
    QList<pdf::BlockPtr> blocks;
    for (const auto &[label, value] : rows)
        blocks << field(label, value) << pdf::gap(4);
    return blocks;
}

// The columns of the box table: Line, SKU, Description, Qty, Hinge, Modifications.
pdf::BlockPtr boxTableRow(const QStringList &cells, bool header)
{
    const pdf::TextStyle plain { .size = header ? 9.0 : 10.0,
        .face = header ? pdf::Face::bold : pdf::Face::regular,
        .color = header ? pdfcolors::purchaseOrderInk() : pdfcolors::bodyText() };
    pdf::TextStyle right = plain;
    right.align = Qt::AlignRight;
    const auto cell = [](const QString &text, const pdf::TextStyle &style) {
        return pdf::box(pdf::text(text, style), { .padding = kCellPadding });
    };
    return pdf::row({ pdf::fixed(cell(cells[0], right), 32), pdf::fixed(cell(cells[1], plain), 70),
        pdf::flex(cell(cells[2], plain)), pdf::fixed(cell(cells[3], right), 32),
        pdf::fixed(cell(cells[4], plain), 40), pdf::flex(cell(cells[5], plain)) });
}

QList<pdf::BlockPtr> boxTable(const QList<OrderBox> &boxes)
{
    QList<pdf::BlockPtr> blocks { boxTableRow({ u"Line"_s, u"SKU"_s, u"Description"_s, u"Qty"_s,
                                                  u"Hinge"_s, u"Modifications"_s },
                                      true),
        pdf::rule(pdfcolors::purchaseOrderInk(), 2) };
    for (const OrderBox &box : boxes) {
        blocks << boxTableRow({ QString::number(box.box + 1), box.sku.value_or(QString()),
                                  box.description.value_or(QString()), QString::number(box.qty),
                                  box.hinge.value_or(QString()), box.mods.join(u"; "_s) },
            false)
               << pdf::rule(pdfcolors::purchaseOrderRowRule(), 0.5);
    }
    return blocks;
}

QString unitWords(const QString &unit)
{
    if (unit == u"lf")
        return u"lin ft"_s;
    if (unit == u"m")
        return u"m"_s;
    if (unit == u"sq_ft")
        return u"sq ft"_s;
    if (unit == u"sq_m")
        return u"m²"_s;
    if (unit == u"pieces")
        return u"pieces"_s;
    return u"ea"_s;
}

// The lines ordered by their unit, in their own table: they are no boxes.
QList<pdf::BlockPtr> byUnitTable(const QList<OrderedByUnit> &lines, bool metric)
{
    if (lines.isEmpty())
        return {};
    QList<pdf::BlockPtr> blocks { pdf::gap(16),
        pdf::text(u"Ordered by the unit"_s,
            { .size = 11, .face = pdf::Face::bold, .color = pdfcolors::purchaseOrderInk() }),
        pdf::gap(4),
        boxTableRow(
            { u"Line"_s, u"SKU"_s, u"Description"_s, u"Qty"_s, u"Unit"_s, QString() }, true),
        pdf::rule(pdfcolors::purchaseOrderInk(), 2) };
    for (const OrderedByUnit &ordered : lines) {
        const OrderedByUnit line = inShopUnits(ordered, metric);
        blocks << boxTableRow({ QString::number(line.line + 1), line.sku.value_or(QString()),
                                  line.description.value_or(QString()),
                                  QString::number(line.qty, 'g', QLocale::FloatingPointShortest),
                                  unitWords(line.unit), QString() },
            false)
               << pdf::rule(pdfcolors::purchaseOrderRowRule(), 0.5);
    }
    return blocks;
}

// What the quote bills that this order does not ask for, and why.
QList<pdf::BlockPtr> leftOutLines(const QList<LeftOutLine> &lines)
{
    if (lines.isEmpty())
        return {};
    QList<pdf::BlockPtr> blocks { pdf::gap(16),
        pdf::text(u"Not on this order"_s,
            { .size = 11, .face = pdf::Face::bold, .color = pdfcolors::purchaseOrderInk() }),
        pdf::gap(4) };
    for (const LeftOutLine &line : lines) {
        const QString why = line.reason == u"work" ? u"work, not goods"_s
            : line.reason == u"no_quantity"        ? u"no quantity"_s
                                                   : line.reason;
        blocks << pdf::text(u"Line "_s + QString::number(line.line + 1) + u": "_s
                + line.description.value_or(QString()) + u" ("_s + why + u')',
            { .size = 10 });
    }
    return blocks;
}

} // namespace

QByteArray buildPurchaseOrderPdf(
    const OrderFulfillment &fulfillment, const PurchaseOrderParties &parties, QDate today)
{
    const QString label = poLabel(fulfillment.order);
    qint64 total = 0;
    for (const OrderBox &box : fulfillment.boxes)
        total += box.qty;
    QList<pdf::BlockPtr> content { poHeading(label, parties), pdf::gap(16) };
    content << fields(fulfillment.order, parties.shipTo, today) << pdf::gap(16)
            << boxTable(fulfillment.boxes) << pdf::gap(8)
            << pdf::text(u"Total: "_s + QString::number(total) + u" boxes"_s,
                   { .size = 11, .face = pdf::Face::bold, .align = Qt::AlignRight })
            << byUnitTable(fulfillment.orderedByUnit, parties.metric)
            << leftOutLines(fulfillment.leftOut);
    pdf::Document document(PdfFonts::shared().loadTheme());
    document.setTitle(label);
    document.addSection(pdf::Section { pdf::PageFormat::letter(40), {}, {}, content });
    return document.write();
}

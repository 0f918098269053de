/*
 * Turns the quote's area groups into printable line items and its figures into the totals box.
 * quotePdfItemElements walks the groups in order, and each element it makes pairs a block with an
 * estimate of its height. quotePdfItems adds those estimates up to decide between one framed box
 * and loose blocks. The pricing mode decides which amounts appear, and the itemsAsTable setting
 * chooses table rows or running text. The totals, paid and balance amounts come from
 * quoteFiguresOf, so the figures printed in different places agree.
 */
#include "presentation/common/quotes/pdf/quote_pdf_items.h"

#include "core/pdf/document_colors.h"
#include "core/pdf/pdf_blocks.h"
#include "data/models/quotes/quote_figures_of.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/quote_detail_page.h"
#include "presentation/common/quotes/pdf/quote_pdf_context.h"
#include "presentation/common/quotes/quote_line_units.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Compared with the summed estimates of the elements: up to and including this the items stand in
// one frame, above it they are returned as loose blocks.
constexpr double kFramedItemsLimit = 600;
// The estimated height of a table row, a subtotal or an area heading. Elements made without it
// take the default estimate of QuotePdfItemElement.
constexpr double kTallElement = 22;
// Header and body rows are laid out separately, so their columns line up only because both use
// these fixed widths.
constexpr double kQtyColumn = 50;
constexpr double kPriceColumn = 58;
constexpr double kTotalsWidth = 200;

/// The one rate the quote's tax is taken at: its taxed lines' when they share one, else the
/// quote's own rate; none when the lines are taxed at several.
std::optional<double> quoteTaxRateOf(const Quote &quote)
{
    std::optional<double> shared;
    for (const QuoteLineItem &line : quote.lineItems) {
        // A line that is untaxed, has no rate or is worth nothing is passed over, so its rate
        // cannot upset the match. Lines at 8 and 8 give 8; lines at 8 and 5 give none; a line at 5
        // with a total of 0 beside one at 8 still gives 8.
        if (!line.isTaxable || line.taxRate <= 0 || line.total == 0)
            continue;
        if (shared && std::abs(*shared - line.taxRate) > 1e-9)
            return std::nullopt;
        shared = line.taxRate;
    }
    // Reached with nothing shared only when no line counted above; lines at differing rates have
    // already returned, so the quote's own rate cannot hide a mix.
    if (!shared && quote.useCustomTaxRate && quote.customTaxRate.value_or(0) > 0)
        shared = quote.customTaxRate;
    return shared;
}

bool detailed(const QuotePdfContext &context)
{
    return context.in.pricingMode == u"detailed"_s;
}

bool perArea(const QuotePdfContext &context)
{
    return context.in.pricingMode == u"per_area"_s;
}

pdf::TextStyle style(double size, const QColor &color, pdf::Face face = pdf::Face::regular,
    Qt::Alignment align = Qt::AlignLeft)
{
    return pdf::TextStyle { size, face, color, align, false };
}

// The amount takes its natural width at the right edge and the label gets the rest of the row.
pdf::BlockPtr labelAndAmount(
    const QString &label, const QString &amount, const pdf::TextStyle &textStyle)
{
    pdf::TextStyle right = textStyle;
    right.align = Qt::AlignRight;
    return pdf::row(
        { pdf::flex(pdf::text(label, textStyle)), pdf::natural(pdf::text(amount, right)) }, 8);
}

// The line's colour as the items' element sets it; the rest of its look stays.
pdf::TextStyle itemStyle(const QuotePdfContext &context, pdf::TextStyle base)
{
    return context.elements.text(
        u"table_items"_s, base, { .weight = true, .slant = true, .color = false, .size = true });
}

// One row of the items table, for the header and the body alike. The unit price and total are
// dropped unless the mode is detailed, so callers can pass them without checking the mode.
pdf::BlockPtr tableRow(const QuotePdfContext &context, const QString &description,
    const QString &qty, const QString &unitPrice, const QString &total, bool header)
{
    const pdf::TextStyle left = header
        ? context.elements.text(u"table_header"_s, style(8, context.colors.text, pdf::Face::bold))
        : itemStyle(context, style(8, context.colors.text));
    pdf::TextStyle right = left;
    right.align = Qt::AlignRight;
    QList<pdf::RowItem> cells { pdf::flex(pdf::text(description, left)),
        pdf::fixed(pdf::text(qty, right), kQtyColumn) };
    if (detailed(context)) {
        cells.append(pdf::fixed(pdf::text(unitPrice, right), kPriceColumn));
        cells.append(pdf::fixed(pdf::text(total, right), kPriceColumn));
    }
    const pdf::BlockPtr cellsRow = pdf::row(cells, 4);
    if (header)
        return pdf::box(
            cellsRow, pdf::BoxStyle { .padding = 2, .fill = context.colors.tableHeader });
    return pdf::column({ cellsRow, pdf::gap(1) });
}

// The first line with more than one unit speaks for the whole area; 1 means that the heading shows
// no count.
qint64 areaUnitCount(const QuoteAreaGroup &group)
{
    for (const QuoteLineItem &line : group.lines) {
        if (line.areaUnits > 1)
            return line.areaUnits;
    }
    return 1;
}

// The parts of one line's wording, worked out once so that the list and table forms show the same
// quantity and price. An empty suffix means that no unit word is printed.
struct LineTexts {
    QString suffix;
    QString qty;
    QString multiplier;
    bool measured = false;
    double shopPrice = 0;
};

LineTexts lineTextsOf(const QuotePdfContext &context, const QuoteLineItem &line)
{
    const bool metric = context.in.metric;
    LineTexts texts;
    texts.suffix
        = quoteLineUnitWord(context.l10n, quoteLineUnitSuffix(line.type, metric, line.unit));
    // The line's quantity covers all units of the area, so it is divided back to one unit and the
    // count shown beside it: 12 over 3 units becomes "4" with " × 3". Below 2 units nothing is
    // divided, which also rules out a division by zero.
    const double perUnit = line.areaUnits >= 2 ? line.qty / double(line.areaUnits) : line.qty;
    texts.qty = formatDocumentQty(
        context.decimalSeparator(), quoteLineQtyInShopUnit(line.type, metric, line.unit, perUnit));
    texts.multiplier = line.areaUnits >= 2 ? u" × "_s + QString::number(line.areaUnits) : QString();
    texts.measured = isMeasuredQuoteLineUnit(line.type, metric, line.unit);
    // Converted from the same type, system and unit as the quantity, so that the printed price
    // belongs to the printed unit.
    texts.shopPrice = quoteLineUnitPriceInShopUnit(line.type, metric, line.unit, line.unitPrice);
    return texts;
}

// The running-text form of a line. A quantity of 4 "ft" over 3 units reads "4 ft × 3 Trim", and in
// detailed mode the price per unit follows as " @ price/ft". Hiding quantities removes them from
// measured lines only; counted pieces keep theirs but lose the price.
QString listLineText(const QuotePdfContext &context, const LineTexts &t, const QuoteLineItem &line,
    const QString &lineName)
{
    const QString name = bidiIsolated(lineName);
    if (!context.in.showQuantities && t.measured)
        return name;
    if (t.suffix.isEmpty())
        return t.qty + t.multiplier + u' ' + name;
    QString priced;
    if (context.in.showQuantities && detailed(context) && line.unitPrice > 0)
        priced = u" @ "_s + context.money(t.shopPrice) + u'/' + t.suffix;
    return t.qty + u' ' + t.suffix + t.multiplier + u' ' + name + priced;
}

pdf::BlockPtr tableLine(const QuotePdfContext &context, const LineTexts &t,
    const QuoteLineItem &line, const QString &name)
{
    // As in the list form, only measured quantities are hidden. The unit price goes with them,
    // since it would let the reader work the quantity out from the total.
    const bool hideQty = !context.in.showQuantities && t.measured;
    QString qty;
    if (!hideQty)
        qty = t.suffix.isEmpty() ? t.qty + t.multiplier : t.qty + u' ' + t.suffix + t.multiplier;
    const QString price = !hideQty && line.unitPrice > 0 ? context.money(t.shopPrice) : QString();
    return tableRow(context, name, qty, price,
        context.money(quoteLineTotalOf(line) + quoteLineOwnDiscount(line)), false);
}

// Adds one element for the line and, in detailed mode, a second for its own discount. With a line
// total of 90 after a discount of 10, the line shows 100 and the row under it -10.
void appendLine(QList<QuotePdfItemElement> &elements, const QuotePdfContext &context,
    const QuoteLineItem &line, const QString &name)
{
    const LineTexts t = lineTextsOf(context, line);
    const bool table = context.in.settings.itemsAsTable;
    const pdf::TextStyle small = itemStyle(context, style(8, context.colors.text));
    if (table)
        elements.append({ tableLine(context, t, line, name), kTallElement });
    else if (detailed(context))
        elements.append({ labelAndAmount(listLineText(context, t, line, name),
            context.money(quoteLineTotalOf(line) + quoteLineOwnDiscount(line)), small) });
    else
        elements.append({ pdf::text(listLineText(context, t, line, name), small) });
    if (!detailed(context))
        return;
    // The line stands at its price before its own discount, the discount under it: the two
    // come to what the line adds to the subtotal.
    const double discount = quoteLineOwnDiscount(line);
    if (discount <= 0)
        return;
    const pdf::TextStyle muted = style(8, pdfcolors::discountText());
    // A percentage discount also shows its rate in brackets; other types show the amount alone.
    const QString label = line.discountType == u"percentage"_s
        ? texts::discount(context.l10n) + u" ("_s + formatPercent(line.discountValue) + u')'
        : texts::discount(context.l10n);
    // The empty fixed cell indents the discount so that it reads as part of the line above.
    elements.append({ pdf::row({ pdf::fixed(pdf::gap(0), 12),
        pdf::flex(labelAndAmount(label, u"-"_s + context.money(discount), muted)) }) });
}

// Appends one area: its lines, then its subtotal, then the heading worked into whatever came
// first. The position is noted before anything is added because the list already holds the earlier
// areas.
void appendGroup(QList<QuotePdfItemElement> &elements, const QuotePdfContext &context,
    const QuoteAreaGroup &group)
{
    const qsizetype headingAt = elements.size();
    for (qsizetype i = 0; i < group.lines.size(); ++i) {
        const QuoteLineItem &line = group.lines.at(i);
        // A placeholder for an area without items: it prints a note in place of a line. It is
        // tested before the hidden flag, so that flag does not suppress the note.
        if (line.type == u"area_empty"_s) {
            elements.append({ pdf::text(texts::noItemsToShow(context.l10n),
                style(8, pdfcolors::muted(), pdf::Face::italic)) });
            continue;
        }
        // A hidden line prints nothing, yet quotePdfAreaSubtotal still counts it, so the subtotal
        // can exceed the sum of the lines shown.
        if (line.hiddenOnQuote)
            continue;
        // `labels` runs parallel to `lines` and needs an entry for each; an empty label falls back
        // to the line's own name.
        const QString label = group.labels.at(i).isEmpty() ? line.name : group.labels.at(i);
        appendLine(elements, context, line, label);
    }
    if (detailed(context) || perArea(context)) {
        elements.append({ labelAndAmount(texts::pdfSubtotal(context.l10n),
                              context.money(quotePdfAreaSubtotal(group)),
                              style(8, context.colors.text, pdf::Face::bold)),
            kTallElement });
    }
    // Lines that belong to no named area go without a heading.
    if (group.key.isEmpty())
        return;
    QString heading = bidiIsolated(group.key);
    const qint64 units = areaUnitCount(group);
    if (units >= 2)
        heading += u"  "_s + texts::quotePageAreaUnits(context.l10n, QString::number(units));
    const pdf::BlockPtr headingBlock
        = pdf::column({ pdf::text(heading,
                            context.elements.text(
                                u"table_items"_s, style(9, context.colors.text, pdf::Face::bold))),
                          pdf::rule(pdfcolors::black(), 0.5) },
            1);
    // The heading goes with the area's first line, so that a page never ends on a heading.
    if (headingAt == elements.size()) {
        // Nothing was added for this area: its lines are all hidden or it has none, and the mode
        // prints no subtotal. The heading then stands alone.
        elements.append({ headingBlock, kTallElement });
        return;
    }
    // The reference stays valid because nothing is appended after it is taken. The estimate grows
    // with the block: a table row of 22 under a heading counts as 44.
    QuotePdfItemElement &first = elements[headingAt];
    first = { pdf::column({ headingBlock, first.block }, 2), kTallElement + first.estimate };
}

pdf::BlockPtr tableHeader(const QuotePdfContext &context)
{
    return tableRow(context, texts::description(context.l10n), texts::qty(context.l10n),
        texts::pdfUnitPrice(context.l10n), texts::pdfTotal(context.l10n), true);
}

} // namespace

// This and the two functions below convert from cents the same figures that quotePdfTotals prints,
// so other parts of the document can quote them without working them out again.
double quotePdfPaid(const Quote &quote)
{
    return documentfigures::fromCents(quoteFiguresOf(quote).paid);
}

double quotePdfBalance(const Quote &quote)
{
    return documentfigures::fromCents(quoteFiguresOf(quote).balance);
}

double quotePdfQuoteDiscount(const Quote &quote)
{
    return documentfigures::fromCents(quoteFiguresOf(quote).discount);
}

// Adds up the lines after their own discounts, hidden ones included. Each is turned into cents
// before adding, so floating-point error does not build up over a long area.
double quotePdfAreaSubtotal(const QuoteAreaGroup &group)
{
    documentfigures::Cents sum = 0;
    for (const QuoteLineItem &line : group.lines)
        sum += documentfigures::toCents(quoteLineTotalOf(line));
    return documentfigures::fromCents(sum);
}

QList<QuotePdfItemElement> quotePdfItemElements(const QuotePdfContext &context)
{
    QList<QuotePdfItemElement> elements;
    for (const QuoteAreaGroup &group : context.groups)
        appendGroup(elements, context, group);
    return elements;
}

// Returns an empty list when the element is hidden, a single framed box when the items are short
// enough, and otherwise the blocks one by one. The table's header row is added here, outside the
// estimate.
QList<pdf::BlockPtr> quotePdfItems(const QuotePdfContext &context)
{
    if (!context.elements.visible(u"table_items"_s))
        return {};
    const QList<QuotePdfItemElement> elements = quotePdfItemElements(context);
    double estimate = 0;
    for (const QuotePdfItemElement &element : elements)
        estimate += element.estimate;
    QList<pdf::BlockPtr> blocks;
    if (context.in.settings.itemsAsTable)
        blocks.append(tableHeader(context));
    for (const QuotePdfItemElement &element : elements)
        blocks.append(element.block);
    // 27 table rows of 22 come to 594 and are framed; 28 come to 616 and are returned loose,
    // without the border and padding.
    if (estimate > kFramedItemsLimit)
        return blocks;
    return { pdf::box(
        pdf::column(blocks, 2), pdf::BoxStyle { .padding = 8, .border = context.colors.border }) };
}

// Returns null when the element is hidden, so the caller must test for it before placing the
// block.
pdf::BlockPtr quotePdfTotals(const QuotePdfContext &context)
{
    const QString key = u"totals"_s;
    if (!context.elements.visible(key))
        return nullptr;
    const Quote &quote = context.in.quote;
    const AppLocalizations &l10n = context.l10n;
    // Only the total's line follows the element's weight.
    const QuotePdfElements::Kept regularWeight { .weight = true };
    const pdf::TextStyle normal
        = context.elements.text(key, style(9, context.colors.text), regularWeight);
    const documentfigures::Figures figures = quoteFiguresOf(quote);
    using documentfigures::fromCents;
    const double discount = quotePdfQuoteDiscount(quote);
    const double subtotal = fromCents(figures.subtotal);
    QList<pdf::BlockPtr> rows;
    // The figures' subtotal is already net of the quote's discount, so the discount is added back
    // for the first row: 90 with a discount of 10 prints 100, -10 and then 90. Below half a cent
    // the discount rows are left out and the one subtotal takes its plain label.
    if (discount > 0.005) {
        rows.append(
            labelAndAmount(texts::pdfSubtotal(l10n), context.money(subtotal + discount), normal));
        rows.append(
            labelAndAmount(texts::discount(l10n), u"-"_s + context.money(discount), normal));
    }
    rows.append(labelAndAmount(
        discount > 0.005 ? texts::pdfSubtotalAfterDiscount(l10n) : texts::pdfSubtotal(l10n),
        context.money(subtotal), normal));
    if (figures.tax > 0) {
        QString label = context.taxName.value_or(texts::tax(l10n));
        // The rate is named only when a single one applies; with several, the label stands without
        // a percentage.
        if (const std::optional<double> rate = quoteTaxRateOf(quote))
            label += u" ("_s + context.percent(*rate) + u')';
        label += u':';
        rows.append(labelAndAmount(label, context.money(fromCents(figures.tax)), normal));
    }
    rows.append(pdf::rule(context.colors.border));
    rows.append(
        labelAndAmount(texts::pdfTotal(l10n) + u':', context.money(fromCents(figures.total)),
            context.elements.text(key, style(11, context.colors.text, pdf::Face::bold))));
    const double paid = fromCents(figures.paid);
    // Without a payment the box ends at the total, and no balance is printed. The tests here use
    // the figures in cents rather than the converted amounts.
    if (figures.paid > 0) {
        rows.append(labelAndAmount(texts::paymentStatusPaid(l10n) + u':', context.money(paid),
            context.elements.text(key, style(9, pdfcolors::paidText()), regularWeight)));
        // Paid beyond the total: the client's, printed apart from what is due.
        if (figures.credit > 0)
            rows.append(labelAndAmount(texts::orderClientCredit(l10n) + u':',
                context.money(fromCents(figures.credit)), normal));
        rows.append(pdf::rule(context.colors.border));
        const double balance = fromCents(figures.balance);
        // A balance of zero or less prints the paid-in-full note instead of an amount, so no
        // negative sum appears as due.
        if (figures.balance <= 0)
            rows.append(pdf::text(texts::paidInFull(l10n),
                style(11, pdfcolors::paidText(), pdf::Face::bold, Qt::AlignHCenter)));
        else
            rows.append(labelAndAmount(texts::balanceDue(l10n) + u':', context.money(balance),
                style(11, pdfcolors::balanceText(), pdf::Face::bold)));
    }
    return pdf::box(pdf::column(rows, 3),
        pdf::BoxStyle { .padding = 8,
            .border = context.colors.border,
            .width = kTotalsWidth,
            .align = Qt::AlignRight });
}

/*
 * Builds the invoice page's two cards, the one with its lines and the one with its sums. The lines
 * are first grouped by `groupInvoiceLines`, then turned into display texts, and only then
 * measured, because the price and amount columns must fit the finished texts. The same widths go
 * to the heading row and to each group's `InvoiceLineRows`, which keeps the figures under their
 * headings. Money passes through `InvoicePageFormats::amount`, so the switch that hides figures
 * works on both cards. The summary shows the sums stored on the invoice and takes the paid, credit
 * and balance rows from `invoiceSettlement`. Neither card is given a parent here, so the caller
 * has to place it.
 */
#include "presentation/features/billing/invoice_page/invoice_lines_card.h"

#include "data/models/billing/invoice.h"
#include "data/models/billing/invoice_line_tax.h"
#include "l10n/app_localizations.h"
#include "l10n/catalogue_units.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/quote_approval_sending_lines.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/quotes/quote_line_units.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/rows/price_row.h"
#include "presentation/features/billing/invoice_page/invoice_line_rows.h"
#include "presentation/features/billing/invoice_page/invoice_page_formats.h"
#include "presentation/features/billing/invoice_page/invoice_page_parts.h"
#include "presentation/features/billing/invoice_page/invoice_page_rules.h"

#include "ui/box_layouts.h"
#include "ui/divider.h"
#include "ui/theme.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int kTaxColumn = 36;

const ui::TextTheme &linesText()
{
    return ui::theme().text;
}

// The tax column: as wide as its heading needs in the language shown, 36 at least.
int taxColumnWidth(const AppLocalizations &l10n)
{
    const QFontMetrics metrics(ui::theme().font(linesText().labelSmall));
    // Measured in `labelSmall`, the style the heading is drawn in. With a spacing of 4, a text 40
    // wide gives 44, while one 20 wide stays at the minimum of 36.
    return std::max(
        kTaxColumn, metrics.horizontalAdvance(texts::tax(l10n)) + ui::theme().spacing.xs);
}

// A line's quantity as the user reads it: the number as their language writes it, and what it
// counts in the catalogue's words, a run or an area in metres in a metric shop, as its document
// prints it; a unit the shop typed itself stands as typed.
QString lineQuantityText(const InvoiceLineItem &line, const InvoicePageFormats &formats,
    const AppLocalizations &l10n, bool metric)
{
    // A missing unit and one of only spaces both become an empty text, which later leaves the
    // number standing alone.
    const QString unit = line.unit.value_or(QString()).trimmed();
    // A flat rate shows its words in place of a count, so it leaves before the quantity is looked
    // at.
    if (unit == u"flat"_s)
        return texts::priceUnitFlatRate(l10n);
    // The quantity is converted with the same shop setting and unit as the suffix below, so number
    // and word always speak of the same unit.
    const QString number = formatDocumentQty(formats.money.locale.toQLocale().decimalPoint().at(0),
        quoteLineQtyInShopUnit(u"item"_s, metric, unit, line.quantity));
    if (unit.isEmpty())
        return number;
    const QString suffix = quoteLineUnitSuffix(u"item"_s, metric, unit);
    return number + u' ' + (suffix.isEmpty() ? unit : quoteLineUnitWord(l10n, suffix));
}

// The description comes in separately from the line because `groupInvoiceLines` may have cut the
// group's name off its front.
InvoiceLineRow lineRow(const InvoiceLineItem &line, const QString &description,
    const Invoice &invoice, const InvoicePageFormats &formats, const AppLocalizations &l10n,
    bool narrow)
{
    const bool metric = catalogue::isMetricShop();
    // Trimmed as in `lineQuantityText`, so that price and quantity are converted from the same
    // unit; a line without a unit keeps none.
    const OptionalText unit = line.unit ? std::optional(line.unit->trimmed()) : std::nullopt;
    // The amount comes from the line's own figures and not from the converted quantity and price
    // shown beside it, so rounding in a conversion cannot change it.
    InvoiceLineRow row { .description = description,
        .quantity = lineQuantityText(line, formats, l10n, metric),
        .price = formats.amount(
            quoteLineUnitPriceInShopUnit(u"item"_s, metric, unit, line.price), invoice.currency),
        .amount = formats.amount(invoiceLineAmount(line), invoice.currency),
        .taxable = resolveInvoiceLineItemIsTaxable(line.toJson()) };
    // A narrow line has no price column, so "3" at "$40.00" reads "3 × $40.00". With money hidden
    // the quantity stays alone, as "3 × ***" would tell nothing.
    if (narrow && formats.showMoney)
        row.quantity += u" × "_s + row.price;
    return row;
}

// Must keep the column order and widths that `addGroups` hands to the painted lines: tax,
// quantity, price, amount. The description is the one column that stretches, so it takes up
// whatever width the fixed ones leave.
QWidget *headings(const AppLocalizations &l10n, std::pair<int, int> figureColumns)
{
    auto *row = new QWidget;
    QHBoxLayout *layout = ui::row(row, ui::theme().spacing.sm);
    const ui::TextStyle &style = linesText().labelSmall;
    layout->addWidget(invoiceMutedText(texts::description(l10n), style), 3);
    const auto heading = [&](const QString &title, int width, Qt::Alignment alignment) {
        QLabel *label = invoiceMutedText(title, style);
        // Keeps a heading on one line within its fixed width.
        label->setWordWrap(false);
        label->setFixedWidth(width);
        label->setAlignment(alignment);
        layout->addWidget(label);
    };
    heading(texts::tax(l10n), taxColumnWidth(l10n), Qt::AlignCenter);
    heading(texts::quantity(l10n), kInvoiceQuantityColumn, Qt::AlignCenter);
    heading(texts::price(l10n), figureColumns.first, Qt::AlignRight);
    heading(texts::total(l10n), figureColumns.second, Qt::AlignRight);
    return row;
}

// The lines of each group as shown, in the groups' order.
QList<QList<InvoiceLineRow>> groupRows(const QList<InvoiceLineGroup> &groups,
    const Invoice &invoice, const InvoicePageFormats &formats, const AppLocalizations &l10n,
    bool narrow)
{
    QList<QList<InvoiceLineRow>> shown;
    for (const InvoiceLineGroup &group : groups) {
        QList<InvoiceLineRow> rows;
        rows.reserve(group.lines.size());
        // `groupInvoiceLines` adds one description for each line, in the same order, so one index
        // serves both lists.
        for (qsizetype i = 0; i < group.lines.size(); ++i)
            rows << lineRow(
                group.lines.at(i), group.descriptions.at(i), invoice, formats, l10n, narrow);
        shown << rows;
    }
    return shown;
}

// Every group's prices and amounts stand in columns as wide as the widest needs.
void addGroups(QVBoxLayout *column, const QList<InvoiceLineGroup> &groups,
    QList<QList<InvoiceLineRow>> shown, std::pair<int, int> figureColumns,
    const AppLocalizations &l10n, bool narrow)
{
    // `shown` must hold one entry for each group, in the groups' order, since both are read with
    // `g`.
    for (qsizetype g = 0; g < groups.size(); ++g) {
        const InvoiceLineGroup &group = groups.at(g);
        const bool headed = !group.heading.isEmpty();
        if (headed) {
            // The first group already stands at the top or under the divider, so only later
            // headings get extra room above them.
            if (g > 0)
                column->addSpacing(ui::theme().spacing.sm);
            column->addWidget(invoiceAccentText(group.heading, linesText().titleSmall,
                ui::theme().colors.primary, "invoiceLineGroup"));
        }
        // Each group's rows are moved out once, so `shown` holds nothing useful after this loop.
        // Lines are indented exactly when a heading stands over them.
        column->addWidget(new InvoiceLineRows(std::move(shown[g]),
            { .narrow = narrow,
                .indented = headed,
                .taxColumn = taxColumnWidth(l10n),
                .priceColumn = figureColumns.first,
                .amountColumn = figureColumns.second,
                .taxableTip = texts::taxable(l10n),
                .untaxedTip = texts::nonTaxable(l10n) }));
    }
}

// The row's figure in a tint of `accent` that reads on the theme in force, also after it changes.
void keepValueReadable(PriceRow *row, const QColor &accent)
{
    // The figure's label is found by its object name inside the row; if the row has none by that
    // name, nothing happens.
    if (auto *value = row->findChild<QLabel *>(u"priceValue"_s))
        keepAccentText(value, accent);
}

} // namespace

QWidget *invoiceLinesCard(const Invoice &invoice, const InvoicePageFormats &formats,
    const AppLocalizations &l10n, bool narrow)
{
    auto *body = new QWidget;
    QVBoxLayout *column = ui::column(body, ui::theme().spacing.sm);
    if (invoice.lineItems.isEmpty()) {
        column->addWidget(
            invoiceEmptyNote(texts::noItemsFound(l10n), linesText().bodyMedium, "invoiceNoLines"));
    } else {
        const QList<InvoiceLineGroup> groups = groupInvoiceLines(invoice.lineItems);
        QList<QList<InvoiceLineRow>> shown = groupRows(groups, invoice, formats, l10n, narrow);
        // The lines of all groups are measured together, so the columns line up from one group to
        // the next, and with the headings.
        QList<InvoiceLineRow> every;
        for (const QList<InvoiceLineRow> &rows : std::as_const(shown))
            every << rows;
        // Has to come before `shown` is moved into `addGroups`.
        const std::pair<int, int> figureColumns = invoiceLineFigureColumns(every);
        // Narrow lines stack their texts, so there are no columns to name.
        if (!narrow) {
            column->addWidget(headings(l10n, figureColumns));
            column->addWidget(new ui::Divider);
        }
        addGroups(column, groups, std::move(shown), figureColumns, l10n, narrow);
    }
    auto *card = new SectionCard({ .child = body, .title = texts::lineItems(l10n) });
    card->setObjectName(u"invoiceLinesCard"_s);
    return card;
}

QWidget *invoiceSummaryCard(const Invoice &invoice, const InvoicePageFormats &formats,
    const AppLocalizations &l10n, const QString &taxLabel)
{
    auto *body = new QWidget;
    QVBoxLayout *column = ui::column(body, ui::theme().spacing.sm);
    // Captures by reference, so it may be used only while this function runs.
    const auto money = [&](double value) { return formats.amount(value, invoice.currency); };
    column->addWidget(
        new PriceRow({ .label = texts::subtotal(l10n), .value = money(invoice.subtotal) }));
    column->addWidget(new PriceRow({ .label = taxLabel, .value = money(invoice.tax) }));
    if (invoice.discountAmount > 0) {
        // What an order invoiced before took off is a line of its own; this is a discount.
        const QString label = texts::discount(l10n);
        // The minus is added only to a real figure: a discount of 25 reads "-$25.00", while a
        // hidden one reads "***" and not "-***".
        const QString value = formats.showMoney ? u"-"_s + money(invoice.discountAmount)
                                                : money(invoice.discountAmount);
        column->addWidget(new PriceRow({ .label = label, .value = value }));
    }
    column->addWidget(new ui::Divider);
    auto *total = new PriceRow(
        { .label = texts::total(l10n), .value = money(invoice.total), .isTotal = true });
    keepValueReadable(total, ui::theme().colors.primary);
    column->addWidget(total);
    using documentfigures::fromCents;
    // Settled in whole cents, so the tests against zero below are exact and not upset by fractions
    // of a cent.
    const documentfigures::Settlement settled = invoiceSettlement(invoice);
    // An invoice with nothing paid ends at its total, as a balance row would only repeat it.
    if (settled.paid > 0) {
        const auto addRow = [&](const QString &label, documentfigures::Cents cents,
                                const QColor &accent, const QString &name, bool isTotal) {
            auto *row = new PriceRow({ .label = label,
                .value = money(fromCents(cents)),
                .isTotal = isTotal,
                .valueColor = accent });
            row->setObjectName(name);
            keepValueReadable(row, accent);
            column->addWidget(row);
        };
        addRow(texts::paymentStatusPaid(l10n), settled.paid, invoiceGreen(), u"invoicePaidRow"_s,
            false);
        // Paid beyond what the invoice bills: the client's, neither owed nor earned.
        if (settled.credit > 0)
            addRow(texts::orderClientCredit(l10n), settled.credit, invoiceAmber(),
                u"invoiceCreditRow"_s, false);
        // Has no test of its own: once something was paid the balance is shown, even if it is
        // zero.
        addRow(
            texts::balanceDue(l10n), settled.balance, invoiceAmber(), u"invoiceBalanceRow"_s, true);
    }
    auto *card = new SectionCard({ .child = body });
    card->setObjectName(u"invoiceSummaryCard"_s);
    return card;
}

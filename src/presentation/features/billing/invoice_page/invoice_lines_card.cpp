#include "presentation/features/billing/invoice_page/invoice_lines_card.h"

#include "data/models/billing/invoice.h"
#include "data/models/billing/invoice_line_tax.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/rows/price_row.h"
#include "presentation/features/billing/invoice_page/invoice_page_formats.h"
#include "presentation/features/billing/invoice_page/invoice_page_parts.h"
#include "presentation/features/billing/invoice_page/invoice_page_rules.h"

#include "ui/box_layouts.h"
#include "ui/divider.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int kTaxColumn = 36;
constexpr int kQuantityColumn = 96;
constexpr int kLinePriceColumn = 80;
constexpr int kAmountColumn = 90;

const ui::TextTheme &linesText()
{
    return ui::theme().text;
}

// The tax column: as wide as its heading needs in the language shown, 36 at least.
int taxColumnWidth(const AppLocalizations &l10n)
{
    const QFontMetrics metrics(ui::theme().font(linesText().labelSmall));
    return std::max(
        kTaxColumn, metrics.horizontalAdvance(texts::tax(l10n)) + ui::theme().spacing.xs);
}

QLabel *taxMark(const InvoiceLineItem &line, const AppLocalizations &l10n)
{
    const bool taxable = resolveInvoiceLineItemIsTaxable(line.toJson());
    auto *mark = new QLabel;
    mark->setObjectName(taxable ? u"invoiceLineTaxable"_s : u"invoiceLineUntaxed"_s);
    const QColor colour
        = taxable ? invoiceGreen() : ui::withAlpha(ui::theme().colors.onSurfaceVariant, 0.4);
    mark->setPixmap(ui::icon(taxable ? u"check_circle"_s : u"remove"_s, colour, 16).pixmap(16, 16));
    mark->setToolTip(taxable ? texts::taxable(l10n) : texts::nonTaxable(l10n));
    mark->setAlignment(Qt::AlignCenter);
    mark->setFixedWidth(taxColumnWidth(l10n));
    return mark;
}

QLabel *lineCell(
    const QString &value, int width, Qt::Alignment alignment, const ui::TextStyle &style)
{
    QLabel *label = invoiceText(value, style);
    label->setWordWrap(false);
    label->setAlignment(alignment);
    label->setFixedWidth(width);
    return label;
}

QWidget *wideLine(const InvoiceLineItem &line, const QString &description, const Invoice &invoice,
    const InvoicePageFormats &formats, const AppLocalizations &l10n, bool indented)
{
    auto *row = new QWidget;
    row->setObjectName(u"invoiceLine"_s);
    QHBoxLayout *layout = ui::row(
        row, ui::theme().spacing.sm, {}, QMargins(indented ? ui::theme().spacing.md : 0, 0, 0, 0));
    layout->addWidget(
        invoiceText(description, linesText().bodyMedium, "invoiceLineDescription"), 3);
    layout->addWidget(taxMark(line, l10n));
    layout->addWidget(lineCell(
        line.formattedQuantity(), kQuantityColumn, Qt::AlignCenter, linesText().bodyMedium));
    layout->addWidget(lineCell(formats.amount(line.price, invoice.currency), kLinePriceColumn,
        Qt::AlignRight | Qt::AlignVCenter, linesText().bodyMedium));
    layout->addWidget(lineCell(formats.amount(invoiceLineAmount(line), invoice.currency),
        kAmountColumn, Qt::AlignRight | Qt::AlignVCenter, linesText().bodyMedium.withWeight(700)));
    return row;
}

QWidget *narrowLine(const InvoiceLineItem &line, const QString &description, const Invoice &invoice,
    const InvoicePageFormats &formats, const AppLocalizations &l10n, bool indented)
{
    auto *row = new QWidget;
    row->setObjectName(u"invoiceLine"_s);
    QHBoxLayout *layout = ui::row(
        row, ui::theme().spacing.sm, {}, QMargins(indented ? ui::theme().spacing.md : 0, 0, 0, 0));
    auto *left = new QWidget;
    QVBoxLayout *column = ui::column(left, ui::theme().spacing.xxs);
    column->addWidget(invoiceText(description, linesText().bodyMedium, "invoiceLineDescription"));
    QString quantity = line.formattedQuantity();
    if (formats.showMoney)
        quantity += u" × "_s + formats.amount(line.price, invoice.currency);
    QHBoxLayout *detail = ui::row(nullptr, ui::theme().spacing.xs);
    detail->addWidget(invoiceMutedText(quantity, linesText().bodySmall, "invoiceLineQuantity"));
    detail->addWidget(taxMark(line, l10n));
    detail->addStretch(1);
    column->addLayout(detail);
    layout->addWidget(left, 1);
    layout->addWidget(invoiceText(formats.amount(invoiceLineAmount(line), invoice.currency),
                          linesText().bodyMedium.withWeight(700), "invoiceLineAmount"),
        0, Qt::AlignTop);
    return row;
}

QWidget *headings(const AppLocalizations &l10n)
{
    auto *row = new QWidget;
    QHBoxLayout *layout = ui::row(row, ui::theme().spacing.sm);
    const ui::TextStyle &style = linesText().labelSmall;
    layout->addWidget(invoiceMutedText(texts::description(l10n), style), 3);
    const auto heading = [&](const QString &title, int width, Qt::Alignment alignment) {
        QLabel *label = invoiceMutedText(title, style);
        label->setWordWrap(false);
        label->setFixedWidth(width);
        label->setAlignment(alignment);
        layout->addWidget(label);
    };
    heading(texts::tax(l10n), taxColumnWidth(l10n), Qt::AlignCenter);
    heading(texts::quantity(l10n), kQuantityColumn, Qt::AlignCenter);
    heading(texts::price(l10n), kLinePriceColumn, Qt::AlignRight);
    heading(texts::total(l10n), kAmountColumn, Qt::AlignRight);
    return row;
}

void addGroups(QVBoxLayout *column, const Invoice &invoice, const InvoicePageFormats &formats,
    const AppLocalizations &l10n, bool narrow)
{
    const QList<InvoiceLineGroup> groups = groupInvoiceLines(invoice.lineItems);
    for (qsizetype g = 0; g < groups.size(); ++g) {
        const InvoiceLineGroup &group = groups.at(g);
        const bool headed = !group.heading.isEmpty();
        if (headed) {
            if (g > 0)
                column->addSpacing(ui::theme().spacing.sm);
            column->addWidget(invoiceAccentText(group.heading, linesText().titleSmall,
                ui::theme().colors.primary, "invoiceLineGroup"));
        }
        for (qsizetype i = 0; i < group.lines.size(); ++i) {
            const QString &description = group.descriptions.at(i);
            column->addWidget(narrow
                    ? narrowLine(group.lines.at(i), description, invoice, formats, l10n, headed)
                    : wideLine(group.lines.at(i), description, invoice, formats, l10n, headed));
        }
    }
}

// The row's figure in a tint of `accent` that reads on the theme in force, also after it changes.
void keepValueReadable(PriceRow *row, const QColor &accent)
{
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
            invoiceMutedText(texts::noItemsFound(l10n), linesText().bodyMedium, "invoiceNoLines"),
            0, Qt::AlignHCenter);
    } else {
        if (!narrow) {
            column->addWidget(headings(l10n));
            column->addWidget(new ui::Divider);
        }
        addGroups(column, invoice, formats, l10n, narrow);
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
    const auto money = [&](double value) { return formats.amount(value, invoice.currency); };
    column->addWidget(
        new PriceRow({ .label = texts::subtotal(l10n), .value = money(invoice.subtotal) }));
    column->addWidget(new PriceRow({ .label = taxLabel, .value = money(invoice.tax) }));
    if (invoice.discountAmount > 0) {
        const QString label = invoice.parentOrderTotal ? texts::invoiceCreditFromPrevious(l10n)
                                                       : texts::discount(l10n);
        const QString value = formats.showMoney ? u"-"_s + money(invoice.discountAmount)
                                                : money(invoice.discountAmount);
        column->addWidget(new PriceRow({ .label = label, .value = value }));
    }
    column->addWidget(new ui::Divider);
    auto *total = new PriceRow(
        { .label = texts::total(l10n), .value = money(invoice.total), .isTotal = true });
    keepValueReadable(total, ui::theme().colors.primary);
    column->addWidget(total);
    const double balance = invoice.balanceDue();
    if (balance < invoice.total) {
        auto *paid = new PriceRow({ .label = texts::paymentStatusPaid(l10n),
            .value = money(invoice.total - balance),
            .valueColor = invoiceGreen() });
        paid->setObjectName(u"invoicePaidRow"_s);
        keepValueReadable(paid, invoiceGreen());
        column->addWidget(paid);
        auto *due = new PriceRow({ .label = texts::balanceDue(l10n),
            .value = money(balance),
            .isTotal = true,
            .valueColor = invoiceAmber() });
        due->setObjectName(u"invoiceBalanceRow"_s);
        keepValueReadable(due, invoiceAmber());
        column->addWidget(due);
    }
    auto *card = new SectionCard({ .child = body });
    card->setObjectName(u"invoiceSummaryCard"_s);
    return card;
}

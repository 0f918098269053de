/*
 * Draws an invoice schedule as a framed list: a title, one line per invoice, the total and a hint.
 * The amounts arrive already divided in the entries; the one calculation here is adding each
 * entry's tax to its amount and summing the results. Each setSchedule call rebuilds the whole
 * content, and the caller's `money` turns every figure into text, so the frame itself knows
 * nothing of currency or of hidden amounts.
 */
#include "presentation/features/quotes/quote_form/quote_invoice_preview.h"

#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/features/quotes/quote_form/quote_installments.h"
#include "presentation/features/quotes/quote_form/quote_number_circle.h"

#include "ui/divider.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace { } // namespace

QuoteInvoicePreview::QuoteInvoicePreview(const AppLocalizations &l10n, QWidget *parent)
    : QFrame(parent)
    , _l10n(l10n)
{
    setObjectName(u"quoteFormInvoicePreview"_s);
    const ui::Theme &theme = ui::theme();
    // The selector names this one object, so the border and background do not spread to the labels
    // inside, which are frames as well. It has to match the object name set above. HexArgb keeps
    // the transparency in the colour's name; the default format would drop it.
    setStyleSheet(
        u"#quoteFormInvoicePreview { background: %1; border: 1px solid %2; border-radius: 8px; }"_s
            .arg(ui::withAlpha(theme.colors.primaryContainer, 0.15).name(QColor::HexArgb),
                ui::withAlpha(theme.colors.primary, 0.3).name(QColor::HexArgb)));
    _rows = new QVBoxLayout(this);
    _rows->setContentsMargins(ui::theme().spacing.md, ui::theme().spacing.md,
        ui::theme().spacing.md, ui::theme().spacing.md);
    _rows->setSpacing(0);
}

// An empty schedule still shows the title, a total of 0 and the hint; hiding the preview is left
// to the caller.
void QuoteInvoicePreview::setSchedule(
    const QList<InvoiceScheduleEntry> &entries, const Money &money)
{
    deleteLayoutItems(_rows);
    _rows->addWidget(buildTitle());
    _rows->addSpacing(ui::theme().spacing.sm);
    double sum = 0;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        // The circle counts places in the list, not the entry's own number: after a deposit in
        // circle 1, the progress invoice numbered 1 stands in circle 2.
        _rows->addWidget(buildEntry(int(i + 1), entries.at(i), money));
        // Adds the unrounded figures, not the ones shown, so 100 in three parts totals 100 and not
        // 99.99.
        sum += entries.at(i).amount + entries.at(i).tax;
    }
    _rows->addSpacing(ui::theme().spacing.sm + ui::theme().spacing.xxs);
    _rows->addWidget(new ui::Divider);
    _rows->addSpacing(ui::theme().spacing.sm + ui::theme().spacing.xxs);
    _rows->addWidget(buildTotal(sum, money));
    _rows->addSpacing(ui::theme().spacing.sm);
    _rows->addWidget(buildHint());
}

QWidget *QuoteInvoicePreview::buildTitle() const
{
    const ui::Theme &theme = ui::theme();
    auto *title = new QWidget;
    auto *row = new QHBoxLayout(title);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(ui::theme().spacing.sm);
    row->addWidget(new IconView(u"receipt"_s, 18, theme.colors.primary));
    QLabel *text = styledLabel(
        texts::multiInvoicePreviewTitle(_l10n), theme.text.titleSmall.withWeight(600));
    text->setWordWrap(true);
    setTextColor(text, readableAccent(theme.colors.primary));
    row->addWidget(text, 1);
    return title;
}

// Its place among the invoices in a circle, what it is and what it bills before and with tax.
QWidget *QuoteInvoicePreview::buildEntry(
    int position, const InvoiceScheduleEntry &entry, const Money &money) const
{
    const ui::Theme &theme = ui::theme();
    auto *line = new QWidget;
    line->setObjectName(u"quoteFormInvoiceEntry"_s);
    auto *row = new QHBoxLayout(line);
    row->setContentsMargins(0, ui::theme().spacing.xs, 0, ui::theme().spacing.xs);
    row->setSpacing(ui::theme().spacing.sm + ui::theme().spacing.xxs);
    row->addWidget(new QuoteNumberCircle(position,
        { .diameter = 24,
            .fontSize = 11,
            .weight = 700,
            .fill = theme.colors.primary,
            .text = theme.colors.onPrimary }));
    auto *column = new QVBoxLayout;
    column->setSpacing(0);
    QLabel *label = styledLabel(labelOf(entry), theme.text.bodyMedium.withWeight(600));
    label->setObjectName(u"quoteFormInvoiceLabel"_s);
    column->addWidget(label);
    const QString tax = texts::multiInvoicePreviewTaxLabel(_l10n).toLower();
    // An entry that bills tax reads like "200 + 80 tax", one without like "200 (tax: 0)". The zero
    // goes through `money` too, so it takes the same format as the other amounts, or is masked
    // along with them.
    QLabel *detail = styledLabel(entry.tax > 0
            ? money(entry.amount) + u" + "_s + money(entry.tax) + u' ' + tax
            : money(entry.amount) + u" ("_s + tax + u": "_s + money(0) + u')',
        theme.text.bodySmall);
    detail->setObjectName(u"quoteFormInvoiceDetail"_s);
    detail->setWordWrap(true);
    keepMutedText(detail);
    column->addWidget(detail);
    row->addLayout(column, 1);
    // The figure at the right includes tax, so these are the numbers that lead to the total below:
    // 200 with 80 tax shows 280.
    QLabel *amount
        = styledLabel(money(entry.amount + entry.tax), theme.text.bodyMedium.withWeight(700));
    amount->setObjectName(u"quoteFormInvoiceAmount"_s);
    row->addWidget(amount);
    return line;
}

// Tells the types apart by the exact strings that multiInvoiceSchedule writes, so a renamed type
// must change in both places. Whatever is neither "deposit" nor "progress" is labelled as the
// final invoice.
QString QuoteInvoicePreview::labelOf(const InvoiceScheduleEntry &entry) const
{
    if (entry.type == u"deposit"_s)
        return texts::invoiceTypeDeposit(_l10n);
    // multiInvoiceSchedule numbers each progress entry from 1; the 0 only keeps an entry without a
    // number from failing here.
    if (entry.type == u"progress"_s)
        return texts::installment(_l10n) + u' ' + QString::number(entry.number.value_or(0));
    return texts::final_(_l10n);
}

QWidget *QuoteInvoicePreview::buildTotal(double sum, const Money &money) const
{
    const ui::Theme &theme = ui::theme();
    auto *total = new QWidget;
    auto *row = new QHBoxLayout(total);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(styledLabel(texts::total(_l10n), theme.text.bodyMedium.withWeight(700)), 1);
    QLabel *amount = styledLabel(money(sum), theme.text.bodyMedium.withWeight(700));
    amount->setObjectName(u"quoteFormInvoiceTotal"_s);
    setTextColor(amount, readableAccent(theme.colors.primary));
    row->addWidget(amount);
    return total;
}

QWidget *QuoteInvoicePreview::buildHint() const
{
    const ui::Theme &theme = ui::theme();
    auto *hint = new QWidget;
    auto *row = new QHBoxLayout(hint);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(ui::theme().spacing.xs + ui::theme().spacing.xxs);
    // Aligned to the top so that the icon stays beside the first line when the hint wraps.
    row->addWidget(new IconView(u"info"_s, 14, theme.colors.onSurfaceVariant), 0, Qt::AlignTop);
    QLabel *text = styledLabel(texts::multiInvoicePreviewHint(_l10n), theme.text.bodySmall);
    // Changes a copy of the label's font, which keeps the size and weight styledLabel gave it and
    // adds only the slant.
    QFont italic = text->font();
    italic.setItalic(true);
    text->setFont(italic);
    text->setWordWrap(true);
    keepMutedText(text);
    row->addWidget(text, 1);
    return hint;
}

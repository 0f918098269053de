/*
 * Shows a payment plan by throwing away its rows and building them again on each setInstallments
 * call. It keeps no copy of the plan: a card remembers just its instalment's number and hands it
 * to `_onEdit` when clicked. The owner then changes the plan and has to call setInstallments again
 * for the new dates and amounts to appear.
 */
#include "presentation/features/quotes/quote_form/quote_installment_list.h"

#include "core/theme/fixed_colors.h"
#include "core/utils/time/date_format_context.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/common/widgets/status/glass_alert.h"
#include "presentation/features/quotes/quote_form/quote_installments.h"
#include "presentation/features/quotes/quote_form/quote_number_circle.h"

#include "ui/card.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// `onEdit` is called without a check on each click, so it must not be empty. The top margin
// belongs to this widget, so it disappears along with the list when there is nothing to show.
QuoteInstallmentList::QuoteInstallmentList(
    const AppLocalizations &l10n, std::function<void(int number)> onEdit, QWidget *parent)
    : QWidget(parent)
    , _l10n(l10n)
    , _onEdit(std::move(onEdit))
{
    setObjectName(u"quoteFormInstallmentList"_s);
    _rows = new QVBoxLayout(this);
    _rows->setContentsMargins(0, ui::theme().spacing.lg, 0, 0);
    _rows->setSpacing(ui::theme().spacing.xs);
}

// `money` is used during the call and not stored, so the amounts are fixed text afterwards;
// showing or hiding amounts takes another call. With a deposit and 3 instalments the column holds
// the notice, the header and 3 cards, with small gaps between these parts.
void QuoteInstallmentList::setInstallments(
    const QList<InstallmentPreview> &installments, bool depositRequired, const Money &money)
{
    // Clearing comes before the check for an empty plan, so rows of an earlier plan do not linger
    // in the hidden widget.
    deleteLayoutItems(_rows);
    setVisible(!installments.isEmpty());
    if (installments.isEmpty())
        return;
    if (depositRequired) {
        _rows->addWidget(buildNotice(int(installments.size())));
        _rows->addSpacing(ui::theme().spacing.xs);
    }
    _rows->addWidget(buildHeader());
    _rows->addSpacing(ui::theme().spacing.xs);
    for (const InstallmentPreview &installment : installments)
        _rows->addWidget(buildRow(installment, money));
}

// A deposit and n instalments: n + 1 charges in all.
QWidget *QuoteInstallmentList::buildNotice(int count) const
{
    const QColor tint(fixedcolors::kBlue500);
    auto *content = new QWidget;
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(ui::theme().spacing.sm);
    row->addWidget(new IconView(u"info"_s, 16, GlassAlert::foreground(tint)), 0, Qt::AlignTop);
    // The text gets both figures: for 3 instalments it is given 3 and 4, the deposit being the
    // fourth charge.
    auto *text = new QLabel(texts::depositPlusInstallmentsInfo(_l10n, count, count + 1));
    text->setObjectName(u"quoteFormDepositInstallmentsNotice"_s);
    text->setWordWrap(true);
    text->setFont(ui::theme().font(ui::theme().text.bodySmall));
    row->addWidget(text, 1);
    return new GlassAlert(content, tint);
}

QWidget *QuoteInstallmentList::buildHeader() const
{
    auto *header = new QWidget;
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    auto *title = new QLabel(texts::installmentSchedule(_l10n));
    title->setFont(ui::theme().font(ui::theme().text.titleSmall));
    row->addWidget(title);
    auto *hint = new QLabel(texts::tapToEditInstallment(_l10n));
    hint->setObjectName(u"quoteFormInstallmentHint"_s);
    hint->setFont(ui::theme().font(ui::theme().text.bodySmall));
    hint->setWordWrap(true);
    hint->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    keepMutedText(hint);
    // The stretch gives the hint all the width the title leaves, where it wraps and keeps to the
    // right edge.
    row->addWidget(hint, 1);
    return header;
}

QWidget *QuoteInstallmentList::buildRow(const InstallmentPreview &installment, const Money &money)
{
    const ui::Theme &theme = ui::theme();
    auto *card = new ui::Card(ui::Card::Variant::Outlined);
    // The number makes the card's name unique, such as quoteFormInstallment2. The date and amount
    // labels below have the same names in each row, so look them up from their card.
    card->setObjectName(u"quoteFormInstallment"_s + QString::number(installment.number));
    card->setClickable(true);
    QVBoxLayout *content = card->contentLayout();
    content->setContentsMargins(ui::theme().spacing.md, ui::theme().spacing.sm,
        ui::theme().spacing.md, ui::theme().spacing.sm);
    auto *row = new QHBoxLayout;
    row->setSpacing(ui::theme().spacing.md);
    row->addWidget(new QuoteNumberCircle(installment.number,
        { .diameter = 28,
            .fontSize = 12,
            .weight = 500,
            .fill = theme.colors.primaryContainer,
            .text = theme.colors.onPrimaryContainer }));
    // Dates follow the language and country of the app's texts, not the system's locale.
    const DateFormatContext dates
        = DateFormatContext::fromLocale({ _l10n.languageCode(), _l10n.countryCode() });
    auto *date = new QLabel(dates.formatDate(installment.dueDate));
    date->setObjectName(u"quoteFormInstallmentDate"_s);
    // The date takes the spare width, which lines up amounts and pencils at the right.
    row->addWidget(date, 1);
    auto *amount = new QLabel(money(installment.amount));
    amount->setObjectName(u"quoteFormInstallmentAmount"_s);
    amount->setFont(theme.font(theme.text.titleSmall.withWeight(700)));
    setTextColor(amount, readableAccent(theme.colors.primary));
    row->addWidget(amount);
    row->addWidget(new IconView(u"edit"_s, 14, theme.colors.onSurfaceVariant));
    content->addLayout(row);
    // The number is copied into the handler because `installment` refers to an element of the
    // caller's list, which may be gone by the time of a click.
    connect(
        card, &ui::Card::clicked, this, [this, number = installment.number] { _onEdit(number); });
    return card;
}

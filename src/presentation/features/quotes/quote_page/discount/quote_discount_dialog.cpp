/*
 * Lets the user add, edit or remove a quote's discount while seeing the resulting figures live.
 * Three controls write into one shared DiscountDraft, and after each write refresh() recomputes
 * the summary through quoteDiscountPreview and enables or disables Save. The controls are filled
 * before their signals are connected, and one refresh() call afterwards brings the labels in line.
 * The coroutine then waits for the dialog's result code and builds the answer from the draft, not
 * from the widgets.
 */
#include "presentation/features/quotes/quote_page/discount/quote_discount_dialog.h"

#include "data/models/quotes/quote.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_quote_terms_print_settings.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/departments_discounts_numbering.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"
#include "presentation/common/widgets/fields/input_formatter_binding.h"
#include "presentation/common/widgets/fields/numeric_input_formatter.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/quotes/quote_page/quote_cents.h"

#include "ui/buttons/button.h"
#include "ui/buttons/checkbox.h"
#include "ui/buttons/segmented_button.h"
#include "ui/dialog.h"
#include "ui/divider.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Not 2: that is how the overlay answers a click outside, which must remove nothing.
constexpr int kDiscountDialogRemove = 10;

/// The dialog's state: what the user has chosen so far.
struct DiscountDraft {
    QString type;
    double value = 0;
    bool applyToTax = false;
};

// Whole values lose their decimals: 10 gives "10", 12.5 gives "12.50".
QString discountFieldText(double value)
{
    return value == std::floor(value) ? QString::number(value, 'f', 0)
                                      : QString::number(value, 'f', 2);
}

// Zero or less cannot be saved, which also covers an empty field. A percentage may reach 100 and a
// fixed amount the gross subtotal: with 10000 cents gross, 100.00 passes and 100.01 does not.
bool discountSavable(const DiscountDraft &draft, const QuoteDiscountBasis &basis)
{
    if (draft.value <= 0)
        return false;
    if (draft.type == u"percentage")
        return draft.value <= 100;
    return toCents(draft.value) <= basis.grossSubtotal;
}

} // namespace

QCoro::Task<std::optional<QuoteDiscountAnswer>> askQuoteDiscount(
    QWidget *page, const Quote &quote, QuoteMoneyFormat money)
{
    const AppLocalizations l10n = pageTexts(page);
    const QuoteDiscountBasis basis = QuoteDiscountBasis::of(quote);
    // The amount decides, not the type: a quote whose stored discount is 0 opens as a new
    // discount, with no Remove button.
    const bool editing = quote.discountAmount > 0;
    // Shared by the signal handlers and this coroutine, which reads it after the dialog has
    // finished.
    auto draft = std::make_shared<DiscountDraft>();
    // Anything but "fixed" starts as a percentage.
    draft->type = quote.discountType == u"fixed" ? u"fixed"_s : u"percentage"_s;
    draft->value = editing ? quote.discountValue : 0;
    // A quote that does not say has its discount lower the tax: tax is on what the client pays.
    draft->applyToTax = quote.discountAppliesToTax.value_or(true);

    QPointer<ui::Dialog> dialog = new ui::Dialog(
        editing ? texts::editDiscount(l10n) : texts::addDiscount(l10n), page->window());
    dialog->setObjectName(u"quoteDiscountDialog"_s);
    QVBoxLayout *column = dialog->contentLayout();
    auto *type = new ui::SegmentedButton;
    type->setObjectName(u"quoteDiscountType"_s);
    type->addSegment(texts::percentage(l10n), u"percent"_s);
    type->addSegment(texts::fixedAmount(l10n), u"payments"_s);
    // Segment 0 is the percentage and 1 the fixed amount; the selection handler below relies on
    // the same order.
    type->setSelected({ draft->type == u"fixed" ? 1 : 0 });
    column->addWidget(type, 0, Qt::AlignLeft);
    auto *value = new ui::TextField(texts::discount(l10n));
    value->setObjectName(u"quoteDiscountValue"_s);
    value->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    InputFormatterBinding::bind(value->lineEdit(), { std::make_shared<NumericInputFormatter>(2) });
    // textChanged is not connected yet, so the draft keeps the stored value even where the field
    // shows it rounded to two decimals.
    if (editing)
        value->setText(discountFieldText(quote.discountValue));
    column->addWidget(value);
    auto *onTax = new ui::Checkbox(texts::applyDiscountToTax(l10n));
    onTax->setObjectName(u"quoteDiscountOnTax"_s);
    onTax->setCheckState(draft->applyToTax ? Qt::Checked : Qt::Unchecked);
    column->addWidget(onTax);
    auto *hint = new QLabel(texts::applyDiscountToTaxHint(l10n));
    hint->setWordWrap(true);
    keepMutedText(hint);
    column->addWidget(hint);

    auto *summary = new QGridLayout;
    const auto summaryRow = [summary](int row, const QString &label, const QString &name) {
        summary->addWidget(new QLabel(label), row, 0);
        auto *amount = new QLabel;
        amount->setObjectName(name);
        summary->addWidget(amount, row, 1, Qt::AlignRight);
        return amount;
    };
    // The same word in every language.
    QLabel *subtotal = summaryRow(0, u"Subtotal"_s, u"quoteDiscountSubtotal"_s);
    QLabel *discount = summaryRow(1, texts::discount(l10n), u"quoteDiscountAmount"_s);
    keepTextColor(discount, [] { return ui::theme().colors.error; });
    QLabel *tax = summaryRow(2, texts::tax(l10n), u"quoteDiscountTax"_s);
    summary->addWidget(new ui::Divider, 3, 0, 1, 2);
    QLabel *total = summaryRow(4, texts::newTotal(l10n), u"quoteDiscountNewTotal"_s);
    total->setFont(ui::theme().font(ui::theme().text.titleSmall.withWeight(700)));
    column->addLayout(summary);

    if (editing) {
        dialog
            ->addAction(texts::removeDiscount(l10n), ui::Dialog::ActionRole::DestructiveSecondary,
                kDiscountDialogRemove)
            ->setObjectName(u"quoteDiscountRemove"_s);
    }
    dialog->addAction(texts::cancel(l10n), ui::Dialog::ActionRole::Secondary, QDialog::Rejected)
        ->setObjectName(u"quoteDiscountCancel"_s);
    ui::Button *save
        = dialog->addAction(texts::save(l10n), ui::Dialog::ActionRole::Primary, QDialog::Accepted);
    save->setObjectName(u"quoteDiscountSave"_s);

    // The [=] capture copies the quote itself although it came in as a reference, so the handlers
    // do not depend on the caller's object. The draft is a shared pointer, so every copy of
    // refresh still sees the latest choice.
    const auto refresh = [=] {
        value->setHint(
            draft->type == u"percentage" ? texts::enterPercentage(l10n) : texts::enterAmount(l10n));
        value->setSuffixText(draft->type == u"percentage" ? u"%"_s : money.currency);
        const QuoteDiscountPreview preview
            = quoteDiscountPreview(quote, { draft->type, draft->value, draft->applyToTax });
        subtotal->setText(money(fromCents(preview.grossSubtotal)));
        discount->setText(u"-"_s + money(fromCents(preview.discount)));
        tax->setText(money(fromCents(preview.tax)));
        total->setText(money(fromCents(preview.total)));
        save->setEnabled(discountSavable(*draft, basis));
    };
    QObject::connect(
        type, &ui::SegmentedButton::selectionChanged, dialog, [=](const QSet<int> &chosen) {
            // Switching the type keeps the number typed: 150 as a fixed amount becomes 150 %,
            // which disables Save until it is lowered or the type is switched back.
            draft->type = chosen.contains(1) ? u"fixed"_s : u"percentage"_s;
            refresh();
        });
    QObject::connect(value->lineEdit(), &QLineEdit::textChanged, dialog, [=](const QString &text) {
        // Text that is not a number, the empty field included, counts as 0: the preview is worked
        // out for no discount and Save is disabled.
        bool ok = false;
        const double parsed = text.toDouble(&ok);
        draft->value = ok ? parsed : 0;
        refresh();
    });
    QObject::connect(onTax, &ui::Checkbox::toggled, dialog, [=](bool on) {
        draft->applyToTax = on;
        refresh();
    });
    // Without this first call the amounts would stay blank and Save's state would not reflect the
    // draft until the user changed something.
    refresh();
    value->lineEdit()->setFocus();
    auto answering = answerOf<int>(dialog.data(), finishedCode);
    const int result = co_await std::move(answering);
    // Removal is an answer with no type, distinct from nullopt, which means that nothing is to
    // change.
    if (result == kDiscountDialogRemove)
        co_return QuoteDiscountAnswer { { std::nullopt, 0, draft->applyToTax } };
    if (result != QDialog::Accepted)
        co_return std::nullopt;
    co_return QuoteDiscountAnswer { { draft->type, draft->value, draft->applyToTax } };
}

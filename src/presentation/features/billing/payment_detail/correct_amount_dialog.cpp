/*
 * Runs a modal dialog with a single amount field and hands the parsed amount back to the caller.
 * The Save handler is the one place that fills the result and accepts the dialog, so an accepted
 * dialog comes with a value above zero.
 */
#include "presentation/features/billing/payment_detail/correct_amount_dialog.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "presentation/common/payments/display_currency.h"
#include "presentation/common/payments/payment_sheet_parts.h"
#include "presentation/common/widgets/fields/currency_input_formatter.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/buttons/button.h"
#include "ui/dialog.h"
#include "ui/text_field.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kFieldWidth = 320;

} // namespace

std::optional<double> askCorrectedAmount(
    QWidget *context, const DisplayCurrency &currency, double stored)
{
    // The widget is needed for the texts and as the dialog's parent, so without one the answer is
    // the same as a cancel.
    if (!context)
        return std::nullopt;
    const AppLocalizations l10n = AppLocalizations::of(context);
    ui::Dialog dialog(texts::correctPaymentAmount(l10n), context);
    dialog.setObjectName(u"correctAmountDialog"_s);
    auto *hint = new QLabel(texts::correctPaymentAmountHint(l10n));
    hint->setWordWrap(true);
    keepMutedText(hint);
    dialog.contentLayout()->addWidget(hint);
    auto *field = new ui::TextField(texts::sortByAmount(l10n));
    field->setObjectName(u"correctAmountField"_s);
    field->setMinimumWidth(kFieldWidth);
    setUpPaymentAmountField(field, currency, stored);
    dialog.contentLayout()->addWidget(field);
    dialog.addAction(texts::cancel(l10n), ui::Dialog::ActionRole::Secondary, QDialog::Rejected)
        ->setObjectName(u"correctAmountCancel"_s);
    // Unlike Cancel, Save is given no result code: its click handler decides whether the dialog
    // closes.
    ui::Button *save = dialog.addAction(texts::save(l10n), ui::Dialog::ActionRole::Primary);
    save->setObjectName(u"correctAmountSave"_s);
    // Captured by reference in the handler, which is sound because exec() blocks until the dialog
    // is done.
    std::optional<double> value;
    QObject::connect(save, &ui::Button::clicked, &dialog, [&dialog, field, &value] {
        // Typing 0 returns early with the dialog still open; 12.50 is stored and closes it.
        const double typed = CurrencyInputFormatter::parse(field->text());
        if (typed <= 0)
            return;
        value = typed;
        dialog.accept();
    });
    // The zero timer fires once exec() runs its event loop, so focus is set after the dialog has
    // started up.
    QTimer::singleShot(0, field->lineEdit(), [field] { field->lineEdit()->setFocus(); });
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return value;
}

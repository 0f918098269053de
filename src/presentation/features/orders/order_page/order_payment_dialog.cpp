/*
 * Builds the payment form and keeps it open until an amount and a method are given. The
 * constructor fills the fields from the input it is handed, and a click on Save runs `trySave`,
 * which checks them and accepts. Nothing is recorded here: the fields hold the state, and `input`
 * and `amount` read it back from them.
 */
#include "presentation/features/orders/order_page/order_payment_dialog.h"

#include "core/utils/numbers/app_currency.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/order_screens_quote_link.h"
#include "presentation/common/payments/payment_method_selector_field.h"
#include "presentation/common/widgets/fields/currency_input_formatter.h"
#include "presentation/common/widgets/fields/input_formatter_binding.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/bottom_sheet.h"
#include "ui/buttons/button.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kOrderPaymentWidth = 420;

} // namespace

// The title's texts come from `parent`, because the dialog itself is not yet constructed while its
// base is being initialised.
OrderPaymentDialog::OrderPaymentDialog(
    state::Scope &scope, const QString &currency, OrderPaymentInput input, QWidget *parent)
    : ui::Dialog(texts::recordPayment(pageTexts(parent)), parent)
{
    setObjectName(u"orderPaymentDialog"_s);
    const AppLocalizations l10n = pageTexts(parent);
    _amount = new ui::TextField(texts::sortByAmount(l10n), this);
    _amount->setObjectName(u"orderPaymentAmount"_s);
    _amount->setPrefixText(AppCurrency::fromCode(currency).symbol() + u' ');
    _amount->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    InputFormatterBinding::bind(
        _amount->lineEdit(), { std::make_shared<CurrencyInputFormatter>(currency) });
    _amount->setText(input.amount);
    // The minimum on this one field keeps the whole column of fields at least 420 wide.
    _amount->setMinimumWidth(kOrderPaymentWidth);
    contentLayout()->addWidget(_amount);
    _method = new PaymentMethodSelectorField(scope, this);
    _method->setObjectName(u"orderPaymentMethod"_s);
    _method->setValue(input.method);
    contentLayout()->addWidget(_method);
    _reference = new ui::TextField(texts::reference(l10n), this);
    _reference->setObjectName(u"orderPaymentReference"_s);
    _reference->setText(input.reference);
    contentLayout()->addWidget(_reference);
    _problem = styledLabel({}, ui::theme().text.bodySmall);
    _problem->setObjectName(u"orderPaymentProblem"_s);
    // The colour is passed as a function, not as a value, so it can be asked of the theme again.
    keepTextColor(_problem, [] { return ui::theme().colors.error; });
    _problem->hide();
    contentLayout()->addWidget(_problem);
    addAction(texts::cancel(l10n), ActionRole::Secondary, QDialog::Rejected);
    // Unlike Cancel, Save is given no dialog result here; its click goes to `trySave`, which
    // decides whether to accept.
    ui::Button *save = addAction(texts::save(l10n), ActionRole::Primary);
    save->setObjectName(u"orderPaymentSave"_s);
    connect(save, &ui::Button::clicked, this, &OrderPaymentDialog::trySave);
}

OrderPaymentInput OrderPaymentDialog::input() const
{
    // The amount goes out as typed, not parsed, so the result can fill a new dialog with the same
    // text.
    return { _amount->text(), _method->value(), _reference->text() };
}

std::optional<double> OrderPaymentDialog::amount() const
{
    const double typed = CurrencyInputFormatter::parse(_amount->text());
    // Zero counts as no amount: "0.00" gives none, "0.01" gives 0.01.
    return typed > 0 ? std::optional(typed) : std::nullopt;
}

void OrderPaymentDialog::trySave()
{
    if (!amount())
        return;
    // The amount is tested first, so the message about the method appears only once the amount is
    // above 0.
    if (!_method->value()) {
        _problem->setText(texts::pleaseSelectPaymentMethod(pageTexts(this)));
        _problem->show();
        return;
    }
    accept();
}

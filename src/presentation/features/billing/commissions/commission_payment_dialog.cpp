/*
 * Collects the amount, method and reference of a payment in a dialog. The constructor builds the
 * three fields, fills in the balance due and adds the two closing buttons; `payment` reads the
 * fields when asked and hands them to `commissionPaymentBody`. `_balanceDue` keeps the sum from
 * the time of opening, both for the first text and as the fallback for an emptied field. Since
 * nothing is stored on confirming, `payment` must be called while the dialog still exists.
 */
#include "presentation/features/billing/commissions/commission_payment_dialog.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/fields/currency_input_formatter.h"
#include "presentation/common/widgets/fields/input_formatter_binding.h"
#include "presentation/features/billing/commissions/commission_formats.h"
#include "presentation/features/billing/commissions/commission_payment.h"

#include "ui/text_field.h"
#include "ui/theme.h"

#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The title and the field labels are needed before the body runs, so the initializers look up
// their texts through `parent`. The commission and the formats are only read here; of the
// commission just the balance is kept.
CommissionPaymentDialog::CommissionPaymentDialog(
    const CommissionPayable &commission, const CommissionFormats &formats, QWidget *parent)
    : ui::Dialog(texts::markCommissionPaid(AppLocalizations::of(parent)), parent)
    , _balanceDue(commission.balanceDue)
    , _amount(new ui::TextField(texts::sortByAmount(AppLocalizations::of(parent))))
    , _method(new AppDropdownField(
          AppLocalizations::of(parent), texts::paymentMethod(AppLocalizations::of(parent))))
    , _reference(new ui::TextField(texts::referenceNumber(AppLocalizations::of(parent))))
{
    setObjectName(u"commissionPaymentDialog"_s);
    const AppLocalizations l10n = AppLocalizations::of(parent);
    _amount->setObjectName(u"commissionPaymentAmount"_s);
    _amount->setPrefixText(formats.currencySymbol + u' ');
    _amount->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    auto *binding = InputFormatterBinding::bind(
        _amount->lineEdit(), { std::make_shared<CurrencyInputFormatter>(formats.currencyCode) });
    // The balance is written by the same class that formats the typing and later parses the text,
    // so an untouched field is read back in the notation it was written in.
    binding->setTextAsIs(CurrencyInputFormatter::format(formats.currencyCode, _balanceDue));
    _method->setObjectName(u"commissionPaymentMethod"_s);
    // The codes, such as "bank_transfer", end up as `payment_method` in the request, so they are
    // not display text; the translated words beside them are.
    QList<DropdownItem> methods { { u"cash"_s, texts::commissionPaymentMethodCash(l10n), {}, {} },
        { u"check"_s, texts::commissionPaymentMethodCheck(l10n), {}, {} },
        { u"bank_transfer"_s, texts::commissionPaymentMethodBankTransfer(l10n), {}, {} } };
    if (formats.paysByPix)
        methods.append({ u"pix"_s, u"PIX"_s, {}, {} });
    _method->setItems(methods);
    // The choice is written back to the field because `payment` reads it from there.
    _method->setOnChanged([this](const QVariant &value) { _method->setValue(value); });
    _reference->setObjectName(u"commissionPaymentReference"_s);
    contentLayout()->setSpacing(ui::theme().spacing.md);
    contentLayout()->addWidget(_amount);
    contentLayout()->addWidget(_method);
    contentLayout()->addWidget(_reference);
    addAction(texts::cancel(l10n), ActionRole::Secondary, Rejected)
        ->setObjectName(u"commissionPaymentCancel"_s);
    // The details sheet compares the result of `exec` with `Accepted`; the other button's
    // `Rejected` sends nothing.
    addAction(texts::confirm(l10n), ActionRole::Primary, Accepted)
        ->setObjectName(u"commissionPaymentConfirm"_s);
}

nlohmann::ordered_json CommissionPaymentDialog::payment() const
{
    // With nothing chosen the value converts to an empty string, which is passed on as no method
    // at all.
    const QString method = _method->value().toString();
    return commissionPaymentBody(_amount->text(), _balanceDue,
        method.isEmpty() ? std::nullopt : std::optional(method), _reference->text());
}

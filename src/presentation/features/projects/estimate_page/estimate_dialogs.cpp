/*
 * Puts two questions for the estimate page: a validity day, and the amount, method and reference
 * of a payment. Each ask function is a coroutine that builds its view on the context widget,
 * awaits its end through answerOf and reads the result from the view on acceptance. The payment
 * dialog keeps what is typed in its fields and the picked method in _chosen, and answer() gathers
 * both. Checking the amount and the method is left to the caller.
 */
#include "presentation/features/projects/estimate_page/estimate_dialogs.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/order_screens_quote_link.h"
#include "presentation/common/payments/payment_method_selector_field.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"
#include "presentation/common/widgets/fields/currency_input_formatter.h"
#include "presentation/common/widgets/fields/input_formatter_binding.h"

#include "ui/bottom_sheet.h"
#include "ui/buttons/button.h"
#include "ui/pickers/date_picker.h"
#include "ui/text_field.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <qcoro/qcorotask.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPaymentDialogWidth = 420;

/// A dialog at most `width` wide, centred as the standard one.
QRect narrowed(const QRect &standard, const QSize &overlay, int width)
{
    // With a width of 420, an overlay of 1000 gives a dialog at x = 290, and one of 360 gives the
    // full 360 at x = 0. Top and height stay the standard ones.
    const int shown = std::min(width, overlay.width());
    return { (overlay.width() - shown) / 2, standard.y(), shown, standard.height() };
}

} // namespace

QCoro::Task<std::optional<QDate>> askEstimateValidity(
    QWidget *context, QDate initial, QDate first, QDate last)
{
    // A null context ends the question before anything is built, with the same answer as a cancel.
    if (!context)
        co_return std::nullopt;
    const AppLocalizations l10n = pageTexts(context);
    auto *picker = new ui::DatePicker(
        { texts::validUntil(l10n), texts::confirm(l10n), texts::cancel(l10n) }, initial, context);
    picker->setObjectName(u"estimateValidityPicker"_s);
    picker->setRange(first, last);
    auto answering = answerOf<std::optional<QDate>>(
        picker, whenAccepted([](ui::DatePicker &view) { return view.selectedDate(); }));
    co_return co_await std::move(answering);
}

EstimatePaymentDialog::EstimatePaymentDialog(state::Scope &scope, const QString &currency,
    double total, const QString &currencySymbol, QWidget *parent)
    : ui::Dialog(texts::recordPayment(pageTexts(parent)), parent)
    , _amount(new ui::TextField(texts::sortByAmount(pageTexts(parent))))
    , _method(new PaymentMethodSelectorField(scope, this))
    , _reference(new ui::TextField(texts::reference(pageTexts(parent))))
{
    setObjectName(u"estimatePaymentDialog"_s);
    const AppLocalizations l10n = pageTexts(parent);
    _amount->setObjectName(u"estimatePaymentAmount"_s);
    _amount->setPrefixText(currencySymbol + u" "_s);
    _amount->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    // Typed text goes through the formatter of the estimate's currency, and the total below is
    // written by the same class, so that answer() can parse either with one function.
    InputFormatterBinding::bind(
        _amount->lineEdit(), { std::make_shared<CurrencyInputFormatter>(currency) });
    _amount->setText(CurrencyInputFormatter::format(currency, total));
    contentLayout()->addWidget(_amount);
    _method->setObjectName(u"estimatePaymentMethod"_s);
    // The choice is kept in _chosen and handed back to the field as its value, so both hold the
    // same method.
    _method->setOnChanged([this](const PaymentMethod &method) {
        _chosen = method;
        _method->setValue(method);
    });
    contentLayout()->addWidget(_method);
    _reference->setObjectName(u"estimatePaymentReference"_s);
    contentLayout()->addWidget(_reference);
    addAction(texts::cancel(l10n), ActionRole::Secondary, QDialog::Rejected)
        ->setObjectName(u"estimatePaymentCancel"_s);
    addAction(texts::save(l10n), ActionRole::Primary, QDialog::Accepted)
        ->setObjectName(u"estimatePaymentSave"_s);
}

EstimatePaymentAnswer EstimatePaymentDialog::answer() const
{
    // Without a choice made in this dialog the field's own value counts. The method can therefore
    // still be empty, and the amount is returned as parsed, zero included.
    return { .amount = CurrencyInputFormatter::parse(_amount->text()),
        .method = _chosen ? _chosen : _method->value(),
        .reference = _reference->text().trimmed() };
}

QRect EstimatePaymentDialog::surfaceGeometry(const QSize &overlay) const
{
    // Only the horizontal extent is replaced, so the dialog follows the base class in everything
    // else.
    return narrowed(ui::Dialog::surfaceGeometry(overlay), overlay, kPaymentDialogWidth);
}

// Currency and symbol are taken by value, so the coroutine owns them; the scope is a reference and
// has to outlive the dialog.
QCoro::Task<std::optional<EstimatePaymentAnswer>> askEstimatePayment(
    QWidget *context, state::Scope &scope, QString currency, double total, QString currencySymbol)
{
    if (!context)
        co_return std::nullopt;
    auto *dialog = new EstimatePaymentDialog(scope, currency, total, currencySymbol, context);
    auto answering = answerOf<std::optional<EstimatePaymentAnswer>>(
        dialog, whenAccepted([](EstimatePaymentDialog &view) { return view.answer(); }));
    co_return co_await std::move(answering);
}

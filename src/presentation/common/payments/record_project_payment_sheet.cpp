/*
 * Gathers a payment for a project in a bottom sheet and has it booked by the payment writes. The
 * record button does not follow the fields: it stays enabled until a request starts, and submit()
 * checks the values when pressed, reporting problems at the fields and in a snack bar. During the
 * request the busy flag disables the button, refuses the date picker and blocks done(). Success
 * clears the flag before closing, while failure clears it and leaves the sheet open for another
 * try.
 */
#include "presentation/common/payments/record_project_payment_sheet.h"

#include "l10n/page_texts.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/payments/display_currency.h"
#include "presentation/common/payments/payment_method_selector_field.h"
#include "presentation/common/payments/payment_sheet_parts.h"
#include "presentation/common/payments/payment_writes_holder.h"
#include "presentation/common/payments/project_payment_request.h"
#include "presentation/common/settings/user_clock.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"
#include "presentation/common/widgets/fields/currency_input_formatter.h"
#include "presentation/common/widgets/fields/picker_opening_field.h"

#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/pickers/date_picker.h"
#include "ui/text_area.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QDate kEarliestProjectPayment(2020, 1, 1);

} // namespace

RecordProjectPaymentSheet::RecordProjectPaymentSheet(
    state::Scope &scope, ProjectPaymentTarget target, QWidget *parent)
    : ui::BottomSheet(parent)
    , _scope(scope)
    , _target(std::move(target))
    , _l10n(AppLocalizations::of(parent))
    , _amount(new ui::TextField(texts::paymentAmount(_l10n)))
    , _method(new PaymentMethodSelectorField(scope, this))
    , _date(new PickerOpeningField(texts::paymentDate(_l10n)))
    , _description(new ui::TextField(optionalFieldLabel(_l10n, texts::description(_l10n))))
    , _reference(new ui::TextField(optionalFieldLabel(_l10n, texts::referenceNumber(_l10n))))
    , _notes(new ui::TextArea(optionalFieldLabel(_l10n, texts::notes(_l10n)), 2))
    , _record(paymentSheetButton(texts::recordPayment(_l10n), u"check"_s, true))
    , _paymentDate(userToday(scope))
{
    setObjectName(u"recordProjectPaymentSheet"_s);
    addPaymentSheetHead(
        this, scope, texts::recordPayment(_l10n), texts::recordPaymentForProjectHelper(_l10n));
    buildFields();
    _record->setObjectName(u"recordPaymentSubmit"_s);
    connect(_record, &ui::Button::clicked, this, &RecordProjectPaymentSheet::submit);
    // Added after the fields, so that the button stands below them in the column.
    contentLayout()->addWidget(_record);
    // Put off to the event loop because the sheet is not shown yet while it is being constructed.
    // The editor is the context object, so the call is dropped if it is destroyed first.
    QTimer::singleShot(0, _amount->lineEdit(), qOverload<>(&QWidget::setFocus));
}

void RecordProjectPaymentSheet::buildFields()
{
    QVBoxLayout *layout = contentLayout();
    layout->setSpacing(ui::theme().spacing.md);
    const DisplayCurrency currency
        = displayCurrencyOf(_scope.read(userSettingsProvider).valueOrNull());
    _amount->setObjectName(u"recordPaymentAmount"_s);
    // A target without an amount is passed on as 0.
    setUpPaymentAmountField(_amount, currency, _target.amount.value_or(0));
    layout->addWidget(_amount);

    _method->setObjectName(u"recordPaymentMethod"_s);
    // Storing the choice is enough here: no button state depends on it, as the method is checked
    // on submit.
    _method->setOnChanged([this](const PaymentMethod &method) { _method->setValue(method); });
    layout->addWidget(_method);

    _date->setObjectName(u"recordPaymentDate"_s);
    _date->setPrefixIcon(u"calendar_today"_s);
    // setBusy() leaves the date box enabled, so the request to pick a day is turned down here
    // while a payment is being sent.
    connect(_date, &PickerOpeningField::pickRequested, this, [this] {
        if (!_busy)
            pickDate();
    });
    layout->addWidget(_date);
    setPaymentDate(_paymentDate);

    _description->setObjectName(u"recordPaymentDescription"_s);
    layout->addWidget(_description);
    _reference->setObjectName(u"recordPaymentReference"_s);
    layout->addWidget(_reference);
    _notes->setObjectName(u"recordPaymentNotes"_s);
    layout->addWidget(_notes);
}

void RecordProjectPaymentSheet::pickDate()
{
    ui::DatePicker picker(
        { texts::paymentDate(_l10n), texts::confirm(_l10n), texts::cancel(_l10n) }, _paymentDate,
        this);
    // The same bounds as the clamp in setPaymentDate, with today asked for again at each opening.
    picker.setRange(kEarliestProjectPayment, userToday(_scope));
    if (picker.exec() == QDialog::Accepted)
        setPaymentDate(picker.selectedDate());
}

void RecordProjectPaymentSheet::setPaymentDate(QDate date)
{
    // A day before 2020 is moved to 1 January 2020 and a future one back to today. Today must not
    // lie before the first date, or std::clamp has no defined result.
    _paymentDate = std::clamp(date, kEarliestProjectPayment, userToday(_scope));
    // Noon only fills the time that the formatter's argument needs; the pattern shows the day,
    // month and year.
    _date->setText(paymentDateText(_l10n, u"yMMMd"_s, QDateTime(_paymentDate, QTime(12, 0))));
}

bool RecordProjectPaymentSheet::validate()
{
    const std::optional<QString> problem = paymentAmountProblem(_l10n, _amount->text());
    // Set in either case: when there is no problem, the null text takes the place of a message
    // left by an earlier attempt.
    _amount->setErrorText(problem.value_or(QString()));
    // Called on its own line, not inside the && below, which would skip it after a bad amount and
    // leave the method's own error unshown.
    const bool methodValid = _method->validate();
    return !problem && methodValid;
}

void RecordProjectPaymentSheet::setBusy(bool busy)
{
    // Read by submit(), done() and the date box handler. The text fields stay enabled, which does
    // not affect the running request, as its body is already built.
    _busy = busy;
    setDismissible(!busy);
    _record->setEnabled(!busy);
    _record->setIconName(busy ? u"hourglass_top"_s : u"check"_s);
}

void RecordProjectPaymentSheet::submit()
{
    if (_busy)
        return;
    if (!validate()) {
        SnackBarHelper::showError(this, texts::missingRequiredFields(pageTexts(this)));
        return;
    }
    // Makes sure there is a method before its name is read through value() below, whatever
    // validate() accepted.
    if (!_method->value()) {
        SnackBarHelper::showError(this, texts::pleaseSelectPaymentMethod(pageTexts(this)));
        return;
    }
    setBusy(true);
    // A snapshot of the form. The body is made from it when the lambda below is created, so typing
    // during the request does not change what is sent.
    const ProjectPaymentEntry entry { .projectId = _target.projectId,
        .invoiceId = _target.invoiceId,
        .quoteId = _target.quoteId,
        .amount = CurrencyInputFormatter::parse(_amount->text()),
        .methodName = _method->value()->name,
        .paymentDate = _paymentDate,
        .referenceNumber = _reference->text(),
        .description = _description->text(),
        .notes = _notes->text() };
    const auto writes = _scope.notifier(paymentWritesProvider);
    // The lambda is itself a coroutine, so its captures live in the lambda object and not in the
    // coroutine's frame: that object has to outlive the task it returns.
    runAction(this,
        [writes, body = projectPaymentBody(entry)]() -> QCoro::Task<void> {
            auto recording = writes->createPayment(body);
            co_await std::move(recording);
        },
        { .done =
                [this] {
                    // Has to come before done(), which ignores every call while the sheet is busy.
                    setBusy(false);
                    // Shown on the parent because this sheet closes right after; the error
                    // messages above use the sheet, which stays open.
                    SnackBarHelper::showSuccess(
                        parentWidget(), texts::paymentRecordedSuccessfully(_l10n));
                    done(QDialog::Accepted);
                },
            .failed = [this](std::exception_ptr) { setBusy(false); } });
}

void RecordProjectPaymentSheet::done(int result)
{
    // Keeps the sheet open until the request has ended, so its callbacks can still report the
    // outcome on it.
    if (_busy)
        return;
    ui::BottomSheet::done(result);
}

QCoro::Task<bool> showRecordProjectPaymentSheet(
    QWidget *context, state::Scope &scope, ProjectPaymentTarget target)
{
    if (!context)
        co_return false;
    // Within the sheet's own code, the accepted result comes from the success callback in submit()
    // alone, after the payment was booked.
    auto saving = answerOf<bool>(
        new RecordProjectPaymentSheet(scope, std::move(target), context), finishedAccepted);
    co_return co_await std::move(saving);
}

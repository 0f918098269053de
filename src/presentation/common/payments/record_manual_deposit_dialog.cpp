/*
 * Collects the details of a deposit and sends them to the backend, staying open until the request
 * has ended. Changes of amount or method run updateState(), which enables the record button when
 * deposit() can build a body; submit() takes its body from the same method, so button and request
 * follow one rule. setSubmitting() locks the form and makes done() ignore every attempt to close.
 * Success clears that flag and accepts the dialog, while failure unlocks the form with its values
 * kept.
 */
#include "presentation/common/payments/record_manual_deposit_dialog.h"

#include "core/utils/optional_text.h"
#include "core/utils/time/date_format_context.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/project_types.h"
#include "l10n/texts/workspace_shell_shared_views.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/payments/display_currency.h"
#include "presentation/common/payments/payment_method_selector_field.h"
#include "presentation/common/payments/payment_writes_holder.h"
#include "presentation/common/quickbooks/state/quickbooks_connection_provider.h"
#include "presentation/common/settings/user_clock.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/fields/currency_input_formatter.h"
#include "presentation/common/widgets/fields/dropdown_overlay.h"
#include "presentation/common/widgets/fields/input_formatter_binding.h"
#include "presentation/common/widgets/fields/picker_opening_field.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/buttons/checkbox.h"
#include "ui/pickers/date_picker.h"
#include "ui/text_area.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int kContentWidth = 460;
// Lower bound of both the picker's range and the clamp in setPaymentDate, which have to agree.
const QDate kFirstPaymentDate(2020, 1, 1);

bool quickBooksActive(state::Scope &scope)
{
    // Read once and not watched: a connection without a value at this moment counts as inactive,
    // and one that arrives later does not add the checkbox. The order of the tests matters, as the
    // optional must be known to be filled before isActive is read.
    const auto connection = scope.read(quickBooksConnectionProvider);
    return connection.hasValue() && connection.value() && connection.value()->isActive;
}

} // namespace

// The title asks for the texts by itself because the base class is built before _l10n. _l10n in
// turn has to stay declared ahead of the fields and buttons, whose labels read it. The method
// field starts under the caller's widget, and buildFields() moves it into the dialog's content.
RecordManualDepositDialog::RecordManualDepositDialog(
    state::Scope &scope, ManualDepositRequest request, QWidget *parent)
    : ui::Dialog(texts::recordManualDepositTitle(AppLocalizations::of(parent)), parent)
    , _scope(scope)
    , _request(std::move(request))
    , _l10n(AppLocalizations::of(parent))
    , _amount(new ui::TextField(texts::sortByAmount(_l10n)))
    , _method(new PaymentMethodSelectorField(scope, parent))
    , _reference(new ui::TextField(texts::depositPaymentReference(_l10n)))
    , _dateBox(new PickerOpeningField(texts::paymentDate(_l10n)))
    , _notes(new ui::TextArea(texts::notes(_l10n), 2))
    , _cancel(addAction(texts::cancel(_l10n), ActionRole::Secondary))
    , _record(addAction(texts::recordManualDeposit(_l10n), ActionRole::Primary))
    , _paymentDate(userToday(scope))
    , _exportToQuickBooks(quickBooksActive(scope))
{
    setObjectName(u"recordManualDepositDialog"_s);
    // Needs _paymentDate and _exportToQuickBooks to be set already: it shows the first, and makes
    // the checkbox only if the second is true.
    buildFields();
    connect(_cancel, &ui::Button::clicked, this, [this] { done(QDialog::Rejected); });
    connect(_record, &ui::Button::clicked, this, &RecordManualDepositDialog::submit);
    _cancel->setObjectName(u"manualDepositCancel"_s);
    _record->setObjectName(u"manualDepositRecord"_s);
    _record->setIconName(u"check_circle"_s);
    // Run once at the end, so that the record button matches the prefilled values from the start.
    updateState();
}

void RecordManualDepositDialog::buildFields()
{
    auto *content = new QWidget(this);
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::theme().spacing.md);
    // 460 wide where the window has room; narrower in a narrow window, never past its edge.
    layout->addItem(new QSpacerItem(kContentWidth, 0, QSizePolicy::Preferred, QSizePolicy::Fixed));

    auto *helper = new QLabel(texts::recordManualDepositHelper(_l10n), content);
    helper->setWordWrap(true);
    keepMutedText(helper);
    layout->addWidget(helper);
    if (_request.quoteNumber) {
        auto *number = new QLabel(u"#"_s + *_request.quoteNumber, content);
        number->setObjectName(u"manualDepositQuoteNumber"_s);
        // Plain text keeps a number that contains markup characters from being read as rich text.
        number->setTextFormat(Qt::PlainText);
        QFont font = number->font();
        font.setWeight(QFont::DemiBold);
        number->setFont(font);
        layout->addWidget(number);
    }

    const std::optional<UserSettings> settings = _scope.read(userSettingsProvider).valueOrNull();
    const DisplayCurrency currency = displayCurrencyOf(settings);
    // The deposit is money of the quote: its symbol and the amount asked are in its currency.
    const DisplayCurrency quoteCurrency = displayCurrencyOf(settings, _request.currency);
    _amount->setObjectName(u"manualDepositAmount"_s);
    _amount->setPrefixIcon(u"payments"_s);
    _amount->setPrefixText(quoteCurrency.symbol + u' ');
    // Makes the amount bold and a quarter larger than the font handed in: 16 pixels become 20.
    _amount->setEditorFontChange([](QFont font) {
        // The theme sizes its fonts in pixels, where a point size reads -1.
        if (font.pixelSize() > 0)
            font.setPixelSize(qRound(font.pixelSize() * 1.25));
        else
            font.setPointSizeF(font.pointSizeF() * 1.25);
        font.setWeight(QFont::Bold);
        return font;
    });
    _amount->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    // Written and read back with the separators of the user's currency, whatever the quote's:
    // a prefill in other separators would lose its decimals at the first edit.
    auto *binding = InputFormatterBinding::bind(
        _amount->lineEdit(), { std::make_shared<CurrencyInputFormatter>(currency.code) });
    // Set before textChanged is connected, so the prefill does not run updateState() halfway
    // through building the form.
    binding->setTextAsIs(CurrencyInputFormatter::format(currency.code, _request.requestedAmount));
    if (_request.requestedAmount > 0)
        _amount->setHelperText(texts::recordManualDepositRequested(
            _l10n, quoteCurrency.format(_request.requestedAmount)));
    connect(_amount, &ui::TextField::textChanged, this, &RecordManualDepositDialog::updateState);
    layout->addWidget(_amount);

    // The company's own methods, as every payment form offers them.
    _method->setParent(content);
    _method->setObjectName(u"manualDepositMethod"_s);
    _method->setOnChanged([this](const PaymentMethod &method) {
        // Picked from its sheet, the method hands the keyboard to the next field once the
        // sheet is gone, never to the dialog's buttons.
        const bool picked = _method->picker() != nullptr;
        // Stored before updateState(), because deposit() reads the method back from the field.
        _method->setValue(method);
        updateState();
        // The reference field is also the timer's context object: if it is destroyed before the
        // event loop gets to the call, the call is dropped and the captured pointer is never used.
        if (picked)
            QTimer::singleShot(0, _reference, [reference = _reference] {
                reference->lineEdit()->setFocus(Qt::OtherFocusReason);
            });
    });
    layout->addWidget(_method);

    _reference->setObjectName(u"manualDepositReference"_s);
    _reference->setPrefixIcon(u"sell"_s);
    layout->addWidget(_reference);

    _dateBox->setObjectName(u"manualDepositDate"_s);
    _dateBox->setPrefixIcon(u"calendar_today"_s);
    // Refused while a request runs, so that no picker opens over a form whose values have already
    // been sent.
    connect(_dateBox, &PickerOpeningField::pickRequested, this, [this] {
        if (!_submitting)
            pickDate();
    });
    layout->addWidget(_dateBox);
    setPaymentDate(_paymentDate);

    _notes->setObjectName(u"manualDepositNotes"_s);
    _notes->setPrefixIcon(u"notes"_s);
    layout->addWidget(_notes);

    // The flag is what gets sent; the checkbox only changes it. It starts checked to match the
    // flag, and without an active connection there is no checkbox and the flag stays false.
    if (_exportToQuickBooks) {
        _exportQuickBooks = new ui::Checkbox(texts::exportPaymentToQuickBooks(_l10n), content);
        _exportQuickBooks->setObjectName(u"manualDepositExportQuickBooks"_s);
        _exportQuickBooks->setCheckState(Qt::Checked);
        connect(_exportQuickBooks, &ui::Checkbox::checkStateChanged, this,
            [this](Qt::CheckState state) { _exportToQuickBooks = state == Qt::Checked; });
        layout->addWidget(_exportQuickBooks);
    }
    contentLayout()->addWidget(content);
}

void RecordManualDepositDialog::pickDate()
{
    ui::DatePicker picker(
        { texts::paymentDate(_l10n), texts::confirm(_l10n), texts::cancel(_l10n) }, _paymentDate,
        this);
    // Today is asked for again on each opening, so a dialog left open past midnight can offer the
    // new day.
    picker.setRange(kFirstPaymentDate, userToday(_scope));
    if (picker.exec() == QDialog::Accepted)
        setPaymentDate(picker.selectedDate());
}

void RecordManualDepositDialog::setPaymentDate(QDate date)
{
    // A day in 2019 becomes 1 January 2020 and a future day becomes today. std::clamp requires the
    // lower bound not to exceed the upper one, so the user's today must not lie before that first
    // date.
    _paymentDate = std::clamp(date, kFirstPaymentDate, userToday(_scope));
    const auto settings = _scope.read(userSettingsProvider).valueOrNull();
    const DateFormatContext format
        = DateFormatContext::fromSettings(settings, LocaleCode::parse(u"en_US"_s));
    // Only the day is of interest; noon lies far enough from midnight that a clock shift of an
    // hour cannot turn it into another day.
    _dateBox->setText(format.formatDate(QDateTime(_paymentDate, QTime(12, 0))));
}

std::optional<ManualDeposit> RecordManualDepositDialog::deposit() const
{
    const double amount = CurrencyInputFormatter::parse(_amount->text());
    const QString method = _method->value() ? _method->value()->name.trimmed() : QString();
    // Written as !(amount > 0) so that NaN is refused along with zero and negative amounts. A
    // method name of blanks alone was trimmed to empty above and is refused too.
    if (_submitting || method.isEmpty() || !(amount > 0))
        return std::nullopt;
    ManualDeposit deposit;
    deposit.amount = amount;
    deposit.paymentMethod = method;
    // The chosen day is joined with the current time in the user's zone: 5 March picked at 14:07
    // becomes 5 March 14:07 there, even if today is 8 March.
    const QDateTime now = userNow(_scope);
    const QDateTime moment(_paymentDate, now.time(), now.timeZone());
    // The epoch count is in milliseconds and the target takes microseconds, hence the factor:
    // 1,500 ms become 1,500,000.
    deposit.paymentDate
        = DateTime::fromMicrosecondsSinceEpoch(moment.toMSecsSinceEpoch() * 1000, false);
    deposit.exportToQuickBooks = _exportToQuickBooks;
    deposit.referenceNumber = trimmedOrNone(_reference->text());
    deposit.notes = trimmedOrNone(_notes->text());
    return deposit;
}

void RecordManualDepositDialog::updateState()
{
    _record->setEnabled(deposit().has_value());
}

void RecordManualDepositDialog::setSubmitting(bool submitting)
{
    // Set first, because updateState() at the end asks deposit(), which gives none while the flag
    // is set. That is what disables the record button, so it is missing from the list below.
    _submitting = submitting;
    setDismissible(!submitting);
    // The casts give the list one element type; with the differing widget pointers the compiler
    // could not deduce it.
    for (QWidget *input : { static_cast<QWidget *>(_amount), static_cast<QWidget *>(_method),
             static_cast<QWidget *>(_reference), static_cast<QWidget *>(_dateBox),
             static_cast<QWidget *>(_notes), static_cast<QWidget *>(_cancel) })
        input->setEnabled(!submitting);
    // Null when the dialog was opened without an active QuickBooks connection.
    if (_exportQuickBooks)
        _exportQuickBooks->setEnabled(!submitting);
    _record->setIconName(submitting ? u"hourglass_top"_s : u"check_circle"_s);
    updateState();
}

void RecordManualDepositDialog::submit()
{
    // Taken before setSubmitting(true), after which deposit() would return none.
    const std::optional<ManualDeposit> body = deposit();
    if (!body)
        return;
    setSubmitting(true);
    const auto writes = _scope.notifier(paymentWritesProvider);
    // The request works on its own copies of the quote id and the body, not on the fields of the
    // dialog.
    runAction(this,
        [writes, quoteId = _request.quoteId, body = *body] {
            return writes->recordManualDeposit(quoteId, body);
        },
        { .done =
                [this] {
                    // Cleared directly, since done() returns early while it is set;
                    // setSubmitting(false) would also unlock the whole form just before it closes.
                    _submitting = false;
                    done(QDialog::Accepted);
                },
            .failed = [this](std::exception_ptr) { setSubmitting(false); } });
}

void RecordManualDepositDialog::done(int result)
{
    // Cancel, Escape and the success path all end here, so this one test keeps the dialog open
    // during a request.
    if (_submitting)
        return;
    ui::Dialog::done(result);
}

QCoro::Task<bool> showRecordManualDepositDialog(
    QWidget *context, state::Scope &scope, ManualDepositRequest request)
{
    // With no widget to open over, the answer is false and no dialog is made.
    if (!context)
        co_return false;
    auto saving = answerOf<bool>(
        new RecordManualDepositDialog(scope, std::move(request), context), finishedAccepted);
    co_return co_await std::move(saving);
}

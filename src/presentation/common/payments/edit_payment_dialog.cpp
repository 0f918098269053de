/*
 * Lets the user correct a payment and turns the fields into the JSON body to send. The constructor
 * fills the fields from the payment, and askPaymentChanges() opens the dialog and gives the body
 * once it is accepted. The date is held in _paymentDate, with the date field only displaying it,
 * so changes go through setPaymentDate() to keep the two together. Nothing is sent from here: the
 * caller gets the body.
 */
#include "presentation/common/payments/edit_payment_dialog.h"

#include "core/utils/optional_text.h"
#include "core/utils/time/date_format_context.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/workspace_shell_shared_views.h"
#include "presentation/common/payments/display_currency.h"
#include "presentation/common/payments/payment_sheet_parts.h"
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

#include <nlohmann/json.hpp>

#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int kEditPaymentWidth = 420;
const QDate kEarliestEditedPayment(2020, 1, 1);

nlohmann::ordered_json paymentTextOrNull(const QString &text)
{
    // A default-constructed JSON value is null, so a text of spaces alone is sent as null and not
    // as an empty string.
    const std::optional<QString> trimmed = trimmedOrNone(text);
    return trimmed ? nlohmann::ordered_json(trimmed->toStdString()) : nlohmann::ordered_json();
}

} // namespace

nlohmann::ordered_json paymentEditBody(
    const QString &amountText, QDate paymentDate, const QString &reference, const QString &notes)
{
    // Blank text is caught before the parser, so clearing the field gives exactly 0.
    const double amount
        = amountText.trimmed().isEmpty() ? 0 : CurrencyInputFormatter::parse(amountText);
    // The day is sent at 12:00 because a shift of less than twelve hours either way leaves noon on
    // the same date, whereas midnight would fall on the day before after a shift of one hour back.
    return { { "amount", amount },
        { "payment_date",
            DateFormatContext::formatForApi(QDateTime(paymentDate, QTime(12, 0))).toStdString() },
        { "reference_number", paymentTextOrNull(reference) },
        { "notes", paymentTextOrNull(notes) } };
}

// Members are initialised in the order the class declares them: _l10n has to stay ahead of the
// fields, whose labels are made from it. The payment's moment is converted to local time before
// its day is taken.
EditPaymentDialog::EditPaymentDialog(state::Scope &scope, const Payment &payment, QWidget *parent)
    : ui::Dialog(texts::edit(AppLocalizations::of(parent)), parent)
    , _l10n(AppLocalizations::of(parent))
    , _dates(DateFormatContext::fromSettings(
          scope.read(userSettingsProvider).valueOrNull(), LocaleCode::parse(u"en_US"_s)))
    , _amount(new ui::TextField(texts::sortByAmount(_l10n)))
    , _date(new PickerOpeningField(texts::paymentDate(_l10n)))
    , _reference(new ui::TextField(texts::referenceNumber(_l10n)))
    , _notes(new ui::TextArea(texts::notes(_l10n), 2))
    , _paymentDate(payment.paymentDate.toLocal().toQDateTime().date())
    , _today(userToday(scope))
{
    setObjectName(u"editPaymentDialog"_s);
    auto *content = new QWidget(this);
    content->setMinimumWidth(kEditPaymentWidth);
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::theme().spacing.md);
    const DisplayCurrency currency
        = displayCurrencyOf(scope.read(userSettingsProvider).valueOrNull());
    _amount->setObjectName(u"editPaymentAmount"_s);
    // The field is set up for the currency before the amount is written into it in that currency's
    // format.
    setUpPaymentAmountField(_amount, currency);
    _amount->lineEdit()->setText(CurrencyInputFormatter::format(currency.code, payment.amount));
    layout->addWidget(_amount);
    _date->setObjectName(u"editPaymentDate"_s);
    _date->setPrefixIcon(u"calendar_today"_s);
    connect(_date, &PickerOpeningField::pickRequested, this, [this] { pickDate(); });
    layout->addWidget(_date);
    _reference->setObjectName(u"editPaymentReference"_s);
    _reference->setText(payment.referenceNumber.value_or(QString()));
    layout->addWidget(_reference);
    _notes->setObjectName(u"editPaymentNotes"_s);
    _notes->setText(payment.notes.value_or(QString()));
    layout->addWidget(_notes);
    contentLayout()->addWidget(content);
    // The day does not change here; the call writes it into the date field, which is still empty.
    setPaymentDate(_paymentDate);

    auto *cancel = addAction(texts::cancel(_l10n), ActionRole::Secondary);
    auto *save = addAction(texts::save(_l10n), ActionRole::Primary);
    cancel->setObjectName(u"editPaymentCancel"_s);
    save->setObjectName(u"editPaymentSave"_s);
    connect(cancel, &ui::Button::clicked, this, &QDialog::reject);
    connect(save, &ui::Button::clicked, this, &QDialog::accept);
}

void EditPaymentDialog::pickDate()
{
    // exec() blocks until the picker closes, so the picker can live on the stack and be read right
    // after.
    ui::DatePicker picker(
        { texts::paymentDate(_l10n), texts::confirm(_l10n), texts::cancel(_l10n) }, _paymentDate,
        this);
    // The range binds only the picker. A payment dated before 2020 keeps its day as long as the
    // user does not confirm another.
    picker.setRange(kEarliestEditedPayment, _today);
    if (picker.exec() == QDialog::Accepted)
        setPaymentDate(picker.selectedDate());
}

void EditPaymentDialog::setPaymentDate(QDate date)
{
    _paymentDate = date;
    _date->setText(_dates.formatDate(QDateTime(date, QTime(12, 0))));
}

nlohmann::ordered_json EditPaymentDialog::body() const
{
    // The date comes from _paymentDate and not from the field's text, which is formatted for
    // reading in the user's style.
    return paymentEditBody(_amount->text(), _paymentDate, _reference->text(), _notes->text());
}

// The payment is taken by value, so the coroutine has its own copy however long the dialog stays
// open.
QCoro::Task<std::optional<nlohmann::ordered_json>> askPaymentChanges(
    QWidget *context, state::Scope &scope, Payment payment)
{
    if (!context)
        co_return std::nullopt;
    QPointer<EditPaymentDialog> dialog = new EditPaymentDialog(scope, payment, context);
    auto answering = answerOf<std::optional<nlohmann::ordered_json>>(
        dialog.data(), whenAccepted([](const EditPaymentDialog &view) { return view.body(); }));
    co_return co_await std::move(answering);
}

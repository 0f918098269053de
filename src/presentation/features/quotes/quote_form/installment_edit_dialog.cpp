/*
 * Edits a copy of one instalment: the constructor keeps the instalment, the fields change beside
 * it, and edited() puts their values into a fresh copy. The typed amount lives only in its text
 * field until edited() parses it. The due date lives in _dueDate and its field merely displays it,
 * so a change of _dueDate has to be followed by showDate().
 */
#include "presentation/features/quotes/quote_form/installment_edit_dialog.h"

#include "core/utils/time/date_format_context.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "presentation/common/widgets/fields/currency_input_formatter.h"
#include "presentation/common/widgets/fields/input_formatter_binding.h"
#include "presentation/common/widgets/fields/picker_opening_field.h"

#include "ui/pickers/date_picker.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

// The last day the picker offers, counted from today: 3 × 365 days, so a leap day in between ends
// the range one day short of three calendar years.
constexpr int kInstallmentDateDays = 1095;

} // namespace

InstallmentEditDialog::InstallmentEditDialog(const AppLocalizations &l10n,
    const InstallmentPreview &installment, const QString &currency, bool showMoney, QDate today,
    QWidget *parent)
    : ui::Dialog(texts::installment(l10n) + u" #"_s + QString::number(installment.number), parent)
    , _l10n(l10n)
    , _installment(installment)
    , _dueDate(installment.dueDate)
    , _today(today)
{
    setObjectName(u"installmentEditDialog"_s);
    _amount = new ui::TextField(texts::sortByAmount(l10n));
    _amount->setObjectName(u"installmentAmount"_s);
    InputFormatterBinding::bind(
        _amount->lineEdit(), { std::make_shared<CurrencyInputFormatter>(currency) });
    // When money is hidden the field is not filled in, and edited() falls back to the instalment's
    // own amount unless one is typed.
    if (showMoney)
        _amount->setText(CurrencyInputFormatter::format(currency, installment.amount));
    contentLayout()->addWidget(_amount);
    contentLayout()->addSpacing(ui::theme().spacing.lg);
    _date = new PickerOpeningField(texts::dueDateLabel(l10n));
    _date->setObjectName(u"installmentDueDate"_s);
    _date->setSuffixIcon(u"calendar_today"_s);
    connect(_date, &PickerOpeningField::pickRequested, this, &InstallmentEditDialog::pickDate);
    connect(_date, &ui::FieldFrame::suffixIconClicked, this, &InstallmentEditDialog::pickDate);
    contentLayout()->addWidget(_date);
    showDate();
    addAction(texts::cancel(l10n), ActionRole::Secondary, QDialog::Rejected);
    // Save carries kSaved (10), not QDialog::Accepted (1), so the caller has to compare the
    // dialog's result with kSaved.
    addAction(texts::save(l10n), ActionRole::Primary, kSaved)->setObjectName(u"installmentSave"_s);
}

InstallmentPreview InstallmentEditDialog::edited() const
{
    // Starting from the whole instalment keeps its number and whatever else it holds.
    InstallmentPreview result = _installment;
    const double amount = CurrencyInputFormatter::parse(_amount->text());
    // With an amount of 250 on the instalment, a typed 0 leaves 250 and a typed 300 gives 300.
    if (amount > 0)
        result.amount = amount;
    result.dueDate = _dueDate;
    return result;
}

void InstallmentEditDialog::showDate()
{
    const DateFormatContext dates
        = DateFormatContext::fromLocale({ _l10n.languageCode(), _l10n.countryCode() });
    _date->setText(dates.formatDate(_dueDate));
}

void InstallmentEditDialog::pickDate()
{
    auto *picker = new ui::DatePicker(
        { texts::selectDate(_l10n), texts::confirm(_l10n), texts::cancel(_l10n) }, _dueDate.date(),
        this);
    // The range starts today even when the present due date is earlier; cancelling the picker
    // keeps that earlier date.
    picker->setRange(_today, _today.addDays(kInstallmentDateDays));
    picker->setAttribute(Qt::WA_DeleteOnClose);
    connect(picker, &QDialog::finished, this, [this, picker](int result) {
        if (result != QDialog::Accepted)
            return;
        // Only the day changes: the old time of day is carried over, so 14:30 stays 14:30 on the
        // new date.
        _dueDate = QDateTime(picker->selectedDate(), _dueDate.time());
        showDate();
    });
    picker->open();
}

/*
 * Lets the user change the amount and due date of one instalment in a modal dialog. The amount
 * lives as text in its field and is parsed on demand, while the date lives in a member that the
 * button's label mirrors. The caller reads both back after the dialog is accepted; nothing is
 * stored here.
 */
#include "presentation/features/billing/invoice_page/invoice_installment_dialog.h"

#include "core/utils/numbers/typed_amount.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_payments_plans.h"

#include "ui/buttons/button.h"
#include "ui/pickers/date_picker.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kInstallmentDialogWidth = 320;

} // namespace

InvoiceInstallmentDialog::InvoiceInstallmentDialog(const QString &title, const QString &amountText,
    QDate due, std::function<QString(QDate)> formatDate, QWidget *parent)
    : ui::Dialog(title, parent)
    , _amount(new ui::TextField(texts::sortByAmount(pageTexts(parent)), this))
    , _date(new ui::Button(QString(), ui::Button::Variant::Outlined, this))
    , _due(due)
    , _formatDate(std::move(formatDate))
{
    setObjectName(u"invoiceInstallmentDialog"_s);
    const AppLocalizations l10n = pageTexts(parent);
    _amount->setObjectName(u"invoiceInstallmentAmount"_s);
    _amount->setText(amountText);
    _amount->setMinimumWidth(kInstallmentDialogWidth);
    _date->setObjectName(u"invoiceInstallmentDue"_s);
    _date->setIconName(u"calendar_today"_s);
    // Uses the member, since the parameter of the same purpose has been moved from by now.
    _date->setText(texts::dueDateLabel(l10n) + u": "_s + _formatDate(_due));
    connect(_date, &ui::Button::clicked, this, &InvoiceInstallmentDialog::pickDate);
    contentLayout()->addWidget(_amount);
    contentLayout()->addSpacing(ui::theme().spacing.sm);
    contentLayout()->addWidget(_date);
    addAction(texts::cancel(l10n), ActionRole::Secondary, QDialog::Rejected);
    // Unlike Cancel, Save is passed no dialog result: its handler calls accept() itself once the
    // amount passes.
    ui::Button *save = addAction(texts::save(l10n), ActionRole::Primary);
    // An amount of nothing or less is no instalment: the dialog stays as it is.
    connect(save, &ui::Button::clicked, this, [this] {
        // Text that does not parse counts as 0 here and is refused like a typed 0.
        if (amount().value_or(0) > 0)
            accept();
    });
    save->setObjectName(u"invoiceInstallmentSave"_s);
}

std::optional<double> InvoiceInstallmentDialog::amount() const
{
    return parseTypedAmount(_amount->text());
}

// The text as typed, not normalised, for a caller that wants to parse it itself.
QString InvoiceInstallmentDialog::amountText() const
{
    return _amount->text();
}

void InvoiceInstallmentDialog::pickDate()
{
    const AppLocalizations l10n = pageTexts(this);
    ui::DatePicker picker(
        { texts::dueDateLabel(l10n), texts::save(l10n), texts::cancel(l10n) }, _due, this);
    picker.setRange(QDate(2020, 1, 1), QDate(2030, 1, 1));
    // Dismissing the picker leaves both the date and the label as they were.
    if (picker.exec() != QDialog::Accepted)
        return;
    // The member is set first, because the label is written from it.
    _due = picker.selectedDate();
    _date->setText(texts::dueDateLabel(pageTexts(this)) + u": "_s + _formatDate(_due));
}

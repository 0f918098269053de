/*
 * Collects the address and the optional message of a payment reminder; it sends nothing itself.
 * Each edit of the address runs refreshSend, which enables Send and sets the error under the field
 * from one check. The caller reads email() and message() once the dialog is accepted.
 */
#include "presentation/features/billing/invoice_page/invoice_reminder_dialog.h"

#include "core/utils/email_rule.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/client_screens.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "presentation/features/billing/invoice_page/invoice_page_parts.h"

#include "ui/buttons/button.h"
#include "ui/text_area.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

InvoiceReminderDialog::InvoiceReminderDialog(
    const QString &clientName, const QString &email, const QString &summary, QWidget *parent)
    : ui::Dialog(texts::sendPaymentReminder(pageTexts(parent)), parent)
{
    setObjectName(u"invoiceReminderDialog"_s);
    const AppLocalizations l10n = pageTexts(parent);
    if (!clientName.isEmpty())
        contentLayout()->addWidget(
            invoiceText(clientName, ui::theme().text.bodyLarge.withWeight(600)));
    _email = new ui::TextField(texts::clientEmailLabel(l10n), this);
    _email->setObjectName(u"invoiceReminderEmail"_s);
    _email->setText(email);
    // Connected after the address is filled in: refreshSend uses `_send`, which stays null until
    // the actions are added below.
    connect(_email, &ui::TextField::textChanged, this, &InvoiceReminderDialog::refreshSend);
    contentLayout()->addWidget(_email);
    contentLayout()->addWidget(
        invoiceMutedText(summary, ui::theme().text.bodySmall, "invoiceReminderSummary"));
    _message = new ui::TextArea(texts::emailMessageOptional(l10n), 3, this);
    _message->setHelperText(texts::emailMessageHint(l10n));
    contentLayout()->addWidget(_message);
    addAction(texts::cancel(l10n), ActionRole::Secondary, QDialog::Rejected);
    _send = addAction(texts::send(l10n), ActionRole::Primary, QDialog::Accepted);
    _send->setObjectName(u"invoiceReminderSend"_s);
    _send->setIconName(u"send"_s);
    // The first check is made by hand, since the address was set before the connection. A client
    // without one sees the error and a disabled Send at once.
    refreshSend();
}

void InvoiceReminderDialog::refreshSend()
{
    // Trimmed as in email(), so what is checked is what the caller gets.
    const QString email = _email->text().trimmed();
    const bool valid = isEmailAddress(email);
    _send->setEnabled(valid);
    const AppLocalizations l10n = pageTexts(this);
    _email->setErrorText(email.isEmpty() ? texts::pleaseEnterEmail(l10n)
            : valid                      ? QString()
                                         : texts::pleaseEnterValidEmail(l10n));
}

QString InvoiceReminderDialog::email() const
{
    return _email->text().trimmed();
}

std::optional<QString> InvoiceReminderDialog::message() const
{
    // A message of nothing but spaces counts as none.
    const QString message = _message->text().trimmed();
    return message.isEmpty() ? std::nullopt : std::optional(message);
}

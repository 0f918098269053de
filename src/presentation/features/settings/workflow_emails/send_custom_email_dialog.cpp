/*
 * Asks for the recipient of a custom e-mail and keeps the answer for the caller to read after the
 * dialog closes. The constructor builds the fields and ties the address check to typing. "Send"
 * runs the same check again, and only a form that passes it is stored and accepted. Until then
 * `recipient()` is null, so callers read it after acceptance.
 */
#include "presentation/features/settings/workflow_emails/send_custom_email_dialog.h"

#include "core/utils/email_rule.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/message_templates_tax_rates_stage_actions.h"
#include "presentation/common/widgets/fields/app_form_field.h"

#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/text_area.h"
#include "ui/theme.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A window 600 wide gives the fields at most 520, one of 599 at most 400.
constexpr int kSendDialogWideWindow = 600;
constexpr int kSendDialogWideContent = 520;
constexpr int kSendDialogNarrowContent = 400;
constexpr int kSendDialogMessageLines = 4;

// Makes a field left blank count as not given: "  Ann " becomes "Ann", while "   " becomes null
// and not an empty string.
std::optional<QString> trimmedUnlessBlank(const QString &text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional(trimmed);
}

} // namespace

QString SendCustomEmailDialog::addressError(const AppLocalizations &l10n, const QString &text)
{
    if (text.isEmpty())
        return texts::pleaseEnterEmail(l10n);
    // Blanks before or after count against the address, as inside it.
    if (!isEmailAddress(text))
        return texts::pleaseEnterValidEmail(l10n);
    return {};
}

SendCustomEmailDialog::SendCustomEmailDialog(QWidget *parent)
    : ui::Dialog(texts::sendEmail(pageTexts(parent)), parent)
{
    setObjectName(u"sendCustomEmailDialog"_s);
    const AppLocalizations l10n = pageTexts(parent);
    // The check holds its own copy of the texts, because it runs long after the constructor has
    // returned.
    _email = AppFormField::email([l10n](const QString &text) { return addressError(l10n, text); });
    _email->setObjectName(u"sendCustomEmailAddress"_s);
    _email->setHint(u"client@example.com"_s);
    _name = new AppFormField({ .label = texts::recipientName(l10n), .prefixIcon = u"person"_s });
    _name->setObjectName(u"sendCustomEmailName"_s);
    _message = new ui::TextArea(texts::customMessage(l10n), kSendDialogMessageLines);
    _message->setObjectName(u"sendCustomEmailMessage"_s);
    _message->setHint(texts::customMessageHint(l10n));
    _message->setPrefixIcon(u"message"_s);
    auto *fields = new QWidget;
    ui::column(fields, ui::theme().spacing.md, { _email, _name, _message });
    // The width is read once, while the dialog is built, so resizing the window later does not
    // change it. Without a parent the narrow width applies.
    const QWidget *window = parent ? parent->window() : nullptr;
    fields->setMaximumWidth(window && window->width() >= kSendDialogWideWindow
            ? kSendDialogWideContent
            : kSendDialogNarrowContent);
    contentLayout()->addWidget(fields);
    // Checked as typed, and on "Send" in any case.
    connect(_email, &AppFormField::textChanged, this, [this] { _email->validate(); });
    addAction(texts::cancel(l10n), ActionRole::Secondary, QDialog::Rejected);
    // Gets no result code, unlike "Cancel": `send()` decides whether the dialog may close.
    ui::Button *send = addAction(texts::send(l10n), ActionRole::Primary);
    send->setObjectName(u"sendCustomEmailSend"_s);
    send->setIconName(u"send"_s);
    connect(send, &ui::Button::clicked, this, &SendCustomEmailDialog::send);
    _email->setFocus();
}

void SendCustomEmailDialog::send()
{
    // A failed check leaves the dialog open with the typed text in place and the recipient unset.
    if (!_email->validate())
        return;
    // Set before `accept()`, because whoever waits for the acceptance reads the recipient at that
    // moment.
    _recipient = CustomEmailRecipient { .email = _email->text().trimmed(),
        .name = trimmedUnlessBlank(_name->text()),
        .message = trimmedUnlessBlank(_message->text()) };
    accept();
}

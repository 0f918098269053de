/*
 * Asks for the address a contract goes to. askContractRecipient builds the dialog from the
 * caller's question, awaits its end and reads email() from it on acceptance. The dialog itself
 * sends nothing; acting on the address is left to the caller.
 */
#include "presentation/features/projects/contract_page/contract_send_dialog.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/network_and_sign_in.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"

#include "ui/buttons/button.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <qcoro/qcorotask.h>

using namespace Qt::StringLiterals;

ContractSendDialog::ContractSendDialog(const ContractSendQuestion &question, QWidget *parent)
    : ui::Dialog(question.title, parent)
    , _email(new ui::TextField(texts::emailLabel(pageTexts(parent))))
{
    setObjectName(u"contractSendDialog"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    // A missing and an empty name are treated alike: no label is added, so no blank row stands
    // above the address.
    if (question.clientName && !question.clientName->isEmpty()) {
        auto *name = new QLabel(*question.clientName);
        name->setObjectName(u"contractSendClientName"_s);
        // QLabel guesses rich text by default; as plain text a name such as "<b>A</b>" shows its
        // characters.
        name->setTextFormat(Qt::PlainText);
        name->setFont(theme.font(theme.text.bodyLarge.withWeight(600)));
        contentLayout()->addWidget(name);
    }
    _email->setObjectName(u"contractSendEmail"_s);
    _email->setPrefixIcon(u"email"_s);
    _email->lineEdit()->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    _email->setText(question.email.value_or(QString()));
    contentLayout()->addWidget(_email);
    auto *confirmation = new QLabel(question.confirmation);
    confirmation->setWordWrap(true);
    confirmation->setTextFormat(Qt::PlainText);
    contentLayout()->addWidget(confirmation);
    addAction(texts::cancel(l10n), ActionRole::Secondary, QDialog::Rejected)
        ->setObjectName(u"contractSendCancel"_s);
    ui::Button *confirm = addAction(question.confirmLabel, ActionRole::Primary, QDialog::Accepted);
    confirm->setIconName(question.confirmIcon);
    confirm->setObjectName(u"contractSendConfirm"_s);
}

QString ContractSendDialog::email() const
{
    // Blanks alone trim to an empty string, which still is an answer, so callers must tell it from
    // nullopt.
    return _email->text().trimmed();
}

// The question is taken by value, so the coroutine owns its copy while it waits.
QCoro::Task<std::optional<QString>> askContractRecipient(
    QWidget *context, ContractSendQuestion question)
{
    if (!context)
        co_return std::nullopt;
    auto *dialog = new ContractSendDialog(question, context);
    auto answering = answerOf<std::optional<QString>>(
        dialog, whenAccepted([](ContractSendDialog &view) { return view.email(); }));
    co_return co_await std::move(answering);
}

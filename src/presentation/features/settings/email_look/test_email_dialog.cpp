/*
 * Asks for the address of a test e-mail and yields it to an awaiting caller. The field is judged
 * on each edit and again on Send, both times through addressFault(), and the dialog's result code
 * tells ask() whether the address counts.
 */
#include "presentation/features/settings/email_look/test_email_dialog.h"

#include "core/utils/email_rule.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/catalog_quote_changelog_reviews_invitations.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/email_look_mail_server_calendar_sync.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"

#include "ui/buttons/button.h"
#include "ui/text_field.h"

#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A result of its own, apart from QDialog's Rejected (0) and Accepted (1), so that ask() takes an
// address from send() alone.
constexpr int kTestEmailSent = 10;

// An empty answer means no fault; send() relies on that to decide whether it may close.
QString addressFault(const AppLocalizations &l10n, const QString &text)
{
    if (text.isEmpty())
        return texts::pleaseEnterEmail(l10n);
    return isEmailAddress(text) ? QString() : texts::pleaseEnterValidEmail(l10n);
}

} // namespace

TestEmailDialog::TestEmailDialog(const QString &address, QWidget *parent)
    : ui::Dialog(texts::sendTestEmail(pageTexts(parent)), parent)
    , _field(new ui::TextField(texts::emailAddress(pageTexts(parent))))
{
    setObjectName(u"testEmailDialog"_s);
    const AppLocalizations l10n = pageTexts(parent);
    _field->setObjectName(u"testEmailAddress"_s);
    _field->setHint(texts::enterEmailToSendTest(l10n));
    _field->lineEdit()->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    _field->setText(address);
    contentLayout()->addWidget(_field);
    // Connected after setText(), so the address filled in beforehand is not marked as wrong while
    // the dialog opens.
    connect(_field, &ui::TextField::textChanged, this, &TestEmailDialog::check);
    addAction(texts::cancel(l10n), ActionRole::Secondary, QDialog::Rejected)
        ->setObjectName(u"testEmailCancel"_s);
    ui::Button *send = addAction(texts::send(l10n), ActionRole::Primary);
    send->setObjectName(u"testEmailSend"_s);
    connect(send, &ui::Button::clicked, this, &TestEmailDialog::send);
}

QString TestEmailDialog::address() const
{
    return _field->text();
}

void TestEmailDialog::check()
{
    _field->setErrorText(addressFault(pageTexts(this), _field->text()));
}

void TestEmailDialog::send()
{
    // Send can be pressed before any edit, when no check has run yet; this shows the fault.
    check();
    if (addressFault(pageTexts(this), _field->text()).isEmpty())
        done(kTestEmailSent);
}

QCoro::Task<std::optional<QString>> TestEmailDialog::ask(QWidget *context, QString address)
{
    auto *dialog = new TestEmailDialog(address, context);
    co_return co_await answerOf<std::optional<QString>>(
        dialog, [](const TestEmailDialog &shown, int result) -> std::optional<QString> {
            // Cancel gives 0, not 10, and so no address.
            if (result != kTestEmailSent)
                return std::nullopt;
            return shown.address();
        });
}

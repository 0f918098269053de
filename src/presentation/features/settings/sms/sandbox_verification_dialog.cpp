/*
 * Runs a two-step check of a phone number in one dialog: the typed number goes to the SMS settings
 * notifier, which asks the backend for a code, and the code then goes back with the same number.
 * One primary button serves both steps, and _codeSent decides which of them a click starts. While
 * a request runs, _running blocks a second one; setRunning() works out both buttons again when a
 * request starts or ends and when the code is edited. The success message appears on the parent
 * page, since the dialog is closed by then.
 */
#include "presentation/features/settings/sms/sandbox_verification_dialog.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/notification_gateway_sms_webhook_texts.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/phone/phone_input_field.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/settings/sms/sms_settings_notifier.h"

#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/text_field.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kCodeLength = 6;

// Plain text, so that a number or translation put into the hint is not read as markup.
QLabel *verificationHint(const QString &text)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    keepMutedText(label);
    return label;
}

} // namespace

SandboxVerificationDialog::SandboxVerificationDialog(state::Scope &scope, QWidget *parent)
    : ui::Dialog(texts::smsSandboxVerifyTitle(pageTexts(parent)), parent)
    , _scope(scope)
    , _phoneStep(new QWidget)
{
    setObjectName(u"sandboxVerificationDialog"_s);
    setDismissible(false);
    const AppLocalizations l10n = pageTexts(parent);
    auto *column = new QVBoxLayout(_phoneStep);
    column->setContentsMargins({});
    column->addWidget(verificationHint(texts::smsSandboxVerifyPhoneHint(l10n)));
    auto *phone = new PhoneInputField(l10n,
        { .label = texts::phoneNumber(l10n),
            .companyCountry = PhoneInputField::companyCountryOf(scope.read(authProvider)) });
    phone->setObjectName(u"sandboxPhone"_s);
    // The last number the field reported is kept, as both requests send it, the second after the
    // field is hidden.
    connect(
        phone, &PhoneInputField::changed, this, [this](const QString &number) { _phone = number; });
    column->addWidget(phone);
    contentLayout()->addWidget(_phoneStep);
    _cancel = addAction(texts::cancel(l10n), ActionRole::Secondary, QDialog::Rejected);
    _cancel->setObjectName(u"sandboxCancel"_s);
    _next = addAction(texts::smsSandboxSendCode(l10n), ActionRole::Primary);
    _next->setObjectName(u"sandboxNext"_s);
    connect(_next, &ui::Button::clicked, this, [this] { _codeSent ? confirm() : sendCode(); });
}

void SandboxVerificationDialog::sendCode()
{
    // The button stays enabled in the phone step even with no number, so an empty one is turned
    // away here.
    if (_phone.isEmpty() || _running)
        return;
    setRunning(true);
    const auto notifier = _scope.notifier(smsSettingsProvider);
    runAction(this,
        [notifier, phone = _phone] { return notifier->requestSandboxVerification(phone); },
        { .done =
                [this] {
                    setRunning(false);
                    showCodeStep();
                },
            .failed = [this](std::exception_ptr) { setRunning(false); } });
}

void SandboxVerificationDialog::showCodeStep()
{
    const AppLocalizations l10n = pageTexts(this);
    // Set before the setRunning(false) below, which then asks for a full code and leaves the
    // button disabled while the field is empty.
    _codeSent = true;
    _phoneStep->hide();
    _codeStep = new QWidget;
    auto *column = new QVBoxLayout(_codeStep);
    column->setContentsMargins({});
    column->addWidget(verificationHint(texts::smsSandboxVerifyCodeHint(l10n, _phone)));
    _code = new ui::TextField(texts::smsSandboxVerificationCode(l10n));
    _code->setObjectName(u"sandboxCode"_s);
    _code->lineEdit()->setMaxLength(kCodeLength);
    // The hint just picks an on-screen keyboard; the validator is what refuses letters. It accepts
    // zero to six digits, so that a code can be typed digit by digit.
    _code->lineEdit()->setInputMethodHints(Qt::ImhDigitsOnly);
    _code->lineEdit()->setValidator(
        new QRegularExpressionValidator(QRegularExpression(u"\\d{0,6}"_s), _code));
    // The running state is passed back unchanged, to work out the button again: with 5 digits it
    // is disabled, with 6 enabled.
    connect(_code, &ui::TextField::textChanged, this, [this] { setRunning(_running); });
    column->addWidget(_code);
    contentLayout()->addWidget(_codeStep);
    _next->setText(texts::confirm(l10n));
    setRunning(false);
    _code->lineEdit()->setFocus();
}

void SandboxVerificationDialog::confirm()
{
    if (_running || !_code || _code->text().size() != kCodeLength)
        return;
    setRunning(true);
    const auto notifier = _scope.notifier(smsSettingsProvider);
    runAction(this,
        [notifier, phone = _phone, code = _code->text()] {
            return notifier->confirmSandboxVerification(phone, code);
        },
        { .done =
                [this] {
                    setRunning(false);
                    // Fetched before accept() closes the dialog, as the message is shown on the
                    // page. Without a parent the number is verified all the same, with no message.
                    QWidget *page = parentWidget();
                    accept();
                    if (page) {
                        SnackBarHelper::showSuccess(
                            page, texts::smsSandboxNumberVerified(pageTexts(page)));
                    }
                },
            // The code stays typed for another try.
            .failed = [this](std::exception_ptr) { setRunning(false); } });
}

void SandboxVerificationDialog::setRunning(bool running)
{
    _running = running;
    _cancel->setEnabled(!running);
    _next->setEnabled(!running && (!_codeSent || (_code && _code->text().size() == kCodeLength)));
}

#include "presentation/features/settings/sms/sandbox_verification_dialog.h"

#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/notification_gateway_sms_webhook_texts.h"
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
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kCodeLength = 6;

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
    if (_phone.isEmpty() || _running)
        return;
    setRunning(true);
    const auto notifier = _scope.notifier(smsSettingsProvider);
    runForOwner(this, [self = QPointer(this), notifier, phone = _phone]() -> QCoro::Task<void> {
        const std::optional<QString> refused = co_await notifier->requestSandboxVerification(phone);
        if (!self)
            co_return;
        self->setRunning(false);
        if (refused)
            SnackBarHelper::showError(self, *refused);
        else
            self->showCodeStep();
    });
}

void SandboxVerificationDialog::showCodeStep()
{
    const AppLocalizations l10n = pageTexts(this);
    _codeSent = true;
    _phoneStep->hide();
    _codeStep = new QWidget;
    auto *column = new QVBoxLayout(_codeStep);
    column->setContentsMargins({});
    column->addWidget(verificationHint(texts::smsSandboxVerifyCodeHint(l10n, _phone)));
    _code = new ui::TextField(texts::smsSandboxVerificationCode(l10n));
    _code->setObjectName(u"sandboxCode"_s);
    _code->lineEdit()->setMaxLength(kCodeLength);
    _code->lineEdit()->setInputMethodHints(Qt::ImhDigitsOnly);
    _code->lineEdit()->setValidator(
        new QRegularExpressionValidator(QRegularExpression(u"\\d{0,6}"_s), _code));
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
    runForOwner(this,
        [self = QPointer(this), notifier, phone = _phone,
            code = _code->text()]() -> QCoro::Task<void> {
            const std::optional<QString> refused
                = co_await notifier->confirmSandboxVerification(phone, code);
            if (!self)
                co_return;
            self->setRunning(false);
            if (refused) {
                SnackBarHelper::showError(self, *refused);
                co_return;
            }
            QWidget *page = self->parentWidget();
            self->accept();
            if (page)
                SnackBarHelper::showSuccess(page, texts::smsSandboxNumberVerified(pageTexts(page)));
        });
}

void SandboxVerificationDialog::setRunning(bool running)
{
    _running = running;
    _cancel->setEnabled(!running);
    _next->setEnabled(!running && (!_codeSent || (_code && _code->text().size() == kCodeLength)));
}

/*
 * Builds the page that sets a new password and, in the same stack, the page that confirms it. The
 * constructor fills a QStackedWidget with the form at index 0 and the success page at index 1. The
 * button and the Return key both start resetPassword, which validates, sends the values together
 * with the stored token and then turns the stack to index 1. A failure leaves that coroutine as an
 * exception and is handled by the callback given to runForOwner, which also ends the busy state.
 */
#include "presentation/features/auth/screens/reset_password_screen.h"

#include "core/errors/error_messages.h"
#include "core/route_ids/entry_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/network_and_sign_in.h"
#include "presentation/common/navigation/auth_routing.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/sign_in/sign_in_validators.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/sign_in/auth_notices.h"

#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/icons.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Built together with the form, before anything has been sent, and shown only when resetPassword
// turns the stack to it. Its texts are therefore fixed at construction and cannot depend on the
// result of the request.
QWidget *successPage(QWidget *screen)
{
    const AppLocalizations l10n = pageTexts(screen);
    auto *page = new QWidget(screen);
    page->setObjectName(u"resetPasswordSuccessPage"_s);
    QVBoxLayout *column = addCentredColumn(page);
    column->addStretch();
    column->addWidget(makeProductLogo(page));
    auto *icon = new QLabel(page);
    // The colour is passed as a function, so the theme is read when that function is called and
    // not fixed at this point.
    keepIconColor(icon, u"check_circle"_s, 80, [] { return ui::theme().colors.primary; });
    icon->setAlignment(Qt::AlignCenter);
    column->addWidget(icon);
    auto *title = makeCentredText("headline", page);
    title->setText(texts::resetPasswordSuccess(l10n));
    column->addWidget(title);
    auto *message = makeCentredText("body", page);
    message->setText(texts::resetPasswordSuccessMessage(l10n));
    column->addWidget(message);
    auto *back = new ui::Button(texts::backToLogin(l10n), ui::Button::Variant::Filled, page);
    back->setObjectName(u"backToLoginButton"_s);
    back->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    column->addWidget(back);
    column->addStretch();
    QObject::connect(
        back, &ui::Button::clicked, page, [page] { goFrom(page, locationOf(routeids::login)); });
    return page;
}

} // namespace

ResetPasswordScreen::ResetPasswordScreen(
    state::Scope &scope, QString token, std::optional<QString> email, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _token(std::move(token))
    , _pages(new QStackedWidget(this))
    , _email(new ui::TextField(texts::emailLabel(pageTexts(this)), this))
    , _password(new ui::TextField(texts::newPassword(pageTexts(this)), this))
    , _confirmation(new ui::TextField(texts::confirmPassword(pageTexts(this)), this))
    , _reset(
          new ui::Button(texts::resetPassword(pageTexts(this)), ui::Button::Variant::Filled, this))
{
    const AppLocalizations l10n = pageTexts(this);
    setObjectName(u"resetPasswordScreen"_s);
    _email->setObjectName(u"resetEmail"_s);
    _password->setObjectName(u"resetNewPassword"_s);
    _confirmation->setObjectName(u"resetConfirmPassword"_s);
    _reset.button()->setObjectName(u"resetPasswordButton"_s);
    _reset.button()->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    _reset.setLabel(texts::resetPassword(l10n));

    _email->setPrefixIcon(u"email"_s);
    _email->lineEdit()->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    // An address that came with the page is filled in and locked, so the user cannot change it.
    // Without one the field stays open for typing. In both cases validate checks it and
    // resetPassword reads it from the field.
    if (email) {
        _email->setText(*email);
        _email->setEnabled(false);
    }
    _password->setPrefixIcon(u"lock"_s);
    _confirmation->setPrefixIcon(u"lock"_s);
    makePasswordField(_password);
    makePasswordField(_confirmation);
    _reset.button()->setMinimumHeight(48);

    auto *form = new QWidget(this);
    auto *formLayout = new QVBoxLayout(form);
    formLayout->setContentsMargins({});
    auto *bar = new QHBoxLayout;
    auto *back = new ui::IconButton(u"arrow_back"_s, ui::IconButton::Variant::Standard, form);
    back->setObjectName(u"resetPasswordBack"_s);
    bar->addWidget(back);
    bar->addStretch();
    formLayout->addLayout(bar);
    auto *body = new QWidget(form);
    formLayout->addWidget(body, 1);
    QVBoxLayout *column = addCentredColumn(body, 400);
    column->addWidget(makeProductLogo(body));
    auto *title = makeCentredText("headline", body);
    title->setText(texts::resetPasswordTitle(l10n));
    column->addWidget(title);
    auto *subtitle = makeCentredText("body", body);
    subtitle->setText(texts::resetPasswordSubtitle(l10n));
    column->addWidget(subtitle);
    column->addWidget(_email);
    column->addWidget(_password);
    column->addWidget(_confirmation);
    column->addWidget(_reset.button());
    column->addStretch();

    // The order counts: the form becomes index 0, which the stack shows first, and the success
    // page index 1, which resetPassword selects by number.
    _pages->addWidget(form);
    _pages->addWidget(successPage(this));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(_pages);

    connect(back, &ui::IconButton::clicked, this,
        [this] { goFrom(this, locationOf(routeids::login)); });
    // Shared by the button and by Return in the confirmation field, so both report failures in the
    // same way.
    const auto reset = [this] {
        runForOwner(
            this, [this] { return resetPassword(); },
            [this](std::exception_ptr failure) {
                showErrorNotice(
                    this, texts::errorWithDetails(pageTexts(this), friendlyErrorMessage(failure)));
                // An exception skips the end of resetPassword, where the busy state is normally
                // taken back. Without this line the button would stay busy after a failure and the
                // user could not try again.
                _reset.setBusy(false);
            });
    };
    connect(_reset.button(), &ui::Button::clicked, this, reset);
    connect(_confirmation, &ui::TextField::returnPressed, this, reset);
}

// Checks all three fields before it answers, so that every message appears at once. Fields that
// pass get an empty error text, which removes a message from an earlier attempt.
bool ResetPasswordScreen::validate()
{
    const AppLocalizations l10n = pageTexts(this);
    _email->setErrorText(signinvalidators::email(l10n, _email->text()));
    const QString password = _password->text();
    // Empty is tested before short, so an untouched field asks for a password instead of
    // complaining about its length. Seven characters are refused and eight pass; spaces count, as
    // the text is not trimmed.
    if (password.isEmpty())
        _password->setErrorText(texts::pleaseEnterNewPassword(l10n));
    else if (password.size() < 8)
        _password->setErrorText(texts::passwordMinLength8(l10n));
    else
        _password->setErrorText({});
    const QString confirmation = _confirmation->text();
    // Tested before the comparison, because two empty fields are equal and the confirmation would
    // otherwise show no error.
    if (confirmation.isEmpty())
        _confirmation->setErrorText(texts::pleaseConfirmPassword(l10n));
    else if (confirmation != password)
        _confirmation->setErrorText(texts::passwordsDoNotMatch(l10n));
    else
        _confirmation->setErrorText({});
    return !_email->hasError() && !_password->hasError() && !_confirmation->hasError();
}

QCoro::Task<> ResetPasswordScreen::resetPassword()
{
    // Return in the confirmation field gets here without going through the button, so a disabled
    // button has to be checked by hand. It is checked first, which leaves the error texts alone in
    // that case.
    if (!_reset.button()->isEnabled() || !validate())
        co_return;
    // The page may be gone when the request returns, so self is checked before the members are
    // used again. The values are copied into the coroutine frame for the same reason, the token
    // included.
    QPointer<ResetPasswordScreen> self(this);
    _reset.setBusy(true);
    const QString email = _email->text().trimmed();
    const QString password = _password->text();
    const QString confirmation = _confirmation->text();
    const QString token = _token;
    const auto notifier = _scope.notifier(authProvider);
    co_await notifier->resetPassword(email, password, confirmation, token);
    if (!self)
        co_return;
    // Reached only when resetPassword on the notifier did not throw; that call hands back no
    // result to test.
    _pages->setCurrentIndex(1);
    _reset.setBusy(false);
}

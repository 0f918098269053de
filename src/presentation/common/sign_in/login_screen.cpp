/*
 * Builds the sign-in page and drives its ways in: the form, the browser and Apple. The constructor
 * lays out widgets without text, then retranslate() fills them in and ends in render(), which
 * shows the busy state and the reason for a logout. Each sign-in runs as a coroutine that waits on
 * the session's notifier and, once it succeeds, goes through routeAfterAuth(). Failures kept in
 * the session's state come back through onSessionChanged(), which puts them under the fields or in
 * a notice. The page can be destroyed during any wait, so the coroutines check a QPointer before
 * they touch it again.
 */
#include "presentation/common/sign_in/login_screen.h"

#include "core/errors/error_messages.h"
#include "core/providers/shared_state_providers.h"
#include "core/route_ids/entry_route_ids.h"
#include "core/router/route_names.h"
#include "core/services/social_auth_service.h"
#include "core/services/social_auth_service_provider.h"
#include "core/utils/app_info.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/network_and_sign_in.h"
#include "presentation/common/navigation/auth_routing.h"
#include "presentation/common/sign_in/page_action.h"
#include "presentation/common/sign_in/sign_in_validators.h"
#include "presentation/common/sign_in/social_sign_in.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/sign_in/auth_notices.h"
#include "presentation/common/widgets/sign_in/social_sign_in_actions.h"
#include "presentation/common/widgets/sign_in/social_sign_in_button.h"

#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/dialog.h"
#include "ui/divider.h"
#include "ui/inline_message.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The fields of a social sign-in: their errors say nothing about the form's fields.
const QStringList kSocialFields = { u"provider"_s, u"id_token"_s, u"access_token"_s, u"nonce"_s };

// Version "1.4.0" with build "27" gives "v1.4.0 (27)". Without a version the text is empty, which
// makes the constructor hide the label.
QString versionText(const AppInfo &info)
{
    if (info.version.isEmpty())
        return {};
    return u"v%1 (%2)"_s.arg(info.version, info.buildNumber);
}

} // namespace

// The text widgets start with empty labels because retranslate() is the one place that sets them,
// at the start and after a change of language. The divider's text and the two remaining labels are
// made in the body, so they must exist before retranslate() runs.
LoginScreen::LoginScreen(state::Scope &scope, QueryParameters query, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _query(std::move(query))
    , _sessionNotice(new ui::InlineMessage(this))
    , _email(new ui::TextField({}, this))
    , _password(new ui::TextField({}, this))
    , _forgotPassword(new ui::Button({}, ui::Button::Variant::Text, this))
    , _signIn(new ui::Button({}, ui::Button::Variant::Filled, this))
    , _google(new GoogleSignInButton({}, this))
    , _apple(new SocialSignInButton({ .provider = SocialProvider::apple, .compact = true }, this))
    , _signUp(new ui::Button({}, ui::Button::Variant::Text, this))
    , _version(new QLabel(versionText(*scope.read(appInfoProvider)), this))
{
    setObjectName(u"loginScreen"_s);
    _sessionNotice->setObjectName(u"sessionReplacedNotice"_s);
    _sessionNotice->setIconName(u"devices"_s);
    _email->setObjectName(u"loginEmail"_s);
    _password->setObjectName(u"loginPassword"_s);
    _forgotPassword->setObjectName(u"forgotPasswordButton"_s);
    _signIn.button()->setObjectName(u"signInButton"_s);
    // The main button spans the form, as the fields and the social buttons do.
    _signIn.button()->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    _google->setObjectName(u"googleSignInButton"_s);
    _apple->setObjectName(u"appleSignInButton"_s);
    _signUp->setObjectName(u"signUpButton"_s);
    _version->setObjectName(u"appVersion"_s);

    _email->lineEdit()->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    makePasswordField(_password);
    _google->setHasAction(true);
    _apple->setHasAction(true);
    // Faded by its colour: a graphics effect would draw the label once more, off screen, at
    // every paint.
    keepTextColor(_version, [] { return ui::withAlpha(ui::theme().colors.onSurface, 0.6); });
    _version->setAlignment(Qt::AlignCenter);
    _version->setVisible(!_version->text().isEmpty());

    QVBoxLayout *column = addCentredColumn(this);
    column->addWidget(makeProductLogo(this));
    column->addWidget(_sessionNotice);
    column->addWidget(_email);
    column->addWidget(_password);
    column->addWidget(_forgotPassword, 0, Qt::AlignRight);
    column->addWidget(_signIn.button());
    _orContinueWith = addDividerWithText(column, this);
    auto *social = new SocialSignInActions(_google, _apple, this);
    // Asked once while the page is built; a later change in availability does not reach this page.
    social->setAppleAvailable(_scope.read(socialAuthServiceProvider)->isAppleSignInAvailable());
    column->addWidget(social);
    _autoCreate = makeCentredText("small", this);
    column->addWidget(_autoCreate);
    auto *signUpRow = new QHBoxLayout;
    signUpRow->addStretch();
    _noAccount = new QLabel(this);
    _noAccount->setObjectName(u"noAccountText"_s);
    signUpRow->addWidget(_noAccount);
    signUpRow->addWidget(_signUp);
    signUpRow->addStretch();
    column->addLayout(signUpRow);
    column->addWidget(_version);
    column->addStretch();
    // Needs every widget above, as it writes to all the translated ones without a null check.
    retranslate();

    connect(_email, &ui::TextField::returnPressed, _password,
        [this] { _password->lineEdit()->setFocus(); });
    // Enter in the password field and the main button start the same action. The lambda is no
    // coroutine itself: it only returns the task of the member function, so the running task does
    // not depend on the lambda's captures.
    connect(_password, &ui::TextField::returnPressed, this,
        [this] { runPageAction(this, [this] { return handleLogin(); }); });
    connect(_signIn.button(), &ui::Button::clicked, this,
        [this] { runPageAction(this, [this] { return handleLogin(); }); });
    // The browser and Apple sign-ins catch their own failures and show them on the page, so they
    // need no failure handler here, unlike the form's login.
    connect(_google, &QAbstractButton::clicked, this,
        [this] { runForOwner(this, [this] { return handleBrowserSignIn(); }); });
    connect(_apple, &QAbstractButton::clicked, this,
        [this] { runForOwner(this, [this] { return handleAppleSignIn(); }); });
    connect(_forgotPassword, &ui::Button::clicked, this, [this] { showForgotPasswordDialog(); });
    connect(_signUp, &ui::Button::clicked, this,
        [this] { goFrom(this, locationOf(routeids::signUp)); });

    // Subscribed last, when all widgets exist. The first subscription redraws the page from the
    // state; the second reacts to a change with one-off work such as notices, which must not be
    // repeated by a mere redraw.
    _watch = state::watch(_scope, authProvider, this, [this](const AuthState &s) { render(s); });
    _listen = state::listen(_scope, authProvider, this,
        [this](const auto &, const AuthState &next) { onSessionChanged(next); });
}

void LoginScreen::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LocaleChange)
        retranslate();
}

// Can run at any time after the layout is built, since it replaces texts and leaves what the user
// typed alone.
void LoginScreen::retranslate()
{
    const AppLocalizations l10n = pageTexts(this);
    _email->setLabel(texts::emailLabel(l10n));
    _password->setLabel(texts::password(l10n));
    _forgotPassword->setText(texts::forgotPassword(l10n));
    _signIn.setLabel(texts::signIn(l10n));
    _orContinueWith->setText(texts::orContinueWith(l10n));
    _google->setLabel(texts::continueWithGoogle(l10n));
    _apple->setLabel(texts::continueWithApple(l10n));
    _autoCreate->setText(texts::socialAuthAutoCreate(l10n));
    _noAccount->setText(texts::noAccount(l10n) + u" "_s);
    _signUp->setText(texts::signUp(l10n));
    // The session notice holds translated text too, and render() is what writes it.
    render(_scope.read(authProvider));
}

// Depends on nothing but the given state, so calling it repeatedly with the same state gives the
// same page. One loading flag covers all three sign-in buttons, whichever of them started the
// request.
void LoginScreen::render(const AuthState &state)
{
    const bool loading = state.status == AuthStatus::loading;
    _signIn.setBusy(loading);
    _google->setLoading(loading);
    _apple->setLoading(loading);
    _sessionNotice->setVisible(state.logoutReason.has_value());
    if (state.logoutReason) {
        const AppLocalizations l10n = pageTexts(this);
        // Title and explanation share one message, split by a line break. An expired session has
        // its own wording; every other reason gets the text about a replaced session.
        _sessionNotice->showError(texts::sessionReplacedTitle(l10n) + u"\n"_s
            + (*state.logoutReason == LogoutReason::sessionExpired
                    ? texts::sessionExpiredLoginAgain(l10n)
                    : texts::sessionReplacedMessage(l10n)));
    }
}

// Sorts a failure by where the user can act on it: form errors go under the fields, errors of a
// social sign-in and general messages go into a notice. Field errors come first, so a general
// message that arrives with them is not shown here.
void LoginScreen::onSessionChanged(const AuthState &state)
{
    // The coroutine that started the sign-in does the routing; doing it here as well would
    // navigate twice.
    if (state.status == AuthStatus::authenticated)
        return;
    if (state.fieldErrors && !state.fieldErrors->isEmpty()) {
        // One social key is enough to treat the whole set as a social failure. With errors for
        // "provider" and "id_token" the notice shows the one for "id_token", because QMap orders
        // its keys and first() takes the smallest.
        const bool social = std::any_of(state.fieldErrors->keyBegin(), state.fieldErrors->keyEnd(),
            [](const QString &field) { return kSocialFields.contains(field); });
        if (social) {
            showErrorNotice(this, state.fieldErrors->first());
            // Cleared only after the message was read and shown, so that the state does not keep
            // an error the user has already been told.
            _scope.notifier(authProvider)->clearError();
        } else {
            validate();
        }
    } else if (state.errorMessage) {
        showErrorNotice(this, *state.errorMessage);
        _scope.notifier(authProvider)->clearError();
    }
}

// Sets both fields before it answers, so the user sees both problems at once. A server message for
// a field takes precedence over the local check. An empty answer removes the earlier message from
// the field.
bool LoginScreen::validate()
{
    const AppLocalizations l10n = pageTexts(this);
    const auto fieldErrors = _scope.read(authProvider).fieldErrors;
    _email->setErrorText(signinvalidators::withServerError(
        fieldErrors, u"email"_s, signinvalidators::emailWithAtSign(l10n, _email->text())));
    _password->setErrorText(signinvalidators::withServerError(
        fieldErrors, u"password"_s, signinvalidators::requiredPassword(l10n, _password->text())));
    return !_email->hasError() && !_password->hasError();
}

QCoro::Task<> LoginScreen::handleLogin()
{
    if (!validate())
        co_return;
    // Taken before the wait, because afterwards the page may be gone and reading a member would be
    // invalid.
    QPointer<LoginScreen> self(this);
    const QString email = _email->text().trimmed();
    const QString password = _password->text();
    qDebug().noquote() << "Attempting login";
    const auto notifier = _scope.notifier(authProvider);
    // The session answers failures in its state; anything else reaches the page's notice.
    const bool signedIn = co_await notifier->login(email, password);
    qDebug().noquote() << "Login result:" << signedIn;
    // A plain false leaves the user on the page; the reason, if the session recorded one, is shown
    // by onSessionChanged().
    if (self && signedIn)
        routeAfterAuth(SocialAuthStep::authenticated);
}

QCoro::Task<> LoginScreen::handleBrowserSignIn()
{
    QPointer<LoginScreen> self(this);
    const bool signedIn = co_await signInThroughBrowser(this, _scope);
    if (self && signedIn)
        routeAfterAuth(SocialAuthStep::authenticated);
}

// No step means the user cancelled or the failure has already been shown. The error step does not
// navigate either, so the user can try again from here.
QCoro::Task<> LoginScreen::handleAppleSignIn()
{
    QPointer<LoginScreen> self(this);
    const std::optional<SocialAuthStep> step = co_await signInWithAppleCredential(this, _scope);
    if (self && step && *step != SocialAuthStep::error)
        routeAfterAuth(*step);
}

// Must run after the session has its user, because the home location is derived from that user. A
// complete sign-in goes straight to the destination. The steps that still need input go to their
// own page first and carry the destination along.
void LoginScreen::routeAfterAuth(SocialAuthStep step)
{
    const QString home = sessionHome(_scope.read(authProvider).user);
    const QString destination = destinationFromLoginQuery(_query, home);
    switch (step) {
    case SocialAuthStep::authenticated:
        goFrom(this, destination);
        break;
    case SocialAuthStep::needsUserType:
        goFrom(this, carryRedirect(locationOf(routeids::userType), destination, home));
        break;
    case SocialAuthStep::needsName:
        goFrom(this, carryRedirect(locationOf(routeids::completeName), destination, home));
        break;
    case SocialAuthStep::needsSettingsConfirmation:
        goFrom(this, carryRedirect(locationOf(routeids::initialPreferences), destination, home));
        break;
    case SocialAuthStep::error:
        break;
    }
}

// The dialog deletes itself on closing and is also a child of the page, so nothing may hold a
// plain pointer to it across a wait.
void LoginScreen::showForgotPasswordDialog()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *dialog = new ui::Dialog(texts::recoverPassword(l10n), this);
    dialog->setObjectName(u"recoverPasswordDialog"_s);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    auto *field = new ui::TextField(texts::emailLabel(l10n), dialog);
    field->setObjectName(u"recoverPasswordEmail"_s);
    field->setHint(texts::enterRegisteredEmail(l10n));
    field->lineEdit()->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    dialog->contentLayout()->addWidget(field);
    // The mark only guides: a typed address is sent even when it does not look like one.
    connect(field, &ui::TextField::textChanged, field, [field](const QString &text) {
        field->setErrorText(signinvalidators::email(pageTexts(field), text));
    });
    dialog->addAction(texts::cancel(l10n), ui::Dialog::ActionRole::Secondary, QDialog::Rejected)
        ->setObjectName(u"recoverPasswordCancel"_s);
    ui::Button *send = dialog->addAction(texts::send(l10n), ui::Dialog::ActionRole::Primary);
    send->setObjectName(u"recoverPasswordSend"_s);
    connect(send, &ui::Button::clicked, this, [this, dialog, field] {
        const QString email = field->text().trimmed();
        // An empty field sends nothing and leaves the dialog open.
        if (field->text().isEmpty())
            return;
        // The user can cancel while the request is running, which deletes the dialog; the guarded
        // pointer then turns null for both the task and the failure handler.
        const QPointer<QDialog> guarded(dialog);
        // An exception from the request ends up in the second lambda, which shows the notice and
        // closes the dialog if it is still there.
        runForOwner(
            this, [this, guarded, email] { return sendRecovery(guarded, email); },
            [this, guarded](std::exception_ptr failure) {
                showErrorNotice(this, friendlyErrorMessage(failure));
                if (guarded)
                    guarded->accept();
            });
    });
    // open() returns at once instead of waiting for the dialog to close, so the focus can be set
    // right after it.
    dialog->open();
    field->lineEdit()->setFocus();
}

// Takes its arguments by value: they live in the coroutine's frame and stay valid after the click
// handler has returned.
QCoro::Task<> LoginScreen::sendRecovery(QPointer<QDialog> dialog, QString email)
{
    QPointer<LoginScreen> self(this);
    const auto notifier = _scope.notifier(authProvider);
    const bool sent = co_await notifier->forgotPassword(email);
    // If the dialog was closed in the meantime, the result is dropped and no success notice
    // appears, even though the request was sent.
    if (!self || !dialog)
        co_return;
    // Closes for either answer; only a true one brings the success notice.
    dialog->accept();
    if (sent)
        showSuccessNotice(this, texts::recoveryEmailSent(pageTexts(this)));
}

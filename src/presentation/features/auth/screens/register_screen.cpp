/*
 * Builds the sign-up page and takes a new user from it to the next screen. The constructor lays
 * out the widgets without texts, lets retranslate fill them in and then connects the signals.
 * Form, browser and Apple sign-up run as coroutines, while the page follows the session in
 * authProvider through two subscriptions: render for the busy state, onSessionChanged for errors.
 * Server field errors stay in the session and validate joins them with the local rules, so
 * handleRegister clears them before it validates again. A coroutine that succeeds leaves the page
 * through goFrom.
 */
#include "presentation/features/auth/screens/register_screen.h"

#include "template_text/qstring_text.h"

#include "core/providers/platform_providers.h"
#include "core/route_ids/entry_route_ids.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/services/social_auth_service.h"
#include "core/services/social_auth_service_provider.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/network_and_sign_in.h"
#include "presentation/common/navigation/auth_routing.h"
#include "presentation/common/sign_in/page_action.h"
#include "presentation/common/sign_in/sign_in_validators.h"
#include "presentation/common/sign_in/social_sign_in.h"
#include "presentation/common/widgets/sign_in/auth_notices.h"
#include "presentation/common/widgets/sign_in/social_sign_in_actions.h"
#include "presentation/common/widgets/sign_in/social_sign_in_button.h"

#include "plugins/names.h"
#include "plugins/registry.h"
#include "plugins/url_launcher.h"
#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/buttons/checkbox.h"
#include "ui/buttons/icon_button.h"
#include "ui/text_field.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The product website that holds the terms and the privacy policy.
constexpr auto kWebsite = "https://torvanel.com";

// The text is escaped because it lands in rich text, but href is inserted as it stands, so callers
// pass fixed paths. The three values are filled in one pass, so a "%1" inside a translated text
// stays plain text.
QString link(const QString &href, const QString &text)
{
    return u"<a href=\"%1\" style=\"color:%2; text-decoration:underline\">%3</a>"_s.arg(
        href, ui::theme().colors.primary.name(), templatetext::escapedHtml(text));
}

} // namespace

RegisterScreen::RegisterScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _back(new ui::IconButton(u"arrow_back"_s, ui::IconButton::Variant::Standard, this))
    , _title(makeCentredText("headline", this))
    , _subtitle(makeCentredText("body", this))
    , _google(new GoogleSignInButton({}, this))
    , _apple(new SocialSignInButton({ .provider = SocialProvider::apple, .compact = true }, this))
    , _autoCreate(makeCentredText("small", this))
    , _orRegister(nullptr)
    , _name(new ui::TextField({}, this))
    , _email(new ui::TextField({}, this))
    , _password(new ui::TextField({}, this))
    , _terms(new ui::Checkbox({}, this))
    , _termsText(new QLabel(this))
    , _createAccount(new ui::Button({}, ui::Button::Variant::Filled, this))
    , _hasAccount(new QLabel(this))
    , _signIn(new ui::Button({}, ui::Button::Variant::Text, this))
{
    setObjectName(u"registerScreen"_s);
    _back->setObjectName(u"registerBack"_s);
    _google->setObjectName(u"googleSignUpButton"_s);
    _apple->setObjectName(u"appleSignUpButton"_s);
    _name->setObjectName(u"registerName"_s);
    _email->setObjectName(u"registerEmail"_s);
    _password->setObjectName(u"registerPassword"_s);
    _terms->setObjectName(u"acceptTermsCheckbox"_s);
    _termsText->setObjectName(u"termsLinks"_s);
    _createAccount.button()->setObjectName(u"createAccountButton"_s);
    // The main button spans the form, as the fields and the social buttons do.
    _createAccount.button()->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    _signIn->setObjectName(u"goToSignInButton"_s);

    _google->setHasAction(true);
    _apple->setHasAction(true);
    _email->lineEdit()->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    makePasswordField(_password);
    _termsText->setTextFormat(Qt::RichText);
    _termsText->setWordWrap(true);
    _termsText->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    // With this off, a click on a link emits linkActivated instead of opening the href itself. The
    // hrefs are bare paths such as "/terms", which openWebsitePage completes.
    _termsText->setOpenExternalLinks(false);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins({});
    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(ui::theme().spacing.sm, ui::theme().spacing.sm, 0, 0);
    bar->addWidget(_back);
    bar->addStretch();
    outer->addLayout(bar);
    auto *body = new QWidget(this);
    outer->addWidget(body, 1);

    QVBoxLayout *column = addCentredColumn(body);
    column->addWidget(makeProductLogo(body));
    column->addWidget(_title);
    column->addWidget(_subtitle);
    auto *social = new SocialSignInActions(_google, _apple, body);
    // Asked once, while the page is built, so the answer holds for as long as this page lives.
    social->setAppleAvailable(_scope.read(socialAuthServiceProvider)->isAppleSignInAvailable());
    column->addWidget(social);
    column->addWidget(_autoCreate);
    _orRegister = addDividerWithText(column, body);
    column->addWidget(_name);
    column->addWidget(_email);
    column->addWidget(_password);
    auto *termsRow = new QHBoxLayout;
    termsRow->addWidget(_terms, 0, Qt::AlignTop);
    termsRow->addWidget(_termsText, 1);
    column->addLayout(termsRow);
    column->addWidget(_createAccount.button());
    auto *signInRow = new QHBoxLayout;
    signInRow->addStretch();
    signInRow->addWidget(_hasAccount);
    signInRow->addWidget(_signIn);
    signInRow->addStretch();
    column->addLayout(signInRow);
    column->addStretch();
    // Must follow the addDividerWithText call: _orRegister is nullptr until then, and retranslate
    // writes to it.
    retranslate();
    // The links carry the theme's colour in their text: a new theme writes them again.
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, this,
        &RegisterScreen::retranslate);

    connect(_back, &ui::IconButton::clicked, this,
        [this] { goFrom(this, locationOf(routeids::login)); });
    connect(
        _signIn, &ui::Button::clicked, this, [this] { goFrom(this, locationOf(routeids::login)); });
    connect(_name, &ui::TextField::returnPressed, this, [this] { _email->lineEdit()->setFocus(); });
    // textEdited fires for typing but not for setText, so the correction below does not call this
    // handler again.
    connect(_name->lineEdit(), &QLineEdit::textEdited, this, [this](const QString &text) {
        const QString capitalised = capitaliseWords(text);
        if (capitalised != text) {
            // setText moves the cursor to the end, so the position is kept and put back. Typing
            // "a" in front of "nna Smith" gives "anna Smith" with the cursor at 1; the field then
            // shows "Anna Smith" with the cursor still at 1.
            const int cursor = _name->lineEdit()->cursorPosition();
            _name->lineEdit()->setText(capitalised);
            _name->lineEdit()->setCursorPosition(cursor);
        }
    });
    connect(
        _email, &ui::TextField::returnPressed, this, [this] { _password->lineEdit()->setFocus(); });
    // Return in the last field does the same as the main button. The inner lambda is no coroutine
    // itself, it just returns the task of the member function, so nothing that runs after a
    // suspension depends on the lambda's own captures.
    connect(_password, &ui::TextField::returnPressed, this,
        [this] { runPageAction(this, [this] { return handleRegister(); }); });
    connect(_createAccount.button(), &ui::Button::clicked, this,
        [this] { runPageAction(this, [this] { return handleRegister(); }); });
    connect(_google, &QAbstractButton::clicked, this,
        [this] { runForOwner(this, [this] { return handleBrowserSignIn(); }); });
    connect(_apple, &QAbstractButton::clicked, this,
        [this] { runForOwner(this, [this] { return handleAppleSignIn(); }); });
    connect(_termsText, &QLabel::linkActivated, this,
        [this](const QString &path) { openWebsitePage(path); });

    _watch = state::watch(_scope, authProvider, this, [this](const AuthState &s) { render(s); });
    _listen = state::listen(_scope, authProvider, this,
        [this](const auto &, const AuthState &next) { onSessionChanged(next); });
}

// Raises the first character and those that follow a space, and leaves the others as typed: "anna
// mcKay" becomes "Anna McKay". Characters are replaced one for one, so the length stays the same,
// which the name field relies on when it restores its cursor. Empty text comes back empty.
QString capitaliseWords(const QString &text)
{
    QString result = text;
    for (qsizetype i = 0; i < result.size(); ++i) {
        // Index 0 is tested first, so at(i - 1) is never asked for position -1.
        if (i == 0 || result.at(i - 1).isSpace())
            result[i] = result.at(i).toUpper();
    }
    return result;
}

// Qt reports a change of the widget's locale here, so an open page changes language without being
// rebuilt and keeps what the user has typed.
void RegisterScreen::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LocaleChange)
        retranslate();
}

// Runs at construction, on a locale change and on a theme change, so it has to stay repeatable: it
// sets texts and labels, but creates no widgets and connects no signals.
void RegisterScreen::retranslate()
{
    const AppLocalizations l10n = pageTexts(this);
    _title->setText(texts::createAccount(l10n));
    _subtitle->setText(texts::quickSignUp(l10n));
    _google->setLabel(texts::continueWithGoogle(l10n));
    _apple->setLabel(texts::continueWithApple(l10n));
    _autoCreate->setText(texts::socialAuthAutoCreate(l10n));
    _orRegister->setText(texts::orRegisterWithEmail(l10n));
    _name->setLabel(texts::fullName(l10n));
    _email->setLabel(texts::emailLabel(l10n));
    _password->setLabel(texts::password(l10n));
    // The label reads the whole string as rich text, so the plain pieces are escaped here and the
    // link texts inside link(). No spaces are added between the four pieces; the translations have
    // to bring their own.
    _termsText->setText(templatetext::escapedHtml(texts::acceptTerms(l10n))
        + link(u"/terms"_s, texts::termsOfService(l10n))
        + templatetext::escapedHtml(texts::and_(l10n))
        + link(u"/privacy"_s, texts::privacyPolicy(l10n)));
    _createAccount.setLabel(texts::createAccount(l10n));
    _hasAccount->setText(texts::hasAccount(l10n) + u" "_s);
    _signIn->setText(texts::signIn(l10n));
}

// The one loading status drives all three buttons, so whichever way of signing up is under way,
// the other two show it as well.
void RegisterScreen::render(const AuthState &state)
{
    const bool busy = state.status == AuthStatus::loading;
    _createAccount.setBusy(busy);
    _google->setLoading(busy);
    _apple->setLoading(busy);
}

// A general error is shown once as a notice and then cleared from the session. Field errors are
// left in the session, because validate reads them from there to put each message at its field.
void RegisterScreen::onSessionChanged(const AuthState &state)
{
    if (state.errorMessage && !state.fieldErrors) {
        showErrorNotice(this, *state.errorMessage);
        _scope.notifier(authProvider)->clearError();
    } else if (state.fieldErrors) {
        // Called for its effect on the fields; the result is not needed here.
        validate();
    }
}

// Sets all three error texts before it answers, so the user sees everything that is wrong at once
// and not one field at a time. The answer is read back from the fields, so it agrees with what
// they show.
bool RegisterScreen::validate()
{
    namespace rules = signinvalidators;
    const AppLocalizations l10n = pageTexts(this);
    const auto fieldErrors = _scope.read(authProvider).fieldErrors;
    _name->setErrorText(
        rules::withServerError(fieldErrors, u"name"_s, rules::name(l10n, _name->text())));
    _email->setErrorText(
        rules::withServerError(fieldErrors, u"email"_s, rules::email(l10n, _email->text())));
    _password->setErrorText(rules::withServerError(
        fieldErrors, u"password"_s, rules::password(l10n, _password->text())));
    return !_name->hasError() && !_email->hasError() && !_password->hasError();
}

QCoro::Task<> RegisterScreen::handleRegister()
{
    // A server message belongs to the values that were sent; a new attempt judges the form anew.
    if (_scope.read(authProvider).fieldErrors)
        _scope.notifier(authProvider)->clearError();
    // The terms are looked at only after the fields pass, so the warning about them never competes
    // with messages in the form.
    if (!validate())
        co_return;
    if (_terms->checkState() != Qt::Checked) {
        showWarningNotice(this, texts::mustAcceptTerms(pageTexts(this)));
        co_return;
    }
    // The page may be destroyed while the request runs. After the co_await, self has to be checked
    // before any member is used.
    QPointer<RegisterScreen> self(this);
    // The password goes out exactly as typed, spaces included, while e-mail and name are trimmed:
    // " Anna " is sent as "Anna". The form has a single password field, so the same value fills
    // the last two arguments. The locals live in the coroutine frame and so outlast the page if it
    // closes during the wait.
    const QString password = _password->text();
    const QString email = _email->text().trimmed();
    const QString name = _name->text().trimmed();
    const auto notifier = _scope.notifier(authProvider);
    // The session answers failures in its state; anything else reaches the page's notice.
    const bool registered = co_await notifier->registerUser(email, name, password, password);
    if (self && registered)
        goFrom(this, locationOf(routeids::companySetup));
}

// The browser way answers just yes or no, so success goes straight to the authenticated step. On
// no, the page stays as it is.
QCoro::Task<> RegisterScreen::handleBrowserSignIn()
{
    QPointer<RegisterScreen> self(this);
    const bool signedIn = co_await signInThroughBrowser(this, _scope);
    if (self && signedIn)
        routeAfterAuth(SocialAuthStep::authenticated);
}

// An empty optional means there is no step to take, and the page stays open. Otherwise the step
// decides which screen comes next.
QCoro::Task<> RegisterScreen::handleAppleSignIn()
{
    QPointer<RegisterScreen> self(this);
    const std::optional<SocialAuthStep> step = co_await signInWithAppleCredential(this, _scope);
    if (self && step)
        routeAfterAuth(*step);
}

// Sends the user to the screen that asks for whatever the account still lacks, or to the home of
// the session when nothing is missing.
void RegisterScreen::routeAfterAuth(SocialAuthStep step)
{
    switch (step) {
    case SocialAuthStep::needsName:
        goFrom(this, locationOf(routeids::completeName));
        break;
    case SocialAuthStep::needsUserType:
        goFrom(this, locationOf(routeids::userType));
        break;
    case SocialAuthStep::needsSettingsConfirmation:
        goFrom(this, locationOf(routeids::initialPreferences));
        break;
    // The user is read from the session at this moment, after sign-in, so the home fits the
    // account that has just signed in.
    case SocialAuthStep::authenticated:
        goFrom(this, sessionHome(_scope.read(authProvider).user));
        break;
    // No navigation: the user stays on this page and can try again.
    case SocialAuthStep::error:
        break;
    }
}

// The path is the href of the clicked link and is appended to kWebsite, so it has to begin with a
// slash. Without a registry, without a launcher or when canLaunch refuses, the click does nothing.
void RegisterScreen::openWebsitePage(const QString &path)
{
    const plugins::Registry *registry = _scope.read(pluginRegistryProvider);
    auto *launcher
        = registry ? registry->get<plugins::UrlLauncher>(plugins::names::kUrlLauncher) : nullptr;
    const QUrl url(QString::fromLatin1(kWebsite) + path);
    if (launcher && launcher->canLaunch(url))
        launcher->launch(url);
}

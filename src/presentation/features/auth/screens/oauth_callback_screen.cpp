/*
 * Completes a sign-in, or starts an impersonation, from the arguments of a link. The page opens on
 * a progress view and begins work from the event loop; each refusal or exception ends in the error
 * view, whose button leads back to the login page. On success it navigates using the new session's
 * home page and the link's redirect. Both paths wait on the auth notifier, so the page's survival
 * is checked before it is used again.
 */
#include "presentation/features/auth/screens/oauth_callback_screen.h"

#include "core/errors/error_messages.h"
#include "core/route_ids/entry_route_ids.h"
#include "core/router/route_names.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/provider_cache.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/network_and_sign_in.h"
#include "l10n/texts/sign_in_screens.h"
#include "presentation/common/navigation/auth_routing.h"
#include "presentation/common/widgets/sign_in/auth_page_layout.h"

#include "ui/buttons/button.h"
#include "ui/icons.h"
#include "ui/progress/circular_progress.h"
#include "ui/theme.h"

#include <QLabel>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QWidget *progressView(QWidget *parent)
{
    auto *view = new QWidget(parent);
    view->setObjectName(u"callbackProgress"_s);
    auto *layout = new QVBoxLayout(view);
    layout->addStretch();
    auto *spinner = new ui::CircularProgress(view);
    spinner->setDiameter(40);
    layout->addWidget(spinner, 0, Qt::AlignCenter);
    const AppLocalizations l10n = pageTexts(parent);
    auto *title = makeCentredText("title", view);
    title->setText(texts::loadingPreview(l10n));
    layout->addWidget(title);
    auto *text = makeCentredText("body", view);
    text->setText(texts::completingSignIn(l10n));
    layout->addWidget(text);
    layout->addStretch();
    return view;
}

} // namespace

OAuthCallbackScreen::OAuthCallbackScreen(
    state::Scope &scope, OAuthCallbackArguments arguments, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _arguments(std::move(arguments))
    , _views(new QStackedWidget(this))
    , _errorText(makeCentredText("body", this))
    , _tryAgain(new ui::Button(texts::tryAgain(pageTexts(this)), ui::Button::Variant::Filled, this))
{
    setObjectName(u"oauthCallbackScreen"_s);
    _errorText->setObjectName(u"callbackErrorText"_s);
    _tryAgain->setObjectName(u"callbackTryAgain"_s);

    auto *errorView = new QWidget(this);
    errorView->setObjectName(u"callbackError"_s);
    auto *errorLayout = new QVBoxLayout(errorView);
    errorLayout->addStretch();
    auto *icon = new QLabel(errorView);
    icon->setPixmap(ui::icon(u"error_outline"_s, ui::theme().colors.error, 64).pixmap(64, 64));
    icon->setAlignment(Qt::AlignCenter);
    errorLayout->addWidget(icon);
    // The layout takes the text and the button over from the screen, so they show and hide with
    // the error view.
    errorLayout->addWidget(_errorText);
    errorLayout->addWidget(_tryAgain, 0, Qt::AlignCenter);
    errorLayout->addStretch();

    // The order matters: progress is index 0 and shows first, and showError() switches to index 1.
    _views->addWidget(progressView(this));
    _views->addWidget(errorView);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(_views);

    connect(_tryAgain, &ui::Button::clicked, this,
        [this] { goFrom(this, locationOf(routeids::login)); });
    // Once the page is in place, so that its navigation reaches the router that shows it.
    QTimer::singleShot(0, this, [this] {
        // Anything processCallback() throws arrives in the second function and is shown as a
        // failed login, so the page does not stay on the spinner.
        runForOwner(
            this, [this] { return processCallback(); },
            [this](std::exception_ptr failure) {
                showError(
                    texts::failedToCompleteLogin(pageTexts(this), friendlyErrorMessage(failure)));
            });
    });
}

void OAuthCallbackScreen::showError(const QString &text)
{
    // A link can carry an error that is present but empty; the general text keeps the view from
    // being blank. Nothing switches back to the progress view afterwards.
    _errorText->setText(text.isEmpty() ? texts::unknownError(pageTexts(this)) : text);
    _views->setCurrentIndex(1);
}

QCoro::Task<> OAuthCallbackScreen::processCallback()
{
    const AppLocalizations l10n = pageTexts(this);
    // An error outranks a token: if the link carries both, the token is not used.
    if (_arguments.error) {
        showError(*_arguments.error);
        co_return;
    }
    if (!_arguments.token || _arguments.token->isEmpty()) {
        showError(texts::noAuthenticationTokenReceived(l10n));
        co_return;
    }
    // The page can be destroyed during either wait below. The guarded pointer reveals that, and
    // the token is copied into the coroutine so that it does not depend on the page's members.
    QPointer<OAuthCallbackScreen> self(this);
    const QString token = *_arguments.token;
    const auto notifier = _scope.notifier(authProvider);
    if (_arguments.impersonate) {
        auto pending = notifier->startImpersonation(token, QString());
        // Only an operator who is signed in may act as somebody else; a foreign token must
        // never become a plain session instead.
        const bool started = co_await std::move(pending);
        if (!self)
            co_return;
        if (!started) {
            showError(texts::impersonationNeedsOperator(l10n));
            co_return;
        }
        // Nothing the operator's session loaded may show through the impersonated one.
        invalidateAllUserProviders(_scope);
    } else {
        // A token arriving from outside is taken only as the answer to a browser sign-in
        // that this run started.
        if (!notifier->isBrowserSignInPending()) {
            showError(texts::signInLinkNotRequested(l10n));
            co_return;
        }
        co_await notifier->completeOAuthLogin(token);
        if (!self)
            co_return;
    }
    // Read after the session has changed, so the home page belongs to the user now signed in or
    // impersonated.
    const QString home = sessionHome(_scope.read(authProvider).user);
    goFrom(this, permissionNextOr(home, _arguments.redirect));
}

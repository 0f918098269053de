/*
 * Runs the browser and Apple sign-ins for a page: each gets its proof of identity first and then
 * hands it to the session's notifier. Exceptions end here as a notice on the page, so callers only
 * see an unsuccessful answer. Both watch the page through a QPointer, and callers must check their
 * own page again after the wait.
 */
#include "presentation/common/sign_in/social_sign_in.h"

#include "core/errors/error_messages.h"
#include "core/services/social_auth_service.h"
#include "core/services/social_auth_service_provider.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/network_and_sign_in.h"
#include "presentation/common/widgets/sign_in/auth_notices.h"
#include "presentation/common/widgets/sign_in/auth_page_layout.h"

#include <QDebug>
#include <QPointer>
#include <QWidget>

QCoro::Task<bool> signInThroughBrowser(QWidget *page, state::Scope &scope)
{
    QPointer<QWidget> self(page);
    qDebug("_handleWindowsOAuth: Starting google via external browser...");
    try {
        const auto notifier = scope.notifier(authProvider);
        const OAuthCallbackResult result = co_await notifier->startBrowserSignIn();
        // With the page gone the sign-in stops here, before the token is used, and the scope is
        // not touched again.
        if (!self)
            co_return false;
        if (!result.isSuccess()) {
            qDebug().noquote() << "_handleWindowsOAuth: Error -"
                               << result.error.value_or(QString());
            showErrorNotice(
                self, result.error.value_or(texts::authenticationFailed(pageTexts(self))));
            co_return false;
        }
        // Relies on a successful result carrying a token, as it is read without a check.
        const QString token = *result.token;
        co_await notifier->completeOAuthLogin(token);
        co_return true;
    } catch (...) {
        if (self)
            showErrorNotice(self, friendlyErrorMessage(std::current_exception()));
    }
    co_return false;
}

QCoro::Task<std::optional<SocialAuthStep>> signInWithAppleCredential(
    QWidget *page, state::Scope &scope)
{
    QPointer<QWidget> self(page);
    try {
        const auto service = scope.read(socialAuthServiceProvider);
        const std::optional<SocialAuthCredential> credential = co_await service->signInWithApple();
        // No credential means there is nothing to report, so this ends without a notice.
        if (!self || !credential)
            co_return std::nullopt;
        const auto notifier = scope.notifier(authProvider);
        const SocialAuthStep step
            = co_await notifier->socialLogin(credential->idToken, credential->nonce);
        co_return step;
    } catch (...) {
        if (self)
            showErrorNotice(self, friendlyErrorMessage(std::current_exception()));
    }
    co_return std::nullopt;
}

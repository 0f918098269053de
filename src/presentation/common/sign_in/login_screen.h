/*
 * Declares the sign-in page as a widget that is redrawn from the session's state and starts its
 * sign-ins as coroutines. The page holds no session data of its own: status and errors are read
 * from the provider through the scope.
 */
#pragma once

#include "core/router/route_query.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/widgets/sign_in/auth_page_layout.h"

#include "state/container.h"
#include "state/subscription.h"

#include <QDialog>
#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

class GoogleSignInButton;
class QLabel;
class SocialSignInButton;

namespace ui {
class Button;
class InlineMessage;
class TextField;
} // namespace ui

/// The sign-in page: e-mail and password, Google in the browser, Apple where offered, the
/// recovery of a forgotten password and the way to registration.
class LoginScreen : public QWidget {
    Q_OBJECT

public:
    LoginScreen(state::Scope &scope, QueryParameters query, QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void render(const AuthState &state);
    void onSessionChanged(const AuthState &state);
    // Writes the messages under the fields as well as answering whether the form may be sent.
    bool validate();
    QCoro::Task<> handleLogin();
    QCoro::Task<> handleBrowserSignIn();
    QCoro::Task<> handleAppleSignIn();
    QCoro::Task<> sendRecovery(QPointer<QDialog> dialog, QString email);
    void showForgotPasswordDialog();
    void routeAfterAuth(SocialAuthStep step);

    // Held by reference, so the scope must outlive the page.
    state::Scope &_scope;
    QueryParameters _query;
    ui::InlineMessage *_sessionNotice;
    ui::TextField *_email;
    ui::TextField *_password;
    ui::Button *_forgotPassword;
    BusyButton _signIn;
    GoogleSignInButton *_google;
    SocialSignInButton *_apple;
    ui::Button *_signUp;
    QLabel *_orContinueWith;
    QLabel *_autoCreate;
    QLabel *_noAccount;
    QLabel *_version;
    // Declared after the members their callbacks use, so the subscriptions are destroyed before
    // them.
    state::Subscription _watch;
    state::Subscription _listen;
};

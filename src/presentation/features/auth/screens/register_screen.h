#pragma once

#include "presentation/common/session/auth_provider.h"
#include "presentation/common/widgets/sign_in/auth_page_layout.h"

#include "state/container.h"
#include "state/subscription.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

class GoogleSignInButton;
class QLabel;
class SocialSignInButton;

namespace ui {
class Button;
class Checkbox;
class IconButton;
class TextField;
} // namespace ui

/// The text with the first letter of every word in capitals, as the name field shows it.
QString capitaliseWords(const QString &text);

/// The sign-up page: full name, e-mail and password with the terms accepted, or Google in the
/// browser, or Apple where offered.
class RegisterScreen : public QWidget {
    Q_OBJECT

public:
    explicit RegisterScreen(state::Scope &scope, QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void render(const AuthState &state);
    void onSessionChanged(const AuthState &state);
    bool validate();
    QCoro::Task<> handleRegister();
    QCoro::Task<> handleBrowserSignIn();
    QCoro::Task<> handleAppleSignIn();
    void routeAfterAuth(SocialAuthStep step);
    void openWebsitePage(const QString &path);

    state::Scope &_scope;
    ui::IconButton *_back;
    QLabel *_title;
    QLabel *_subtitle;
    GoogleSignInButton *_google;
    SocialSignInButton *_apple;
    QLabel *_autoCreate;
    QLabel *_orRegister;
    ui::TextField *_name;
    ui::TextField *_email;
    ui::TextField *_password;
    ui::Checkbox *_terms;
    QLabel *_termsText;
    BusyButton _createAccount;
    QLabel *_hasAccount;
    ui::Button *_signIn;
    state::Subscription _watch;
    state::Subscription _listen;
};

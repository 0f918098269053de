#pragma once

#include "presentation/common/session/auth_provider.h"

#include "state/container.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

class QLabel;
class QStackedWidget;

namespace ui {
class Button;
} // namespace ui

/// What a link that hands the application a session token carries.
struct OAuthCallbackArguments {
    std::optional<QString> token;
    std::optional<QString> userId;
    std::optional<QString> name;
    std::optional<QString> error;
    std::optional<QString> redirect;
    bool impersonate = false;
};

/// The landing page of a browser sign-in: signs the user in with the token the link carries,
/// or starts an operator's impersonation, then goes on to the page the link names.
class OAuthCallbackScreen : public QWidget {
    Q_OBJECT

public:
    OAuthCallbackScreen(
        state::Scope &scope, OAuthCallbackArguments arguments, QWidget *parent = nullptr);

private:
    QCoro::Task<> processCallback();
    void showError(const QString &text);

    state::Scope &_scope;
    OAuthCallbackArguments _arguments;
    QStackedWidget *_views;
    QLabel *_errorText;
    ui::Button *_tryAgain;
};

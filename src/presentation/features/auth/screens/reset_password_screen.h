#pragma once

#include "presentation/common/widgets/sign_in/auth_page_layout.h"

#include "state/container.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

class QStackedWidget;

namespace ui {
class TextField;
} // namespace ui

/// Where the link of a password-reset e-mail leads: the new password, twice, for the token of
/// the link, then the way back to sign-in.
class ResetPasswordScreen : public QWidget {
    Q_OBJECT

public:
    ResetPasswordScreen(state::Scope &scope, QString token, std::optional<QString> email,
        QWidget *parent = nullptr);

private:
    bool validate();
    QCoro::Task<> resetPassword();

    state::Scope &_scope;
    QString _token;
    QStackedWidget *_pages;
    ui::TextField *_email;
    ui::TextField *_password;
    ui::TextField *_confirmation;
    BusyButton _reset;
};

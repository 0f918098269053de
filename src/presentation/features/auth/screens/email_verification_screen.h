#pragma once

#include "presentation/common/widgets/sign_in/auth_page_layout.h"

#include "state/container.h"

#include <QString>
#include <QTimer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <optional>

class QFrame;
class QLabel;
class QStackedWidget;

namespace ui {
class Button;
class IconButton;
} // namespace ui

/// How often the page asks whether the address is verified, and the step of the resend
/// cool-down; tests shorten both.
struct EmailVerificationTiming {
    std::chrono::milliseconds pollInterval { 5000 };
    std::chrono::milliseconds cooldownTick { 1000 };
};

/// Tells the signed-in user that a verification link is on its way, watches the backend until
/// the address is verified, and leaves for the user's home page then.
class EmailVerificationScreen : public QWidget {
    Q_OBJECT

public:
    explicit EmailVerificationScreen(
        state::Scope &scope, EmailVerificationTiming timing = {}, QWidget *parent = nullptr);

private:
    QWidget *buildContent();
    void render();
    void renderBadge();
    void paintErrorBox();

    void startCheck();
    QCoro::Task<> checkStatus();
    void startPolling();
    QCoro::Task<> pollStatus();
    QCoro::Task<> resendEmail();
    void startCooldown();
    void cooldownTick();
    /// False when the backend could not be reached: the session stays and the failure is told.
    QCoro::Task<bool> refreshSession();
    void showSuccessAndNavigate();
    void navigateAway();

    state::Scope &_scope;
    EmailVerificationTiming _timing;
    QTimer _pollTimer;
    QTimer _cooldownTimer;

    bool _loading = true;
    bool _resending = false;
    bool _verified = false;
    QString _email;
    std::optional<QString> _error;
    int _cooldown = 0;

    ui::IconButton *_back;
    QStackedWidget *_pages;
    QLabel *_badge = nullptr;
    QLabel *_title = nullptr;
    QLabel *_description = nullptr;
    QFrame *_errorBox = nullptr;
    QLabel *_errorText = nullptr;
    ui::Button *_continue = nullptr;
    BusyButton _send;
    ui::Button *_check = nullptr;
    QLabel *_hint = nullptr;
};
